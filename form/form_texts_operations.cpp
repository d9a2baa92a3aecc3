/*
 * Implements the text operations declared with CFormTexts. Each CValue form gives an empty String
 * for an empty value. Otherwise it takes the value's text and passes it to a plain-text helper,
 * then wraps the result back into a String value. The trimming helpers work on string_view slices,
 * so only the final result is copied. SendDateText reads the stored send time with a small scanner
 * of signed integers and dashes. It then builds the screen text from the day number, the month
 * name, the year and the stored time.
 */
#include "form/form_texts.h"

#include <cstdint>

namespace {

// Every public operation here answers through this helper, so each result is of kind String, the
// empty case included.
CValue StringValue(std::string text) {
    CValue result = CValue::OfKind(ValueKind::String);
    result.text = std::move(text);
    return result;
}

// A String value gives its stored text directly; any other kind goes through ToText before
// trimming, capitalising or filtering sees it.
std::string TextOf(const CValue& value) {
    if (value.kind == ValueKind::String) return std::string(value.text);
    return value.ToText();
}

// Only the space character is skipped, not tabs or other white space: "  ab " gives a view from
// index 2, "ab ".
std::string_view TrimLeftView(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return text.substr(start);
}

// Mirror of TrimLeftView: "  ab " gives "  ab". An all-space text gives an empty view from either
// side.
std::string_view TrimRightView(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

// A plain ASCII range test, so bytes above 0x7F are never letters for LettersOnlyText, whether
// char is signed or not.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Upper case of a Windows-1252 letter; other bytes are answered unchanged.
char UpperCase1252(char c) {
    // Comparing the unsigned byte keeps the tests against 0xE0 and above meaningful where char is
    // signed.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    // à-þ except ÷ map 0x20 down; š, œ, ž and ÿ have their own capitals.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    switch (u) {
        case 0x9A:
            return '\x8A';
        case 0x9C:
            return '\x8C';
        case 0x9E:
            return '\x8E';
        case 0xFF:
            return '\x9F';
        default:
            return c;
    }
}

// Indexed by month minus one in MonthNameText. Each name has a space on both sides, so it can sit
// between a day number and a year as SendDateText uses it.
const char* const kMonthNames[12] = {
    " januari ", " februari ", " maart ",     " april ",   " mei ",      " juni ",
    " juli ",    " augustus ", " september ", " oktober ", " november ", " december ",
};

}  // namespace

CValue AddTrailingSpace(const CValue& value) {
    // The empty test comes first, so an empty value gives an empty String rather than a lone
    // space.
    if (value.IsEmpty()) return StringValue(std::string());
    return StringValue(TextOf(value) + ' ');
}

CValue CapitaliseFirst(const CValue& value) {
    if (value.IsEmpty()) return StringValue(std::string());
    std::string text = TextOf(value);
    // The guard keeps an empty converted text from being indexed; only the first byte changes, so
    // "jan" becomes "Jan".
    if (!text.empty()) text[0] = UpperCase1252(text[0]);
    return StringValue(std::move(text));
}

CValue TrimLeft(const CValue& value) {
    if (value.IsEmpty()) return StringValue(std::string());
    // The view points into TextOf's temporary string, so it is copied into a std::string within
    // the same full expression, while that temporary still exists.
    return StringValue(std::string(TrimLeftView(TextOf(value))));
}

CValue TrimRight(const CValue& value) {
    if (value.IsEmpty()) return StringValue(std::string());
    return StringValue(std::string(TrimRightView(TextOf(value))));
}

CValue TrimBoth(const CValue& value) {
    if (value.IsEmpty()) return StringValue(std::string());
    return StringValue(TrimBothText(TextOf(value)));
}

CValue LettersOnly(const CValue& value) {
    if (value.IsEmpty()) return StringValue(std::string());
    return StringValue(LettersOnlyText(TextOf(value)));
}

CValue MonthName(int month) {
    return StringValue(MonthNameText(month));
}

CValue MonthName(const CValue& month) {
    if (month.IsEmpty()) return StringValue(std::string());
    // Any number outside 1 to 12, such as 0 or 13, is passed on as 0, which MonthNameText answers
    // with "".
    const int64_t number = ValueToInteger(month);
    return MonthName(number >= 1 && number <= 12 ? static_cast<int>(number) : 0);
}

std::string TrimBothText(std::string_view text) {
    // Right side first, then left, on one view: "  a  " becomes "a" with a single copy at the end.
    return std::string(TrimLeftView(TrimRightView(text)));
}

std::string LettersOnlyText(std::string_view text) {
    std::string letters;
    // The result can never be longer than the input, so one reservation covers every append.
    letters.reserve(text.size());
    for (char c : text) {
        if (IsAsciiLetter(c)) letters += c;
    }
    return letters;
}

const char* MonthNameText(int month) {
    if (month < 1 || month > 12) return "";
    return kMonthNames[month - 1];
}

std::string PersonNameText(std::string_view initials, std::string_view surname) {
    // Both parts are trimmed first: " A. " and " B " give "A. B", and empty initials give the
    // surname alone.
    std::string name = TrimBothText(initials);
    const std::string last = TrimBothText(surname);
    // One space between the two, none after initials alone: a sentence
    // that names the person ("Kreeg P. in 2008") keeps single spaces.
    if (!name.empty() && !last.empty()) name += ' ';
    name += last;
    return name;
}

namespace {

bool IsSpace(char c) {
    // The space and the control characters tab through carriage return, the set a %d conversion
    // skips in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One "%d" of a scanned format: white space, an optional sign, digits.
// Clamped instead of overflowing; false when no digit follows.
bool ScanInt(std::string_view text, size_t& pos, long& value) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const size_t digitsStart = pos;
    long number = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // The value grows only while below 100000000, so it holds at most nine digits (at most
        // 999999999). "1234567890" reads as 123456789, while pos still moves past all ten digits.
        if (number < 100000000L) number = number * 10 + (text[pos] - '0');
    }
    // A sign or white space without digits fails. pos has moved past them, but callers give up on
    // false anyway.
    if (pos == digitsStart) return false;
    value = negative ? -number : number;
    return true;
}

bool ScanLiteral(std::string_view text, size_t& pos, char literal) {
    if (pos >= text.size() || text[pos] != literal) return false;
    ++pos;
    return true;
}

const char kSendDateUnknown[] = "verzenddatum en tijd";

// The time follows the ten-character date and its separating space.
constexpr size_t kTimeStart = 11;
// substr clamps the length to what is left, so a text ending at the seconds gives its eight time
// characters.
constexpr size_t kTimeLength = 12;

}  // namespace

std::string SendDateText(std::string_view stored, int programYear) {
    size_t pos = 0;
    long day = 0;
    long month = 0;
    long year = 0;
    // Day, dash, month, dash and year are read in that order, and the && chain stops at the first
    // part that fails. "05-03-2008 14:03:22" gives 5, 3 and 2008.
    const bool read = ScanInt(stored, pos, day) && ScanLiteral(stored, pos, '-') && ScanInt(stored, pos, month) &&
                      ScanLiteral(stored, pos, '-') && ScanInt(stored, pos, year);
    // With program year 2017 the year must be above 2007, so 2008 passes and 2007 gives the
    // unknown text. The day is checked only against 1 to 31, not against the month.
    if (!read || day < 1 || day > 31 || month < 1 || month > 12 || year <= programYear - 10) return kSendDateUnknown;

    // The day has no leading zero and the month name brings its own spaces: 5, " maart " and 2008
    // give "5 maart 2008 " before the time.
    std::string text = std::to_string(day);
    text += MonthNameText(static_cast<int>(month));
    text += std::to_string(year);
    text += ' ';
    // A short stored text has no time part; never read past its end.
    if (stored.size() > kTimeStart) text += stored.substr(kTimeStart, kTimeLength);
    return text;
}

#include "gui/pasted_figure.h"

#include <algorithm>
#include <vector>

#include "gui/control_owner.h"

namespace {

// One character of the pasted text, by what it can be in a figure.
enum class Sign { Digit, Blank, Dot, Comma, Minus, Slash, Space, Other };

struct Character {
    Sign sign;
    char digit;
};

// Decodes the UTF-8 text into signs. Blanks are the spaces people and
// spreadsheets put between groups of digits (a space, the no-break spaces,
// a thin space); Space is any other white space (a tab or line break
// between cells), which ends a figure. A byte that is no UTF-8 is Other.
std::vector<Character> Signs(std::string_view text) {
    std::vector<Character> signs;
    signs.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = lead;
        size_t length = 1;
        if (lead >= 0xC0 && lead < 0xF8) {
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            code = lead & (0x3F >> (length - 1));
            for (size_t k = 1; k < length; ++k) {
                const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
                if ((next & 0xC0) != 0x80) {
                    code = 0xFFFD;
                    length = k;
                    break;
                }
                code = (code << 6) | (next & 0x3F);
            }
        }
        i += length;
        Sign sign = Sign::Other;
        if (code >= '0' && code <= '9') {
            sign = Sign::Digit;
        } else if (code == ' ' || code == 0xA0 || code == 0x2007 || code == 0x2009 || code == 0x202F) {
            sign = Sign::Blank;
        } else if (code == '\t' || code == '\n' || code == '\r' || code == '\v' || code == '\f') {
            sign = Sign::Space;
        } else if (code == '.') {
            sign = Sign::Dot;
        } else if (code == ',') {
            sign = Sign::Comma;
        } else if (code == '-' || code == 0x2212) {
            sign = Sign::Minus;
        } else if (code == '/') {
            sign = Sign::Slash;
        }
        signs.push_back({sign, sign == Sign::Digit ? static_cast<char>(code) : '\0'});
    }
    return signs;
}

bool JoinsDigits(Sign sign, FigureKind kind) {
    switch (sign) {
        case Sign::Blank:
        case Sign::Dot:
            return true;
        case Sign::Comma:
            return kind == FigureKind::Number;
        case Sign::Minus:
        case Sign::Slash:
            return kind == FigureKind::Digits;
        default:
            return false;
    }
}

bool IsWhite(Sign sign) {
    return sign == Sign::Blank || sign == Sign::Space;
}

// The separator of a number's decimals in its signs (Dot, Comma), or Other
// when every separator groups thousands.
Sign DecimalSeparator(const std::vector<Character>& figure) {
    int dots = 0, commas = 0;
    Sign last = Sign::Other;
    size_t lastDot = 0;
    for (size_t i = 0; i < figure.size(); ++i) {
        if (figure[i].sign == Sign::Dot) {
            ++dots;
            lastDot = i;
        } else if (figure[i].sign == Sign::Comma) {
            ++commas;
        } else {
            continue;
        }
        last = figure[i].sign;
    }
    if (dots > 0 && commas > 0) return (last == Sign::Dot ? dots : commas) == 1 ? last : Sign::Other;
    if (commas == 1) return Sign::Comma;
    if (dots != 1) return Sign::Other;
    // "1.200" is twelve hundred as it is written here; "12.50", "0.500"
    // and "12345.678" can only be decimals.
    size_t before = 0, after = 0;
    for (size_t i = 0; i < lastDot; ++i) before += figure[i].sign == Sign::Digit;
    for (size_t i = lastDot + 1; i < figure.size(); ++i) after += figure[i].sign == Sign::Digit;
    const bool leadingZero = figure.front().digit == '0';
    return after == 3 && before >= 1 && before <= 3 && !leadingZero ? Sign::Other : Sign::Dot;
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// The note for what a taken figure left out, the weightiest first.
EntryNotice NoticeFor(const CPastedFigure& figure, bool signLeftOut, bool decimalsLeftOut, bool decimalsCut) {
    if (figure.moreFigures) return EntryNotice::FirstFigureOnly;
    if (signLeftOut) return EntryNotice::NegativeRefused;
    if (decimalsLeftOut) return EntryNotice::DecimalsLeftOut;
    if (decimalsCut) return EntryNotice::DecimalsCut;
    if (figure.otherLeftOut) return EntryNotice::DigitsOnly;
    return EntryNotice::None;
}

CNumericOutcome Refuse(EntryNotice notice) {
    CNumericOutcome outcome;
    outcome.action = NumericKeyAction::Reject;
    outcome.notice = notice;
    return outcome;
}

// The room of a number for a paste.
struct NumberRoom {
    int integerDigits = 0;
    int decimals = 0;
    bool negativeAllowed = false;
};

// The entry's text with the figure in place of from..to, before any
// formatting: its sign in front, one decimal comma at most. `caretDigits`
// counts the digits up to the end of the figure, where the caret goes.
CNumericOutcome PlaceNumber(const std::string& text, int from, int to, const CPastedFigure& figure,
                            const NumberRoom& room, int& caretDigits) {
    const size_t size = text.size();
    const size_t start = std::min(static_cast<size_t>(std::max(from, 0)), size);
    const size_t end = std::clamp(static_cast<size_t>(std::max(to, 0)), start, size);
    std::string before = text.substr(0, start);
    std::string after = text.substr(end);
    // The sign stays the text's, unless the figure replaces its start.
    const bool signReplaced = start == 0 && (end > 0 || text.empty());
    const bool wasNegative = !text.empty() && text[0] == '-' && !signReplaced;
    before.erase(std::remove(before.begin(), before.end(), '-'), before.end());
    after.erase(std::remove(after.begin(), after.end(), '-'), after.end());
    const bool signPasted = figure.negative && start == 0;
    const bool negative = (wasNegative || signPasted) && room.negativeAllowed;
    const bool signLeftOut = figure.negative && !(signPasted && room.negativeAllowed);

    // The figure's decimals where the entry takes decimals and has no comma
    // of its own yet; the rest is left out, and told.
    const bool hasComma = (before + after).find(',') != std::string::npos;
    const size_t decimalsRoom = room.decimals > 0 && !hasComma ? static_cast<size_t>(room.decimals) : 0;
    std::string fraction = figure.fraction.substr(0, std::min(figure.fraction.size(), decimalsRoom));
    const bool decimalsLeft = fraction.size() < figure.fraction.size();
    std::string placed = figure.whole;
    if (!fraction.empty()) placed += "," + fraction;

    std::string out = (negative ? "-" : "") + before + placed + after;
    const size_t comma = out.find(',');
    const std::string wholePart = DigitsOf(out.substr(0, comma));
    const std::string decimalPart = comma == std::string::npos ? std::string() : DigitsOf(out.substr(comma + 1));
    // Leading zeros take no room: the editing form drops them.
    const size_t significant = wholePart.size() - std::min(wholePart.find_first_not_of('0'), wholePart.size());
    if (significant > static_cast<size_t>(std::max(room.integerDigits, 0)) ||
        decimalPart.size() > static_cast<size_t>(std::max(room.decimals, 0)))
        return Refuse(EntryNotice::TooManyDigits);

    caretDigits = static_cast<int>(DigitsOf(before + placed).size());
    CNumericOutcome outcome;
    outcome.action = NumericKeyAction::Consume;
    outcome.setText = true;
    outcome.text = std::move(out);
    outcome.markModified = true;
    outcome.armTimer = true;
    outcome.notice =
        NoticeFor(figure, signLeftOut, decimalsLeft && room.decimals <= 0, decimalsLeft && room.decimals > 0);
    return outcome;
}

// The position just after the digit of that count, else the end.
int CaretAfterDigits(const std::string& text, int digits) {
    if (digits <= 0) return text.empty() || text[0] != '-' ? 0 : 1;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9' && ++seen == digits) return static_cast<int>(i) + 1;
    return static_cast<int>(text.size());
}

}  // namespace

CPastedFigure ReadPastedFigure(std::string_view pasted, FigureKind kind) {
    const std::vector<Character> signs = Signs(pasted);
    CPastedFigure figure;
    const auto first =
        std::find_if(signs.begin(), signs.end(), [](const Character& c) { return c.sign == Sign::Digit; });
    if (first == signs.end()) return figure;
    figure.found = true;

    // A minus sign right before the digits, blanks allowed between.
    auto start = first;
    if (kind == FigureKind::Number) {
        auto back = first;
        while (back != signs.begin() && std::prev(back)->sign == Sign::Blank) --back;
        if (back != signs.begin() && std::prev(back)->sign == Sign::Minus) {
            figure.negative = true;
            start = std::prev(back);
        }
    }
    // Digits, and a single separator wherever a digit follows it.
    auto end = first;
    while (end != signs.end()) {
        if (end->sign == Sign::Digit) {
            ++end;
        } else if (JoinsDigits(end->sign, kind) && std::next(end) != signs.end() &&
                   std::next(end)->sign == Sign::Digit) {
            end += 2;
        } else {
            break;
        }
    }
    const std::vector<Character> digits(first, end);

    for (auto it = signs.begin(); it != start; ++it) figure.otherLeftOut |= !IsWhite(it->sign);
    for (auto it = end; it != signs.end(); ++it) {
        figure.otherLeftOut |= !IsWhite(it->sign);
        figure.moreFigures |= it->sign == Sign::Digit;
    }

    const Sign decimal = kind == FigureKind::Number ? DecimalSeparator(digits) : Sign::Other;
    bool afterSeparator = false;
    for (const Character& c : digits) {
        if (c.sign == Sign::Digit) {
            (afterSeparator ? figure.fraction : figure.whole) += c.digit;
        } else if (c.sign == decimal) {
            afterSeparator = true;
        } else if (kind == FigureKind::Digits) {
            // The groups of a number written for reading are left out.
            figure.otherLeftOut = true;
        }
    }
    return figure;
}

CNumericOutcome NumericPaste(const CNumericEntry& entry, int from, int to, std::string_view pasted) {
    const CPastedFigure figure = ReadPastedFigure(pasted, FigureKind::Number);
    if (!figure.found) return Refuse(EntryNotice::NothingPasted);
    NumberRoom room;
    room.negativeAllowed = entry.negativeAllowed;
    if (entry.owner) {
        room.integerDigits = entry.owner->GetIntegerDigits();
        room.decimals = entry.owner->GetDecimals();
    }
    int caretDigits = 0;
    CNumericOutcome outcome = PlaceNumber(entry.text, from, to, figure, room, caretDigits);
    if (!outcome.setText) return outcome;
    if (entry.owner) entry.owner->FormatEditing(outcome.text);
    outcome.caret = CaretAfterDigits(outcome.text, caretDigits);
    return outcome;
}

CNumericOutcome DigitsPaste(const std::string& text, int from, int to, int maxLength, bool count,
                            std::string_view pasted) {
    const CPastedFigure figure = ReadPastedFigure(pasted, count ? FigureKind::Number : FigureKind::Digits);
    if (!figure.found) return Refuse(EntryNotice::NothingPasted);
    NumberRoom room;
    room.integerDigits = maxLength > 0 ? maxLength : static_cast<int>(text.size() + figure.whole.size());
    int caretDigits = 0;
    CNumericOutcome outcome = PlaceNumber(text, from, to, figure, room, caretDigits);
    if (!outcome.setText) return outcome;
    // Only the text's length counts here: a number's leading zeros are digits.
    if (maxLength > 0 && outcome.text.size() > static_cast<size_t>(maxLength))
        return Refuse(EntryNotice::TooManyDigits);
    outcome.caret = CaretAfterDigits(outcome.text, caretDigits);
    return outcome;
}

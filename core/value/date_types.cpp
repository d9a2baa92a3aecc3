/*
 * Implements the Date and DayMonth value types over the day, month and year fields of CValue:
 * validation, parsing of text forms, conversion from other kinds, formatting by a picture word,
 * and ordering. An all-zero value is empty. A parse that fails writes -1 into the fields, so the
 * error is reported later by Validate and not by Parse. Ordering goes through CompareParts, by
 * year, then month, then day. DayMonth takes the program year wherever it needs month lengths or a
 * year.
 */
#include <cstring>

#include "core/value/value_types.h"

namespace {

// Parse results that are not well-formed; Validate rejects them.
void MarkInvalidDate(CValue& v) {
    // Validate's range checks fail on -1, and IsEmpty, which needs zeros, does not count such a
    // value as empty.
    v.day = -1;
    v.month = -1;
    v.year = -1;
}

bool SameWord(const char* word, const char* expected) {
    return std::strcmp(word, expected) == 0;
}

// -1, 0 or 1 as (aMajor, aMinor) lies before, at or after (bMajor, bMinor).
int CompareParts(int32_t aMajor, int32_t aMinor, int32_t bMajor, int32_t bMinor) {
    // The major part decides first, so (3, 31) comes before (4, 1).
    if (aMajor != bMajor) return aMajor < bMajor ? -1 : 1;
    if (aMinor != bMinor) return aMinor < bMinor ? -1 : 1;
    return 0;
}

int CompareDayMonths(const CValue& a, const CValue& b) {
    return CompareParts(a.month, a.day, b.month, b.day);
}

int CompareDates(const CValue& a, const CValue& b) {
    // The year decides first, so 31-12-2007 comes before 01-01-2008.
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    return CompareDayMonths(a, b);
}

}  // namespace

// ---- Date ---------------------------------------------------------------

bool CDateType::Validate(const CValue& v, int& message) const {
    message = 0;
    if (IsEmpty(v)) return true;
    // Every range check that fails below reports this code; the later year checks set their own.
    message = 1001;
    if (!v.allowPartial) {
        // A full date needs a day and a month of at least 1; a negative year is caught further
        // down.
        if (v.day < 1 || v.month < 1) return false;
    } else {
        if (v.day < 0 || v.month < 0 || v.year < 0) return false;
        // A partial date may leave day and month at zero only together, as a bare year, which must
        // then be 1900 or later: 00-00-1985 passes, 00-05-1985 fails.
        if ((v.day == 0) != (v.month == 0)) return false;
        if (v.day == 0 && v.year < 1900) return false;
    }
    // DaysInMonth of month 0 is 0, so a bare year still passes here; 29-02-2007 fails because 2007
    // has 28 days in February.
    if (v.month > 12 || v.year < 0 || v.day > DaysInMonth(v.month, v.year)) return false;
    const int programYear = ProgramYear();
    // Only the year is compared, so a later month of the program year is not a future date.
    if (!v.allowFuture && v.year > programYear) {
        message = 1014;
        return false;
    }
    // The window is 120 years on either side of the program year: with 2008, the year 1887 fails
    // here and 2129 fails below (but only when future dates are allowed).
    if (v.year < programYear - 120) {
        message = 1012;
        return false;
    }
    if (v.year > programYear + 120) {
        message = 1011;
        return false;
    }
    // Reset because it still holds the code set above.
    message = 0;
    return true;
}

bool CDateType::IsEmpty(const CValue& v) const {
    return v.day == 0 && v.month == 0 && v.year == 0;
}

void CDateType::Clear(CValue& v) const {
    v.day = 0;
    v.month = 0;
    v.year = 0;
}

void CDateType::Parse(CValue& v, std::string_view text) const {
    // Text beyond ten characters is ignored, so "01-02-2008 12:00" is read as "01-02-2008".
    text = text.substr(0, 10);
    if (text.empty()) {
        Clear(v);
        return;
    }
    int32_t day = 0, month = 0, year = 0;
    bool ok = false;
    // Accepted forms are DD-MM-YYYY, YYYY-MM-DD and DDMMYYYY; the last field is whatever follows
    // its position, up to the ten-character cut.
    if (text.size() > 5 && text[2] == '-' && text[5] == '-') {
        ok = ParseDigitField(text.substr(0, 2), day) && ParseDigitField(text.substr(3, 2), month) &&
             ParseDigitField(text.substr(6), year);
    } else if (text.size() > 7 && text[4] == '-' && text[7] == '-') {
        ok = ParseDigitField(text.substr(0, 4), year) && ParseDigitField(text.substr(5, 2), month) &&
             ParseDigitField(text.substr(8), day);
    } else if (text.size() == 8 && IsAllDigits(text) && text != "00000000") {
        ok = ParseDigitField(text.substr(0, 2), day) && ParseDigitField(text.substr(2, 2), month) &&
             ParseDigitField(text.substr(4), year);
    }
    // Any other shape, or a field that is not digits, is marked invalid and left for Validate to
    // reject.
    if (!ok) {
        MarkInvalidDate(v);
        return;
    }
    v.day = day;
    v.month = month;
    v.year = year;
}

void CDateType::Convert(CValue& target, const CValue& source) const {
    switch (source.kind) {
        case ValueKind::Date:
            target.day = source.day;
            target.month = source.month;
            target.year = source.year;
            break;
        case ValueKind::DayMonth:
            // An empty day and month stay empty rather than becoming day 0 of the year.
            if (source.day == 0 && source.month == 0) {
                Clear(target);
            } else {
                target.day = source.day;
                target.month = source.month;
                // The day and month take the program year: 15-03 becomes 15-03-2008 when the
                // program year is 2008.
                target.year = ProgramYear();
            }
            break;
        case ValueKind::String:
            Parse(target, source.text);
            break;
        // Any other kind leaves the target unchanged.
        default:
            break;
    }
}

void CDateType::Format(const CValue& v, const char* word, std::string& out) const {
    if (IsEmpty(v)) {
        out.clear();
        return;
    }
    // 5 March 2008 gives "2008-03-05" with "JJJJ-MM-DD", "05-03-2008" with "DD-MM-JJJJ", and
    // "05032008" with no word.
    const bool yearFirst = word && (SameWord(word, "JJJJMMDD") || SameWord(word, "JJJJ-MM-DD"));
    const bool dashed = word && (SameWord(word, "DD-MM-JJJJ") || SameWord(word, "JJJJ-MM-DD"));
    const bool known = !word || yearFirst || dashed || SameWord(word, "DDMMJJJJ") || SameWord(word, "DDMMEEJJ");
    // An unknown word returns with out unchanged; "DDMMEEJJ" is written like "DDMMJJJJ", with a
    // four-digit year.
    if (!known) return;
    const char* separator = dashed ? "-" : "";
    out.clear();
    if (yearFirst) {
        AppendPadded(out, v.year, 4);
        out += separator;
        AppendPadded(out, v.month, 2);
        out += separator;
        AppendPadded(out, v.day, 2);
    } else {
        AppendPadded(out, v.day, 2);
        out += separator;
        AppendPadded(out, v.month, 2);
        out += separator;
        AppendPadded(out, v.year, 4);
    }
}

bool CDateType::Equal(const CValue& a, const CValue& b) const {
    return CompareDates(a, b) == 0;
}
bool CDateType::LessOrEqual(const CValue& a, const CValue& b) const {
    return CompareDates(a, b) <= 0;
}
bool CDateType::GreaterOrEqual(const CValue& a, const CValue& b) const {
    return CompareDates(a, b) >= 0;
}
bool CDateType::Less(const CValue& a, const CValue& b) const {
    return CompareDates(a, b) < 0;
}
bool CDateType::Greater(const CValue& a, const CValue& b) const {
    return CompareDates(a, b) > 0;
}

// ---- DayMonth -----------------------------------------------------------

bool CDayMonthType::Validate(const CValue& v, int& message) const {
    message = 0;
    if (IsEmpty(v)) return true;
    const bool ok =
        v.month >= 1 && v.month <= 12 && v.day >= 1 && (v.day < 29 || v.day <= DaysInMonth(v.month, ProgramYear()));
    if (!ok) message = 1005;
    return ok;
}

bool CDayMonthType::IsEmpty(const CValue& v) const {
    return v.day == 0 && v.month == 0;
}

void CDayMonthType::Clear(CValue& v) const {
    v.day = 0;
    v.month = 0;
}

void CDayMonthType::Parse(CValue& v, std::string_view text) const {
    // Only the first five characters count, enough for DD-MM.
    text = text.substr(0, 5);
    if (text.empty()) {
        Clear(v);
        return;
    }
    int32_t day = 0, month = 0;
    bool ok = false;
    // Accepted forms are DD-MM and DDMM; "0000" is left unparsed, so it is marked invalid instead
    // of becoming empty.
    if (text.size() > 2 && text[2] == '-')
        ok = ParseDigitField(text.substr(0, 2), day) && ParseDigitField(text.substr(3), month);
    else if (text.size() == 4 && IsAllDigits(text) && text != "0000")
        ok = ParseDigitField(text.substr(0, 2), day) && ParseDigitField(text.substr(2), month);
    // A failure writes -1 into day and month only; the year field is not touched.
    v.day = ok ? day : -1;
    v.month = ok ? month : -1;
}

void CDayMonthType::Convert(CValue& target, const CValue& source) const {
    switch (source.kind) {
        // From a Date the year is dropped.
        case ValueKind::Date:
        case ValueKind::DayMonth:
            target.day = source.day;
            target.month = source.month;
            break;
        case ValueKind::String:
            Parse(target, source.text);
            break;
        default:
            break;
    }
}

void CDayMonthType::Format(const CValue& v, const char* word, std::string& out) const {
    if (IsEmpty(v)) {
        out.clear();
        return;
    }
    if (!word) {
        out.clear();
        // Negative fields are written as 0, so a value marked invalid by Parse comes out as
        // "0000".
        AppendPadded(out, v.day < 0 ? 0 : v.day, 2);
        AppendPadded(out, v.month < 0 ? 0 : v.month, 2);
    } else if (SameWord(word, "MMDD") || SameWord(word, "MM-DD")) {
        out.clear();
        AppendPadded(out, v.month, 2);
        // The third character tells "MM-DD" from "MMDD".
        if (word[2] == '-') out += '-';
        AppendPadded(out, v.day, 2);
    } else if (SameWord(word, "DDMM")) {
        out.clear();
        AppendPadded(out, v.day, 2);
        AppendPadded(out, v.month, 2);
    }
}

bool CDayMonthType::Equal(const CValue& a, const CValue& b) const {
    return CompareDayMonths(a, b) == 0;
}
bool CDayMonthType::LessOrEqual(const CValue& a, const CValue& b) const {
    return CompareDayMonths(a, b) <= 0;
}
bool CDayMonthType::GreaterOrEqual(const CValue& a, const CValue& b) const {
    return CompareDayMonths(a, b) >= 0;
}
bool CDayMonthType::Less(const CValue& a, const CValue& b) const {
    return CompareDayMonths(a, b) < 0;
}
bool CDayMonthType::Greater(const CValue& a, const CValue& b) const {
    return CompareDayMonths(a, b) > 0;
}

// Days from b to a, both counted, with the program year's month lengths.
CValue CDayMonthType::Subtract(const CValue& a, const CValue& b) const {
    int message = 0;
    // The answer is an empty Number, from OfKind, when b is not a DayMonth, when either side is
    // empty or invalid, or when a lies before b: the count never wraps past the end of the year.
    // The message codes are not used.
    if (b.kind != ValueKind::DayMonth || IsEmpty(a) || IsEmpty(b) || !Validate(a, message) || !Validate(b, message) ||
        Less(a, b))
        return CValue::OfKind(ValueKind::Number);
    const int year = ProgramYear();
    // Within one month, 10-05 minus 03-05 gives 8.
    if (a.month == b.month) return MakeNumberResult(a.day - b.day + 1);
    // With a program year of 2008, 02-03 minus 30-01 gives 31 - 30 + 1 = 2 days of January, plus
    // 29 of February, plus 2 of March, which is 33.
    int days = DaysInMonth(b.month, year) - b.day + 1;
    for (int m = b.month + 1; m < a.month; ++m) days += DaysInMonth(m, year);
    return MakeNumberResult(days + a.day);
}

/*
 * Implements the Time kind of CValue from its hours, minutes and seconds fields: all three at -2
 * means empty, and a failed Parse sets all three to -1, which Validate rejects so that Format
 * prints nothing. Parse reads at most eight characters in the layouts "HH:MM:SS", "HH:MM" or
 * "HHMMSS", and Format writes two-digit fields in the layout its word names.
 */
#include <cstring>

#include "core/value/value_types.h"

bool CTimeType::Validate(const CValue& v, int& message) const {
    message = 0;
    if (IsEmpty(v)) return true;
    // The bounds are inclusive, so 24 hours and 60 minutes or seconds pass.
    const bool ok =
        v.hours >= 0 && v.hours <= 24 && v.minutes >= 0 && v.minutes <= 60 && v.seconds >= 0 && v.seconds <= 60;
    if (!ok) message = 1010;
    return ok;
}

bool CTimeType::IsEmpty(const CValue& v) const {
    return v.hours == -2 && v.minutes == -2 && v.seconds == -2;
}

void CTimeType::Clear(CValue& v) const {
    v.hours = -2;
    v.minutes = -2;
    v.seconds = -2;
}

void CTimeType::Parse(CValue& v, std::string_view text) const {
    text = text.substr(0, 8);
    if (text.empty()) {
        Clear(v);
        return;
    }
    int32_t hours = 0, minutes = 0, seconds = 0;
    bool ok = false;
    // A last field may be shorter than two digits: "12:3" gives 12 hours and 3 minutes. "12:345"
    // takes the two-field branch with 345 minutes, which Validate later rejects, and "1234"
    // matches no layout and gives -1.
    if (text.size() > 5 && text[2] == ':' && text[5] == ':') {
        ok = ParseDigitField(text.substr(0, 2), hours) && ParseDigitField(text.substr(3, 2), minutes) &&
             ParseDigitField(text.substr(6), seconds);
    } else if (text.size() > 2 && text[2] == ':') {
        ok = ParseDigitField(text.substr(0, 2), hours) && ParseDigitField(text.substr(3), minutes);
    } else if (text.size() == 6 && IsAllDigits(text)) {
        ok = ParseDigitField(text.substr(0, 2), hours) && ParseDigitField(text.substr(2, 2), minutes) &&
             ParseDigitField(text.substr(4), seconds);
    }
    v.hours = ok ? hours : -1;
    v.minutes = ok ? minutes : -1;
    v.seconds = ok ? seconds : -1;
}

void CTimeType::Convert(CValue& target, const CValue& source) const {
    if (source.kind == ValueKind::String) {
        Parse(target, source.text);
    } else if (source.kind == ValueKind::Time) {
        target.hours = source.hours;
        target.minutes = source.minutes;
        target.seconds = source.seconds;
    }
}

void CTimeType::Format(const CValue& v, const char* word, std::string& out) const {
    int message = 0;
    if (IsEmpty(v) || !Validate(v, message)) {
        out.clear();
        return;
    }
    bool colons = false;
    bool withSeconds = true;
    if (!word || std::strcmp(word, "HHMMSS") == 0) {
    } else if (std::strcmp(word, "HH:MM:SS") == 0) {
        colons = true;
    } else if (std::strcmp(word, "HHMM") == 0) {
        withSeconds = false;
    } else if (std::strcmp(word, "HH:MM") == 0) {
        colons = true;
        withSeconds = false;
    } else {
        // An unknown word leaves out as it was.
        return;
    }
    out.clear();
    AppendPadded(out, v.hours, 2);
    if (colons) out += ':';
    AppendPadded(out, v.minutes, 2);
    if (withSeconds) {
        if (colons) out += ':';
        AppendPadded(out, v.seconds, 2);
    }
}

bool CTimeType::Equal(const CValue& a, const CValue& b) const {
    // Exact field comparison, so two empty times are equal.
    return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds;
}

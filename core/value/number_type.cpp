/*
 * Implements the Number kind of CValue: emptiness is the kEmptyNumber sentinel, text is read with
 * a decimal comma and written through NumberToTextDecimals, and comparisons and truth tests treat
 * differences below kValueTolerance as zero. Each binary operation takes its right operand through
 * NumberOf, so another kind is converted first. Results built by MakeNumberResult carry amount 1
 * and decimals 0, while the assigning operators change only the left value's number and keep its
 * other fields. RoundNumber rounds a value in place by one of several modes.
 */
#include <cmath>

#include "core/value/value_types.h"

CValue MakeNumberResult(double value) {
    CValue v;
    v.kind = ValueKind::Number;
    v.number = value;
    v.amount = 1;
    v.decimals = 0;
    return v;
}

namespace {

bool IsZero(double x) {
    return std::fabs(x) < kValueTolerance;
}

// The right operand as a plain double; callers convert mixed kinds first,
// this only guards direct calls with another kind.
double NumberOf(const CValue& v) {
    if (v.kind == ValueKind::Number) return v.number;
    CValue converted = CValue::OfKind(ValueKind::Number);
    converted.ConvertFrom(v);
    return converted.number;
}

}  // namespace

bool CNumberType::Validate(const CValue& v, int& message) const {
    // An empty value passes whatever its sentinel is, others may exceed the limits by up to
    // kValueTolerance, and nine or more decimals fail even in range.
    const bool inRange =
        IsEmpty(v) || (v.number >= kNumberMin - kValueTolerance && v.number <= kNumberMax + kValueTolerance);
    if (v.decimals < 9 && inRange) {
        message = 0;
        return true;
    }
    message = 1013;
    return false;
}

bool CNumberType::IsEmpty(const CValue& v) const {
    return v.number == kEmptyNumber;
}

void CNumberType::Clear(CValue& v) const {
    v.number = kEmptyNumber;
}

void CNumberType::Parse(CValue& v, std::string_view text) const {
    if (text.empty())
        Clear(v);
    else
        v.number = TextToNumber(text, true);
}

void CNumberType::Convert(CValue& target, const CValue& source) const {
    switch (source.kind) {
        case ValueKind::Number:
            target.number = source.number;
            break;
        case ValueKind::String:
            // Whitespace-only text clears the target instead of reading as 0.
            if (IsBlank(source.text))
                Clear(target);
            else
                Parse(target, source.text);
            break;
        case ValueKind::Boolean:
            target.number = source.boolean ? 1.0 : 0.0;
            break;
        // Other kinds leave the target unchanged.
        default:
            break;
    }
}

void CNumberType::Format(const CValue& v, const char* word, std::string& out) const {
    if (IsEmpty(v)) {
        out.clear();
        return;
    }
    // Only the whole part is checked against the limits, so a fraction alone never selects a
    // marker text; -3.7 is checked as -3.
    const double whole = std::trunc(v.number);
    if (whole > kNumberMax) {
        out = "!te veel";
        return;
    }
    if (whole < kNumberMin) {
        out = "!te weinig";
        return;
    }
    out = NumberToTextDecimals(v.number, v.decimals);
    // A word starting with 'J' adds thousands dots after the decimal comma is in place.
    if (word && word[0] == 'J') InsertThousandsDots(out);
}

bool CNumberType::Equal(const CValue& a, const CValue& b) const {
    return IsZero(a.number - NumberOf(b));
}

bool CNumberType::LessOrEqual(const CValue& a, const CValue& b) const {
    const double y = NumberOf(b);
    return a.number < y || IsZero(a.number - y);
}

bool CNumberType::GreaterOrEqual(const CValue& a, const CValue& b) const {
    const double y = NumberOf(b);
    return a.number > y || IsZero(a.number - y);
}

// Strict and without tolerance, so when the difference is below kValueTolerance both Less and
// Equal hold.
bool CNumberType::Less(const CValue& a, const CValue& b) const {
    return a.number < NumberOf(b);
}

bool CNumberType::Greater(const CValue& a, const CValue& b) const {
    return a.number > NumberOf(b);
}

bool CNumberType::And(const CValue& a, const CValue& b) const {
    return !IsZero(a.number) && !IsZero(NumberOf(b));
}

bool CNumberType::Or(const CValue& a, const CValue& b) const {
    return !IsZero(a.number) || !IsZero(NumberOf(b));
}

bool CNumberType::Not(const CValue& a) const {
    return IsZero(a.number);
}

CValue CNumberType::AddAssign(CValue& a, const CValue& b) const {
    a.number += NumberOf(b);
    return a;
}

CValue CNumberType::SubtractAssign(CValue& a, const CValue& b) const {
    a.number -= NumberOf(b);
    return a;
}

CValue CNumberType::Increment(CValue& a) const {
    a.number += 1.0;
    return a;
}

CValue CNumberType::Decrement(CValue& a) const {
    a.number -= 1.0;
    return a;
}

CValue CNumberType::Negate(const CValue& a) const {
    return MakeNumberResult(-a.number);
}

CValue CNumberType::Add(const CValue& a, const CValue& b) const {
    return MakeNumberResult(a.number + NumberOf(b));
}

CValue CNumberType::Subtract(const CValue& a, const CValue& b) const {
    return MakeNumberResult(a.number - NumberOf(b));
}

CValue CNumberType::Multiply(const CValue& a, const CValue& b) const {
    return MakeNumberResult(a.number * NumberOf(b));
}

CValue CNumberType::Divide(const CValue& a, const CValue& b) const {
    const double divisor = NumberOf(b);
    // A divisor within tolerance of zero yields a fresh Number value from CValue::OfKind instead
    // of a quotient.
    if (IsZero(divisor)) return CValue::OfKind(ValueKind::Number);
    return MakeNumberResult(a.number / divisor);
}

void RoundNumber(CValue& value, int mode, int decimals) {
    // Non-numbers, empty values, values with amount 0 and mode 4 are left as they are.
    if (value.kind != ValueKind::Number || value.IsEmpty() || value.amount == 0 || mode == 4) return;
    if (decimals == 'x') decimals = 0;
    // The amount rules round to 2 and 8 decimals many times per pass; these
    // powers are exact, as pow's are.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // Counts outside 0 to 9 go through pow; a negative count rounds to tens, hundreds and so on.
    const double p = decimals >= 0 && decimals <= 9 ? kPowersOfTen[decimals] : std::pow(10.0, decimals);
    double s = value.number * p;
    // Mode 1 pushes positive values up and mode 2 negative ones down, by 0.99 so that a remainder
    // below 0.01 of the last place is dropped: 1.234 at 2 decimals gives 123.4 + 0.99 = 124.39,
    // truncated to 1.24. Mode 3 rounds halves away from zero.
    if (mode == 1 && s > 0) {
        s = s + 0.99;
    } else if (mode == 2 && s < 0) {
        s = s - 0.99;
    } else if (mode == 3 && s != 0) {
        s = s > 0 ? s + 0.5 : s - 0.5;
    } else {
        // Adding and removing 2^23 sheds the lowest bits of the magnitude.
        volatile double magnitude = std::fabs(s) + 8388608.0;
        // volatile makes the sum be stored as a double before the subtraction, so the compiler
        // cannot fold the two steps away.
        magnitude = magnitude - 8388608.0;
        s = std::copysign(magnitude, s);
    }
    // In the unshifted cases, including mode 1 below zero and mode 2 above it, this truncates
    // toward zero; the 2^23 step first turns 0.29 * 100 = 28.999999999999996 into 29, so the
    // result is 0.29 instead of 0.28.
    value.number = std::trunc(s) / p;
}

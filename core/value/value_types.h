// The seven kind handlers behind GetValueType, and helpers they share.
#pragma once

#include "core/value/value.h"

// A Number within this distance of another counts as equal to it.
constexpr double kValueTolerance = 2.220446e-16;
// The largest finite double marks an empty Number.
constexpr double kEmptyNumber = 1.7976931348623157e308;
// IsOutOfRange tests a filled Number against these bounds. For example, 10000000000000 lies above
// kNumberMax; -999999999999 is inside, while -1000000000000 lies below kNumberMin.
constexpr double kNumberMax = 9999999999999.0;
constexpr double kNumberMin = -999999999999.0;

// The handler that overrides every comparison, logic and arithmetic slot. When a Number meets
// another kind in AddValues or SubtractValues, the other operand is converted to Number, so the
// work ends in this handler.
class CNumberType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    // NotEqual is not overridden; the base passes it to ValueEquals, which reaches this Equal only
    // for two filled values, with b first converted to Number.
    bool Equal(const CValue& a, const CValue& b) const override;
    bool LessOrEqual(const CValue& a, const CValue& b) const override;
    bool GreaterOrEqual(const CValue& a, const CValue& b) const override;
    bool Less(const CValue& a, const CValue& b) const override;
    bool Greater(const CValue& a, const CValue& b) const override;
    bool And(const CValue& a, const CValue& b) const override;
    bool Or(const CValue& a, const CValue& b) const override;
    bool Not(const CValue& a) const override;
    // CValue::AddAssign calls it only with both sides filled Numbers.
    CValue AddAssign(CValue& a, const CValue& b) const override;
    CValue SubtractAssign(CValue& a, const CValue& b) const override;
    // CValue::Increment and Decrement call these only for a filled Number and drop the returned
    // value, so only the change to a counts.
    CValue Increment(CValue& a) const override;
    CValue Decrement(CValue& a) const override;
    // Also reached through CValue::Negate when SubtractValues has an Undefined or empty left
    // operand beside a Number: the answer is -b.
    CValue Negate(const CValue& a) const override;
    CValue Add(const CValue& a, const CValue& b) const override;
    CValue Subtract(const CValue& a, const CValue& b) const override;
    CValue Multiply(const CValue& a, const CValue& b) const override;
    // Scale has already answered an empty Number for a Number divisor within kValueTolerance of 0.
    // A divisor converted from another kind reaches this method without that test.
    CValue Divide(const CValue& a, const CValue& b) const override;
};

// Compares and orders dates only. And, Or, Not and every arithmetic slot fall to the base, so
// adding, subtracting, multiplying or dividing two Dates gives Undefined.
class CDateType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
    bool LessOrEqual(const CValue& a, const CValue& b) const override;
    bool GreaterOrEqual(const CValue& a, const CValue& b) const override;
    bool Less(const CValue& a, const CValue& b) const override;
    bool Greater(const CValue& a, const CValue& b) const override;
};

// Like Date, but Subtract is overridden: DayMonth minus DayMonth reaches this handler, while
// DayMonth plus DayMonth gives Undefined.
class CDayMonthType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
    bool LessOrEqual(const CValue& a, const CValue& b) const override;
    bool GreaterOrEqual(const CValue& a, const CValue& b) const override;
    bool Less(const CValue& a, const CValue& b) const override;
    bool Greater(const CValue& a, const CValue& b) const override;
    // SubtractValues reaches it when the right operand is a filled DayMonth and the left is not a
    // Number; such a left operand is converted to DayMonth first. A DayMonth on the left with
    // another kind on the right goes to the right operand's handler instead.
    CValue Subtract(const CValue& a, const CValue& b) const override;
};

// There are no ordering overrides, so ValueLess and the other orderings answer false for two
// filled Strings. Subtraction, multiplication and division give Undefined.
class CStringType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
    // CValue::AddAssign calls it with b already converted to a filled String.
    CValue AddAssign(CValue& a, const CValue& b) const override;
    // AddValues reaches it for two Strings, or when the right operand is a String and the left,
    // not being a Number, is converted to one.
    CValue Add(const CValue& a, const CValue& b) const override;
};

// Equal, And and Or only, so comparisons that order two Chars answer false and arithmetic on them
// gives Undefined.
class CCharType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
    bool And(const CValue& a, const CValue& b) const override;
    bool Or(const CValue& a, const CValue& b) const override;
};

// Same slots as Char: two Booleans can be tested for equality but not ordered, and arithmetic on
// them gives Undefined.
class CBooleanType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
    bool And(const CValue& a, const CValue& b) const override;
    bool Or(const CValue& a, const CValue& b) const override;
};

// Only Equal beyond the six required slots: two Times can be compared for equality, every ordering
// answers false and every arithmetic result is Undefined.
class CTimeType : public CValueType {
public:
    bool Validate(const CValue& v, int& message) const override;
    bool IsEmpty(const CValue& v) const override;
    void Clear(CValue& v) const override;
    void Parse(CValue& v, std::string_view text) const override;
    void Convert(CValue& target, const CValue& source) const override;
    void Format(const CValue& v, const char* word, std::string& out) const override;
    bool Equal(const CValue& a, const CValue& b) const override;
};

// A Number with amount flag 1 and 0 decimals: the shape of every
// arithmetic result.
CValue MakeNumberResult(double value);
// Parses an unsigned decimal field; false unless it is 1+ digits and fits.
bool ParseDigitField(std::string_view field, int32_t& out);
// "%0<width>d" of value, locale-free.
void AppendPadded(std::string& out, int32_t value, int width);
// Puts a thousands dot between groups of three digits left of the comma.
void InsertThousandsDots(std::string& text);

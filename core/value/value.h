// Typed values: the value every field holds and every rule returns, the
// per-kind handlers, and the free functions that mix kinds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/value/secret_text.h"

// The numbers are stored in documents; keep them.
enum class ValueKind : int32_t {
    Number = 0,
    Date = 1,
    DayMonth = 2,
    String = 3,
    Char = 4,
    Boolean = 5,
    Time = 6,
    Undefined = 7,
};

// Kind first, then the kind's payload. Only the fields of the current kind
// mean anything. Texts are Windows-1252 bytes.
struct CValue {
    ValueKind kind = ValueKind::Undefined;

    // Number: amount 1 = money amount, 0 = plain number; decimals shown (< 9).
    double number = 0.0;
    int32_t amount = 0;
    uint8_t decimals = 0;

    // Date (day, month, year, flags) and DayMonth (day, month).
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    uint8_t allowFuture = 0;
    uint8_t allowPartial = 0;

    // String: maxLength 0 = no limit. Kept in wiped storage, since PINs,
    // DigiD accounts and their digests travel as String values.
    CSecretText text;
    int32_t maxLength = 0;

    // Char.
    char character = ' ';

    // Boolean: 1 TRUE, 0 FALSE.
    uint8_t boolean = 0;

    // Time.
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;

    CValue() = default;

    // Construction.
    static CValue FromInt(int64_t value);    // Number, amount 1, 0 decimals
    static CValue FromDouble(double value);  // Number, amount 1, 0 decimals
    static CValue FromChar(char c);
    static CValue FromBool(bool b);
    static CValue FromText(std::string_view text);  // String parsed from text
    static CValue OfKind(ValueKind kind);           // the kind's empty value
    static CValue FromTextAs(ValueKind kind, std::string_view text);
    static CValue FromDate(int day, int month, int year);  // both flags 0
    void CopyFrom(const CValue& other);

    // Gives an Undefined value a kind and that kind's empty value; a defined
    // value is left alone.
    void SetKind(ValueKind newKind);

    bool IsUndefined() const { return kind == ValueKind::Undefined; }

    // Undefined is valid; otherwise the kind decides and reports a message number.
    bool Validate(int& message) const;
    // Undefined or the kind's empty value.
    bool IsEmpty() const;
    void Clear();
    // Parses text into the value's own kind (nothing for Undefined).
    void SetText(std::string_view text);
    // Format word or nullptr for the default. Undefined gives the empty text;
    // a word the kind does not know leaves out untouched.
    void Format(const char* word, std::string& out) const;
    std::string ToText() const;

    bool IsAmount() const;
    // A non-empty Number above 9999999999999 or below -999999999999.
    bool IsOutOfRange() const;
    // Date: year * 365 + day of the year (no leap days across years).
    int32_t DayNumber() const;
    // DayMonth: days of the earlier months of the given year plus the day.
    int32_t DayOfYear(int year) const;

    // Currency of amounts: always "EUR" and "e".
    const char* CurrencyCode() const;
    const char* CurrencyLetter() const;

    // The assignment of every field accessor: an Undefined target takes the
    // source's kind (with a Number's amount flag and decimals, a Date's
    // flags); an Undefined source empties the target; otherwise the
    // target's kind converts. Answers a copy of the new target.
    CValue AssignConverted(const CValue& source);
    // The same assignment without the answer.
    CValue& ConvertFrom(const CValue& source);

    // this += b, answering a copy of the new value.
    CValue AddAssign(const CValue& b);
    // A non-empty Number gets +1 / -1; other kinds stay as they are.
    CValue& Increment();
    CValue& Decrement();
    // Empty stays as it is; a Number gives -x; other kinds give Undefined.
    CValue Negate() const;
};

// One global Undefined value: the "no new value" argument of member
// operations. Dynamically initialised: do not read it from another file's
// static initialisers.
extern const CValue g_undefinedValue;

// One handler per kind, in this slot order. The base answers false for the
// comparisons and logic, Undefined for the arithmetic.
class CValueType {
public:
    virtual ~CValueType();                                                               // 0
    virtual bool Validate(const CValue& v, int& message) const = 0;                      // 1
    virtual bool IsEmpty(const CValue& v) const = 0;                                     // 2
    virtual void Clear(CValue& v) const = 0;                                             // 3
    virtual void Parse(CValue& v, std::string_view text) const = 0;                      // 4
    virtual void Convert(CValue& target, const CValue& source) const = 0;                // 5
    virtual void Format(const CValue& v, const char* word, std::string& out) const = 0;  // 6
    virtual bool NotEqual(const CValue& a, const CValue& b) const;                       // 7
    virtual bool Equal(const CValue& a, const CValue& b) const;                          // 8
    virtual bool LessOrEqual(const CValue& a, const CValue& b) const;                    // 9
    virtual bool GreaterOrEqual(const CValue& a, const CValue& b) const;                 // 10
    virtual bool Less(const CValue& a, const CValue& b) const;                           // 11
    virtual bool Greater(const CValue& a, const CValue& b) const;                        // 12
    virtual bool And(const CValue& a, const CValue& b) const;                            // 13
    virtual bool Or(const CValue& a, const CValue& b) const;                             // 14
    virtual bool Not(const CValue& a) const;                                             // 15
    virtual CValue AddAssign(CValue& a, const CValue& b) const;                          // 16
    virtual CValue SubtractAssign(CValue& a, const CValue& b) const;                     // 17
    virtual CValue Increment(CValue& a) const;                                           // 18
    virtual CValue Decrement(CValue& a) const;                                           // 19
    virtual CValue Negate(const CValue& a) const;                                        // 20
    virtual CValue Add(const CValue& a, const CValue& b) const;                          // 21
    virtual CValue Subtract(const CValue& a, const CValue& b) const;                     // 22
    virtual CValue Multiply(const CValue& a, const CValue& b) const;                     // 23
    virtual CValue Divide(const CValue& a, const CValue& b) const;                       // 24
};

namespace value_handlers {
// Every kind before Undefined has a handler.
inline constexpr uint32_t kHandledKinds = static_cast<uint32_t>(ValueKind::Undefined);
// The handlers by kind, set before any code runs (see value.cpp).
extern const CValueType* const kByKind[kHandledKinds];
}  // namespace value_handlers

// The handler of the value's kind; nullptr for Undefined or an unknown kind.
// Inline: every value operation asks it.
inline const CValueType* GetValueType(ValueKind kind) {
    const auto slot = static_cast<uint32_t>(kind);
    return slot < value_handlers::kHandledKinds ? value_handlers::kByKind[slot] : nullptr;
}
inline const CValueType* GetValueType(const CValue& v) {
    return GetValueType(v.kind);
}

// Comparisons across kinds: the right operand is converted to the left's kind.
bool ValueEquals(const CValue& a, const CValue& b);
bool ValueDiffers(const CValue& a, const CValue& b);
bool ValueLessOrEqual(const CValue& a, const CValue& b);
bool ValueGreaterOrEqual(const CValue& a, const CValue& b);
bool ValueLess(const CValue& a, const CValue& b);
bool ValueGreater(const CValue& a, const CValue& b);
bool ValueIsTrue(const CValue& v);
bool ValueIsFalse(const CValue& v);
// The value against a text parsed as a String.
bool ValueEqualsText(const CValue& v, std::string_view text);

CValue AddValues(const CValue& a, const CValue& b);
CValue SubtractValues(const CValue& a, const CValue& b);
CValue MultiplyValues(const CValue& a, const CValue& b);
CValue DivideValues(const CValue& a, const CValue& b);

// First character of the Char conversion; a space when empty.
char ValueToChar(const CValue& v);
// Number conversion truncated toward zero; 0 when empty or not a number.
int64_t ValueToInteger(const CValue& v);
// Number conversion; 0 when empty or not a number.
double ValueToDouble(const CValue& v);

// Rounds an amount in place. Modes: 1 up, 2 down, 3 half away from zero,
// 4 not at all. decimals 'x' counts as 0.
void RoundNumber(CValue& value, int mode, int decimals);

// Locale-independent number text. Without a format: "%.*f" with the
// decimals; with a format (of the form %[flags][width][.precision][fegd])
// that format. decimalComma turns the decimal point into ",".
std::string NumberToText(double value, int decimals, bool decimalComma, const char* format = nullptr);
// With the decimal comma.
std::string NumberToTextDecimals(double value, int decimals);
// With the decimal comma and a thousands dot between groups of three digits.
std::string NumberToTextFormatted(double value, int decimals);
// Digits and signs are kept, white space and "." skipped, "," is the decimal
// sign when commaIsDecimal; anything else ends the number. No digits gives 0.
double TextToNumber(std::string_view text, bool commaIsDecimal);

// Current local date / time from the clock; empty when it cannot be read.
CValue Today();
CValue Now();
int DaysInYear(int year);
int DaysInMonth(int month, int year);
// Non-empty and only '0'-'9'.
bool IsAllDigits(std::string_view text);
// Empty or only white space.
bool IsBlank(std::string_view text);

// The program year used by Date and DayMonth (the environment sets it).
void SetProgramYear(int year);
int ProgramYear();

// Local clock reading; month 1-12.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
// Answers false when the clock cannot be read.
using LocalClock = std::function<bool(LocalDateTime&)>;
// Replaces the system clock; an empty function restores it.
void SetClockForTesting(LocalClock clock);
// Program year 2008 and the system clock again.
void ResetValueStateForTesting();

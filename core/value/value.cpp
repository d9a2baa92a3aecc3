/*
 * Builds typed values of each kind and carries out the member operations by finding the kind's
 * handler through GetValueType and passing the work to it; it also holds the base handler's
 * defaults. The seven handlers live in one static store, and kByKind points into it by kind
 * number, so finding a handler is a bounds check and an index. A value gets its kind through
 * SetKind or a factory before text, conversions or arithmetic mean anything. An Undefined value
 * finds no handler, so most member calls on it do nothing or give a neutral answer: valid, empty,
 * empty text.
 */
#include "core/value/value.h"

#include <algorithm>
#include <cstdint>

#include "core/value/value_types.h"

// Default-built, so its kind is Undefined and GetValueType gives nullptr for it.
const CValue g_undefinedValue;

namespace {

// One instance of each handler; kByKind points into these members, so a value's handler stays
// fixed for the life of the program.
struct Handlers {
    CNumberType number;
    CDateType date;
    CDayMonthType dayMonth;
    CStringType string;
    CCharType character;
    CBooleanType boolean;
    CTimeType time;
};

// The handlers hold no data, so they are built at compile time and exist
// before any static initialiser of another file could ask for one. The union
// keeps them from being destroyed at exit, when another file's static
// destructor may still compare or clear a value.
union HandlerStore {
    constexpr HandlerStore() : handlers() {}
    ~HandlerStore() {}
    Handlers handlers;
};

HandlerStore g_store;

}  // namespace

// Slot i must hold the handler of ValueKind i, from Number 0 through Time 6. GetValueType indexes
// this array with the kind's stored number, so reordering the list hands values the wrong handler.
const CValueType* const value_handlers::kByKind[value_handlers::kHandledKinds] = {
    &g_store.handlers.number,    &g_store.handlers.date,    &g_store.handlers.dayMonth, &g_store.handlers.string,
    &g_store.handlers.character, &g_store.handlers.boolean, &g_store.handlers.time,
};

// ---- construction -------------------------------------------------------

CValue CValue::FromInt(int64_t value) {
    // Goes through the arithmetic-result shape, so the result is a money amount (amount 1) with 0
    // decimals, not a plain number.
    return MakeNumberResult(static_cast<double>(value));
}

CValue CValue::FromDouble(double value) {
    return MakeNumberResult(value);
}

// A new value holds every kind's neutral payload, so these only set their
// own kind's fields.
CValue CValue::FromChar(char c) {
    CValue v;
    v.kind = ValueKind::Char;
    v.character = c;
    return v;
}

CValue CValue::FromBool(bool b) {
    CValue v;
    v.kind = ValueKind::Boolean;
    v.boolean = b ? 1 : 0;
    return v;
}

CValue CValue::FromText(std::string_view text) {
    return FromTextAs(ValueKind::String, text);
}

CValue CValue::OfKind(ValueKind kind) {
    CValue v;
    v.SetKind(kind);
    return v;
}

CValue CValue::FromTextAs(ValueKind kind, std::string_view text) {
    CValue v = OfKind(kind);
    v.SetText(text);
    return v;
}

CValue CValue::FromDate(int day, int month, int year) {
    CValue v = OfKind(ValueKind::Date);
    v.day = day;
    v.month = month;
    v.year = year;
    return v;
}

void CValue::CopyFrom(const CValue& other) {
    // The self-check keeps a value copied onto itself from assigning its own CSecretText to
    // itself.
    if (this != &other) *this = other;
}

void CValue::SetKind(ValueKind newKind) {
    // SetKind on a defined value does nothing, so changing a value's kind needs a fresh CValue.
    if (kind != ValueKind::Undefined) return;
    const CValueType* handler = GetValueType(newKind);
    // SetKind(Undefined) or a number past Time stops here, because GetValueType gives nullptr for
    // those kinds.
    if (!handler) return;
    // Only the new kind's payload is set; the other kinds' fields mean
    // nothing for this value.
    kind = newKind;
    switch (newKind) {
        case ValueKind::Number:
            // New Numbers default to money amounts with 0 decimals, the same shape as the factory
            // results.
            amount = 1;
            decimals = 0;
            break;
        case ValueKind::Date:
            allowFuture = 0;
            allowPartial = 0;
            break;
        case ValueKind::String:
            maxLength = 0;
            break;
        default:
            break;
    }
    // The handler then writes the kind's empty payload into the value.
    handler->Clear(*this);
}

// ---- value operations ---------------------------------------------------

bool CValue::Validate(int& message) const {
    // Set first, so an Undefined value that skips the handler still reports message 0.
    message = 0;
    const CValueType* handler = GetValueType(*this);
    return handler ? handler->Validate(*this, message) : true;
}

bool CValue::IsEmpty() const {
    const CValueType* handler = GetValueType(*this);
    return handler ? handler->IsEmpty(*this) : true;
}

void CValue::Clear() {
    if (const CValueType* handler = GetValueType(*this)) handler->Clear(*this);
}

void CValue::SetText(std::string_view newText) {
    if (const CValueType* handler = GetValueType(*this)) handler->Parse(*this, newText);
}

void CValue::Format(const char* word, std::string& out) const {
    if (const CValueType* handler = GetValueType(*this))
        handler->Format(*this, word, out);
    else
        out.clear();
}

std::string CValue::ToText() const {
    std::string out;
    // nullptr asks for the kind's default format; an Undefined value gives the empty string.
    Format(nullptr, out);
    return out;
}

bool CValue::IsAmount() const {
    // amount 0 marks a plain number; other kinds never count as amounts, whatever their amount
    // field holds.
    return kind == ValueKind::Number && amount == 1;
}

bool CValue::IsOutOfRange() const {
    // IsEmpty is checked first because an empty Number holds the largest finite double, which
    // would otherwise exceed kNumberMax.
    if (kind != ValueKind::Number || IsEmpty()) return false;
    return number > kNumberMax || number < kNumberMin;
}

namespace {

int64_t DaysBeforeMonth(int month, int year) {
    int64_t days = 0;
    // Months above 12 count the whole year, so month 14 sums January to December just as month 13
    // does; month 1 or less gives 0.
    const int last = std::min(month, 13);
    for (int m = 1; m < last; ++m) days += DaysInMonth(m, year);
    return days;
}

int32_t ClampToInt32(int64_t n) {
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t CValue::DayNumber() const {
    if (kind != ValueKind::Date) return 0;
    // Widened to 64 bits so year * 365 cannot overflow before the clamp. For 10 February 2010 this
    // is 2010 * 365 = 733650, plus DaysInMonth(1, 2010), plus 10.
    return ClampToInt32(int64_t{year} * 365 + DaysBeforeMonth(month, year) + day);
}

int32_t CValue::DayOfYear(int inYear) const {
    // There is no kind check, and the value's own year field is ignored; inYear alone is passed to
    // DaysInMonth.
    return ClampToInt32(DaysBeforeMonth(month, inYear) + day);
}

const char* CValue::CurrencyCode() const {
    return "EUR";
}

const char* CValue::CurrencyLetter() const {
    return "e";
}

// ---- assignment ---------------------------------------------------------

CValue& CValue::ConvertFrom(const CValue& source) {
    // Only an Undefined target adopts the source's kind. SetKind's defaults are then overwritten
    // with the source's amount flag and decimals, or its date flags, so a plain Number stays
    // plain. If the source is Undefined too, SetKind does nothing and the handler check below
    // returns.
    if (kind == ValueKind::Undefined) {
        SetKind(source.kind);
        if (kind == ValueKind::Number) {
            amount = source.amount;
            decimals = source.decimals;
        } else if (kind == ValueKind::Date) {
            allowFuture = source.allowFuture;
            allowPartial = source.allowPartial;
        }
    }
    const CValueType* handler = GetValueType(*this);
    if (!handler) return *this;
    // A defined target given an Undefined source is emptied but keeps its kind.
    if (GetValueType(source) == nullptr)
        handler->Clear(*this);
    else
        handler->Convert(*this, source);
    return *this;
}

CValue CValue::AssignConverted(const CValue& source) {
    // Returns by value, so later changes to this value do not show in the answer.
    return ConvertFrom(source);
}

CValue CValue::AddAssign(const CValue& b) {
    // An Undefined target becomes b. For Number and String, an empty b leaves this value alone,
    // and an empty this takes b converted. All other kinds ignore b and answer a copy of
    // themselves.
    switch (kind) {
        case ValueKind::Undefined:
            return AssignConverted(b);
        case ValueKind::Number:
        case ValueKind::String: {
            if (b.IsEmpty()) return *this;
            if (IsEmpty()) return AssignConverted(b);
            CValue converted = OfKind(kind);
            converted.ConvertFrom(b);
            if (converted.IsEmpty())  // b had no value of this kind
                return *this;
            // Both sides now share this kind and are filled, so the handler only sees two filled
            // values of one kind.
            return GetValueType(*this)->AddAssign(*this, converted);
        }
        default:
            return *this;
    }
}

CValue& CValue::Increment() {
    // The handler's returned value is dropped; only its change to this value counts.
    if (kind == ValueKind::Number && !IsEmpty()) GetValueType(*this)->Increment(*this);
    return *this;
}

CValue& CValue::Decrement() {
    if (kind == ValueKind::Number && !IsEmpty()) GetValueType(*this)->Decrement(*this);
    return *this;
}

CValue CValue::Negate() const {
    if (IsEmpty()) return *this;
    if (kind == ValueKind::Number) return GetValueType(*this)->Negate(*this);
    // Kinds other than Number have no negation, so a filled one gives Undefined rather than
    // itself.
    return CValue();
}

// ---- handler base -------------------------------------------------------

CValueType::~CValueType() = default;

bool CValueType::NotEqual(const CValue& a, const CValue& b) const {
    // Goes through ValueEquals rather than this handler's Equal, so Undefined operands, empty
    // operands and mixed kinds follow its rules. None of the seven handlers overrides it.
    return !ValueEquals(a, b);
}
// These are the defaults for kinds without the operation: comparisons and logic answer false, and
// the arithmetic below answers an Undefined value.
bool CValueType::Equal(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::LessOrEqual(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::GreaterOrEqual(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::Less(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::Greater(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::And(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::Or(const CValue&, const CValue&) const {
    return false;
}
bool CValueType::Not(const CValue&) const {
    return false;
}
// This Undefined answer is what the free arithmetic functions pass back for two filled values of a
// kind without the operation.
CValue CValueType::AddAssign(CValue&, const CValue&) const {
    return CValue();
}
CValue CValueType::SubtractAssign(CValue&, const CValue&) const {
    return CValue();
}
CValue CValueType::Increment(CValue&) const {
    return CValue();
}
CValue CValueType::Decrement(CValue&) const {
    return CValue();
}
CValue CValueType::Negate(const CValue&) const {
    return CValue();
}
CValue CValueType::Add(const CValue&, const CValue&) const {
    return CValue();
}
CValue CValueType::Subtract(const CValue&, const CValue&) const {
    return CValue();
}
CValue CValueType::Multiply(const CValue&, const CValue&) const {
    return CValue();
}
CValue CValueType::Divide(const CValue&, const CValue&) const {
    return CValue();
}

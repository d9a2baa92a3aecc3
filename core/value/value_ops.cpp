// Free functions that decide what Undefined, empty and mixed-kind operands do.
#include <cmath>
#include <limits>

#include "core/value/value_types.h"

namespace {

bool IsUndefined(const CValue& v) {
    return GetValueType(v) == nullptr;
}

// b as a temporary of the given kind.
CValue ConvertedTo(ValueKind kind, const CValue& b) {
    CValue t = CValue::OfKind(kind);
    t.ConvertFrom(b);
    return t;
}

enum class Order { LessOrEqual, GreaterOrEqual, Less, Greater };

bool Compare(const CValue& a, const CValue& b, Order order) {
    if (IsUndefined(a) || IsUndefined(b) || a.IsEmpty() || b.IsEmpty()) return false;
    const CValueType* type = GetValueType(a);
    if (a.kind != b.kind) {
        // b without a value of a's kind counts as empty: never order
        // against the empty marker itself.
        const CValue t = ConvertedTo(a.kind, b);
        if (t.IsEmpty()) return false;
        return Compare(a, t, order);
    }
    switch (order) {
        case Order::LessOrEqual:
            return type->LessOrEqual(a, b);
        case Order::GreaterOrEqual:
            return type->GreaterOrEqual(a, b);
        case Order::Less:
            return type->Less(a, b);
        case Order::Greater:
            return type->Greater(a, b);
    }
    return false;
}

// Both operands defined and not empty; the kinds decide. add selects
// addition, otherwise subtraction.
CValue CombineFilled(const CValue& a, const CValue& b, bool add) {
    auto apply = [add](const CValue& x, const CValue& y) {
        const CValueType* type = GetValueType(x);
        return add ? type->Add(x, y) : type->Subtract(x, y);
    };
    if (a.kind == b.kind) return apply(a, b);
    // An operand without a number counts as empty: adding the empty marker
    // itself would give a meaningless huge amount.
    if (a.kind == ValueKind::Number) {
        const CValue t = ConvertedTo(ValueKind::Number, b);
        return t.IsEmpty() ? a : apply(a, t);
    }
    const CValue t = ConvertedTo(b.kind, a);
    if (b.kind == ValueKind::Number && t.IsEmpty()) return add ? b : b.Negate();
    return apply(t, b);
}

// AddValues and SubtractValues: an Undefined operand gives way to the
// other; beside a Number an empty operand counts as nothing, otherwise an
// empty operand makes the result empty.
CValue Combine(const CValue& a, const CValue& b, bool add) {
    if (IsUndefined(a)) return add ? b : b.Negate();
    if (IsUndefined(b)) return a;
    const bool withNumber = a.kind == ValueKind::Number || b.kind == ValueKind::Number;
    if (withNumber) {
        if (b.IsEmpty()) return a;
        if (a.IsEmpty()) return add ? b : b.Negate();
    } else {
        if (a.IsEmpty()) return a;
        if (b.IsEmpty()) return b;
    }
    return CombineFilled(a, b, add);
}

// MultiplyValues and DivideValues: same kind, or b converted to a's kind.
CValue Scale(const CValue& a, const CValue& b, bool multiply) {
    if (IsUndefined(a) || IsUndefined(b)) return a;
    if (a.IsEmpty() || b.IsEmpty()) return CValue::OfKind(a.kind);
    // A zero Number divisor gives an empty Number; a divisor of another
    // kind that converts to zero is caught by the Number handler itself.
    if (!multiply && b.kind == ValueKind::Number && std::fabs(b.number) < kValueTolerance)
        return CValue::OfKind(ValueKind::Number);
    const CValueType* type = GetValueType(a);
    if (a.kind == b.kind) return multiply ? type->Multiply(a, b) : type->Divide(a, b);
    const CValue t = ConvertedTo(a.kind, b);
    // A Number times or by something without a number: as an empty operand.
    if (a.kind == ValueKind::Number && t.IsEmpty()) return CValue::OfKind(a.kind);
    return multiply ? type->Multiply(a, t) : type->Divide(a, t);
}

}  // namespace

bool ValueEquals(const CValue& a, const CValue& b) {
    if (IsUndefined(a) || IsUndefined(b)) return true;
    const bool aEmpty = a.IsEmpty();
    const bool bEmpty = b.IsEmpty();
    if (aEmpty || bEmpty) return aEmpty && bEmpty;
    if (a.kind == b.kind) return GetValueType(a)->Equal(a, b);
    const CValue t = ConvertedTo(a.kind, b);
    return !t.IsEmpty() && GetValueType(a)->Equal(a, t);
}

bool ValueDiffers(const CValue& a, const CValue& b) {
    return !ValueEquals(a, b);
}

bool ValueLessOrEqual(const CValue& a, const CValue& b) {
    return Compare(a, b, Order::LessOrEqual);
}
bool ValueGreaterOrEqual(const CValue& a, const CValue& b) {
    return Compare(a, b, Order::GreaterOrEqual);
}
bool ValueLess(const CValue& a, const CValue& b) {
    return Compare(a, b, Order::Less);
}
bool ValueGreater(const CValue& a, const CValue& b) {
    return Compare(a, b, Order::Greater);
}

bool ValueIsTrue(const CValue& v) {
    if (v.IsEmpty()) return false;
    switch (v.kind) {
        case ValueKind::Number:
            return std::fabs(v.number) >= kValueTolerance;
        case ValueKind::String:
            return v.text[0] == 'J' || v.text[0] == '1';  // not blank, so not empty
        case ValueKind::Char:
            return v.character != ' ' && v.character != 'N';
        case ValueKind::Boolean:
            return v.boolean != 0;
        default:
            return false;
    }
}

bool ValueIsFalse(const CValue& v) {
    return !IsUndefined(v) && (v.IsEmpty() || !ValueIsTrue(v));
}

bool ValueEqualsText(const CValue& v, std::string_view text) {
    return ValueEquals(v, CValue::FromText(text));
}

CValue AddValues(const CValue& a, const CValue& b) {
    return Combine(a, b, true);
}
CValue SubtractValues(const CValue& a, const CValue& b) {
    return Combine(a, b, false);
}
CValue MultiplyValues(const CValue& a, const CValue& b) {
    return Scale(a, b, true);
}
CValue DivideValues(const CValue& a, const CValue& b) {
    return Scale(a, b, false);
}

char ValueToChar(const CValue& v) {
    if (v.IsEmpty()) return ' ';
    return ConvertedTo(ValueKind::Char, v).character;
}

double ValueToDouble(const CValue& v) {
    if (v.IsEmpty()) return 0.0;
    const CValue n = ConvertedTo(ValueKind::Number, v);
    return n.IsEmpty() ? 0.0 : n.number;
}

int64_t ValueToInteger(const CValue& v) {
    const double x = std::trunc(ValueToDouble(v));
    if (std::isnan(x)) return 0;
    // Keep the cast defined for values beyond the integer range.
    if (x >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (x <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

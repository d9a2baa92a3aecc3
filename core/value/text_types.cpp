// String, Char and Boolean handlers.
#include "core/value/value_types.h"

namespace {

bool StartsTrue(std::string_view text) {
    // Used only for String to Boolean conversion, which takes '1' as true as well as 'J', whereas
    // CBooleanType::Parse takes only 'J'.
    return !text.empty() && (text[0] == 'J' || text[0] == '1');
}

void CutToMaximum(CValue& v) {
    // A maxLength of 0 or less means no limit; the resize wipes the bytes it cuts off.
    if (v.maxLength > 0 && v.text.size() > static_cast<size_t>(v.maxLength))
        v.text.resize(static_cast<size_t>(v.maxLength));
}

}  // namespace

// ---- String -------------------------------------------------------------

bool CStringType::Validate(const CValue&, int& message) const {
    message = 0;
    return true;
}

bool CStringType::IsEmpty(const CValue& v) const {
    // Text of only whitespace counts as empty, not just the empty string.
    return IsBlank(v.text);
}

void CStringType::Clear(CValue& v) const {
    v.text.clear();
}

void CStringType::Parse(CValue& v, std::string_view text) const {
    v.text.assign(text.data(), text.size());
    CutToMaximum(v);
}

void CStringType::Convert(CValue& target, const CValue& source) const {
    if (source.kind == ValueKind::String) {
        // Self-conversion skips the copy and only applies the cut.
        if (&target != &source) target.text = source.text;
        CutToMaximum(target);
    } else {
        // Other kinds go through their text form and then the same length cut.
        Parse(target, source.ToText());
    }
}

void CStringType::Format(const CValue& v, const char*, std::string& out) const {
    // The text leaves here as an ordinary std::string copy.
    out = v.text;
}

bool CStringType::Equal(const CValue& a, const CValue& b) const {
    return a.text == b.text;
}

CValue CStringType::AddAssign(CValue& a, const CValue& b) const {
    // a is replaced by the whole new value that Add builds, not only its text.
    a = Add(a, b);
    return a;
}

CValue CStringType::Add(const CValue& a, const CValue& b) const {
    CValue sum = CValue::OfKind(ValueKind::String);
    // Reserving first lets the copy of a and, for a String b, the appended text share one buffer.
    sum.text.reserve(a.text.size() + b.text.size());
    sum.text = a.text;
    if (b.kind == ValueKind::String)
        sum.text += b.text;
    else
        sum.text += b.ToText();
    return sum;
}

// ---- Char ---------------------------------------------------------------

bool CCharType::Validate(const CValue&, int& message) const {
    message = 0;
    return true;
}

// A NUL shows as no text at all and is saved as such, so it is as empty as
// the space.
bool CCharType::IsEmpty(const CValue& v) const {
    return v.character == ' ' || v.character == '\0';
}

void CCharType::Clear(CValue& v) const {
    v.character = ' ';
}

void CCharType::Parse(CValue& v, std::string_view text) const {
    // Only the first character is kept; empty text gives the space, which counts as empty.
    v.character = text.empty() ? ' ' : text[0];
}

void CCharType::Convert(CValue& target, const CValue& source) const {
    // Boolean maps to 'J' or 'N'; other kinds leave the target unchanged.
    switch (source.kind) {
        case ValueKind::String:
            Parse(target, source.text);
            break;
        case ValueKind::Char:
            target.character = source.character;
            break;
        case ValueKind::Boolean:
            target.character = source.boolean ? 'J' : 'N';
            break;
        default:
            break;
    }
}

void CCharType::Format(const CValue& v, const char*, std::string& out) const {
    out.clear();
    if (v.character != '\0') out += v.character;
}

bool CCharType::Equal(const CValue& a, const CValue& b) const {
    return a.character == b.character;
}

bool CCharType::And(const CValue& a, const CValue& b) const {
    // Any nonzero character is true here, the space included, though IsEmpty treats the space as
    // empty.
    return a.character != 0 && b.character != 0;
}

bool CCharType::Or(const CValue& a, const CValue& b) const {
    return a.character != 0 || b.character != 0;
}

// ---- Boolean ------------------------------------------------------------

bool CBooleanType::Validate(const CValue&, int& message) const {
    message = 0;
    return true;
}

bool CBooleanType::IsEmpty(const CValue& v) const {
    // False counts as empty.
    return v.boolean == 0;
}

void CBooleanType::Clear(CValue& v) const {
    v.boolean = 0;
}

void CBooleanType::Parse(CValue& v, std::string_view text) const {
    // Only a leading 'J' is true, so "1" parses as false.
    v.boolean = !text.empty() && text[0] == 'J' ? 1 : 0;
}

void CBooleanType::Convert(CValue& target, const CValue& source) const {
    switch (source.kind) {
        case ValueKind::Number:
            target.boolean = ValueIsTrue(source) ? 1 : 0;
            break;
        case ValueKind::String:
            target.boolean = StartsTrue(source.text) ? 1 : 0;
            break;
        case ValueKind::Char:
            // Only the space and 'N' are false; any other character, NUL included, is true.
            target.boolean = source.character == ' ' || source.character == 'N' ? 0 : 1;
            break;
        case ValueKind::Boolean:
            target.boolean = source.boolean;
            break;
        default:
            break;
    }
}

void CBooleanType::Format(const CValue& v, const char*, std::string& out) const {
    // A boolean holding neither 0 nor 1 prints as a single space.
    out = v.boolean == 1 ? "J" : v.boolean == 0 ? "N" : " ";
}

bool CBooleanType::Equal(const CValue& a, const CValue& b) const {
    // Compares the raw values, so 1 and another nonzero value differ.
    return a.boolean == b.boolean;
}

bool CBooleanType::And(const CValue& a, const CValue& b) const {
    return a.boolean != 0 && b.boolean != 0;
}

bool CBooleanType::Or(const CValue& a, const CValue& b) const {
    return a.boolean != 0 || b.boolean != 0;
}

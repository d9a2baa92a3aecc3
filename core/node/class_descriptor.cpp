/*
 * Builds one class's member table from its own rows followed by the base table's whole member
 * list, so a chain of bases flattens into one list and base member i becomes member rowCount + i.
 * The table is indexed three ways: by operation, by field name and by rule name. Name lookup
 * covers only the leading run of field rows and the trailing run of rule rows, and IsWellFormed
 * checks that the rows are just those two runs. The factory functions at the end build a field's
 * value of one kind with that kind's settings.
 */
#include "core/node/reflection.h"

namespace {

// Counts rows from the start until the first non-field row.
int LeadingFieldRows(const CMemberEntry* rows, int count) {
    int n = 0;
    while (n < count && IsFieldKind(rows[n].kind)) ++n;
    return n;
}

// Counts rows backwards from the end until the first non-rule row.
int TrailingRuleRows(const CMemberEntry* rows, int count) {
    int n = 0;
    while (n < count && rows[count - 1 - n].kind == MemberKind::Rule) ++n;
    return n;
}

}  // namespace

// A null row pointer counts as zero rows, so the empty table every chain ends with has no own
// members.
CClassDescriptor::CClassDescriptor(const CMemberEntry* rows, int rowCount, const CClassDescriptor* base)
    : m_rows(rows), m_rowCount(rows ? rowCount : 0), m_base(base) {
    const int baseCount = base ? base->MemberCount() : 0;
    m_members.reserve(static_cast<size_t>(m_rowCount + baseCount));
    for (int i = 0; i < m_rowCount; ++i) m_members.push_back(&m_rows[i]);
    // The base's list already holds its own base's members, so one copy flattens the whole chain.
    if (base) m_members.insert(m_members.end(), base->m_members.begin(), base->m_members.end());
    for (const CMemberEntry* member : m_members) m_fieldCount += IsFieldKind(member->kind) ? 1 : 0;
    // The first row holding an operation answers for it.
    for (size_t i = 0; i < m_members.size(); ++i) m_byOperation.emplace(m_members[i]->operation, static_cast<int>(i));

    // Own rows win over the base's: emplace keeps the first entry of a name.
    const int fields = LeadingFieldRows(m_rows, m_rowCount);
    for (int i = 0; i < fields; ++i) m_fields.emplace(m_rows[i].name, i);
    const int rules = TrailingRuleRows(m_rows, m_rowCount);
    // Walked from the last row, so among own rule rows sharing a name the later row keeps its
    // index.
    for (int i = m_rowCount - 1; i >= m_rowCount - rules; --i) m_rules.emplace(m_rows[i].name, i);
    if (base) {
        // Base indices are shifted past the own rows: with 3 own rows, the base's field 0 is found
        // as member 3.
        for (const auto& [name, index] : base->m_fields) m_fields.emplace(name, m_rowCount + index);
        for (const auto& [name, index] : base->m_rules) m_rules.emplace(name, m_rowCount + index);
    }
}

const CMemberEntry* CClassDescriptor::Member(int index) const {
    if (index < 0 || index >= MemberCount()) return nullptr;
    return m_members[static_cast<size_t>(index)];
}

int CClassDescriptor::FindField(std::string_view name) const {
    auto it = m_fields.find(name);
    return it == m_fields.end() ? -1 : it->second;
}

int CClassDescriptor::FindRule(std::string_view name) const {
    auto it = m_rules.find(name);
    return it == m_rules.end() ? -1 : it->second;
}

int CClassDescriptor::IndexOf(MemberOperation operation) const {
    auto it = m_byOperation.find(operation);
    return it == m_byOperation.end() ? -1 : it->second;
}

bool CClassDescriptor::IsWellFormed() const {
    // Example: kinds field, field, rule, rule give 2 + 2 == 4 and pass; field, rule, field, rule
    // give 1 + 1 != 4.
    return LeadingFieldRows(m_rows, m_rowCount) + TrailingRuleRows(m_rows, m_rowCount) == m_rowCount;
}

CValue NumberField(int decimals, bool amount) {
    CValue v = CValue::OfKind(ValueKind::Number);
    v.decimals = static_cast<uint8_t>(decimals);
    v.amount = amount ? 1 : 0;
    return v;
}

CValue StringField(int maxLength) {
    CValue v = CValue::OfKind(ValueKind::String);
    v.maxLength = maxLength;
    return v;
}

CValue DateField(bool allowFuture, bool allowPartial) {
    CValue v = CValue::OfKind(ValueKind::Date);
    v.allowFuture = allowFuture ? 1 : 0;
    v.allowPartial = allowPartial ? 1 : 0;
    return v;
}

CValue DayMonthField() {
    return CValue::OfKind(ValueKind::DayMonth);
}
CValue CharField() {
    return CValue::OfKind(ValueKind::Char);
}
CValue BooleanField() {
    return CValue::OfKind(ValueKind::Boolean);
}
CValue TimeField() {
    return CValue::OfKind(ValueKind::Time);
}

/*
 * Lists the birth date field and two rules over it: Geboorte fills out a year-only date, and the
 * warning rule flags one.
 */
#include "core/doc/birth_date.h"

QV_BEGIN_MEMBERS(CGeboorte)
    QV_MEMBER(dGeboorte, SavedField)
    QV_MEMBER(Geboorte, Rule)
    QV_MEMBER(WRNGeboortedatum0000, Rule)
QV_END_MEMBERS

namespace {

constexpr int kMidYearDay = 1;
constexpr int kMidYearMonth = 7;

bool IsYearOnly(const CValue& date) {
    return date.day == 0 && date.month == 0 && date.year != 0;
}

}  // namespace

void CGeboorte::CreateChildren() {}

CValue& CGeboorte::Geboorte(CValue& result, const CValue&, bool, bool) {
    CValue date;
    dGeboorte(date);
    if (date.IsEmpty()) return result = CValue::OfKind(ValueKind::Date);
    // A date with only a year becomes 1 July of that year: 0-0-1980 gives 1-7-1980.
    if (IsYearOnly(date)) return result = CValue::FromDate(kMidYearDay, kMidYearMonth, date.year);
    return result = date;
}

CValue& CGeboorte::WRNGeboortedatum0000(CValue& result, const CValue&, bool, bool) {
    CValue date;
    dGeboorte(date);
    return result = CValue::FromBool(!date.IsEmpty() && IsYearOnly(date));
}

bool CGeboorte::IsFilled() {
    // Inactive nodes never count as filled, whatever date they hold.
    if (!IsActive()) return false;
    CValue date;
    return !Geboorte(date).IsEmpty();
}

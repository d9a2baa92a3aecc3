/*
 * Lists field keuze and rule VISVia, which is true only when an environment exists and is in via
 * mode.
 */
#include "core/doc/beheer.h"

#include "core/env/environment.h"

QV_BEGIN_MEMBERS(CBeheer)
    QV_MEMBER(keuze, UnsavedField)
    QV_MEMBER(VISVia, Rule)
QV_END_MEMBERS

void CBeheer::CreateChildren() {}

CValue& CBeheer::VISVia(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(HasEnvironment() && GetEnvironment()->IsViaMode());
}

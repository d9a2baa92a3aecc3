/*
 * Derives every output rule of a yes/no question from its one saved Char answer. AnswerIs is the
 * only reader of cAntwoord. IsYes and IsNo wrap it in CachedTruth, and every output rule asks
 * those two, so all the rules answer from the same reading.
 */
#include "core/doc/yes_no_question.h"

#include "core/node/cached_truth.h"

QV_BEGIN_MEMBERS(CYesNoQuestion)
    QV_MEMBER(cAntwoord, SavedField)
    QV_MEMBER(EDIAntwoordJ, Rule)
    QV_MEMBER(EDIAntwoordN, Rule)
    QV_MEMBER(VISAntwoordJ, Rule)
    QV_MEMBER(VISAntwoordN, Rule)
    QV_MEMBER(XMLAntwoordJ, Rule)
    QV_MEMBER(XMLAntwoordN, Rule)
    QV_MEMBER(XMLAntwoordJN, Rule)
    QV_MEMBER(XMLAntwoordNotJN, Rule)
QV_END_MEMBERS

void CYesNoQuestion::CreateChildren() {}

// The comparison is case-sensitive, so a lower-case 'j' is neither yes nor no.
bool CYesNoQuestion::AnswerIs(char letter) {
    // An inactive question reads as the empty Char, which is neither answer.
    CValue answer;
    cAntwoord(answer);
    return !answer.IsEmpty() && answer.character == letter;
}

bool CYesNoQuestion::IsYes() {
    // The slot is a function-local static, so one slot serves every question, and the node itself
    // is passed along with it.
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return AnswerIs('J'); });
}

bool CYesNoQuestion::IsNo() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return AnswerIs('N'); });
}

bool CYesNoQuestion::IsFilled() {
    return IsYes() || IsNo();
}

void CYesNoQuestion::AfterMemberChange(MemberOperation member) {
    // Only changes of cAntwoord on an active question reach OnAnswerChanged. Changes to other
    // members, or on an inactive question, pass silently.
    if (member == &MemberThunk<CYesNoQuestion, &CYesNoQuestion::cAntwoord> && IsActive()) OnAnswerChanged();
}

void CYesNoQuestion::OnAnswerChanged() {}

// Gives the Char 'J' for yes and the empty Char otherwise, including for no.
CValue& CYesNoQuestion::EDIAntwoordJ(CValue& result, const CValue&, bool, bool) {
    return result = IsYes() ? CValue::FromChar('J') : CValue::OfKind(ValueKind::Char);
}

CValue& CYesNoQuestion::EDIAntwoordN(CValue& result, const CValue&, bool, bool) {
    return result = IsNo() ? CValue::FromChar('N') : CValue::OfKind(ValueKind::Char);
}

CValue& CYesNoQuestion::VISAntwoordJ(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsYes());
}

CValue& CYesNoQuestion::VISAntwoordN(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsNo());
}

// Gives "1" only for yes. A no or no answer at all gives the empty String.
CValue& CYesNoQuestion::XMLAntwoordJ(CValue& result, const CValue&, bool, bool) {
    return result = IsYes() ? CValue::FromText("1") : CValue::OfKind(ValueKind::String);
}

CValue& CYesNoQuestion::XMLAntwoordN(CValue& result, const CValue&, bool, bool) {
    return result = IsNo() ? CValue::FromText("0") : CValue::OfKind(ValueKind::String);
}

CValue& CYesNoQuestion::XMLAntwoordJN(CValue& result, const CValue&, bool, bool) {
    if (IsYes()) return result = CValue::FromText("1");
    if (IsNo()) return result = CValue::FromText("0");
    return result = CValue::OfKind(ValueKind::String);
}

// The inverse of XMLAntwoordJN: no gives "1", yes gives "0", and an unanswered or inactive
// question gives the empty String.
CValue& CYesNoQuestion::XMLAntwoordNotJN(CValue& result, const CValue&, bool, bool) {
    if (IsNo()) return result = CValue::FromText("1");
    if (IsYes()) return result = CValue::FromText("0");
    return result = CValue::OfKind(ValueKind::String);
}

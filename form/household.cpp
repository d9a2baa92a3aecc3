/*
 * Creates the household screen's twelve path questions and derives from their answers which kind
 * of allowance partner applies. The three VIS rules read single answers of this screen.
 * WRNGeenPartner reaches the applicant's work screen through the parent node and combines it with
 * VISGeenToeslagpartner.
 */
#include "form/household.h"

#include "core/node/cached_truth.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/work.h"

namespace {

// Same order as the accessors in the header: entry i here is what Question(i) answers, so
// reordering one side alone mismatches names and accessors.
const char* const kQuestionNames[CHuishouden::kQuestionCount] = {
    "heeftEchtgenoot",         "andereBewoners",       "fiscalePartner",
    "samenlevingscontract",    "samenEenKind",         "partnerGeweest",
    "partnerPensioenregeling", "medeEigenaarWoning",   "meerderjarigeMedebewoners",
    "naasteFamilieleden",      "meerdereMedebewoners", "alleenNaasteFamilieleden",
};

}  // namespace

QV_BEGIN_MEMBERS(CHuishouden)
    QV_MEMBER(VISGeenToeslagpartner, Rule)
    QV_MEMBER(VISEchtgenootToeslagpartner, Rule)
    QV_MEMBER(VISHuisgenootToeslagpartner, Rule)
    QV_MEMBER(EDIHeeftEchtgenootPartner, Rule)
    QV_MEMBER(WRNGeenPartner, Rule)
QV_END_MEMBERS

void CHuishouden::CreateChildren() {
    // One node per question array, named from the table above.
    for (int i = 0; i < kQuestionCount; ++i) m_questions[i].Create(1, kQuestionNames[i], this);
}

CPathQuestion* CHuishouden::Question(int i) const {
    // Indices outside 0 to 11 give null instead of reading past the arrays.
    if (i < 0 || i >= kQuestionCount) return nullptr;
    return m_questions[i].At(0);
}

// No activity test of its own: the answers of an inactive screen are empty.
CValue& CHuishouden::VISGeenToeslagpartner(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // True when any one answer rules a partner out: no other residents, no adult co-residents, or
    // only close relatives.
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          return AndereBewoners()->IsNo() || MeerderjarigeMedebewoners()->IsNo() ||
                                 AlleenNaasteFamilieleden()->IsYes();
                      }));
}

CValue& CHuishouden::VISEchtgenootToeslagpartner(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && HeeftEchtgenoot()->IsYes());
}

CValue& CHuishouden::VISHuisgenootToeslagpartner(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && MeerdereMedebewoners()->IsNo());
}

CValue& CHuishouden::EDIHeeftEchtgenootPartner(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            out = CValue::OfKind(ValueKind::Char);
            return;
        }
        // "J" for a yes answer and "N" otherwise, an unanswered question included. An inactive
        // screen gives an empty Char value instead.
        out = CValue::FromChar(HeeftEchtgenoot()->IsYes() ? 'J' : 'N');
    });
}

// The applicant works in the partner's business while the household
// answers leave no allowance partner.
CValue& CHuishouden::WRNGeenPartner(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    // Only a CAangever parent has a work screen. Under any other parent, work stays null and the
    // warning is false.
    CAangever* person = dynamic_cast<CAangever*>(Parent());
    CWerkInkomen* work = person ? person->WerkInkomen() : nullptr;
    return BoolResult(
        result, work && work->OndernemingPartner()->IsYes() && RuleTruth(this, &CHuishouden::VISGeenToeslagpartner));
}

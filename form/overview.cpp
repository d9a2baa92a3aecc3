/*
 * Rules of the overview screen: when it is shown, the allowance summed over the shared children,
 * the applicant's and partner's test incomes added together, and two visibility flags. Activity is
 * read from the shared request screen and the applicant's entitlement. The two sums go through
 * CachedValue with a static slot per rule and give an empty number while the screen is inactive.
 * The visibility flags are recomputed on every call and check activity themselves.
 */
#include "form/overview.h"

#include "form/children.h"
#include "form/income.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/request.h"

namespace {

// The person's test income; empty when the person or its income is missing.
CValue TestIncomeOf(CAangever* person) {
    // Starting from an empty number rather than zero keeps a missing person, income screen or
    // test-income node apart from a zero income, which VISToetsingsinkomen relies on.
    CValue total = EmptyNumber();
    if (person == nullptr) return total;
    CInkomen* inkomen = person->Inkomen();
    CToetsingsinkomen* toetsingsinkomen = inkomen != nullptr ? inkomen->Toetsingsinkomen() : nullptr;
    if (toetsingsinkomen != nullptr) toetsingsinkomen->Totaal(total);
    return total;
}

}  // namespace

QV_BEGIN_MEMBERS(COverzicht)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(Toeslag, Rule)
    QV_MEMBER(Toetsingsinkomen, Rule)
    QV_MEMBER(VISToetsingsinkomen, Rule)
    QV_MEMBER(VISBerekening, Rule)
QV_END_MEMBERS

void COverzicht::CreateChildren() {}

bool COverzicht::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [] {
        CGaatDoen* gaatDoen = SharedGaatDoen();
        // Without the shared request screen the overview is never shown.
        if (gaatDoen == nullptr) return false;
        CAangever* applicant = Applicant();
        // An application shows it only for an entitled applicant; otherwise the stop question must
        // be answered either way, so an unanswered one hides the screen.
        if (IsJ(gaatDoen->Aanvragen()) && applicant != nullptr && applicant->IsEntitled()) return true;
        // A stop, or a change, always ends on the overview.
        return IsJ(gaatDoen->Stopzetten()) || IsN(gaatDoen->Stopzetten());
    });
}

CValue& COverzicht::Toeslag(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& sum) {
        if (!IsActive()) {
            sum = EmptyNumber();
            return;
        }
        // Once active the sum starts at zero, so a missing children screen gives 0 rather than
        // empty; each of the kRowCount child rows that exists adds its own Toeslag.
        sum = CValue::FromInt(0);
        CKinderen* kinderen = SharedKinderen();
        if (kinderen == nullptr) return;
        for (int i = 0; i < CKinderen::kRowCount; ++i) {
            CKind* kind = kinderen->Kind(i);
            if (kind == nullptr) continue;
            CValue allowance;
            kind->Toeslag(allowance);
            sum = AddValues(sum, allowance);
        }
    });
}

CValue& COverzicht::Toetsingsinkomen(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& total) {
        if (!IsActive()) {
            total = EmptyNumber();
            return;
        }
        total = AddValues(TestIncomeOf(Applicant()), TestIncomeOf(Partner()));
    });
}

CValue& COverzicht::VISToetsingsinkomen(CValue& result, const CValue&, bool, bool) {
    CValue calculation;
    VISBerekening(calculation);
    // Both persons need a non-empty test income, so a household without a partner, whose Partner()
    // gives an empty value, never sees this.
    const bool shown = IsActive() && ValueIsTrue(calculation) && !TestIncomeOf(Applicant()).IsEmpty() &&
                       !TestIncomeOf(Partner()).IsEmpty();
    return result = CValue::FromBool(shown);
}

CValue& COverzicht::VISBerekening(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = CValue::FromBool(false);
    CAangever* applicant = Applicant();
    CGaatDoen* gaatDoen = SharedGaatDoen();
    CWijzig* wijzig = SharedWijzig();
    // A full request is a new application, or a change that answers J to updating everything; the
    // applicant must also be entitled.
    const bool fullRequest =
        (gaatDoen != nullptr && gaatDoen->Aanvraag()) || (wijzig != nullptr && IsJ(wijzig->HelemaalBijwerken()));
    return result = CValue::FromBool(applicant != nullptr && applicant->IsEntitled() && fullRequest);
}

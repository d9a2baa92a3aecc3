/*
 * Implements the choice screens' nodes: member tables, child creation, activity and rules.
 * CGaatDoen's rules turn the yes/no answers of its child questions into the kind of document and
 * its starting date, read through CIngangsdatum and CDdmm; CWijzig's rules combine its thirteen
 * questions into what changed. Apart from the action and VIS rules, the rules of CGaatDoen and
 * CDdmm keep results for the calculation pass in one static slot per rule with the node as owner,
 * so an answer written from code needs the cache cleared afterwards.
 */
#include "form/request.h"

#include <string>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/node/cached_truth.h"
#include "form/form_texts.h"
#include "form/question_helpers.h"

// ---- starting date -----------------------------------------------------

QV_BEGIN_MEMBERS(CDdmm)
    QV_MEMBER(dmDagMnd, SavedField)
    QV_MEMBER(Datum, Rule)
QV_END_MEMBERS

bool CDdmm::IsActive() {
    // The base activity is cached for the pass under this node.
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return CDataNode::IsActive(); });
}

CValue& CDdmm::Datum(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // Starts as an empty Date, so an inactive node still answers the right kind.
        out = CValue::OfKind(ValueKind::Date);
        if (!IsActive()) return;
        CValue dayMonth;
        // The conversion supplies the program year.
        out.ConvertFrom(dmDagMnd(dayMonth));
    });
}

void CIngangsdatum::CreateChildren() {
    m_ddmm.Create(1, "ddmm", this);
}

CValue& CIngangsdatum::Value(CValue& result) {
    // Without its ddmm child the value is an empty DayMonth.
    if (CDdmm* ddmm = Ddmm()) return ddmm->dmDagMnd(result);
    return result = CValue::OfKind(ValueKind::DayMonth);
}

char CIngangsdatum::AnswerCode() {
    // Inactivity is checked first, so an inactive question never reports its own answer code.
    if (!IsActive()) return 'X';
    if (IsQuestion()) return CPathNode::AnswerCode();
    // Offering the date is enough to go on.
    return 'O';
}

// ---- gaatDoen ----------------------------------------------------------

bool CEerderAangevraagd::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        // Active only while its parent is; the check against itself keeps a node that is its own
        // parent from asking its own cached activity.
        CDataNode* parent = Parent();
        return parent && parent != this && parent->IsActive();
    });
}

QV_BEGIN_MEMBERS(CGaatDoen)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(txtIngangsdatum, Rule)
    QV_MEMBER(IsAanvraag, Rule)
    QV_MEMBER(IsWijziging, Rule)
    QV_MEMBER(IsStopzetting, Rule)
    QV_MEMBER(IsNiets, Rule)
    QV_MEMBER(Ingangsdatum, Rule)
    QV_MEMBER(ACTResetVerzendscherm, Rule)
    QV_MEMBER(VISIetsMetHuur, Rule)
QV_END_MEMBERS

void CGaatDoen::CreateChildren() {
    // One node each, under the names the paths use.
    m_eerderAangevraagd.Create(1, "eerderAangevraagd", this);
    m_stopzetten.Create(1, "stopzetten", this);
    m_gebruikKinderopvang.Create(1, "gebruikKinderopvang", this);
    m_aanvragen.Create(1, "aanvragen", this);
    m_ingangsdatum.Create(1, "ingangsdatum", this);
}

// The applicant's activity: the node hangs below the applicant but is
// indexed before it, so the default activity would not ask.
bool CGaatDoen::IsActive() {
    static CRuleSlot slot;
    // No document, or no applicant, makes the screen inactive.
    return CachedTruth(slot, this, [] {
        CDocumentBase* document = GetCurrentDocument();
        CPersonBase* applicant = document ? document->Applicant() : nullptr;
        return applicant && applicant->IsActive();
    });
}

CValue& CGaatDoen::IsAanvraag(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // Each predicate has its own static slot with this node as owner, so its truth is computed
    // once per pass; all four are false while the screen is inactive.
    return BoolResult(result, CachedTruth(slot, this, [this] { return IsActive() && Aanvragen()->IsYes(); }));
}

CValue& CGaatDoen::IsWijziging(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // A change is the stop question answered No; an unanswered stop question gives neither a
    // change nor a stop.
    return BoolResult(result, CachedTruth(slot, this, [this] { return IsActive() && Stopzetten()->IsNo(); }));
}

CValue& CGaatDoen::IsStopzetting(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] { return IsActive() && Stopzetten()->IsYes(); }));
}

CValue& CGaatDoen::IsNiets(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return BoolResult(result, CachedTruth(slot, this, [this] {
                          // Either No is enough: aanvragen unanswered with gebruikKinderopvang No
                          // still gives true.
                          return IsActive() && (Aanvragen()->IsNo() || GebruikKinderopvang()->IsNo());
                      }));
}

bool CGaatDoen::Aanvraag() {
    // Read through the rule, so the plain truth shares the rule's cached result.
    return RuleTruth(this, &CGaatDoen::IsAanvraag);
}
bool CGaatDoen::Wijziging() {
    return RuleTruth(this, &CGaatDoen::IsWijziging);
}
bool CGaatDoen::Stopzetting() {
    return RuleTruth(this, &CGaatDoen::IsStopzetting);
}

CValue& CGaatDoen::Ingangsdatum(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // Inactive gives an empty Date; otherwise CDdmm::Datum converts the day and month, and it
        // keeps its own cached result.
        if (!IsActive()) {
            out = CValue::OfKind(ValueKind::Date);
            return;
        }
        IngangsdatumNode()->Ddmm()->Datum(out);
    });
}

CValue& CGaatDoen::txtIngangsdatum(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        out = CValue::OfKind(ValueKind::String);
        if (!IsActive()) return;
        CValue dayMonth;
        IngangsdatumNode()->Ddmm()->dmDagMnd(dayMonth);
        // Without a day and month the sentence gets the phrase "de ingangsdatum" in place of a
        // date.
        if (dayMonth.IsEmpty()) {
            out = CValue::FromText("de ingangsdatum");
            return;
        }
        // Example: day 5 and month 3 give "5", then MonthNameText(3), then the program year,
        // joined exactly as returned.
        std::string text = std::to_string(dayMonth.day);
        text += MonthNameText(dayMonth.month);
        text += std::to_string(GetProgramYear());
        out = CValue::FromText(text);
    });
}

CValue& CGaatDoen::ACTResetVerzendscherm(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CDocumentBase* document = GetCurrentDocument();
    CPersonBase* applicant = document ? document->Applicant() : nullptr;
    CVerzend* verzend = applicant ? applicant->Verzend() : nullptr;
    CValue done;
    // Short-circuit order matters: the change is confirmed only for a true send mark, and screens
    // reload only after that confirmation and with an environment. The rule answers true whenever
    // the screen is active, reloaded or not.
    if (verzend && ValueIsTrue(verzend->bDone(done)) && document->ConfirmSentDocumentChange() && HasEnvironment()) {
        GetEnvironment()->ReloadScreens();
    }
    return BoolResult(result, true);
}

CValue& CGaatDoen::VISIetsMetHuur(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, false);
}

void CGaatDoen::SetEerderAangevraagd() {
    CYesNoQuestion* vraag = EerderAangevraagd()->Vraag();
    // Without the vraag child nothing is written and the cache is kept.
    if (!vraag) return;
    CValue ignored;
    // Written with the evenIfInactive and notify flags set.
    vraag->cAntwoord(ignored, CValue::FromChar('J'), true, true);
    // Rules computed from the old answer must not outlive it.
    CCalcCache::InvalidateAll();
}

// ---- wijzig ------------------------------------------------------------

QV_BEGIN_MEMBERS(CWijzig)
    QV_MEMBER(ERRGeenWijzigingen, Rule)
QV_END_MEMBERS

void CWijzig::CreateChildren() {
    // Thirteen questions, one node each.
    m_helemaalBijwerken.Create(1, "helemaalBijwerken", this);
    m_werkGewijzigd.Create(1, "werkGewijzigd", this);
    m_inkomenWijzigen.Create(1, "inkomenWijzigen", this);
    m_heeftToeslagpartner.Create(1, "heeftToeslagpartner", this);
    m_hadToeslagpartner.Create(1, "hadToeslagpartner", this);
    m_toeslagpartnerOpgegeven.Create(1, "toeslagpartnerOpgegeven", this);
    m_werkPartnerGewijzigd.Create(1, "werkPartnerGewijzigd", this);
    m_inkomenPartnerWijzigen.Create(1, "inkomenPartnerWijzigen", this);
    m_kinderenWijzigen.Create(1, "kinderenWijzigen", this);
    m_kinderenStopzetten.Create(1, "kinderenStopzetten", this);
    m_kinderenAanvragen.Create(1, "kinderenAanvragen", this);
    m_rekeningWijzigen.Create(1, "rekeningWijzigen", this);
    m_intermediairWijzigen.Create(1, "intermediairWijzigen", this);
}

// heeftToeslagpartner does not count; a partner that was not given before
// (toeslagpartnerOpgegeven "N") does.
bool CWijzig::OtherThanAccountChanged() {
    // An inactive screen reports no change of any kind.
    if (!IsActive()) return false;
    return HelemaalBijwerken()->IsYes() || WerkGewijzigd()->IsYes() || InkomenWijzigen()->IsYes() ||
           HadToeslagpartner()->IsYes() || ToeslagpartnerOpgegeven()->IsNo() || WerkPartnerGewijzigd()->IsYes() ||
           InkomenPartnerWijzigen()->IsYes() || KinderenWijzigen()->IsYes() || KinderenStopzetten()->IsYes() ||
           KinderenAanvragen()->IsYes() || IntermediairWijzigen()->IsYes();
}

bool CWijzig::OnlyAccountChanged() {
    // Example: rekeningWijzigen J with every other question unanswered gives true; adding
    // werkGewijzigd J makes it false.
    return RekeningWijzigen()->IsYes() && !OtherThanAccountChanged();
}

CValue& CWijzig::ERRGeenWijzigingen(CValue& result, const CValue&, bool, bool) {
    // True only when nothing counts as a change: heeftToeslagpartner J alone, with
    // rekeningWijzigen not J, gives true.
    return BoolResult(result, !OtherThanAccountChanged() && !OnlyAccountChanged());
}

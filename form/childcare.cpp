/*
 * These are the childcare screens of one child: the provider and its address, the kind of care,
 * rate and hours for a day-care centre and for a childminder, and the municipal contributions of
 * applicant and partner. Values flow upward: each CDetails caps its rate and computes costs,
 * COpvang adds up its two CDetails, and CBijdrageGemeente builds its amount from COpvang's
 * calculated costs. Most results are cached per node in static CRuleSlot slots. Copying provider
 * data from another child calls CCalcCache::InvalidateAll.
 */
#include "form/childcare.h"

#include <string>

#include "core/files/amounts_record.h"
#include "core/node/cached_truth.h"
#include "core/node/calc_cache.h"
#include "form/allowance.h"
#include "form/bank_address.h"
#include "form/children.h"
#include "form/children_links.h"
#include "form/question_helpers.h"

// ---------------------------------------------------------------------------
// COpvanginstelling

QV_BEGIN_MEMBERS(COpvanginstelling)
    QV_MEMBER(sNaam, SavedField)
    QV_MEMBER(sHuisnummer, SavedField)
    QV_MEMBER(sHuisnummertoevoeging, SavedField)
    QV_MEMBER(sPostcode, SavedField)
    QV_MEMBER(ERROngeldigePostcode, Rule)
    QV_MEMBER(ERRBuitenlandsePostcodeMaxZes, Rule)
    QV_MEMBER(EDIPostcode, Rule)
    QV_MEMBER(ACTOvernemenOpvanginstelling, Rule)
QV_END_MEMBERS

void COpvanginstelling::CreateChildren() {
    m_gevestigdInBuitenland.Create(1, "gevestigdInBuitenland", this);
}

CValue& COpvanginstelling::ERROngeldigePostcode(CValue& result, const CValue&, bool, bool) {
    // The Dutch postcode check runs only when the provider is explicitly not abroad; an unanswered
    // question skips it.
    if (!IsActive() || !GevestigdInBuitenland()->IsNo()) return BoolResult(result, false);
    CValue postcode;
    sPostcode(postcode);
    return BoolResult(result, !IsValidPostcode(postcode.text));
}

CValue& COpvanginstelling::ERRBuitenlandsePostcodeMaxZes(CValue& result, const CValue&, bool, bool) {
    // Yes and an unanswered question both get the six-character limit for foreign postcodes.
    if (!IsActive() || GevestigdInBuitenland()->IsNo()) return BoolResult(result, false);
    CValue postcode;
    sPostcode(postcode);
    return BoolResult(result, postcode.text.size() > 6);
}

CValue& COpvanginstelling::EDIPostcode(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    // Short postcodes, an empty one included, are padded to six characters.
    CValue postcode;
    sPostcode(postcode);
    // maxLength marks the six-character message width; e.g. "1234 AB" becomes "1234AB".
    result = CValue::FromText(PostcodeForMessage(postcode.text));
    result.maxLength = 6;
    return result;
}

CValue& COpvanginstelling::ACTOvernemenOpvanginstelling(CValue& result, const CValue&, bool, bool) {
    // The rule always reports true; its work is the copy below, done only when this provider has
    // no name yet.
    result = CValue::FromBool(true);
    CValue name;
    sNaam(name);
    if (!name.IsEmpty()) return result;
    auto* opvang = dynamic_cast<COpvang*>(Parent());
    CKind* kind = opvang != nullptr ? opvang->Kind() : nullptr;
    CKinderen* list = kind != nullptr ? kind->List() : nullptr;
    // A care node that is not under a child in a list gets nothing copied.
    if (list == nullptr) return result;

    // Every other row with a name is copied, so the last one found stays.
    bool copied = false;
    for (int row = 0; row < CKinderen::kRowCount; ++row) {
        CKind* other = list->Kind(row);
        // The loop skips missing rows, the child this node belongs to, and children without a care
        // node.
        if (other == nullptr || other == kind || other->Opvang() == nullptr) continue;
        COpvanginstelling* source = other->Opvang()->Opvanginstelling();
        CValue value;
        if (source->sNaam(value).IsEmpty()) continue;
        CValue ignored;
        // Each write passes the source value with the last flag set; the result argument is
        // discarded.
        sNaam(ignored, value, false, true);
        // value is reused as the read buffer; each source field is read before it is written here.
        sHuisnummer(ignored, source->sHuisnummer(value), false, true);
        sHuisnummertoevoeging(ignored, source->sHuisnummertoevoeging(value), false, true);
        sPostcode(ignored, source->sPostcode(value), false, true);
        // The abroad answer is copied too, so the postcode rules above judge the copied postcode
        // the same way.
        GevestigdInBuitenland()->cAntwoord(ignored, source->GevestigdInBuitenland()->cAntwoord(value), false, true);
        copied = true;
    }
    // Rules computed from the old values must not outlive the copy.
    if (copied) CCalcCache::InvalidateAll();
    return result;
}

// ---------------------------------------------------------------------------
// CSoortKinderopvang

QV_BEGIN_MEMBERS(CSoortKinderopvang)
    QV_MEMBER(cAntwoord, SavedField)
    QV_MEMBER(IsBeantwoord, Rule)
    QV_MEMBER(IsDagopvang, Rule)
    QV_MEMBER(IsBuitenschoolseOpvang, Rule)
    QV_MEMBER(TeOudVoorDagopvang, Rule)
    QV_MEMBER(TeJongVoorBuitenschoolseOpvang, Rule)
    QV_MEMBER(EDIDagOpvangJ, Rule)
    QV_MEMBER(EDIBuitenschoolseOpvangJ, Rule)
QV_END_MEMBERS

void CSoortKinderopvang::CreateChildren() {}

bool CSoortKinderopvang::AnswerIs(char letter) {
    CValue answer;
    return CharIs(cAntwoord(answer), letter);
}

bool CSoortKinderopvang::DayCare() {
    static CRuleSlot slot;
    // 'D' means day care and 'B' means out-of-school care; any other or empty answer is neither,
    // so no maximum rate applies.
    return CachedTruth(slot, this, [this] { return AnswerIs('D'); });
}

bool CSoortKinderopvang::OutOfSchoolCare() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] { return AnswerIs('B'); });
}

CValue CSoortKinderopvang::ChildAge() {
    auto* opvang = dynamic_cast<COpvang*>(Parent());
    CKind* kind = opvang != nullptr ? opvang->Kind() : nullptr;
    if (kind == nullptr) return EmptyNumber();
    CValue birthDate;
    kind->dGeboortedatum(birthDate);
    // The age is taken at the request's start date; without a child the age is an empty number.
    return AgeInYears(birthDate, RequestStartDate());
}

CValue& CSoortKinderopvang::IsBeantwoord(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CValue answer;
        BoolResult(out, !cAntwoord(answer).IsEmpty());
    });
}

CValue& CSoortKinderopvang::IsDagopvang(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, DayCare());
}

CValue& CSoortKinderopvang::IsBuitenschoolseOpvang(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, OutOfSchoolCare());
}

CValue& CSoortKinderopvang::TeOudVoorDagopvang(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // For example, day care for a child aged 4 at the start date is flagged, and for a child
        // aged 3 it is not.
        BoolResult(out, DayCare() && ValueGreaterOrEqual(ChildAge(), CValue::FromInt(4)));
    });
}

CValue& CSoortKinderopvang::TeJongVoorBuitenschoolseOpvang(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        // For example, out-of-school care for a child aged 3 is flagged.
        BoolResult(out, OutOfSchoolCare() && ValueLess(ChildAge(), CValue::FromInt(4)));
    });
}

CValue& CSoortKinderopvang::EDIDagOpvangJ(CValue& result, const CValue&, bool, bool) {
    // The message carries 'J' for the chosen kind and an empty character otherwise.
    return result = DayCare() ? CValue::FromChar('J') : EmptyChar();
}

CValue& CSoortKinderopvang::EDIBuitenschoolseOpvangJ(CValue& result, const CValue&, bool, bool) {
    return result = OutOfSchoolCare() ? CValue::FromChar('J') : EmptyChar();
}

// ---------------------------------------------------------------------------
// CDetails

QV_BEGIN_MEMBERS(CDetails)
    QV_MEMBER(wUurtarief, SavedField)
    QV_MEMBER(aAantalUren, SavedField)
    QV_MEMBER(MaximaalUurtarief, Rule)
    QV_MEMBER(BerekendUurtarief, Rule)
    QV_MEMBER(WerkelijkeKosten, Rule)
    QV_MEMBER(BerekendeKosten, Rule)
    QV_MEMBER(ERRUurtariefNul, Rule)
    QV_MEMBER(ERRUrenNul, Rule)
    QV_MEMBER(txtOpvangUur, Rule)
    QV_MEMBER(TXTMaximaalUurtarief, Rule)
    QV_MEMBER(EDIUurtarief, Rule)
QV_END_MEMBERS

void CDetails::CreateChildren() {}

COpvang* CDetails::Opvang() const {
    CDataNode* careForm = Parent();
    // Details sit inside a care form (day-care centre or childminder), which sits inside COpvang,
    // so the care node is the grandparent.
    return careForm != nullptr ? dynamic_cast<COpvang*>(careForm->Parent()) : nullptr;
}

bool CDetails::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        auto* careForm = dynamic_cast<CCareCosts*>(Parent());
        // A care form's details count only while that form's check is selected.
        return careForm != nullptr && careForm->Check()->IsSelected();
    });
}

CValue& CDetails::MaximaalUurtarief(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        out = EmptyNumber();
        const CAmountsRecord* amounts = CAmountsRecord::Current();
        COpvang* opvang = Opvang();
        // The maximum stays empty when the node is inactive, no amounts record is loaded, there is
        // no care node, or no kind of care is chosen.
        if (!IsActive() || amounts == nullptr || opvang == nullptr) return;
        CSoortKinderopvang* kindOfCare = opvang->SoortKinderopvang();
        if (kindOfCare->DayCare())
            out = CValue::FromDouble(amounts->MaxHourlyRateDayCare());
        else if (kindOfCare->OutOfSchoolCare())
            out = CValue::FromDouble(amounts->MaxHourlyRateOutOfSchool());
    });
}

CValue CDetails::StartingRate() {
    COpvang* opvang = Opvang();
    // When averaging applies, both care forms start from the same average rate instead of their
    // own entered rate.
    if (opvang != nullptr && opvang->UsesAverageRate()) return opvang->AverageHourlyRate();
    CValue rate;
    return wUurtarief(rate);
}

CValue& CDetails::BerekendUurtarief(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            out = EmptyNumber();
            return;
        }
        out = StartingRate();
        CValue maximum;
        MaximaalUurtarief(maximum);
        // For example, a starting rate of 9.50 against a maximum of 8.00 is lowered to 8.00 before
        // rounding.
        if (ValueGreater(out, maximum)) out = maximum;
        RoundAmount(out);
    });
}

CValue& CDetails::WerkelijkeKosten(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CValue rate, hours;
        // Actual costs use the entered rate uncapped, e.g. 9.50 × 100 hours = 950.
        out = MultiplyValues(wUurtarief(rate), aAantalUren(hours));
        RoundAmount(out);
    });
}

CValue& CDetails::BerekendeKosten(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CValue rate, hours;
        // Calculated costs use the capped rate, e.g. 8.00 × 100 hours = 800.
        out = MultiplyValues(BerekendUurtarief(rate), aAantalUren(hours));
        RoundAmount(out);
    });
}

bool CDetails::IsAboveMaximum() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CValue rate, maximum;
        // The entered rate is compared, not StartingRate: StartingRate calls UsesAverageRate,
        // which calls this method, so using it would make the call recursive.
        return ValueGreater(wUurtarief(rate), MaximaalUurtarief(maximum));
    });
}

CValue& CDetails::ERRUurtariefNul(CValue& result, const CValue&, bool, bool) {
    CValue rate;
    return BoolResult(result, IsActive() && ValueEquals(wUurtarief(rate), CValue::FromInt(0)));
}

CValue& CDetails::ERRUrenNul(CValue& result, const CValue&, bool, bool) {
    CValue hours;
    return BoolResult(result, IsActive() && ValueEquals(aAantalUren(hours), CValue::FromInt(0)));
}

CValue& CDetails::txtOpvangUur(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            out = EmptyString();
            return;
        }
        CValue hours;
        // One hour or fewer reads "opvanguur"; more than one reads "opvanguren".
        out = CValue::FromText(ValueGreater(aAantalUren(hours), CValue::FromInt(1)) ? "opvanguren" : "opvanguur");
    });
}

CValue& CDetails::TXTMaximaalUurtarief(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            out = EmptyString();
            return;
        }
        CValue maximum;
        MaximaalUurtarief(maximum);
        // The prefix marks a rate that the maximum has replaced.
        out = CValue::FromText(ValueGreater(StartingRate(), maximum) ? "(maximaal) " : "");
    });
}

CValue& CDetails::EDIUurtarief(CValue& result, const CValue&, bool, bool) {
    CValue rate;
    wUurtarief(rate);
    if (rate.IsEmpty()) return result = EmptyString();
    std::string text = rate.ToText();
    for (char& c : text) {
        // For example "8,50" goes out as "8.50".
        if (c == ',') c = '.';
    }
    return result = CValue::FromText(text);
}

// ---------------------------------------------------------------------------
// CCareCosts

QV_NO_MEMBERS(CCareCosts)

void CCareCosts::CreateChildren() {
    m_check.Create(1, "check", this);
    m_details.Create(1, "details", this);
}

// ---------------------------------------------------------------------------
// CZesde, CAnders, CBijdrageGemeente

QV_BEGIN_MEMBERS(CZesde)
    QV_MEMBER(Bedrag, Rule)
QV_END_MEMBERS

void CZesde::CreateChildren() {}

CBijdrageGemeente* CZesde::Contribution() const {
    return dynamic_cast<CBijdrageGemeente*>(Parent());
}

bool CZesde::IsActive() {
    CBijdrageGemeente* contribution = Contribution();
    CValue part;
    // The sixth is used only when the contribution part is '6'.
    return contribution != nullptr && CharIs(contribution->cDeel(part), '6');
}

CValue CZesde::Divisor() {
    CValue six = CValue::FromInt(6);
    // Clearing amount makes six a plain count rather than money, as TotalHours does for hours.
    six.amount = 0;
    return six;
}

CValue& CZesde::Bedrag(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        CBijdrageGemeente* contribution = Contribution();
        if (!IsActive() || contribution == nullptr) {
            out = EmptyNumber();
            return;
        }
        out = DivideValues(contribution->ChildCountedCosts(), Divisor());
        // For example, calculated costs of 800 give 800 / 6 = 133.33, which is rounded to 133.
        RoundAmountTo(out, 0);
    });
}

QV_NO_MEMBERS(CAnders)

bool CAnders::IsActive() {
    auto* contribution = dynamic_cast<CBijdrageGemeente*>(Parent());
    CValue part;
    // The other-amount part is used only when the contribution part is 'A'.
    return contribution != nullptr && CharIs(contribution->cDeel(part), 'A');
}

QV_BEGIN_MEMBERS(CBijdrageGemeente)
    QV_MEMBER(cDeel, SavedField)
    QV_MEMBER(Bedrag, Rule)
    QV_MEMBER(XMLBedrag, Rule)
QV_END_MEMBERS

void CBijdrageGemeente::CreateChildren() {
    m_zesde.Create(1, "zesde", this);
    m_anders.Create(1, "anders", this);
}

COpvang* CBijdrageGemeente::Opvang() const {
    return dynamic_cast<COpvang*>(Parent());
}

CValue CBijdrageGemeente::ChildCountedCosts() {
    COpvang* opvang = Opvang();
    CValue costs;
    if (opvang == nullptr) return EmptyNumber();
    // The contribution is based on the capped costs, not the actual costs.
    return opvang->BerekendeKosten(costs);
}

bool CBijdrageGemeente::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        if (!CDataNode::IsActive()) return false;
        COpvang* opvang = Opvang();
        if (opvang == nullptr) return false;
        // Without a selected care form there are no costs, so no contribution is asked.
        if (!opvang->Kindercentrum()->Details()->IsActive() && !opvang->Gastouder()->Details()->IsActive())
            return false;
        // A partner contribution also needs the partner's own node to be active.
        if (IsPartnerContribution() && !IsPartnerNodeActive()) return false;
        if (PersonQualifies()) return true;
        // Everything is updated while the benefits question is not asked.
        return ChangeQuestionIsNo(ChangeQuestion::UpdateEverything) && !ApplicantBenefitQuestionTakesPart();
    });
}

CValue& CBijdrageGemeente::Bedrag(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            out = EmptyNumber();
            return;
        }
        CValue sixth, other;
        // An inactive sixth yields an empty number, so only the chosen part adds a real amount.
        Zesde()->Bedrag(sixth);
        Anders()->wBedrag(other);
        out = AddValues(sixth, other);
    });
}

CValue& CBijdrageGemeente::XMLBedrag(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    // The same amount is published under a second member, with its own cache slot.
    return CachedValue(slot, this, result, [this](CValue& out) { Bedrag(out); });
}

QV_NO_MEMBERS(CBijdrageAangeverGemeente)

bool CBijdrageAangeverGemeente::PersonQualifies() {
    // false selects the applicant for the target-group test; the partner class passes true.
    return PersonInTargetGroup(false);
}

QV_NO_MEMBERS(CBijdragePartnerGemeente)

bool CBijdragePartnerGemeente::PersonQualifies() {
    return PersonInTargetGroup(true);
}

// ---------------------------------------------------------------------------
// COpvang

QV_BEGIN_MEMBERS(COpvang)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(WerkelijkeKosten, Rule)
    QV_MEMBER(BerekendeKosten, Rule)
    QV_MEMBER(MeerDan1RegelIngevuld, Rule)
    QV_MEMBER(ERRGeenKeuze, Rule)
    QV_MEMBER(VISBijdragenZichtbaar, Rule)
    QV_MEMBER(TXTDagopvangOfBuitenschools, Rule)
    QV_MEMBER(WRNTeVeelOpvanguren, Rule)
QV_END_MEMBERS

void COpvang::CreateChildren() {
    m_opvanginstelling.Create(1, "opvanginstelling", this);
    m_soortKinderopvang.Create(1, "soortKinderopvang", this);
    m_kindercentrum.Create(1, "kindercentrum", this);
    m_gastouder.Create(1, "gastouder", this);
    m_bijdrageAangeverGemeente.Create(1, "bijdrageAangeverGemeente", this);
    m_bijdragePartnerGemeente.Create(1, "bijdragePartnerGemeente", this);
}

CKind* COpvang::Kind() const {
    return dynamic_cast<CKind*>(Parent());
}

bool COpvang::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        if (!CDataNode::IsActive()) return false;
        CKind* kind = Kind();
        // Care for a child whose allowance is to be stopped is skipped; a care node with no CKind
        // parent depends on its base activity alone.
        return kind == nullptr || !kind->ToeslagStopzetten()->IsYes();
    });
}

CValue COpvang::SumOfDetails(DetailsRule rule) {
    CValue dayCareCentre, childminder;
    (Kindercentrum()->Details()->*rule)(dayCareCentre, g_undefinedValue, false, false);
    (Gastouder()->Details()->*rule)(childminder, g_undefinedValue, false, false);
    return AddValues(dayCareCentre, childminder);
}

CValue COpvang::TotalHours() {
    static CRuleSlot slot;
    CValue hours;
    return CachedValue(slot, this, hours, [this](CValue& out) {
        out = SumOfDetails(&CDetails::aAantalUren);
        out.amount = 0;  // hours, not money
    });
}

bool COpvang::UsesAverageRate() {
    CDetails* dayCareCentre = Kindercentrum()->Details();
    CDetails* childminder = Gastouder()->Details();
    CValue rate;
    if (dayCareCentre->wUurtarief(rate).IsEmpty() || childminder->wUurtarief(rate).IsEmpty()) return false;
    // The average applies only when both rates are entered and exactly one of them exceeds its
    // maximum; e.g. a centre above the maximum and a childminder below it both switch to the
    // average.
    return dayCareCentre->IsAboveMaximum() != childminder->IsAboveMaximum();
}

CValue COpvang::AverageHourlyRate() {
    CValue costs;
    // For example, actual costs of 950 + 400 = 1350 over 150 hours give 9.00.
    CValue rate = DivideValues(WerkelijkeKosten(costs), TotalHours());
    RoundNumber(rate, 3, 2);
    return rate;
}

CValue& COpvang::WerkelijkeKosten(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        out = IsActive() ? SumOfDetails(&CDetails::WerkelijkeKosten) : EmptyNumber();
    });
}

CValue& COpvang::BerekendeKosten(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        out = IsActive() ? SumOfDetails(&CDetails::BerekendeKosten) : EmptyNumber();
    });
}

CValue& COpvang::MeerDan1RegelIngevuld(CValue& result, const CValue&, bool, bool) {
    // True when both care forms are selected for an active child.
    return BoolResult(result,
                      IsActive() && Kindercentrum()->Details()->IsActive() && Gastouder()->Details()->IsActive());
}

CValue& COpvang::ERRGeenKeuze(CValue& result, const CValue&, bool, bool) {
    // An active child must have at least one care form selected.
    return BoolResult(result,
                      IsActive() && !Kindercentrum()->Check()->IsSelected() && !Gastouder()->Check()->IsSelected());
}

CValue& COpvang::VISBijdragenZichtbaar(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result,
                      IsActive() && (BijdrageAangeverGemeente()->IsActive() || BijdragePartnerGemeente()->IsActive()));
}

CValue& COpvang::TXTDagopvangOfBuitenschools(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    // Any answer other than day care, an empty one included, reads as out-of-school care.
    return result = CValue::FromText(SoortKinderopvang()->DayCare() ? "dagopvang" : "buitenschoolse opvang");
}

CValue& COpvang::WRNTeVeelOpvanguren(CValue& result, const CValue&, bool, bool) {
    static CRuleSlot slot;
    return CachedValue(slot, this, result, [this](CValue& out) {
        if (!IsActive()) {
            BoolResult(out, false);
            return;
        }
        // For example, 150 hours of day care pass under the 200 limit, but 150 hours of any other
        // care exceed the 100 limit and give the warning.
        const int limit = SoortKinderopvang()->DayCare() ? 200 : 100;
        BoolResult(out, ValueGreater(TotalHours(), CValue::FromInt(limit)));
    });
}

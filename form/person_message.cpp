// The values of the electronic message's header that the applicant and the
// partner answer.
#include <cstdio>

#include "core/env/environment.h"
#include "form/form_texts.h"
#include "form/household.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/request.h"

namespace {

CValue EmptyDate() {
    return CValue::OfKind(ValueKind::Date);
}

// Form codes by signature kind: application, bank account only, earlier
// application.
const char* const kDigiDCodes[] = {"001234", "001236", "001235"};
// Both arrays are indexed alike: XMLGDLnummer picks the array by signature kind and the index by
// the request case.
const char* const kPinCodes[] = {"001269", "001271", "001270"};

// When the local time cannot be had.
const char kFallbackCreationTime[] = "20070101000000";

// Read from the shared request screen's start-date node; a missing request screen gives an empty
// date rather than an empty string.
CValue StartDate() {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    CValue date = EmptyDate();
    if (gaatDoen) gaatDoen->IngangsdatumNode()->Ddmm()->Datum(date);
    return date;
}

}  // namespace

CValue& CAangever::EDIVoorletters(CValue& result, const CValue&, bool, bool) {
    CValue initials;
    return result = LettersOnly(sVoorletters(initials));
}

// Asked whether or not the person takes part.
CValue& CAangever::EDIStoppen(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    // A missing request screen reports 'N', the same as any request that is not a stop.
    return result = CValue::FromChar(gaatDoen && gaatDoen->Stopzetting() ? 'J' : 'N');
}

CValue& CAangever::EDIHeeftToeslagpartnerJ(CValue& result, const CValue&, bool, bool) {
    CHuishouden* household = SharedHuishouden();
    // Only 'J' or empty comes from here, and the 'N' side is EDIHeeftToeslagpartnerN, so an
    // allowance partner in a household that answers yes to HeeftEchtgenoot leaves both empty.
    const bool partner = IsActive() && HasAllowancePartner() && household && !household->HeeftEchtgenoot()->IsYes();
    return result = partner ? CValue::FromChar('J') : EmptyChar();
}

CValue& CAangever::EDIHeeftToeslagpartnerN(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    CWijzig* wijzig = SharedWijzig();
    // 'N' needs an active non-stop request without an allowance partner and a change screen whose
    // HadToeslagpartner is not answered No; an unanswered question therefore still sends 'N'.
    const bool none = IsActive() && gaatDoen && !gaatDoen->Stopzetting() && !HasAllowancePartner() && wijzig &&
                      !wijzig->HadToeslagpartner()->IsNo();
    return result = none ? CValue::FromChar('N') : EmptyChar();
}

CValue& CAangever::XMLLeveranciersCode(CValue& result, const CValue&, bool, bool) {
    if (!HasEnvironment()) return result = EmptyString();
    return result = CValue::FromText(GetEnvironment()->GetVariantCodeText());
}

CValue& CAangever::XMLBerichtmodel(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    CGaatDoen* gaatDoen = SharedGaatDoen();
    CWijzig* wijzig = SharedWijzig();
    // The checks run in this order, so an application reports Aanvraag even when only the account
    // changed.
    if (gaatDoen && gaatDoen->Aanvraag()) return result = CValue::FromText("Aanvraag");
    if (wijzig && wijzig->OnlyAccountChanged()) return result = CValue::FromText("Rekeningnr");
    // A stop goes as a change too.
    return result = CValue::FromText("Wijziging");
}

// The first case that holds decides: application, bank account only, an
// earlier application.
CValue& CAangever::XMLGDLnummer(CValue& result, const CValue&, bool, bool) {
    result = EmptyString();
    CVerzend* send = Verzend();
    CHandtekening* signature = send ? send->Handtekening() : nullptr;
    if (!IsActive() || !signature) return result;

    // Without a DigiD or PIN signature no code table is chosen and the result stays empty.
    const char* const* codes = nullptr;
    if (RuleTruth(signature, &CHandtekening::ViaDigiD)) {
        codes = kDigiDCodes;
    } else if (RuleTruth(signature, &CHandtekening::ViaPin)) {
        codes = kPinCodes;
    } else {
        return result;
    }
    CGaatDoen* gaatDoen = SharedGaatDoen();
    CWijzig* wijzig = SharedWijzig();
    if (gaatDoen && gaatDoen->Aanvraag()) return result = CValue::FromText(codes[0]);
    if (wijzig && wijzig->OnlyAccountChanged()) return result = CValue::FromText(codes[1]);
    // When none of the three cases holds, the empty string set at the start is returned.
    if (gaatDoen && gaatDoen->EerderAangevraagd()->IsYes()) return result = CValue::FromText(codes[2]);
    return result;
}

CValue& CAangever::XMLDatumTijdAanmaak(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyString();
    const CValue date = Today();
    const CValue time = Now();
    // A missing date or time gives the fixed fallback text instead of a partly empty stamp.
    if (date.IsEmpty() || time.IsEmpty()) return result = CValue::FromText(kFallbackCreationTime);
    char text[64];
    // The stamp is a four-digit year followed by month, day, hours, minutes and seconds with two
    // digits each; 5 March at 9:07:03 yields 0305090703 after the year.
    std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d", date.year, date.month, date.day, time.hours,
                  time.minutes, time.seconds);
    return result = CValue::FromText(text);
}

CValue& CAangever::XMLOperatingSystem(CValue& result, const CValue&, bool, bool) {
    return result = IsActive() ? CValue::FromText("W") : EmptyString();
}

// Not gated by the person's activity.
CValue& CAangever::XMLIngangsdatumAanvraag(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    // Empty results keep the date kind, matching what StartDate returns.
    return result = gaatDoen && gaatDoen->Aanvraag() ? StartDate() : EmptyDate();
}

CValue& CAangever::XMLIngangsdatumWijziging(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    // A stop also carries its start date in the change field, in line with XMLBerichtmodel sending
    // it as a change.
    const bool change = gaatDoen && (gaatDoen->Wijziging() || gaatDoen->Stopzetting());
    return result = change ? StartDate() : EmptyDate();
}

CValue& CAangever::XMLNIAD(CValue& result, const CValue&, bool, bool) {
    return result = EmptyString();
}

CValue& CAangever::XMLProgramExeVer(CValue& result, const CValue&, bool, bool) {
    return result = IsActive() ? CValue::FromText("13") : EmptyString();
}

// A document with send attempts left asks before its first change.
CValue& CAangever::ACTAccepteerDNMWijzigingen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return BoolResult(result, false);
    CAangever* applicant = Applicant();
    CVerzend* send = applicant ? applicant->Verzend() : nullptr;
    CValue attempts;
    // Only the applicant's send screen is read, even when the partner evaluates this rule; more
    // than zero attempts triggers the change check, and the rule is true whenever the person is
    // active.
    if (send && ValueGreater(send->aEdiPoging(attempts), CValue::FromInt(0))) CheckChangeAllowed(true, true);
    return BoolResult(result, true);
}

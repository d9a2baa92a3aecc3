/*
 * Builds the text fragments that the form's screens put into their wording, each as a rule that
 * writes a String into result. The fragments come from the root document (names, birth years, send
 * time), from the shared request node (application, change or stop), from the program year or from
 * the amounts record. Several are assembled from other fragments of this class, so changing one
 * fragment can change others. Most rules answer an empty String while the node is inactive.
 */
#include "form/form_texts.h"

#include <string>

#include "core/files/amounts_record.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "form/answer_path.h"
#include "form/form_document.h"
#include "form/person_containers.h"
#include "form/request.h"

QV_BEGIN_MEMBERS(CFormTexts)
    QV_MEMBER(NaamPartner, Rule)
    QV_MEMBER(UNaamFiPa, Rule)
    QV_MEMBER(UNaamFiPaHoofdletter, Rule)
    QV_MEMBER(UwNaamFiPaMetS, Rule)
    QV_MEMBER(UenFiPaGezamenlijk, Rule)
    QV_MEMBER(BentIs, Rule)
    QV_MEMBER(HeeftHebbenHoofdletter, Rule)
    QV_MEMBER(BelJaarPlus2, Rule)
    QV_MEMBER(BelJaarPlus5, Rule)
    QV_MEMBER(OpvangSituatie, Rule)
    QV_MEMBER(OpvangSituatieFoutRegel, Rule)
    QV_MEMBER(AlleKinderen, Rule)
    QV_MEMBER(VerzendDatum, Rule)
    QV_MEMBER(HuidigeSituatie, Rule)
    QV_MEMBER(MedebewonerOfHuisgenoot, Rule)
    QV_MEMBER(MedebewonersOfHuisgenoten, Rule)
    QV_MEMBER(Ingangsdatum, Rule)
    QV_MEMBER(OpIngangsdatum, Rule)
    QV_MEMBER(HeeftIsToeslagpartner, Rule)
    QV_MEMBER(ProgrammaTitel, Rule)
    QV_MEMBER(Minimum, Rule)
    QV_MEMBER(Maximum, Rule)
    QV_MEMBER(MagNietVerzenden, Rule)
    QV_MEMBER(Aanvraag_Wijziging, Rule)
    QV_MEMBER(HfdLtr_Aanvraag_Wijziging, Rule)
QV_END_MEMBERS

namespace {

// The wording used whenever the partner has no name of their own to show; see NaamFiPa.
const char kAllowancePartner[] = "uw toeslagpartner";

CValue EmptyText() {
    return CValue::OfKind(ValueKind::String);
}

// A String holding exactly the text (white space included).
CValue Text(std::string text) {
    CValue value = EmptyText();
    value.text = std::move(text);
    return value;
}

// False when there is no root document, so partner wording falls back to the applicant alone.
bool PartnerTakesPart() {
    CFormDocument* document = GetFormDocument();
    return document != nullptr && document->IsPartnerTakingPart();
}

// The text of a String result; "" for an empty one.
std::string TextOf(const CValue& value) {
    return value.IsEmpty() ? std::string() : value.ToText();
}

}  // namespace

// ------------------------------------------------------------------- names

CValue& CFormTexts::NaamAang(CValue& result, const CValue&, bool, bool) {
    CFormDocument* document = GetFormDocument();
    if (!IsActive() || document == nullptr) return result = EmptyText();
    return result = document->ApplicantName();
}

CValue& CFormTexts::NaamPartner(CValue& result, const CValue&, bool, bool) {
    CFormDocument* document = GetFormDocument();
    if (!IsActive() || document == nullptr) return result = EmptyText();
    return result = document->PartnerName();
}

CValue& CFormTexts::NaamFiPa(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    CValue partner;
    CValue applicant;
    const std::string partnerName = TextOf(NaamPartner(partner));
    // The partner's own name is used only when it is filled and differs from the applicant's. An
    // empty partner name, or a name equal to the applicant's (both "J. Jansen", say), gives "uw
    // toeslagpartner".
    if (partnerName.empty() || partnerName == TextOf(NaamAang(applicant))) return result = Text(kAllowancePartner);
    return result = Text(partnerName);
}

// The year field of the birth date as it stands: an empty date has year 0.
CValue CFormTexts::BirthYear(bool partner) {
    CFormDocument* document = GetFormDocument();
    if (!IsActive() || document == nullptr) return EmptyText();
    CValue birthDate;
    document->GetBirthDate(partner, birthDate);
    // A birth date that is not a Date also gives "0", so the result is never empty while the node
    // is active and a document exists.
    return Text(std::to_string(birthDate.kind == ValueKind::Date ? birthDate.year : 0));
}

CValue& CFormTexts::GebJaarAangever(CValue& result, const CValue&, bool, bool) {
    return result = BirthYear(false);
}

CValue& CFormTexts::GebJaarPartner(CValue& result, const CValue&, bool, bool) {
    return result = BirthYear(true);
}

CValue& CFormTexts::NaamAangGezamenlijk(CValue& result, const CValue&, bool, bool) {
    if (!IsActive() || !PartnerTakesPart()) return result = EmptyText();
    CValue name;
    // The name gets a leading ": " only when the partner takes part, e.g. ": J. Jansen"; otherwise
    // the fragment is empty.
    return result = Text(": " + TextOf(NaamAang(name)));
}

CValue& CFormTexts::NaamFiPaGezamenlijk(CValue& result, const CValue&, bool, bool) {
    if (!IsActive() || !PartnerTakesPart()) return result = EmptyText();
    CValue name;
    return result = Text(": " + TextOf(NaamFiPa(name)));
}

// ------------------------------------------------------- "u" or the partner

CValue& CFormTexts::UenFiPaGezamenlijk(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = Text(PartnerTakesPart() ? "u en uw toeslagpartner" : "u");
}

CValue& CFormTexts::UNaamFiPa(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    // Turns on IsPartnerSelected, not on whether the partner takes part. When it holds, the
    // partner's name is written straight into result.
    if (IsPartnerSelected()) return NaamPartner(result);
    return result = Text("u");
}

CValue& CFormTexts::UNaamFiPaHoofdletter(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    if (IsPartnerSelected()) return NaamPartner(result);
    return result = Text("U");
}

CValue& CFormTexts::UwNaamFiPaMetS(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    if (!IsPartnerSelected()) return result = Text("uw");
    // With the partner selected, an apostrophe-s follows the name: "J. Jansen" becomes "J.
    // Jansen's", and an empty name gives "'s".
    CValue name;
    return result = Text(TextOf(NaamPartner(name)) + "'s");
}

CValue& CFormTexts::BentIs(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = Text(IsPartnerSelected() ? "is" : "bent");
}

CValue& CFormTexts::HeeftHebbenHoofdletter(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    // Unlike BentIs, the verb follows whether the partner takes part, not which person is
    // selected.
    return result = Text(PartnerTakesPart() ? "Hebben" : "Heeft");
}

// ------------------------------------------------------------------- years

CValue& CFormTexts::BelJaarPlus2(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    // With a program year of 2008 this gives "2010", and BelJaarPlus5 gives "2013".
    return result = Text(std::to_string(GetProgramYear() + 2));
}

CValue& CFormTexts::BelJaarPlus5(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = Text(std::to_string(GetProgramYear() + 5));
}

CValue& CFormTexts::ProgrammaTitel(CValue& result, const CValue&, bool, bool) {
    CValue year;
    // There is no active check here: the title is built even on an inactive node, from the BelJaar
    // text.
    return result = Text("kroostvergoeding " + TextOf(BelJaar(year)));
}

CValue& CFormTexts::MagNietVerzenden(CValue& result, const CValue&, bool, bool) {
    CValue year;
    return result = Text("U komt in " + TextOf(BelJaar(year)) + " niet in aanmerking voor kroostvergoeding. ");
}

// ------------------------------------------------------------ request kind

CValue CFormTexts::RequestWord(const char* application, const char* change, const char* stop, const char* none) {
    // The first of application, change or stop that holds decides. When none holds, or there is no
    // shared request node, the last word is used.
    CGaatDoen* gaatDoen = SharedGaatDoen();
    if (gaatDoen != nullptr) {
        if (gaatDoen->Aanvraag()) return Text(application);
        if (gaatDoen->Wijziging()) return Text(change);
        if (gaatDoen->Stopzetting()) return Text(stop);
    }
    return Text(none);
}

CValue& CFormTexts::OpvangSituatie(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = RequestWord("kroostvergoeding", "gewijzigde situatie", "stopzetting voor alle kinderen", "");
}

CValue& CFormTexts::OpvangSituatieFoutRegel(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = RequestWord("ingaat", "wijzigt", "stopt", "");
}

CValue& CFormTexts::AlleKinderen(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    CGaatDoen* gaatDoen = SharedGaatDoen();
    return result = Text(gaatDoen != nullptr && gaatDoen->Stopzetting() ? "voor alle kinderen " : "");
}

CValue& CFormTexts::Aanvraag_Wijziging(CValue& result, const CValue&, bool, bool) {
    // Without a decided request, the word names all three kinds.
    return result = RequestWord("aanvraag", "wijziging", "stopzetting", "aanvraag, wijziging of stopzetting");
}

CValue& CFormTexts::HfdLtr_Aanvraag_Wijziging(CValue& result, const CValue&, bool, bool) {
    CValue word;
    return result = CapitaliseFirst(Aanvraag_Wijziging(word));
}

CValue& CFormTexts::HuidigeSituatie(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    return result = Text(GetAnswerPath().SituationCode());
}

// ------------------------------------------------------------------- dates

CValue& CFormTexts::VerzendDatum(CValue& result, const CValue&, bool, bool) {
    // The send date needs both an active node and a root document. TextOf turns an empty stored
    // send time into "".
    CFormDocument* document = GetFormDocument();
    if (!IsActive() || document == nullptr) return result = EmptyText();
    CValue stored;
    document->GetEdiSendTime(false, stored);
    return result = Text(SendDateText(TextOf(stored), GetProgramYear()));
}

CValue& CFormTexts::Ingangsdatum(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    if (gaatDoen == nullptr) return result = EmptyText();
    // The request node writes its start-date text straight into result; without that node the text
    // is empty.
    return gaatDoen->txtIngangsdatum(result);
}

CValue& CFormTexts::OpIngangsdatum(CValue& result, const CValue&, bool, bool) {
    CValue date;
    return result = Text("op " + TextOf(Ingangsdatum(date)));
}

CValue& CFormTexts::HeeftIsToeslagpartner(CValue& result, const CValue&, bool, bool) {
    CValue date;
    // Built on OpIngangsdatum and so on Ingangsdatum, e.g. "Hebt u op <start date> een". Without a
    // request node this gives "Hebt u op  een", with two blanks.
    return result = Text("Hebt u " + TextOf(OpIngangsdatum(date)) + " een");
}

// ----------------------------------------------------------- fixed words

CValue& CFormTexts::MedebewonerOfHuisgenoot(CValue& result, const CValue&, bool, bool) {
    // Fixed words, answered whether or not the node is active.
    return result = Text("huisgenoot");
}

CValue& CFormTexts::MedebewonersOfHuisgenoten(CValue& result, const CValue&, bool, bool) {
    return result = Text("huisgenoten");
}

// ------------------------------------------------------ test income bounds

CValue& CFormTexts::Minimum(CValue& result, const CValue&, bool, bool) {
    const CAmountsRecord* record = CAmountsRecord::Current();
    // Without a current amounts record the bound is an empty Number rather than zero; Maximum does
    // the same.
    if (record == nullptr) return result = CValue::OfKind(ValueKind::Number);
    return result = CValue::FromInt(record->MinTestIncome());
}

CValue& CFormTexts::Maximum(CValue& result, const CValue&, bool, bool) {
    const CAmountsRecord* record = CAmountsRecord::Current();
    if (record == nullptr) return result = CValue::OfKind(ValueKind::Number);
    return result = CValue::FromInt(record->MaxTestIncome());
}

// The applicant's and partner's age checks and the rules that tell the user
// there is nothing to send.
#include "form/form_document.h"
#include "form/household.h"
#include "form/person_containers.h"
#include "form/persons.h"
#include "form/question_helpers.h"
#include "form/request.h"
#include "form/work.h"

namespace {

// Age limits: younger than 18 on 30 June is an error (with an allowance
// partner and adult co-residents); 13 or younger and 100 or older on
// 1 January are warnings.
constexpr int kAdultAge = 18;
constexpr int kVeryYoungAge = 13;
constexpr int kVeryOldAge = 100;

CValue BirthDateOf(CPersonBase& person) {
    CValue birth = CValue::OfKind(ValueKind::Date);
    if (person.Geboorte()) person.Geboorte()->Geboorte(birth);
    return birth;
}

// An empty birth date gives an empty age, which no comparison reaches.
CValue AgeOnDate(CPersonBase& person, int day, int month) {
    return CFormDocument::AgeOn(BirthDateOf(person), CValue::FromDate(day, month, GetProgramYear()));
}

CValue Years(int years) {
    CValue value = CValue::FromInt(years);
    value.amount = 0;
    return value;
}

}  // namespace

CValue& CAangever::ERRTeJong(CValue& result, const CValue&, bool, bool) {
    if (!IsActive() || !HasAllowancePartner()) return BoolResult(result, false);
    CHuishouden* household = SharedHuishouden();
    if (!household || !household->MeerderjarigeMedebewoners()->IsYes()) return BoolResult(result, false);
    return BoolResult(result, ValueLess(AgeOnDate(*this, 30, 6), Years(kAdultAge)));
}

CValue& CAangever::GeboortedatumInDeToekomst(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && ValueGreater(BirthDateOf(*this), Today()));
}

CValue& CAangever::WRNZeerJong(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && ValueLessOrEqual(AgeOnDate(*this, 1, 1), Years(kVeryYoungAge)));
}

CValue& CAangever::WRNZeerOud(CValue& result, const CValue&, bool, bool) {
    return BoolResult(result, IsActive() && ValueGreaterOrEqual(AgeOnDate(*this, 1, 1), Years(kVeryOldAge)));
}

// The person works in the partner's business, yet the change says there is
// no allowance partner.
CValue& CAangever::WRNGeenPartner(CValue& result, const CValue&, bool, bool) {
    CWijzig* wijzig = SharedWijzig();
    return BoolResult(result, IsActive() && wijzig && wijzig->HeeftToeslagpartner()->IsNo() &&
                                  WerkInkomen()->OndernemingPartner()->IsYes());
}

bool CAangever::AllWorkAnswersNo() {
    CWerkInkomen* work = WerkInkomen();
    return work->UitkeringBetaald()->IsNo() && work->Dienstbetrekking()->IsNo() && work->Winst()->IsNo() &&
           work->OndernemingPartner()->IsNo() && work->EigenrisicoDrager()->IsNo();
}

CValue& CAangever::GeenRechtOpRVWVerzenden(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    return BoolResult(result, IsActive() && AllWorkAnswersNo() && gaatDoen && gaatDoen->Stopzetten()->IsNo());
}

CValue& CAangever::GeenRechtOpRVWStoppen(CValue& result, const CValue&, bool, bool) {
    CGaatDoen* gaatDoen = SharedGaatDoen();
    return BoolResult(result, IsActive() && AllWorkAnswersNo() && gaatDoen && gaatDoen->Aanvragen()->IsYes());
}

CValue& CAangever::VISMagNietVerzenden(CValue& result, const CValue&, bool, bool) {
    if (!IsActive() || !Verzend()) return BoolResult(result, false);
    CValue sent;
    return BoolResult(result, !ValueIsTrue(Verzend()->VISIsVerzonden(sent)) &&
                                  RuleTruth(this, &CAangever::HeeftGeenRechtOpToeslagRvw));
}

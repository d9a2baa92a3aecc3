// Childcare block of a child row: kind of care and age, rates and hours,
// institution, municipal contributions.
#include <gtest/gtest.h>

#include "children_fixture.h"

namespace {

using namespace kidsfixture;

// Starts every test with one child row, so row 0 exists. It also gives shortcuts to that row's
// kind-of-care question, to the detail nodes of its centre and childminder forms, and to the
// institution of any row.
class ChildcareTest : public ChildrenTest {
protected:
    // The base SetUp runs before NewChildren(1), so the row is created in a freshly built
    // document.
    void SetUp() override {
        ChildrenTest::SetUp();
        NewChildren(1);
    }

    CSoortKinderopvang* Kind0Care() { return Opvang(0)->SoortKinderopvang(); }
    CDetails* Centre() { return Opvang(0)->Kindercentrum()->Details(); }
    CDetails* Minder() { return Opvang(0)->Gastouder()->Details(); }
    COpvanginstelling* Institution(int row) { return Opvang(row)->Opvanginstelling(); }
};

// ---------------------------------------------------------------------------
// Kind of care and the child's age on the start date (1 January 2008)

struct AgeCase {
    // Each case gives the birth date to write and the kind of care to answer ('D' or 'B' here).
    // tooOld and tooYoung are the expected results of the two age checks.
    CValue birth;
    char kindOfCare;
    bool tooOld;
    bool tooYoung;
};

// Traced against the start date of 1 January 2008 stubbed by the fixture. Born 2 January 2004 is
// one day short of four, so day care is allowed and out-of-school care is too young. Born 1
// January 2004 turns four exactly on the start date, which flips both checks. An empty birth date
// makes both false.
TEST_F(ChildcareTest, AgeIsCheckedAgainstTheKindOfCare) {
    const AgeCase cases[] = {
        {CValue::FromDate(2, 1, 2004), 'D', false, false},  // 3 years and 364 days
        {CValue::FromDate(1, 1, 2004), 'D', true, false},   // fourth birthday
        {CValue::FromDate(2, 1, 2004), 'B', false, true},
        {CValue::FromDate(1, 1, 2004), 'B', false, false},
        {CValue::FromDate(1, 6, 2001), 'D', true, false},
        {CValue::OfKind(ValueKind::Date), 'D', false, false},  // no birth date: no age
        {CValue::OfKind(ValueKind::Date), 'B', false, false},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.birth.ToText() + " " + c.kindOfCare);
        // All cases rewrite the birth date and the answer on the same row, so each case overwrites
        // the previous one.
        Write(Kind(0), "dGeboortedatum", c.birth);
        KindOfCare(0, c.kindOfCare);
        EXPECT_EQ(Truth(Kind0Care(), "TeOudVoorDagopvang"), c.tooOld);
        EXPECT_EQ(Truth(Kind0Care(), "TeJongVoorBuitenschoolseOpvang"), c.tooYoung);
    }

    // Without a start date neither check can say anything.
    SetStub(Applicant()->GaatDoen(), "Ingangsdatum", CValue::OfKind(ValueKind::Date));
    // With a start date, a birth in 2001 is too old for day care, as the fifth case shows, so the
    // false result here comes from the empty start date alone.
    Write(Kind(0), "dGeboortedatum", CValue::FromDate(1, 1, 2001));
    KindOfCare(0, 'D');
    EXPECT_FALSE(Truth(Kind0Care(), "TeOudVoorDagopvang"));
}

// Before any answer the question is unanswered, its message value is empty and the text rule
// already gives the out-of-school wording. Answering 'D' puts 'J' in EDIDagOpvangJ and leaves the
// out-of-school value empty, while 'B' puts 'J' in EDIBuitenschoolseOpvangJ.
TEST_F(ChildcareTest, KindOfCareAnswersAndMessageValues) {
    EXPECT_FALSE(Truth(Kind0Care(), "IsBeantwoord"));
    EXPECT_TRUE(Rule(Kind0Care(), "EDIDagOpvangJ").IsEmpty());
    EXPECT_EQ(Rule(Opvang(0), "TXTDagopvangOfBuitenschools").text, "buitenschoolse opvang");

    KindOfCare(0, 'D');
    EXPECT_TRUE(Truth(Kind0Care(), "IsBeantwoord"));
    EXPECT_TRUE(Truth(Kind0Care(), "IsDagopvang"));
    EXPECT_EQ(Rule(Kind0Care(), "EDIDagOpvangJ").character, 'J');
    EXPECT_TRUE(Rule(Kind0Care(), "EDIBuitenschoolseOpvangJ").IsEmpty());
    EXPECT_EQ(Rule(Opvang(0), "TXTDagopvangOfBuitenschools").text, "dagopvang");

    KindOfCare(0, 'B');
    EXPECT_TRUE(Truth(Kind0Care(), "IsBuitenschoolseOpvang"));
    EXPECT_EQ(Rule(Kind0Care(), "EDIBuitenschoolseOpvangJ").character, 'J');
}

// ---------------------------------------------------------------------------
// Rates and hours

TEST_F(ChildcareTest, MaximumRateFollowsTheKindOfCare) {
    // Centre at 6.00 an hour for 10 hours; with no kind of care answered there is no maximum rate
    // yet.
    Care(0, false, 6.00, 10);
    EXPECT_TRUE(Rule(Centre(), "MaximaalUurtarief").IsEmpty());
    // The day care maximum, 6.10, is above the 6.00 asked.
    KindOfCare(0, 'D');
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "MaximaalUurtarief")), 6.10);
    // The out-of-school maximum of 5.70 is below 6.00, so the computed rate is capped at 5.70 and
    // the '(maximaal) ' text appears. Actual costs are 6.00 x 10 = 60.00 and counted costs 5.70 x
    // 10 = 57.00.
    KindOfCare(0, 'B');
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "MaximaalUurtarief")), 5.70);
    EXPECT_EQ(Rule(Centre(), "TXTMaximaalUurtarief").text, "(maximaal) ");
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "BerekendUurtarief")), 5.70);
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "WerkelijkeKosten")), 60.00);
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "BerekendeKosten")), 57.00);
}

// The centre at 6.00 is above the 5.70 maximum and the childminder at 5.00 below it, so both forms
// switch to the hours-weighted average rate and the maximum text is empty.
TEST_F(ChildcareTest, OneFormAboveTheMaximumMakesBothUseTheAverage) {
    KindOfCare(0, 'B');  // maximum 5.70
    Care(0, false, 6.00, 50);
    Care(0, true, 5.00, 50);
    // (300.00 + 250.00) / 100 = 5.50 for both, below the maximum.
    EXPECT_TRUE(Opvang(0)->UsesAverageRate());
    EXPECT_DOUBLE_EQ(Amount(Opvang(0)->AverageHourlyRate()), 5.50);
    EXPECT_DOUBLE_EQ(Amount(Rule(Centre(), "BerekendUurtarief")), 5.50);
    EXPECT_DOUBLE_EQ(Amount(Rule(Minder(), "BerekendUurtarief")), 5.50);
    EXPECT_EQ(Rule(Centre(), "TXTMaximaalUurtarief").text, "");
    // The block's costs add both forms: 300.00 + 250.00 = 550.00 actual, and 5.50 x 100 = 550.00
    // counted.
    EXPECT_DOUBLE_EQ(Amount(Rule(Opvang(0), "WerkelijkeKosten")), 550.00);
    EXPECT_DOUBLE_EQ(Amount(Rule(Opvang(0), "BerekendeKosten")), 550.00);
    EXPECT_TRUE(Truth(Opvang(0), "MeerDan1RegelIngevuld"));
    EXPECT_DOUBLE_EQ(Amount(Opvang(0)->TotalHours()), 100.0);
    EXPECT_EQ(Opvang(0)->TotalHours().amount, 0);  // hours, not money

    // Both above: no average, each capped.
    Care(0, true, 5.80, 50);
    // The average would be (300.00 + 290.00) / 100 = 5.90. With both rates above 5.70 the average
    // is not used and each form is capped, so counted costs are 5.70 x 100 = 570.00.
    EXPECT_FALSE(Opvang(0)->UsesAverageRate());
    EXPECT_DOUBLE_EQ(Amount(Rule(Minder(), "BerekendUurtarief")), 5.70);
    EXPECT_DOUBLE_EQ(Amount(Rule(Opvang(0), "BerekendeKosten")), 570.00);
}

// The average is used even though only the centre's 7.00 exceeds 6.10. It is rounded before costs
// are taken, so the childminder's counted costs are 4.33 x 2 = 8.66, not 4.333... x 2 = 8.67.
TEST_F(ChildcareTest, AverageRateIsRoundedOnceToCents) {
    KindOfCare(0, 'D');  // maximum 6.10
    Care(0, false, 7.00, 1);
    Care(0, true, 3.00, 2);
    // (7.00 + 6.00) / 3 = 4.333... -> 4.33.
    EXPECT_DOUBLE_EQ(Amount(Opvang(0)->AverageHourlyRate()), 4.33);
    EXPECT_DOUBLE_EQ(Amount(Rule(Minder(), "BerekendeKosten")), 8.66);
}

TEST_F(ChildcareTest, DetailsTakePartOnlyWhenTheirCareFormIsChosen) {
    Write(Centre(), "wUurtarief", CValue::FromDouble(5.00));
    Write(Centre(), "aAantalUren", Plain(10));
    EXPECT_FALSE(Centre()->IsActive());
    EXPECT_TRUE(Rule(Opvang(0), "WerkelijkeKosten").IsEmpty());
    EXPECT_TRUE(Truth(Opvang(0), "ERRGeenKeuze"));

    Write(Opvang(0)->Kindercentrum()->Check(), "bGeselecteerd", CValue::FromBool(true));
    EXPECT_TRUE(Centre()->IsActive());
    EXPECT_FALSE(Truth(Opvang(0), "ERRGeenKeuze"));
    EXPECT_FALSE(Truth(Opvang(0), "MeerDan1RegelIngevuld"));
    EXPECT_DOUBLE_EQ(Amount(Rule(Opvang(0), "WerkelijkeKosten")), 50.00);
    EXPECT_DOUBLE_EQ(Amount(Opvang(0)->TotalHours()), 10.0);
}

// A zero rate and zero hours each raise only their own error. txtOpvangUur is singular for 1 hour
// and plural for 2, and EDIUurtarief shows two decimals, so 12.5 becomes '12.50'.
TEST_F(ChildcareTest, ZeroRateAndHoursAndTheirTexts) {
    Care(0, false, 0.00, 1);
    EXPECT_TRUE(Truth(Centre(), "ERRUurtariefNul"));
    EXPECT_FALSE(Truth(Centre(), "ERRUrenNul"));
    EXPECT_EQ(Rule(Centre(), "txtOpvangUur").text, "opvanguur");

    Care(0, false, 12.5, 0);
    EXPECT_FALSE(Truth(Centre(), "ERRUurtariefNul"));
    EXPECT_TRUE(Truth(Centre(), "ERRUrenNul"));
    EXPECT_EQ(Rule(Centre(), "EDIUurtarief").text, "12.50");

    Care(0, false, 12.5, 2);
    EXPECT_EQ(Rule(Centre(), "txtOpvangUur").text, "opvanguren");

    // An empty rate is not a zero rate and has no message value.
    Write(Centre(), "wUurtarief", CValue::OfKind(ValueKind::Number));
    EXPECT_FALSE(Truth(Centre(), "ERRUurtariefNul"));
    EXPECT_EQ(Rule(Centre(), "EDIUurtarief").text, "");
}

// The hours are split over the centre and childminder forms; warns is the expected value of
// WRNTeVeelOpvanguren.
struct HoursCase {
    char kindOfCare;
    double centreHours, minderHours;
    bool warns;
};

// The limit applies to the total of both forms: 200 hours for day care and 100 for out-of-school
// care. So 150 + 51 warns like 201 does. With no kind of care (' ') 101 hours already warns.
TEST_F(ChildcareTest, WarnsAboutTooManyHours) {
    const HoursCase cases[] = {
        {'D', 200, 0, false}, {'D', 201, 0, true}, {'D', 150, 51, true},
        {'B', 100, 0, false}, {'B', 60, 41, true}, {' ', 101, 0, true},
    };
    for (const HoursCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.kindOfCare) + " " + std::to_string(c.centreHours + c.minderHours));
        // Each case starts over instead of overwriting. Care never deselects a form, so a
        // childminder form filled in one case would otherwise still count in the next.
        Restart();
        NewChildren(1);
        KindOfCare(0, c.kindOfCare);
        Care(0, false, 5.00, c.centreHours);
        if (c.minderHours > 0) Care(0, true, 5.00, c.minderHours);
        EXPECT_EQ(Truth(Opvang(0), "WRNTeVeelOpvanguren"), c.warns);
    }
}

// Stopping the allowance for the child switches the block off and empties its costs. Taking the
// answer back restores 5.00 x 10 = 50.00 from the data that stayed written.
TEST_F(ChildcareTest, StoppedChildHasNoChildcare) {
    Care(0, false, 5.00, 10);
    Answer(Applicant()->Wijzig()->Question("helemaalBijwerken"), 'J');
    EXPECT_TRUE(Opvang(0)->IsActive());
    Answer(Kind(0)->ToeslagStopzetten(), 'J');
    EXPECT_FALSE(Opvang(0)->IsActive());
    EXPECT_TRUE(Rule(Opvang(0), "WerkelijkeKosten").IsEmpty());
    Answer(Kind(0)->ToeslagStopzetten(), 'N');
    EXPECT_DOUBLE_EQ(Amount(Rule(Opvang(0), "WerkelijkeKosten")), 50.00);
}

// ---------------------------------------------------------------------------
// Institution

struct PostcodeCase {
    const char* postcode;
    // abroad is the answer to GevestigdInBuitenland: 'J', 'N' or ' ' for unanswered.
    char abroad;
    bool invalid;         // ERROngeldigePostcode
    bool tooLongAbroad;   // ERRBuitenlandsePostcodeMaxZes
    const char* message;  // EDIPostcode
};

// The message form drops the space and left-pads to six with zeros, so an empty postcode gives
// '000000'. In the Netherlands '0123AB', '123' and '' are invalid. Abroad, more than six
// characters is an error. With the abroad question unanswered, '1234 AB' also reports
// tooLongAbroad.
TEST_F(ChildcareTest, PostcodeChecksAndMessageForm) {
    // A new row's institution is in the Netherlands.
    ASSERT_TRUE(Institution(0)->GevestigdInBuitenland()->IsNo());
    const PostcodeCase cases[] = {
        {"1234 AB", 'N', false, false, "1234AB"}, {"1234AB", 'N', false, false, "1234AB"},
        {"0123AB", 'N', true, false, "0123AB"},   {"123", 'N', true, false, "000123"},
        {"", 'N', true, false, "000000"},         {"", 'J', false, false, "000000"},
        {"12345AB", 'J', false, true, "12345AB"}, {"12345", 'J', false, false, "012345"},
        {"1234 AB", ' ', false, true, "1234AB"},
    };
    // Every case answers the abroad question before writing the postcode, on the same institution
    // of row 0.
    for (const PostcodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.postcode) + " " + c.abroad);
        Answer(Institution(0)->GevestigdInBuitenland(), c.abroad);
        Write(Institution(0), "sPostcode", CValue::FromText(c.postcode));
        EXPECT_EQ(Truth(Institution(0), "ERROngeldigePostcode"), c.invalid);
        EXPECT_EQ(Truth(Institution(0), "ERRBuitenlandsePostcodeMaxZes"), c.tooLongAbroad);
        EXPECT_EQ(Rule(Institution(0), "EDIPostcode").text, c.message);
    }

    // A childcare block that does not take part sends no postcode.
    Answer(Kind(0)->ToeslagStopzetten(), 'J');
    Answer(Applicant()->Wijzig()->Question("kinderenStopzetten"), 'J');
    EXPECT_EQ(Rule(Institution(0), "EDIPostcode").text, "");
}

// Row 1 has no name, so the action copies name, house number, addition, postcode and abroad answer
// from row 2. Row 2 is the last named row other than row 1, so row 0 is not used. Row 3 has its
// own name, so the action leaves its data as written.
TEST_F(ChildcareTest, TakesOverTheInstitutionOfTheLastOtherNamedRow) {
    NewChildren(4);
    // fill names an institution with a house number, places it at '1234AB' and gives the abroad
    // answer.
    auto fill = [this](int row, const char* name, const char* number, char abroad) {
        Write(Institution(row), "sNaam", CValue::FromText(name));
        Write(Institution(row), "sHuisnummer", CValue::FromText(number));
        Write(Institution(row), "sPostcode", CValue::FromText("1234AB"));
        Answer(Institution(row)->GevestigdInBuitenland(), abroad);
    };
    fill(0, "De Speeltuin", "1", 'N');
    fill(2, "Kindercentrum Noord", "12", 'J');
    Write(Institution(2), "sHuisnummertoevoeging", CValue::FromText("bis"));

    // The action writes without the facade: what was computed before it
    // must not survive it.
    EXPECT_EQ(Field(Institution(1), "sNaam").text, "");
    // Row 1 starts not abroad, so IsYes afterwards shows that the abroad answer was copied from
    // row 2.
    ASSERT_FALSE(Institution(1)->GevestigdInBuitenland()->IsYes());
    EXPECT_TRUE(Truth(Institution(1), "ACTOvernemenOpvanginstelling"));
    EXPECT_EQ(Field(Institution(1), "sNaam").text, "Kindercentrum Noord");
    EXPECT_EQ(Field(Institution(1), "sHuisnummer").text, "12");
    EXPECT_EQ(Field(Institution(1), "sHuisnummertoevoeging").text, "bis");
    EXPECT_EQ(Field(Institution(1), "sPostcode").text, "1234AB");
    EXPECT_TRUE(Institution(1)->GevestigdInBuitenland()->IsYes());

    // A named institution keeps its own data.
    fill(3, "Eigen", "3", 'N');
    EXPECT_TRUE(Truth(Institution(3), "ACTOvernemenOpvanginstelling"));
    EXPECT_EQ(Field(Institution(3), "sNaam").text, "Eigen");
}

// ---------------------------------------------------------------------------
// Municipal contributions

TEST_F(ChildcareTest, OneSixthContributionIsInWholeEuros) {
    // The applicant works and is in a target group, which the later test shows is needed for the
    // contribution node to be active.
    SetWork(false, true, true);
    KindOfCare(0, 'D');
    Care(0, false, 5.00, 200);  // counted costs 1000.00
    CBijdrageGemeente* contribution = Opvang(0)->BijdrageAangeverGemeente();
    ASSERT_TRUE(contribution->IsActive());
    // Until cDeel is answered the contribution has no amount.
    EXPECT_TRUE(Rule(contribution, "Bedrag").IsEmpty());

    Write(contribution, "cDeel", CValue::FromChar('6'));
    // 1000.00 / 6 = 166.67 -> 167.
    EXPECT_DOUBLE_EQ(Amount(Rule(contribution, "Bedrag")), 167.0);
    EXPECT_DOUBLE_EQ(Amount(Rule(contribution, "XMLBedrag")), 167.0);
    // With '6' the Anders node is inactive. With 'A' it is the other way round: Zesde goes
    // inactive and Bedrag is the written 250.
    EXPECT_FALSE(contribution->Anders()->IsActive());

    Write(contribution, "cDeel", CValue::FromChar('A'));
    Write(contribution->Anders(), "wBedrag", CValue::FromDouble(250));
    EXPECT_FALSE(contribution->Zesde()->IsActive());
    EXPECT_DOUBLE_EQ(Amount(Rule(contribution, "Bedrag")), 250.0);
}

// A contribution needs a chosen care form and a target group, and the partner's one also needs the
// partner to take part. Outside the target groups, answering helemaalBijwerken with 'N' activates
// both. Once the benefit question takes part, both are inactive again.
TEST_F(ChildcareTest, ContributionsApplyToTargetGroupsOrAFullUpdate) {
    COpvang* opvang = Opvang(0);
    CBijdrageGemeente* applicant = opvang->BijdrageAangeverGemeente();
    CBijdrageGemeente* partner = opvang->BijdragePartnerGemeente();
    SetWork(false, true, true);
    SetWork(true, true, true);
    // No care form chosen yet.
    EXPECT_FALSE(applicant->IsActive());
    EXPECT_FALSE(Truth(opvang, "VISBijdragenZichtbaar"));

    Care(0, false, 5.00, 10);
    EXPECT_TRUE(applicant->IsActive());
    EXPECT_TRUE(partner->IsActive());
    EXPECT_TRUE(Truth(opvang, "VISBijdragenZichtbaar"));

    SetPartnerTakesPart(false);
    EXPECT_TRUE(applicant->IsActive());
    EXPECT_FALSE(partner->IsActive());

    // Outside the target groups only a full update without the benefits
    // question brings them back.
    SetPartnerTakesPart(true);
    SetWork(false, true, false);
    SetWork(true, true, false);
    EXPECT_FALSE(applicant->IsActive());
    Answer(Applicant()->Wijzig()->Question("helemaalBijwerken"), 'N');
    EXPECT_TRUE(applicant->IsActive());
    EXPECT_TRUE(partner->IsActive());
    // takesPart is set directly rather than through a fixture setter, so the cache is invalidated
    // by hand, as the fixture's setters do after each change.
    Applicant()->Work()->UitkeringBetaald()->takesPart = true;
    CCalcCache::InvalidateAll();
    EXPECT_FALSE(applicant->IsActive());
    EXPECT_FALSE(partner->IsActive());
}

}  // namespace

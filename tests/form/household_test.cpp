/*
 * Tests how the household screen's answers decide whether the partner takes part, along with the
 * three VIS rules and the spouse character sent in the message. Each table case restarts the form
 * and takes the applicant up to the household screen before giving its answers. Further tests
 * cover a screen left off the route (the applicant does not work), and the WRNGeenPartner warning,
 * which needs both work in the partner's business and a household without a partner.
 */
#include "persons_fixture.h"

namespace personsfixture {
namespace {

using HouseholdTest = PersonsTest;

// Each case gives the answers under the household prefix and the expected partner activity, the
// three VIS truths and the EDI character.
TEST_F(HouseholdTest, PartnerExplanationsAndSpouseValue) {
    const struct {
        const char* label;
        Answers answers;
        bool partner;
        bool geen;
        bool echtgenoot;
        bool huisgenoot;
        // The expected character is 'J' only for the spouse case. An active but unanswered screen
        // still gives 'N', not an empty value.
        char edi;
    } cases[] = {
        {"nothing answered", {}, false, false, false, false, 'N'},
        {"spouse", {{"heeftEchtgenoot", 'J'}}, true, false, true, false, 'J'},
        {"no one else", {{"heeftEchtgenoot", 'N'}, {"andereBewoners", 'N'}}, false, true, false, false, 'N'},
        {"no adult co-residents",
         {{"heeftEchtgenoot", 'N'},
          {"andereBewoners", 'J'},
          {"fiscalePartner", 'N'},
          {"samenlevingscontract", 'N'},
          {"samenEenKind", 'N'},
          {"partnerGeweest", 'N'},
          {"partnerPensioenregeling", 'N'},
          {"medeEigenaarWoning", 'N'},
          {"meerderjarigeMedebewoners", 'N'}},
         false,
         true,
         false,
         false,
         'N'},
        {"one co-resident, not family",
         {{"heeftEchtgenoot", 'N'},
          {"andereBewoners", 'J'},
          {"fiscalePartner", 'N'},
          {"samenlevingscontract", 'N'},
          {"samenEenKind", 'N'},
          {"partnerGeweest", 'N'},
          {"partnerPensioenregeling", 'N'},
          {"medeEigenaarWoning", 'N'},
          {"meerderjarigeMedebewoners", 'J'},
          {"naasteFamilieleden", 'N'},
          {"meerdereMedebewoners", 'N'}},
         true,
         false,
         false,
         true,
         'N'},
        // Only close family: no partner whatever else was answered.
        {"only close family",
         {{"heeftEchtgenoot", 'N'},
          {"andereBewoners", 'J'},
          {"fiscalePartner", 'N'},
          {"samenlevingscontract", 'N'},
          {"samenEenKind", 'N'},
          {"partnerGeweest", 'N'},
          {"partnerPensioenregeling", 'N'},
          {"medeEigenaarWoning", 'N'},
          {"meerderjarigeMedebewoners", 'J'},
          {"naasteFamilieleden", 'J'},
          {"alleenNaasteFamilieleden", 'J'}},
         false,
         true,
         false,
         false,
         'N'},
    };
    for (const auto& c : cases) {
        // Restart clears the previous case's answers and reinstalls the fixture clock and amounts,
        // so every case starts from the same state.
        Restart();
        ApplicationUpToHousehold();
        Given("aangever.huishouden.", c.answers);
        // An assert and not an expect: if the screen is not reached, the checks that follow say
        // nothing, so the test stops there.
        ASSERT_TRUE(IsActive("aangever.huishouden")) << c.label;
        EXPECT_EQ(IsActive("partner"), c.partner) << c.label;
        EXPECT_EQ(Truth("aangever.huishouden.VISGeenToeslagpartner()"), c.geen) << c.label;
        EXPECT_EQ(Truth("aangever.huishouden.VISEchtgenootToeslagpartner()"), c.echtgenoot) << c.label;
        EXPECT_EQ(Truth("aangever.huishouden.VISHuisgenootToeslagpartner()"), c.huisgenoot) << c.label;
        EXPECT_EQ(Get("aangever.huishouden.EDIHeeftEchtgenootPartner()").character, c.edi) << c.label;
    }
}

// Unlike the "nothing answered" case, an inactive screen answers an empty spouse value rather than
// 'N'.
TEST_F(HouseholdTest, ScreenOffTheRouteGivesNoSpouseValue) {
    // The applicant does not work: the household is not asked.
    NewApplication();
    NotWorking("aangever");
    // The answer is stored even though the screen is off the route, which shows that an inactive
    // screen's stored answer does not reach its rules.
    Given("aangever.huishouden.heeftEchtgenoot", 'J');
    EXPECT_FALSE(IsActive("aangever.huishouden"));
    EXPECT_TRUE(Get("aangever.huishouden.EDIHeeftEchtgenootPartner()").IsEmpty());
    EXPECT_FALSE(Truth("aangever.huishouden.VISEchtgenootToeslagpartner()"));
}

TEST_F(HouseholdTest, WorkInPartnersBusinessWithoutPartnerWarns) {
    // Answers only ondernemingPartner 'J' for work and adds a tax income of 30000, so the
    // household screen is reached by that route alone.
    const auto worksForPartner = [this] {
        NewApplication();
        Given("aangever.werkInkomen.",
              {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'J'}});
        TaxIncome("aangever", 30000);
    };
    worksForPartner();
    HouseholdAlone();
    EXPECT_TRUE(Truth("aangever.huishouden.WRNGeenPartner()"));

    // Restart between the parts, because the household answers of the earlier part would otherwise
    // remain.
    Restart();
    worksForPartner();
    HouseholdWithPartner();
    EXPECT_FALSE(Truth("aangever.huishouden.WRNGeenPartner()"));

    Restart();
    // This route answers dienstbetrekking 'J' instead, so even a household alone gives no warning:
    // both conditions are needed.
    ApplicationUpToHousehold();
    HouseholdAlone();
    EXPECT_FALSE(Truth("aangever.huishouden.WRNGeenPartner()"));
}

}  // namespace
}  // namespace personsfixture

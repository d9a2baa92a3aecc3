/*
 * Checks the applicant's work-and-income node through the persons fixture: its summary answer, its
 * eight EDI message values, which benefit situations are offered, its consistency error and its
 * optional-screen text. The summary answer is 'X' while the screen is not asked, ' ' while any
 * relevant question is open, and 'J' or 'N' once all are answered. Each case writes answers with
 * Given or SetBool and reads the derived rules back through Get, Truth, Text and IsActive. The EDI
 * table restarts the product for each case so no answer carries over.
 */
#include <string>

#include "form/persons.h"
#include "form/work.h"
#include "persons_fixture.h"

namespace personsfixture {
namespace {

class WorkTest : public PersonsTest {
protected:
    // Get on Werkt() is called first so the node's own Value is read inside a calculation pass;
    // the result's character is returned.
    char WorkAnswer() {
        Get("aangever.werkInkomen.Werkt()");  // inside a calculation pass
        CValue value;
        return Applicant()->WerkInkomen()->Value(value).character;
    }
    // Calls one EDI rule by name and returns its character, ' ' when the rule gives an empty
    // value.
    char Edi(const char* rule) { return Get(std::string("aangever.werkInkomen.") + rule + "()").character; }
};

TEST_F(WorkTest, AnswerToThePathOnceEveryRelevantQuestionIsAnswered) {
    EXPECT_EQ(WorkAnswer(), 'X');  // not asked on a new document

    NewApplication();
    // A new application asks the screen, but nothing is answered yet.
    EXPECT_EQ(WorkAnswer(), ' ');
    EXPECT_FALSE(IsActive("aangever.inkomen"));

    // The benefit answer N alone does not settle it: the three work questions and the self-insurer
    // question must follow.
    Given("aangever.werkInkomen.uitkeringBetaald", 'N');
    EXPECT_EQ(WorkAnswer(), ' ');
    Given("aangever.werkInkomen.dienstbetrekking", 'N');
    Given("aangever.werkInkomen.winst", 'N');
    Given("aangever.werkInkomen.ondernemingPartner", 'N');
    EXPECT_EQ(WorkAnswer(), ' ');  // the self-insurer question is still open
    Given("aangever.werkInkomen.eigenrisicoDrager", 'J');
    EXPECT_EQ(WorkAnswer(), 'J');
    // Changing the self-insurer answer changes the summary at once.
    Given("aangever.werkInkomen.eigenrisicoDrager", 'N');
    EXPECT_EQ(WorkAnswer(), 'N');

    // A benefit needs a situation before the screen is filled.
    Given("aangever.werkInkomen.uitkeringBetaald", 'J');
    // A benefit reopens the screen until a situation is chosen, shown by ERRNietBeantwoord();
    // choosing student completes it.
    EXPECT_EQ(WorkAnswer(), ' ');
    EXPECT_TRUE(Truth("aangever.werkInkomen.situatie.ERRNietBeantwoord()"));
    SetBool("aangever.werkInkomen.situatie.student.bGeselecteerd", true);
    EXPECT_FALSE(Truth("aangever.werkInkomen.situatie.ERRNietBeantwoord()"));
    EXPECT_EQ(WorkAnswer(), 'J');
    // The income node takes part now that the answer is J, where it did not with nothing answered.
    EXPECT_TRUE(IsActive("aangever.inkomen"));
}

TEST_F(WorkTest, MessageValuesInTwoFamilies) {
    // One row per combination of answers, with the expected Werkt(), BehoortTotDoelgroep() and
    // eight EDI values.
    const struct {
        const char* label;
        Answers answers;
        bool werkt;
        bool doelgroep;
        const char* expected;  // the eight EDI values in reflection order, ' ' for empty
    } cases[] = {
        {"employed", {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'J'}}, true, false, "J       "},
        {"profit", {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'N'}, {"winst", 'J'}}, true, false, "  J     "},
        {"partner's business",
         {{"uitkeringBetaald", 'N'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'J'}},
         true,
         false,
         "    J   "},
        // A self-insurer is reported as employed, and then sends no "N".
        {"self-insurer",
         {{"uitkeringBetaald", 'N'},
          {"dienstbetrekking", 'N'},
          {"winst", 'N'},
          {"ondernemingPartner", 'N'},
          {"eigenrisicoDrager", 'J'}},
         true,
         false,
         "J       "},
        {"no work",
         {{"uitkeringBetaald", 'N'},
          {"dienstbetrekking", 'N'},
          {"winst", 'N'},
          {"ondernemingPartner", 'N'},
          {"eigenrisicoDrager", 'N'}},
         false,
         false,
         "     N  "},
        {"benefit and employed", {{"uitkeringBetaald", 'J'}, {"dienstbetrekking", 'J'}}, true, true, " J      "},
        {"benefit and profit",
         {{"uitkeringBetaald", 'J'}, {"dienstbetrekking", 'N'}, {"winst", 'J'}},
         true,
         true,
         "   J    "},
        {"benefit and partner's business",
         {{"uitkeringBetaald", 'J'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'J'}},
         true,
         true,
         "      J "},
        {"benefit only",
         {{"uitkeringBetaald", 'J'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'N'}},
         false,
         true,
         "       N"},
    };
    // The order fixes each rule's place in the expected strings: in "  J     " the J at index 2 is
    // EDIWinstOfRowJ, and in "       N" index 7 is EDIDoelgroepWerktMeeN; in the shown cases the
    // Doelgroep rules carry the value exactly when a benefit is paid.
    const char* const rules[] = {"EDIDienstbetrekkingJ",  "EDIDoelgroepDienstbetrekkingJ",
                                 "EDIWinstOfRowJ",        "EDIDoelgroepWinstOfRowJ",
                                 "EDIWerktMeeJ",          "EDIWerktMeeN",
                                 "EDIDoelgroepWerktMeeJ", "EDIDoelgroepWerktMeeN"};
    for (const auto& c : cases) {
        // A fresh product and application per case, so answers from the previous case are gone.
        Restart();
        NewApplication();
        // A situation of the target group; without a benefit it is not asked.
        SetBool("aangever.werkInkomen.situatie.arbeidsongeschikt.bGeselecteerd", true, true);
        // The target-group situation is chosen in every case before the answers, so in the shown
        // cases doelgroep is true exactly when uitkeringBetaald is J.
        Given("aangever.werkInkomen.", c.answers);
        EXPECT_EQ(Truth("aangever.werkInkomen.Werkt()"), c.werkt) << c.label;
        EXPECT_EQ(Truth("aangever.werkInkomen.BehoortTotDoelgroep()"), c.doelgroep) << c.label;
        EXPECT_EQ(Truth("aangever.werkInkomen.WerktOfBehoortTotDoelgroep()"), c.werkt || c.doelgroep) << c.label;
        std::string values;
        // The eight characters are joined for one string comparison.
        for (const char* rule : rules) values += Edi(rule);
        EXPECT_EQ(values, c.expected) << c.label;
    }
}

TEST_F(WorkTest, StudyBenefitOfferedToYoungPersonsOnly) {
    // day and month 0 mean only the year is known; year 0 means no birth date at all.
    const struct {
        int day, month, year;
        bool offered;
    } cases[] = {
        {1, 1, 1991, true}, {31, 12, 1990, false}, {15, 6, 1995, true}, {0, 0, 1991, true},  // only the year: 1 July
        {0, 0, 0, false},                                                                    // no birth date
    };
    NewApplication();
    Given("aangever.werkInkomen.uitkeringBetaald", 'J');
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.day) + "-" + std::to_string(c.month) + "-" + std::to_string(c.year);
        // Year 0 writes an empty date value instead of a date.
        Set("aangever.geboorte.dGeboorte",
            c.year ? CValue::FromDate(c.day, c.month, c.year) : CValue::OfKind(ValueKind::Date));
        // The limit lies between 31-12-1990, not offered, and 1-1-1991, offered.
        EXPECT_EQ(IsActive("aangever.werkInkomen.situatie.bijstandEnOpleiding"), c.offered) << label;
    }

    // Without a benefit the situations are not asked at all.
    SetDate("aangever.geboorte.dGeboorte", 1, 1, 1991);
    // With the benefit off the situation is not asked, even for a birth date offered above.
    Given("aangever.werkInkomen.uitkeringBetaald", 'N');
    EXPECT_FALSE(IsActive("aangever.werkInkomen.situatie.bijstandEnOpleiding"));
}

TEST_F(WorkTest, SocialAssistanceWithWorkNeedsWork) {
    NewApplication();
    Given("aangever.werkInkomen.",
          {{"uitkeringBetaald", 'J'}, {"dienstbetrekking", 'N'}, {"winst", 'N'}, {"ondernemingPartner", 'N'}});
    SetBool("aangever.werkInkomen.situatie.bijstandEnWerk.bGeselecteerd", true);
    // bijstandEnWerk with every work question N is inconsistent; a profit answer J clears it.
    EXPECT_TRUE(Truth("aangever.werkInkomen.ERRInconsistentieWerk()"));
    Given("aangever.werkInkomen.winst", 'J');
    EXPECT_FALSE(Truth("aangever.werkInkomen.ERRInconsistentieWerk()"));
}

TEST_F(WorkTest, BenefitQuestionOffTheRouteMarksTheScreenOptional) {
    // Before NewApplication the screen is off the route and shows the optional text; on a new
    // application it is empty.
    EXPECT_EQ(Text("aangever.werkInkomen.TXTIndienVanToepassing()"), "(indien van toepassing)");
    NewApplication();
    EXPECT_EQ(Text("aangever.werkInkomen.TXTIndienVanToepassing()"), "");
}

TEST_F(WorkTest, UnchangedWorkCountsAsWorking) {
    // With werkGewijzigd J the screen is asked but nothing is answered, so
    // WerktOfBehoortTotDoelgroep() is false.
    ChangeRequest({{"werkGewijzigd", 'J'}});
    EXPECT_TRUE(IsActive("aangever.werkInkomen"));
    EXPECT_FALSE(Truth("aangever.werkInkomen.WerktOfBehoortTotDoelgroep()"));

    Given("aangever.wijzig.werkGewijzigd", 'N');
    EXPECT_FALSE(Truth("aangever.werkInkomen.Werkt()"));
    // werkGewijzigd N means unchanged work: Werkt() stays false while WerktOfBehoortTotDoelgroep()
    // becomes true.
    EXPECT_TRUE(Truth("aangever.werkInkomen.WerktOfBehoortTotDoelgroep()"));
    // The partner's own change question decides for the partner.
    EXPECT_TRUE(Truth("partner.werkInkomen.WerktOfBehoortTotDoelgroep()"));
    Given("aangever.wijzig.werkPartnerGewijzigd", 'J');
    // The partner's change question set to J turns the partner's result false without touching the
    // applicant's.
    EXPECT_FALSE(Truth("partner.werkInkomen.WerktOfBehoortTotDoelgroep()"));
    EXPECT_TRUE(Truth("aangever.werkInkomen.WerktOfBehoortTotDoelgroep()"));
}

}  // namespace
}  // namespace personsfixture

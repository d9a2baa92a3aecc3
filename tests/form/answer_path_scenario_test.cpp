// Which screens of the real document take part in the usual requests: a new
// application (with and without an allowance partner), a change and a stop.
#include <gtest/gtest.h>

#include <string>

#include "form/answer_path.h"
#include "form_fixture.h"

namespace {

class AnswerPathScenarioTest : public FormTest {
protected:
    void Ask(const std::string& question, char answer) {
        ASSERT_TRUE(Answer("aangever." + question, answer)) << question << " does not take part";
    }

    // The applicant works and files a yearly tax return of 30000.
    void WorkAndIncome(const std::string& person) {
        ASSERT_TRUE(Answer(person + ".werkInkomen.uitkeringBetaald", 'N'));
        ASSERT_TRUE(Answer(person + ".werkInkomen.dienstbetrekking", 'J'));
        ASSERT_TRUE(Answer(person + ".inkomen.jaarlijksAangifte", 'J'));
        ASSERT_TRUE(SetNumber(person + ".inkomen.inkomstenbelasting.invoer.wBedrag", 30000));
    }

    // Which of the screens take part, as one text: request, change,
    // applicant, work, income, household, partner, partner's work.
    std::string Screens() {
        std::string marks;
        for (const char* node : {"aangever.gaatDoen", "aangever.wijzig", "aangever.scherm", "aangever.werkInkomen",
                                 "aangever.inkomen", "aangever.huishouden", "partner.scherm", "partner.werkInkomen"})
            marks += IsActive(node) ? 'Y' : '-';
        return marks;
    }

    std::string Situation() { return GetAnswerPath().SituationCode(); }
};

TEST_F(AnswerPathScenarioTest, NewApplicationWithoutPartner) {
    ASSERT_TRUE(Started());
    EXPECT_EQ(Screens(), "Y-------");
    Ask("gaatDoen.eerderAangevraagd", 'N');
    Ask("gaatDoen.gebruikKinderopvang", 'J');
    Ask("gaatDoen.aanvragen", 'J');
    EXPECT_TRUE(Truth("aangever.gaatDoen.IsAanvraag()"));
    EXPECT_FALSE(IsActive("aangever.gaatDoen.stopzetten"));
    // The income screen waits for the work screen's answer.
    EXPECT_EQ(Screens(), "Y-YY----");

    WorkAndIncome("aangever");
    EXPECT_EQ(Screens(), "Y-YYYY--");
    Ask("huishouden.heeftEchtgenoot", 'N');
    Ask("huishouden.andereBewoners", 'N');
    EXPECT_EQ(Screens(), "Y-YYYY--");
    EXPECT_FALSE(Truth("HeeftFiscalePartner()"));
    EXPECT_EQ(Situation(), "NXJJOXXXXXXXXXXXXXXJJOJNNXXXXXXXXXXXXX-NXJXXX-XXXXXX");
}

TEST_F(AnswerPathScenarioTest, NewApplicationWithSpouse) {
    ASSERT_TRUE(Started());
    Ask("gaatDoen.eerderAangevraagd", 'N');
    Ask("gaatDoen.gebruikKinderopvang", 'J');
    Ask("gaatDoen.aanvragen", 'J');
    WorkAndIncome("aangever");
    Ask("huishouden.heeftEchtgenoot", 'J');
    EXPECT_EQ(Screens(), "Y-YYYYYY");
    EXPECT_TRUE(Truth("HeeftFiscalePartner()"));
    EXPECT_TRUE(IsActive("partner"));
    // The partner's income follows the partner's work answer.
    EXPECT_FALSE(IsActive("partner.inkomen"));
    WorkAndIncome("partner");
    EXPECT_TRUE(IsActive("partner.inkomen"));
    EXPECT_EQ(Situation(), "NXJJOXXXXXXXXXXXXXXJJOJJXXXXXXXXXXXJJO-NXJXXX-NXJXXX");

    // Taking the spouse back makes the partner drop out again.
    Ask("huishouden.heeftEchtgenoot", 'N');
    EXPECT_FALSE(IsActive("partner"));
    EXPECT_FALSE(Truth("HeeftFiscalePartner()"));
}

TEST_F(AnswerPathScenarioTest, ChangeAsksWhatChanged) {
    ASSERT_TRUE(Started());
    Ask("gaatDoen.eerderAangevraagd", 'J');
    Ask("gaatDoen.stopzetten", 'N');
    EXPECT_TRUE(Truth("aangever.gaatDoen.IsWijziging()"));
    EXPECT_EQ(Screens(), "YY------");
    EXPECT_TRUE(IsActive("aangever.wijzig.helemaalBijwerken"));
    EXPECT_FALSE(IsActive("aangever.wijzig.werkGewijzigd"));

    // Bringing everything up to date asks for every person screen.
    Ask("wijzig.helemaalBijwerken", 'J');
    EXPECT_EQ(Screens(), "YYYY----");
    EXPECT_FALSE(IsActive("aangever.wijzig.werkGewijzigd"));

    // Only the account and the intermediary: no person screens at all.
    Ask("wijzig.helemaalBijwerken", 'N');
    Ask("wijzig.werkGewijzigd", 'N');
    Ask("wijzig.inkomenWijzigen", 'N');
    Ask("wijzig.heeftToeslagpartner", 'N');
    for (const char* question : {"hadToeslagpartner", "kinderenWijzigen", "kinderenStopzetten", "kinderenAanvragen",
                                 "rekeningWijzigen", "intermediairWijzigen"})
        Ask(std::string("wijzig.") + question, question[0] == 'r' ? 'J' : 'N');
    EXPECT_EQ(Screens(), "YY------");
    EXPECT_EQ(Situation().substr(0, 38), "JNXXOJNNNNOXXXOOOOOXXXXXXXXXXXXXXXXXXX");
}

TEST_F(AnswerPathScenarioTest, StopAsksOnlyForTheDate) {
    ASSERT_TRUE(Started());
    Ask("gaatDoen.eerderAangevraagd", 'J');
    Ask("gaatDoen.stopzetten", 'J');
    EXPECT_TRUE(Truth("aangever.gaatDoen.IsStopzetting()"));
    EXPECT_TRUE(IsActive("aangever.gaatDoen.ingangsdatum"));
    EXPECT_FALSE(IsActive("aangever.gaatDoen.gebruikKinderopvang"));
    EXPECT_EQ(Screens(), "Y-------");
    EXPECT_EQ(Situation().substr(0, 38), "JJXXOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
}

TEST_F(AnswerPathScenarioTest, NoChildcareEndsTheForm) {
    ASSERT_TRUE(Started());
    Ask("gaatDoen.eerderAangevraagd", 'N');
    Ask("gaatDoen.gebruikKinderopvang", 'N');
    EXPECT_FALSE(IsActive("aangever.gaatDoen.aanvragen"));
    EXPECT_EQ(Screens(), "Y-------");
    EXPECT_TRUE(Truth("VISEinde()"));
}

}  // namespace

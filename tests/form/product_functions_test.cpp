// The product hooks the engine calls by name.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

#include "core/node/change_journal.h"
#include "core/node/field_access.h"
#include "form/product_functions.h"
#include "form_fixture.h"

namespace {

class ProductFunctionsTest : public FormTest {
protected:
    std::string Joined(std::initializer_list<int> numbers) {
        std::string text;
        for (int number : numbers) text += Environment().MessageText(number);
        return text;
    }

    // Every screen done, whether it takes part or not.
    void AllScreensDone() {
        for (const char* screen :
             {"gaatDoen", "wijzig", "scherm", "huishouden", "kinderen", "rekening", "tussenpersoon", "overzicht"})
            SetBool(std::string("aangever.") + screen + ".bDone", true, true);
        SetBool("partner.scherm.bDone", true, true);
        for (int row = 0; row < 10; ++row)
            SetBool("aangever.kinderen.regels(" + std::to_string(row) + ").bDone", true, true);
    }

    // A stop request whose screens are done: the send node takes part.
    void DoneStopRequest() {
        Answer("aangever.gaatDoen.eerderAangevraagd", 'J');
        Answer("aangever.gaatDoen.stopzetten", 'J');
        AllScreensDone();
    }
};

TEST_F(ProductFunctionsTest, ExitQuestionFitsHowFarTheApplicationIs) {
    ASSERT_TRUE(Started());
    // A new empty document.
    Messages().ScriptAnswers({MessageResultNo});
    EXPECT_FALSE(ConfirmExit());
    ASSERT_EQ(Messages().Shown().size(), 1u);
    EXPECT_EQ(Messages().Shown()[0].text, Joined({15344}));
    EXPECT_EQ(Messages().Shown()[0].kind, MessageKindWarning);
    EXPECT_EQ(Messages().Shown()[0].buttons, MessageButtonsYesNo);

    // The request screen is done, the applicant's screen is not: what is
    // saved stays.
    Answer("aangever.gaatDoen.eerderAangevraagd", 'N');
    Answer("aangever.gaatDoen.gebruikKinderopvang", 'J');
    Answer("aangever.gaatDoen.aanvragen", 'J');
    SetBool("aangever.gaatDoen.bDone", true);
    SetBool("aangever.verzend.bDone", false, true);
    Messages().ScriptAnswers({MessageResultYes});
    EXPECT_TRUE(ConfirmExit());
    EXPECT_EQ(Messages().Shown().back().text, Joined({15353, 15343}));

    // Everything done, not yet sent.
    Restart();
    DoneStopRequest();
    SetBool("aangever.verzend.bDone", false, true);
    EXPECT_TRUE(Truth("VDone()"));
    EXPECT_FALSE(ConfirmExit());
    EXPECT_EQ(Messages().Shown().back().text, Joined({15343}));

    // Sent: read by its name, not by table position.
    SetBool("aangever.verzend.bDone", true, true);
    ConfirmExit();
    EXPECT_EQ(Messages().Shown().back().text, Joined({15365, 15343}));
}

// A document that could not be saved (its file is read-only) is not in its
// file: the exit question says so, and No (its default) stays. Once a save
// succeeds the ordinary question is back.
TEST_F(ProductFunctionsTest, AfterAFailedSaveTheExitQuestionSaysTheChangesAreNotSaved) {
    ASSERT_TRUE(Started());
    const std::string path = DataFolder() + "12345678.QVD";
    Document().SetDocumentPath(path);
    ASSERT_TRUE(Document().Save());
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    SetText("aangever.sAchternaam", "Jansen");
    EXPECT_FALSE(Document().Save());
    Messages().Forget();

    Messages().ScriptAnswers({MessageResultNo});
    EXPECT_FALSE(ConfirmExit());
    ASSERT_EQ(Messages().Shown().size(), 1u);
    const MessageRequest& asked = Messages().Shown()[0];
    std::string expected = Environment().MessageText(15354);
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(asked.text, expected);
    EXPECT_EQ(asked.kind, MessageKindWarning);
    EXPECT_EQ(asked.buttons, MessageButtonsYesNo);
    EXPECT_EQ(asked.text.find("is bewaard"), std::string::npos);

    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(Document().Save());
    Messages().ScriptAnswers({MessageResultNo});
    ConfirmExit();
    EXPECT_EQ(Messages().Shown().back().text, Joined({15344}));
}

TEST_F(ProductFunctionsTest, AChangeToASignedOrSentApplicationIsRefused) {
    ASSERT_TRUE(Started());
    // Nothing signed: any change may go ahead, nothing shown.
    EXPECT_TRUE(CheckBeforeDiscard());
    EXPECT_TRUE(Messages().Shown().empty());

    DoneStopRequest();
    ASSERT_TRUE(IsActive("aangever.verzend"));
    SetBool("aangever.verzend.bDone", true);
    ASSERT_TRUE(Truth("aangever.verzend.VISAkkoord()"));

    // Attempts left (10000 by default) and agreed by internet: sent.
    EXPECT_FALSE(CheckBeforeDiscard());
    EXPECT_EQ(Messages().Shown().back().text, Joined({15397}));
    EXPECT_EQ(Messages().Shown().back().kind, MessageKindError);

    // Medium other than internet: no agreement, the change may go ahead.
    SetChar("aangever.verzend.cMedium", 'M');
    EXPECT_TRUE(CheckBeforeDiscard());

    // No attempts left: signed and confirmed.
    SetNumber("aangever.verzend.aEdiPoging", 0);
    Messages().Forget();
    EXPECT_FALSE(CheckBeforeDiscard());
    EXPECT_EQ(Messages().Shown().back().text, Joined({15403}));

    // The guard asks it only while its flag is on and a change is open.
    CChangeJournal::BeginTransaction();
    CheckChangeAllowed(true, true);
    Messages().Forget();
    EXPECT_FALSE(CheckChangeAllowed(false, true));
    ASSERT_EQ(Messages().Shown().size(), 1u);
    EXPECT_TRUE(CheckChangeAllowed(false, false));
    CChangeJournal::EndTransaction(false);
}

TEST_F(ProductFunctionsTest, HeaderFieldsChoiceAndNumber) {
    ASSERT_TRUE(Started());
    SetSupplierCode(CValue::FromText("QRAP"));
    SetDocumentVersion(CValue::FromText("09"));
    EXPECT_EQ(Text("leveranciersCode"), "QRAP");
    EXPECT_EQ(Text("versieNummer"), "09");

    SetChar("beheer.keuze", 'V');
    EXPECT_EQ(GetManagementChoice().ToText(), "V");
    SetText("aangever.soFi.sNr", "123456782");
    EXPECT_EQ(GetApplicantSofiNumber().ToText(), "123456782");
    EXPECT_FALSE(HasFiscalPartner());
}

TEST_F(ProductFunctionsTest, OnlyActionCode406ResetsTheSendScreen) {
    ASSERT_TRUE(Started());
    EXPECT_TRUE(HandleProductAction(405));
    EXPECT_TRUE(HandleProductAction(406));  // nothing sent

    DoneStopRequest();
    SetBool("aangever.verzend.bDone", true);
    SetText("aangever.verzend.handtekening.sPin1", "12345");
    // Allowed (no change-confirmation flag): PINs and send marks go.
    EXPECT_TRUE(HandleProductAction(406));
    EXPECT_EQ(Get("aangever.verzend.handtekening.sPin1", true).ToText(), "");
    EXPECT_FALSE(Truth("aangever.verzend.bDone"));
}

}  // namespace

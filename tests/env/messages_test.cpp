/*
 * Checks how the started program environment turns numbered texts from a messages archive into
 * message texts, file error texts, queued error messages and yes/no warnings. It also checks how
 * the QLAN variant refuses to send, and how the environment holds a template context. Each test
 * builds the archive through Start, starts the environment from the program folder and then calls
 * into it. Queued messages are read back with TakeQueuedMessages, and shown ones through a
 * recording presenter.
 */
#include "env_test_support.h"

#include "core/env/template_link.h"
#include "core/text/message_queue.h"
#include "core/text/warning_question.h"
#include "support/recording_message_presenter.h"

namespace {

class EnvironmentMessagesTest : public EnvironmentTest {
protected:
    // The archive must exist before StartEnvironment reads the program folder. Entry 1500 holds
    // the variant under test, and 4100 is the text an unknown number falls back to.
    void Start(const std::string& variant) {
        BuildMessagesArchive(programFolder, {{1500, variant},
                                             {2000, "Kan %s niet openen"},
                                             {2003, "Kop van %s onjuist"},
                                             {2004, "Fout in %s"},
                                             {2010, "Soort van %s"},
                                             {2030, "Controle %s"},
                                             {2005, "Bestaat niet."},
                                             {2106, " Nieuw maken?"},
                                             {4100, "Onbekende melding"}});
        ASSERT_TRUE(StartEnvironment(programFolder));
        environment = GetEnvironment();
    }

    CProgramEnvironment* environment = nullptr;
};

TEST_F(EnvironmentMessagesTest, MessageTextsComeFromTheArchive) {
    Start("QVQV");
    bool found = false;
    EXPECT_STREQ("Bestaat niet.", environment->MessageText(2005, &found));
    EXPECT_TRUE(found);
    // A number missing from the archive yields the text of 4100 and sets found to false.
    EXPECT_STREQ("Onbekende melding", environment->MessageText(9999, &found));
    EXPECT_FALSE(found);
}

TEST_F(EnvironmentMessagesTest, FileErrorTextsByKindWithTheNameTakenLiterally) {
    Start("QVQV");
    struct Case {
        int kind;
        const char* text;
    };
    // Kinds 1 and 7 share text 2000, 2 uses 2003, 3 uses 2030, 8 uses 2010, and 5 and 12 use 2004.
    // The name holds %d and %n, so the check shows the name is inserted as plain text and not read
    // as a format.
    const Case cases[] = {
        {1, "Kan %d%n.QVD niet openen"}, {7, "Kan %d%n.QVD niet openen"}, {2, "Kop van %d%n.QVD onjuist"},
        {3, "Controle %d%n.QVD"},        {8, "Soort van %d%n.QVD"},       {5, "Fout in %d%n.QVD"},
        {12, "Fout in %d%n.QVD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, environment->FileErrorText(static_cast<DocumentFileError>(c.kind), "%d%n.QVD")) << c.kind;
    }

    // BadHeader gets the text of 2003, as kind 2 does in the table, and lands on the queue as one
    // error message.
    environment->ReportFileError(DocumentFileError::BadHeader, "a.QVD");
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(MessageKindError, queued[0].kind);
    EXPECT_EQ("Kop van a.QVD onjuist", queued[0].text);
}

TEST_F(EnvironmentMessagesTest, AskWarningJoinsTheTextsAndAnswersYes) {
    Start("QVQV");
    CRecordingMessagePresenter presenter;
    // Answers are handed out in order: the first warning gets Yes, the second No.
    presenter.ScriptAnswers({MessageResultYes, MessageResultNo});

    // The texts of the numbers are joined in order and the 0 adds nothing, so 2005 and 2106 give
    // "Bestaat niet. Nieuw maken?".
    EXPECT_TRUE(AskWarning({2005, 0, 2106}));
    EXPECT_FALSE(AskWarning({2005}));

    ASSERT_EQ(2u, presenter.Shown().size());
    const MessageRequest& shown = presenter.Shown()[0];
    EXPECT_EQ("Bestaat niet. Nieuw maken?", shown.text);
    EXPECT_EQ(MessageKindWarning, shown.kind);
    EXPECT_EQ(MessageButtonsYesNo, shown.buttons);
    EXPECT_EQ("", shown.title);
}

TEST_F(EnvironmentMessagesTest, VariantQLANCannotSend) {
    Start("QLAN-without-profile");  // only the first four letters are no variant test
    EXPECT_FALSE(IsVariantQLAN());
    StopEnvironment();
    // Clears the call record of the first start, so the last check sees only the calls made by the
    // second start.
    CTestEnvironment::calls.clear();

    // For the second start, QLAN is recognised with the profile folder variant set and a
    // qv2008.ini whose [Bestanden] Data points at home.
    CTestEnvironment::next.profileFolderVariant = true;
    MakeFolder(home + "/.config");
    MakeFolder(home + "/.config/Tarvelonkantoor");
    WriteTextFile(home + "/.config/Tarvelonkantoor/qv2008.ini", "[Bestanden]\nData=" + home + "\n");
    Start("QLAN");
    ASSERT_TRUE(IsVariantQLAN());

    // Sending is refused, and the one explanatory text checked below is queued.
    EXPECT_FALSE(environment->PrepareSend());

    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Met deze versie van het programma kan niet worden verzonden.", queued[0].text);
    EXPECT_EQ((std::vector<std::string>{"CreateDocument", "OnStarted:QLAN"}), CTestEnvironment::calls);
}

// Records the currency mode seen during an expansion.
class FakeTemplates : public CTemplateLink {
public:
    // Installs itself as the template link and keeps the previous link, which the destructor puts
    // back.
    FakeTemplates() { m_previous = SetTemplateLink(this); }
    ~FakeTemplates() override { SetTemplateLink(m_previous); }

    void CreateContext() override { ++contexts; }
    void DeleteContext() override { --contexts; }
    // Records the mode in force at the moment of expansion and replaces the text whatever it held.
    // It reports failure when the replacement is longer than maxLength.
    bool ExpandPlaceholders(std::string& text, size_t maxLength) override {
        modeDuringExpansion = mode;
        text = "uitgebreid";
        return text.size() <= maxLength;
    }
    void SetCurrencyMode(int newMode) override { mode = newMode; }
    int GetCurrencyMode() override { return mode; }
    bool FormatFieldValue(std::string&, size_t, char, const std::string&) override { return false; }

    // Contexts created minus contexts deleted: 1 while the environment runs, 0 after it stops.
    int contexts = 0;
    // mode starts at 1, and modeDuringExpansion stays -1 until an expansion is seen.
    int mode = 1;
    int modeDuringExpansion = -1;

private:
    CTemplateLink* m_previous = nullptr;
};

TEST_F(EnvironmentMessagesTest, TemplateContextLivesWithTheEnvironment) {
    // Installed before Start, so the context the environment creates while starting reaches this
    // fake.
    FakeTemplates templates;
    Start("QVQV");
    EXPECT_EQ(1, templates.contexts);

    std::string text = "@@10";
    EXPECT_TRUE(environment->ExpandText(text, 100, false));
    EXPECT_EQ("uitgebreid", text);
    EXPECT_EQ(3, templates.modeDuringExpansion);  // the currency as its code
    // After the expansion the earlier mode 1 is back, so the mode changed for the expansion is
    // restored.
    EXPECT_EQ(1, templates.mode);
    // With true the mode is not changed, so the expansion sees 1.
    EXPECT_TRUE(environment->ExpandText(text, 100, true));
    EXPECT_EQ(1, templates.modeDuringExpansion);

    // Stopping the environment deletes its context.
    StopEnvironment();
    EXPECT_EQ(0, templates.contexts);
}

}  // namespace

// Print jobs from small layouts of their own, run by the real parser on the
// screens' test document through the recording GUI system: text placement
// and wrapping, bands, empty blocks, secrets, records, the text file, the
// progress dialog's cancel and step mode, and the failures a user sees.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "core/value/value.h"
#include "screen_test_tree.h"
#include "screens/containers/progress_task.h"
#include "screens/element_container_link.h"
#include "screens/elements/element_container.h"
#include "screens/printing/print_composer.h"
#include "screens/printing/print_document.h"
#include "screens/printing/print_job.h"
#include "screens/script/parser.h"
#include "support/fake_gui_system.h"
#include "support/file_size_limit.h"
#include "support/in_memory_text_services.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

using namespace screentest;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pop-up beneath the print, as the print choice screen is.
class PopupContainer : public CElementContainer {
public:
    PopupContainer() { SetView(std::make_unique<CContainerView>(this, false)); }
    bool Accept() override { return true; }
    bool Continue() override { return true; }
    bool Cancel() override { return true; }
    bool GoTo(CTaskEntry*) override { return false; }
    bool Previous() override { return false; }
    bool Next() override { return false; }
    bool OpenContent(const std::string&, const std::string&) override { return true; }
    bool Close() override { return false; }
};

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScreenScriptParserForTesting();
        ResetMessageQueue();
        texts.SetMessage(16151, "Afdrukken");
        texts.SetMessage(16119, "De afdruk kon niet worden gemaakt.");
        texts.SetMessage(2002, "Het bestand %s is niet helemaal geschreven.");
        texts.SetMessage(2918, "Het bestand bestaat al. Overschrijven?");
        folder = MakeTestScratchFolder("print_job");
    }
    void TearDown() override {
        ResetMessageQueue();
        ResetScreenScriptParserForTesting();
    }

    void Layout(const std::string& text) { texts.SetItem("PRT", "test.PRT", text); }
    // The layout printed to a text file; the file's text.
    std::string PrintToFile(bool* result = nullptr) {
        const std::string path = folder + "/uit.txt";
        const bool ran = RunPrintLayout("test.PRT", false, path, false);
        if (result) *result = ran;
        return ReadFile(path);
    }
    const std::vector<std::string>& ProgressCalls() { return gui.Progress().calls; }
    bool ProgressSaid(const std::string& call) {
        for (const std::string& each : ProgressCalls())
            if (each == call) return true;
        return false;
    }

    ScreenTestTree tree;
    CInMemoryTextServices texts;
    FakeGuiSystem gui;
    CRecordingMessagePresenter presenter;
    CElementScreenLink link;
    std::string folder;
};

TEST_F(PrintJobTest, TextIsPlacedWrappedAndCleanedOfAccelerators) {
    Write("aangever.sNaam", CValue::FromText("Jan"));
    Layout(
        "ok {"
        " (+) \"A&&B&C\""
        " (+,10) ralign \"rech\""
        " (+) \"" +
        std::string(100, 'x') +
        "\""
        " (+) 20 \"een twee drie vier vijf zes\""
        " (+) \"Naam\" (,10) itekst <aangever.sNaam>"
        " }");
    bool result = false;
    const std::string file = PrintToFile(&result);
    EXPECT_TRUE(result);
    EXPECT_EQ(file,
              "A&BC\n"
              "      rech\n" +
                  std::string(80, 'x') + "\n" + std::string(20, 'x') +
                  "\n"
                  "een twee drie vier\n"
                  "vijf zes\n"
                  "Naam      Jan\n");
    // Text files are created for the owner only.
    struct stat info {};
    ASSERT_EQ(stat((folder + "/uit.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    EXPECT_TRUE(ProgressSaid("SetMessage:Print is aangemaakt"));
}

TEST_F(PrintJobTest, EmptyBlocksSecretsAndHiddenFieldsLeaveNothing) {
    Write("aangever.sNaam", CValue::FromText("Jan"));
    Write("aangever.sPin", CValue::FromText("12345"));
    Layout(
        "ok \"Eerste\" { (+) \"Bedrag\" (,10) ibedrag <aangever.wBedrag> }"
        "ok { (+) \"Pin\" (,10) ipincode <aangever.sPin> (+) \"Naam\" (,10) itekst <aangever.sNaam> }"
        "ok { (+) \"Keuze\" [aangever.bKeuze] (,10) itekst <aangever.sNaam> (+) \"Einde\" }");
    const std::string file = PrintToFile();
    // The first block is about an empty amount only: no title, no row. The
    // PIN never prints, though its label does; a hidden label leaves its
    // field.
    EXPECT_EQ(file,
              "Pin\n"
              "Naam      Jan\n"
              "          Jan\n"
              "Einde\n");
    EXPECT_EQ(file.find("12345"), std::string::npos);
}

// A question whose only answer is hidden, or belongs to a node that does
// not take part, leaves no text: the row is about nothing shown.
TEST_F(PrintJobTest, RowsWhoseAnswerIsHiddenOrInactiveLeaveNothing) {
    Write("aangever.sNaam", CValue::FromText("J"));
    Write("aangever.wBedrag", CValue::FromText("12"));
    Write("partner.sNaam", CValue::FromText("J"));
    Layout(
        "ok {"
        " (+) \"Keuze\" (,10) keuzegroep <aangever.sNaam> [aangever.bKeuze] { 'J' \"Ja\" 'N' \"Nee\" }"
        " (+) \"Bedrag\" (,10) ibedrag <aangever.wBedrag> [aangever.bKeuze]"
        " (+) \"Partner\" (,10) keuzegroep <partner.sNaam> { 'J' \"Ja\" 'N' \"Nee\" }"
        " (+) \"Naam\" (,10) itekst <aangever.sNaam>"
        " }");
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "answers shown" : "answers hidden");
        Write("aangever.bKeuze", CValue::FromBool(shown));
        unlink((folder + "/uit.txt").c_str());
        const std::string file = PrintToFile();
        EXPECT_EQ(file.find("Keuze     Ja\n") != std::string::npos, shown) << file;
        EXPECT_EQ(file.find("Bedrag    EUR") != std::string::npos, shown) << file;
        if (!shown) {
            EXPECT_EQ(file, "Naam      J\n");
        }
        // The partner does not take part: the answer reads empty.
        EXPECT_EQ(file.find("Partner"), std::string::npos) << file;
    }
}

TEST_F(PrintJobTest, PagesCarryBandsTitlesAndPageNumbers) {
    Write("aangever.sNaam", CValue::FromText("Jan"));
    Write("aangever.wBedrag", CValue::FromText("1234,5"));
    Layout(
        "printheader { (+) \"Kop\" (,70) @(##) }"
        "printfooter { (+) \"Voet\" }"
        "ok \"Titel\" { (+) \"Bedrag\" (,10) ibedrag <aangever.wBedrag> :2 }"
        "@(FF)"
        "ok { (+) \"Naam\" (,10) itekst <aangever.sNaam> }");
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", false));
    ASSERT_EQ(gui.PrintPages().size(), 2U);
    const std::vector<std::string> first = gui.PrintPageTexts(0);
    ASSERT_GE(first.size(), 5U);
    EXPECT_EQ(first[0], "0,0:Kop");
    EXPECT_EQ(first[1], "0,70: 1");
    EXPECT_EQ(first[2], "2,0:Titel");
    EXPECT_EQ(first[3], "4,0:Bedrag");
    EXPECT_EQ(first[4], "4,10:EUR");
    EXPECT_EQ(first[5], "4,20:1.234,50");
    EXPECT_EQ(first.back(), "71,0:Voet");
    // The title sits between two lines of 78 columns.
    const std::vector<FakeControl*> lines = gui.ControlsOfKind("PrintLine");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]->Arg(0), 1);
    EXPECT_EQ(lines[1]->Arg(0), 3);
    EXPECT_EQ(lines[0]->Arg(5), 78);
    const std::vector<std::string> second = gui.PrintPageTexts(1);
    EXPECT_EQ(second, (std::vector<std::string>{"0,0:Kop", "0,70: 2", "1,0:Naam", "1,10:Jan", "71,0:Voet"}));
    EXPECT_EQ(gui.LastControl("PrintOutput")->Calls().front(), "Show");
    EXPECT_TRUE(ProgressSaid("SetMessage:Pagina: 2"));
}

TEST_F(PrintJobTest, StepModeWaitsForOkOnEveryNewPage) {
    Layout("ok { (+) \"een\" } @(FF) ok { (+) \"twee\" } @(FF) ok { (+) \"drie\" }");
    EXPECT_TRUE(RunPrintLayout("test.PRT", true, "", false));
    EXPECT_EQ(gui.PrintPages().size(), 3U);
    int waits = 0;
    for (const std::string& call : ProgressCalls()) waits += call == "WaitForOk" ? 1 : 0;
    EXPECT_EQ(waits, 2);
}

TEST_F(PrintJobTest, CancelEndsThePrintAsNoError) {
    Layout("ok { (+) \"een\" } ok { (+) \"twee\" }");
    gui.Progress().cancelled = true;
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", false));
    EXPECT_TRUE(ProgressSaid("SetMessage:Print is afgebroken"));
    EXPECT_FALSE(gui.LastControl("PrintOutput")->WasCalled("Show"));
    EXPECT_TRUE(presenter.Shown().empty());
}

TEST_F(PrintJobTest, PrintWithoutProgressDialogCancelsItself) {
    Layout("ok { (+) \"een\" }");
    CPrintJob job;
    // No progress container could open: nobody could cancel, so it stops.
    job.GetDocument()->CloseProgress();
    EXPECT_TRUE(job.Run("test.PRT", false, "", false));
    EXPECT_TRUE(job.GetDocument()->IsCancelled());
    EXPECT_FALSE(gui.LastControl("PrintOutput")->WasCalled("Show"));
}

TEST_F(PrintJobTest, FailuresTheUserSees) {
    // A missing layout: false, nothing said.
    EXPECT_FALSE(RunPrintLayout("ontbreekt.PRT", false, "", false));
    EXPECT_TRUE(presenter.Shown().empty());

    // A layout that does not parse: 16119.
    Layout("ok { (+) \"een\" } ok {");
    EXPECT_FALSE(RunPrintLayout("test.PRT", false, "", false));
    ASSERT_EQ(presenter.ShownTexts().size(), 1U);
    EXPECT_EQ(presenter.ShownTexts()[0], "De afdruk kon niet worden gemaakt.");
}

TEST_F(PrintJobTest, WriteErrorOfTheTextFileIsReportedNotCancelled) {
    const std::string path = folder + "/vol.txt";
    Layout("ok { (+) \"een\" }");
    CFileSizeLimit full(0);
    EXPECT_FALSE(RunPrintLayout("test.PRT", false, path, false));
    ASSERT_FALSE(presenter.ShownTexts().empty());
    EXPECT_NE(presenter.ShownTexts().back().find("niet helemaal geschreven"), std::string::npos);
    EXPECT_TRUE(ProgressSaid("SetMessage:Print is afgebroken"));
}

// A name without a folder goes to the user's documents folder, and the
// person is told where the file is.
TEST_F(PrintJobTest, ATextFileSaysWhereItWent) {
    CTestVariables variables;
    const std::string documents = folder + "/Documenten";
    ASSERT_EQ(mkdir(documents.c_str(), 0700), 0);
    variables.Set("XDG_DOCUMENTS_DIR", documents);
    texts.SetMessage(2919, "De afdruk staat in %s.");
    Layout("ok { (+) \"een\" }");
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "afdruk", false));
    EXPECT_EQ(ReadFile(documents + "/afdruk.txt"), "een\n");
    EXPECT_EQ(presenter.ShownTexts(), std::vector<std::string>{"De afdruk staat in " + documents + "/afdruk.txt."});
}

// The name typed is the file's name on disk, in the file system's UTF-8,
// also in a folder named with letters the program cannot show; the message
// shows what it can of them.
TEST_F(PrintJobTest, ATextFileBearsTheNameAsTyped) {
    CTestVariables variables;
    const std::string documents = folder + "/zo\u00EB \u0141\u00F3d\u017A";
    ASSERT_EQ(mkdir(documents.c_str(), 0700), 0);
    variables.Set("XDG_DOCUMENTS_DIR", documents);
    texts.SetMessage(2919, "De afdruk staat in %s.");
    Layout("ok { (+) \"een\" }");
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "aanvraag \xD6zt\xFCrk caf\xE9", false));
    EXPECT_EQ(ReadFile(documents + "/aanvraag \u00D6zt\u00FCrk caf\u00E9.txt"), "een\n");
    EXPECT_EQ(presenter.ShownTexts(), std::vector<std::string>{"De afdruk staat in " + folder +
                                                               "/zo\xEB ?\xF3"
                                                               "d?/aanvraag \xD6zt\xFCrk caf\xE9.txt."});
}

// A print the printer dialog wrote into a file says where it went, as a
// text file does; one on paper says nothing.
TEST_F(PrintJobTest, APrintToFileThroughThePrinterDialogSaysWhereItWent) {
    texts.SetMessage(2919, "De afdruk staat in %s.");
    Layout("ok { (+) \"een\" }");
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", false));
    EXPECT_TRUE(presenter.ShownTexts().empty());

    // As the toolkit's output does once the dialog's file printer wrote it.
    gui.SetShowAction("PrintOutput", [](FakeControl& output) { output.SetLabel("/home/zo\u00EB/aanvraag.pdf"); });
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", false));
    EXPECT_EQ(presenter.ShownTexts(), std::vector<std::string>{"De afdruk staat in /home/zo\xEB/aanvraag.pdf."});
}

TEST_F(PrintJobTest, DeclinedOverwriteFailsWithoutAMessage) {
    const std::string path = folder + "/bestaat.txt";
    std::ofstream(path) << "oud\n";
    Layout("ok { (+) \"een\" }");
    presenter.ScriptAnswers({MessageResultCancel});
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, path, false));
    EXPECT_EQ(ReadFile(path), "oud\n");
    // The question was all the user saw.
    for (const std::string& text : presenter.ShownTexts()) EXPECT_EQ(text, "Het bestand bestaat al. Overschrijven?");
}

TEST_F(PrintJobTest, IncludedScreensPrintForTheirRecordAndInactiveRecordsAreSkipped) {
    Write("aangever.sNaam", CValue::FromText("Jan"));
    Write("partner.sNaam", CValue::FromText("Ria"));
    texts.SetItem("SCR", "PERSOON.SCR", "ok { (+) \"Naam\" (,10) itekst <sNaam> }");
    Layout("#include <aangever> PERSOON #include <partner> PERSOON");
    // Without a partner taking part, the partner's include prints nothing.
    EXPECT_EQ(PrintToFile(), "Naam      Jan\n");

    Write("bMetPartner", CValue::FromBool(true));
    unlink((folder + "/uit.txt").c_str());
    EXPECT_EQ(PrintToFile(), "Naam      Jan\nNaam      Ria\n");
}

TEST_F(PrintJobTest, APopupIsHiddenWhileItsPrintRuns) {
    PopupContainer popup;
    popup.GetOwnView()->Show();
    ASSERT_EQ(GetTopContainer(), &popup);
    Layout("ok { (+) \"een\" }");
    bool shownDuringPrint = true;
    gui.SetShowAction("PrintOutput", [&](FakeControl&) { shownDuringPrint = popup.GetOwnView()->IsShown(); });
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", false));
    EXPECT_FALSE(shownDuringPrint);
    // The progress dialog closed back to the pop-up.
    EXPECT_EQ(GetTopContainer(), &popup);
}

// The print's name, which the printer dialog offers a print to file under,
// goes from where the print starts to the output.
TEST_F(PrintJobTest, ThePrintNameReachesTheOutput) {
    Layout("ok { (+) \"een\" }");
    EXPECT_TRUE(PrintLayout("test.PRT", false, "", false, "Kroostvergoeding 2008 aanvraag 12345678"));
    EXPECT_EQ(gui.PrintName(), "Kroostvergoeding 2008 aanvraag 12345678");
    EXPECT_TRUE(PrintLayout("test.PRT", false, "", true, "Kroostvergoeding 2008 berekening"));
    EXPECT_EQ(gui.PrintName(), "Kroostvergoeding 2008 berekening");
}

TEST_F(PrintJobTest, PreviewOpensAfterTheProgressDialogClosed) {
    Layout("ok { (+) \"een\" }");
    bool progressOpen = true;
    gui.SetShowAction("PrintOutput", [&](FakeControl&) { progressOpen = GetProgressTask() != nullptr; });
    EXPECT_TRUE(RunPrintLayout("test.PRT", false, "", true));
    ASSERT_TRUE(gui.LastControl("PrintOutput")->WasCalled("Show"));
    EXPECT_FALSE(progressOpen);
    EXPECT_TRUE(ProgressSaid("SetCancelled:1"));
}

}  // namespace

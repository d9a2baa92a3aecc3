// The print output on real windows and devices: pages drawn into memory
// pictures show their texts, lines and arrows at their grid places; pages
// drawn through the PostScript device carry their texts; the preview frame
// shows every page and, when it closes, frees its output and the pages; the
// printer dialog cancelled queues its message; a text file is written through
// file lines.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/display_settings.h"
#include "gui/wx/look/toolkit_texts.h"
#include "gui/wx/printing/print_item.h"
#include "gui/wx/printing/print_output.h"
#include "gui/wx/printing/print_page_printout.h"
#include "gui/wx/printing/print_preview_frame.h"
#include "gui/wx/printing/print_run.h"
#include "gui/wx/system/toolkit_environment.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "support/file_size_limit.h"
#include "support/in_memory_text_services.h"
#include "support/ordinary_user.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"
#include "window_texts.h"

namespace {

// An A4 page at 4 pixels per millimetre: 60-pixel margins, columns of 9
// pixels ((840 - 120) / 80) and rows of 14 ((1188 - 120) / 72, cut).
constexpr int kPageWidth = 840;
constexpr int kPageHeight = 1188;
constexpr int kMargin = 60;
constexpr int kColumn = 9;
constexpr int kRow = 14;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

// Dark pixels in the rectangle of the page (page pixels, margins included).
int DarkPixels(const wxImage& image, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) count += IsDark(image, x, y) ? 1 : 0;
    return count;
}

// Where a grid place lies on the page.
int X(int column) {
    return kMargin + column * kColumn;
}
int Y(int row) {
    return kMargin + row * kRow;
}

// The page drawn by a printout of the output into a memory picture.
wxImage DrawPage(WxPrintOutput& output, int page) {
    std::unique_ptr<WxPagePrintout> printout(output.MakePrintout());
    wxBitmap bitmap(kPageWidth, kPageHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout->SetDC(&dc);
    printout->SetPageSizePixels(kPageWidth, kPageHeight);
    printout->SetPageSizeMM(210, 297);
    EXPECT_TRUE(printout->OnPrintPage(page));
    EXPECT_EQ(kColumn, printout->GetColumnWidth());
    EXPECT_EQ(kRow, printout->GetRowHeight());
    printout->SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// A window of this process with the title, once the toolkit mapped it; 0
// when none came within five seconds.
unsigned long PumpUntilWindow(const std::string& title) {
    for (int i = 0; i < 50; ++i) {
        Pump(100);
        const std::vector<unsigned long> windows = FindWindowsByTitle(title, nullptr, getpid());
        if (!windows.empty()) return windows.front();
    }
    return 0;
}

// Runs the print while a person answers the printer dialog: the first
// printer of the dialog's list (here the only one: print to file) chosen,
// Enter prints to the file the dialog offers. When the file exists, the
// dialog's question (a window without title) is answered "Vervangen".
int ThroughPrinterDialog(const std::function<int()>& print) {
    bool pressed = false;
    wxTimer finder;
    finder.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const std::vector<unsigned long> windows = FindWindowsByTitle("Afdrukken", nullptr, getpid());
        if (!pressed && !windows.empty())
            pressed = PressKeys(windows.front(), "Down") && PressKeys(windows.front(), "Return");
        else if (pressed)
            for (const unsigned long question : FindWindowsByTitle("", nullptr, getpid())) PressKeys(question, "alt+v");
    });
    finder.Start(500);
    const int result = print();
    finder.Stop();
    EXPECT_TRUE(pressed) << "no printer dialog came";
    return result;
}

class PrintOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        m_folder = MakeTestScratchFolder("print-output");
        m_variables.SetHome(m_folder + "home");
        CreateGuiSystem();
        // As the program's start does.
        UseDutchPlatformTexts();
        UseDutchToolkitTexts();
        ResetMessageQueue();
        m_texts.SetMessage(2001, "Het bestand %s kan niet worden aangemaakt.");
        m_texts.SetMessage(2002, "Het bestand %s kon niet volledig worden bewaard.");
        m_texts.SetMessage(2918, "Dit bestand bestaat al. Wilt u het overschrijven?");
    }

    void TearDown() override {
        if (WxPrintOutput* output = WxPrintOutput::GetCurrent()) output->Destroy();
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
        ResetMessageQueue();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
    }

    WxPrintOutput* MakeOutput(bool preview, const std::string& fileName = std::string(),
                              const std::string& printName = std::string()) {
        return dynamic_cast<WxPrintOutput*>(GetGuiSystem()->CreatePrintOutput(nullptr, fileName, preview, printName));
    }

    // Page 1: a text, a plain line, a vertical line and an arrow; page 2: a text.
    void ComposeTwoPages() {
        CGuiSystem* gui = GetGuiSystem();
        ASSERT_NE(nullptr, gui->CreatePrintText(nullptr, "Hallo", 2, 3, 0));
        ASSERT_NE(nullptr, gui->CreatePrintLine(nullptr, 5, 10, 0, 0, 1, 20, 0, true));
        ASSERT_NE(nullptr, gui->CreatePrintLine(nullptr, 8, 40, 0, 0, 1, 3, 0, false));
        ASSERT_NE(nullptr, gui->CreatePrintArrow(nullptr, 10, 5, 0, 14, 20, 0));
        gui->NewPrintPage();
        ASSERT_NE(nullptr, gui->CreatePrintText(nullptr, "Tweede", 30, 50, 0));
    }

    // Two pages shown in the preview, printed to file with the preview's
    // print button under the name the printer dialog offers.
    void PrintFromThePreview(const std::string& printName) {
        WxPrintOutput* output = MakeOutput(true, "", printName);
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        ASSERT_EQ(1, output->Output());
        wxPrintPreviewBase* preview = output->GetPreviewFrame()->GetPreview();
        EXPECT_EQ(1, ThroughPrinterDialog([&] { return preview->Print(true) ? 1 : 0; }));
        output->Destroy();
    }

    CTestVariables m_variables;
    CInMemoryTextServices m_texts;
    std::string m_folder;
};

TEST_F(PrintOutputTest, PagesDrawTheirItemsAtTheirGridPlaces) {
    WxPrintOutput* output = MakeOutput(false);
    ASSERT_NE(nullptr, output);
    ComposeTwoPages();
    EXPECT_EQ(2, output->GetPageCount());

    const wxImage first = DrawPage(*output, 1);
    // The text fills its cell row from its column on, and nothing above it.
    EXPECT_GT(DarkPixels(first, X(3), Y(2), 5 * kColumn, kRow), 10);
    EXPECT_EQ(0, DarkPixels(first, X(3), Y(1), 5 * kColumn, kRow - 1));
    EXPECT_EQ(0, DarkPixels(first, X(0), Y(2), 3 * kColumn - 1, kRow));
    struct Pixel {
        const char* what;
        int x;
        int y;
        bool dark;
    };
    const Pixel pixels[] = {
        {"horizontal line, start", X(10), Y(5), true},
        {"horizontal line, middle", X(20), Y(5), true},
        {"horizontal line, end", X(30), Y(5), true},
        {"beyond the horizontal line", X(30) + 3, Y(5), false},
        {"above the horizontal line", X(20), Y(5) - 2, false},
        {"vertical line, 3 columns long", X(40), Y(8) + 3 * kColumn - 1, true},
        {"below the vertical line", X(40), Y(8) + 3 * kColumn + 2, false},
        {"arrow, down its column", X(5), Y(12), true},
        {"arrow, along the middle of the end row", X(12), Y(14) + kRow / 2, true},
        {"arrow head, filled", X(19) + kColumn / 2, Y(14) + kRow / 2, true},
        {"arrow head, point", X(20) - 1, Y(14) + kRow / 2, true},
        {"beyond the arrow head", X(20) + 3, Y(14) + kRow / 2, false},
        {"page 2's text is not on page 1", X(51), Y(30) + kRow / 2, false},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(p.dark, IsDark(first, p.x, p.y)) << p.what;

    const wxImage second = DrawPage(*output, 2);
    EXPECT_GT(DarkPixels(second, X(50), Y(30), 6 * kColumn, kRow), 10);
    EXPECT_EQ(0, DarkPixels(second, X(3), Y(2), 5 * kColumn, kRow));
    EXPECT_FALSE(IsDark(second, X(20), Y(5)));

    std::unique_ptr<WxPagePrintout> printout(output->MakePrintout());
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout->GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(1, minPage);
    EXPECT_EQ(2, maxPage);
    EXPECT_EQ(1, from);
    EXPECT_EQ(2, to);
    EXPECT_FALSE(printout->HasPage(0));
    EXPECT_TRUE(printout->HasPage(2));
    EXPECT_FALSE(printout->HasPage(3));
}

TEST_F(PrintOutputTest, ShiftOpensTheFontDialogAndCancellingLeavesThePageBlank) {
    WxPrintOutput* output = MakeOutput(false);
    ASSERT_NE(nullptr, output);
    ComposeTwoPages();

    // Shift is held while the page font is made; the dialog that comes is
    // cancelled with Shift let go.
    wxUIActionSimulator keys;
    ASSERT_TRUE(keys.KeyDown(WXK_SHIFT));
    Pump(50);
    bool cancelled = false;
    wxTimer finder;
    finder.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (const char* title : {"Choose font", "Select Font", "Kies lettertype"}) {
            const std::vector<unsigned long> windows = FindWindowsByTitle(title, nullptr, getpid());
            if (windows.empty()) continue;
            keys.KeyUp(WXK_SHIFT);
            cancelled = PressKeys(windows.front(), "Escape") || cancelled;
        }
    });
    finder.Start(300);
    const wxImage blank = DrawPage(*output, 1);
    finder.Stop();
    keys.KeyUp(WXK_SHIFT);
    Pump(50);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(0, DarkPixels(blank, 0, 0, kPageWidth, kPageHeight));

    // Without Shift the next page gets the font without asking.
    const wxImage drawn = DrawPage(*output, 1);
    EXPECT_GT(DarkPixels(drawn, X(3), Y(2), 5 * kColumn, kRow), 10);
}

TEST_F(PrintOutputTest, PostScriptPagesCarryTheirTexts) {
    WxPrintOutput* output = MakeOutput(false);
    ASSERT_NE(nullptr, output);
    ComposeTwoPages();

    const std::string path = m_folder + "pagina.ps";
    wxPrintData data;
    data.SetFilename(path);
    data.SetPrintMode(wxPRINT_MODE_FILE);
    wxPostScriptDC dc(data);
    ASSERT_TRUE(dc.IsOk());
    std::unique_ptr<WxPagePrintout> printout(output->MakePrintout());
    ASSERT_TRUE(dc.StartDoc("print"));
    for (int page = 1; page <= 2; ++page) {
        dc.StartPage();
        printout->SetDC(&dc);
        int width = 0, height = 0, widthMm = 0, heightMm = 0;
        dc.GetSize(&width, &height);
        dc.GetSizeMM(&widthMm, &heightMm);
        printout->SetPageSizePixels(width, height);
        printout->SetPageSizeMM(widthMm, heightMm);
        EXPECT_TRUE(printout->OnPrintPage(page));
        dc.EndPage();
    }
    dc.EndDoc();
    printout->SetDC(nullptr);

    const std::string postScript = ReadFile(path);
    const size_t first = postScript.find("Hallo");
    const size_t second = postScript.find("Tweede");
    ASSERT_NE(std::string::npos, first) << postScript.substr(0, 2000);
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(first, second);
}

TEST_F(PrintOutputTest, PreviewShowsEveryPageAndClosingFreesTheOutput) {
    // Closed while the print job still holds the output, and after the job
    // destroyed it: either way the close frees the output and the pages.
    for (const bool jobEndedFirst : {false, true}) {
        SCOPED_TRACE(jobEndedFirst ? "job ended first" : "output still held");
        WxPrintOutput* output = MakeOutput(true);
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        // The spacer's callback holds the token for as long as the pages live.
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> pagesAlive = token;
        ASSERT_NE(nullptr, GetGuiSystem()->CreatePrintSpacer(nullptr, 0, 0, [token] {}));
        token.reset();

        ASSERT_EQ(1, output->Output());
        WxPreviewFrame* frame = output->GetPreviewFrame();
        ASSERT_NE(nullptr, frame);
        const unsigned long window = PumpUntilWindow(WxPrintOutput::kTitle);
        ASSERT_NE(0u, window);
        EXPECT_EQ("frame", frame->GetName());
        EXPECT_TRUE(frame->IsKindOf(wxCLASSINFO(WxPreviewFrame)));

        wxPrintPreviewBase* preview = frame->GetPreview();
        ASSERT_NE(nullptr, preview);
        for (int page = 1; page <= 2; ++page) {
            ASSERT_TRUE(preview->SetCurrentPage(page));
            Pump(100);
            EXPECT_EQ(page, preview->GetCurrentPage());
            EXPECT_TRUE(preview->RenderPage(page)) << page;
            // The frame says which page it rendered.
            ASSERT_NE(nullptr, frame->GetStatusBar());
            EXPECT_EQ("Pagina " + std::to_string(page) + " van 2",
                      frame->GetStatusBar()->GetStatusText().ToStdString());
            EXPECT_EQ(1, preview->GetMinPage());
            EXPECT_EQ(2, preview->GetMaxPage());
        }
        // Its buttons, tips and status speak Dutch.
        const std::vector<std::string> texts = WindowTexts(frame);
        EXPECT_THAT(EnglishWordsIn(texts), testing::IsEmpty());
        for (const char* dutch : {"Sluiten", "Afdrukken", "Volgende pagina", "Groter"})
            EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), dutch)) << dutch;

        if (jobEndedFirst) {
            output->Destroy();
            EXPECT_EQ(nullptr, WxPrintOutput::GetCurrent());
            EXPECT_FALSE(pagesAlive.expired()) << "the preview keeps the pages";
            EXPECT_EQ(nullptr, frame->GetOutput());
            ASSERT_TRUE(preview->RenderPage(2));
        }
        ASSERT_TRUE(RequestClose(window));
        for (int i = 0; i < 50 && !pagesAlive.expired(); ++i) Pump(50);
        EXPECT_TRUE(pagesAlive.expired());
        EXPECT_EQ(nullptr, WxPrintOutput::GetCurrent());
        EXPECT_TRUE(PumpUntilWindowGone(WxPrintOutput::kTitle, 5000));
    }
}

TEST_F(PrintOutputTest, CancelledPrinterDialogQueuesItsMessage) {
    WxPrintOutput* output = MakeOutput(false);
    ASSERT_NE(nullptr, output);
    ComposeTwoPages();
    ResetMessageQueue();

    // The printer dialog runs its own loop; a timer looks for it and
    // presses Escape.
    bool escaped = false;
    wxTimer finder;
    finder.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (const char* title : {"Print", "Afdrukken"}) {
            const std::vector<unsigned long> windows = FindWindowsByTitle(title, nullptr, getpid());
            if (windows.empty()) continue;
            escaped = PressKeys(windows.front(), "Escape") || escaped;
        }
    });
    finder.Start(300);
    EXPECT_EQ(0, output->Output());
    finder.Stop();
    EXPECT_TRUE(escaped);
    EXPECT_EQ(kGuiErrorFailed, GetGuiSystem()->GetLastError());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    // The person chose it: told as information, not as an error.
    EXPECT_EQ(MessageKindInfo, queued[0].kind);
    EXPECT_EQ("U hebt de afdruk afgebroken.", queued[0].text);
}

// Print to file through the printer dialog, as a person does it: the dialog
// offers a file in the documents folder named after what is printed, so the
// next print of another application or layout does not take its place; the
// file is readable by its owner only, also when it replaces one that others
// could read. When it cannot be written, one message
// says what failed and the toolkit's own error box stays away.
TEST_F(PrintOutputTest, PrintToFileThroughThePrinterDialog) {
    // What the toolkit logs while it lives.
    struct ToolkitLog : wxLog {
        ToolkitLog() : previous(wxLog::SetActiveTarget(this)) {}
        ~ToolkitLog() override { wxLog::SetActiveTarget(previous); }
        void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
            if (level <= wxLOG_Warning) said.push_back(text.ToStdString());
        }
        wxLog* previous;
        std::vector<std::string> said;
    } toolkitLog;
    auto printThroughDialog = [&](WxPrintOutput& output) {
        return ThroughPrinterDialog([&] { return output.Output(); });
    };

    const std::string documents = m_folder + "Documenten";
    ASSERT_EQ(0, mkdir(documents.c_str(), 0700));
    m_variables.Set("XDG_DOCUMENTS_DIR", documents);
    const std::string application = documents + "/Kroostvergoeding 2008 aanvraag 12345678.pdf";
    auto printApplication = [&] {
        WxPrintOutput* output = MakeOutput(false, "", "Kroostvergoeding 2008 aanvraag 12345678");
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        ResetMessageQueue();
        EXPECT_EQ(1, printThroughDialog(*output));
        output->Destroy();
        Pump(200);
    };
    ASSERT_NO_FATAL_FAILURE(printApplication());
    struct stat info {};
    ASSERT_EQ(0, stat(application.c_str(), &info)) << application;
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_EQ("%PDF", ReadFile(application).substr(0, 4));
    EXPECT_EQ(0, PendingMessageCount());
    // Printed again over that file, meanwhile made readable for others and
    // emptied: the new file is owner-only all the same.
    ASSERT_EQ(0, chmod(application.c_str(), 0644));
    std::ofstream(application, std::ios::trunc) << "oud";
    ASSERT_NO_FATAL_FAILURE(printApplication());
    ASSERT_EQ(0, lstat(application.c_str(), &info)) << application;
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_EQ("%PDF", ReadFile(application).substr(0, 4));
    EXPECT_EQ(0, PendingMessageCount());
    // The same from the preview's print button, for the calculation of
    // another application: the first file stays.
    const std::string calculation = documents + "/Kroostvergoeding 2008 berekening 87654321.pdf";
    PrintFromThePreview("Kroostvergoeding 2008 berekening 87654321");
    Pump(200);
    ASSERT_EQ(0, stat(calculation.c_str(), &info)) << calculation;
    EXPECT_EQ(0600u, info.st_mode & 0777);
    EXPECT_EQ(0, stat(application.c_str(), &info)) << application;

    // A documents folder that is not there.
    const std::string gone = m_folder + "weg/Documenten";
    m_variables.Set("XDG_DOCUMENTS_DIR", gone);
    {
        WxPrintOutput* output = MakeOutput(false);
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        ResetMessageQueue();
        EXPECT_EQ(0, printThroughDialog(*output));
        output->Destroy();
    }
    Pump(200);
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(MessageKindError, queued[0].kind);
    // As a text print there would: the file cannot be made.
    EXPECT_EQ("Het bestand " + gone + "/" + WxPrintOutput::kTitle + ".pdf kan niet worden aangemaakt.", queued[0].text);
    EXPECT_THAT(toolkitLog.said, testing::IsEmpty());
}

// The file the printer dialog prints into is checked as the text print
// checks its file: a link, another user's file in a folder everybody may
// write, a folder and a named pipe at the name are refused with the text
// print's messages and nothing is written into or through them (a pipe
// does not hold the window up); an existing file of the person's own that
// others could read is replaced by one only its owner can read.
TEST_F(PrintOutputTest, PrintToFileThroughThePrinterDialogChecksTheChosenName) {
    m_texts.SetMessage(2920, "Niet van u: %s");
    m_texts.SetMessage(2921, "Geen gewoon bestand: %s");
    // A folder everybody may write, as /tmp.
    const std::string documents = m_folder + "Documenten";
    ASSERT_EQ(0, mkdir(documents.c_str(), 0777));
    ASSERT_EQ(0, chmod(documents.c_str(), 01777));
    m_variables.Set("XDG_DOCUMENTS_DIR", documents);
    const std::string target = documents + "/Kroostvergoeding 2008 aanvraag 12345678.pdf";
    const std::string linked = m_folder + "eigen.pdf";

    // Notes the mode of the target as the pages are drawn.
    struct ModeProbe : WxPrintItem {
        explicit ModeProbe(std::string at) : path(std::move(at)) {}
        bool DrawOnPage(WxPagePrintout&) override {
            struct stat info {};
            if (lstat(path.c_str(), &info) == 0) modes.push_back(info.st_mode & 07777);
            return true;
        }
        std::string path;
        std::vector<mode_t> modes;
    };
    // Takes what a writer sends into a named pipe, when one comes.
    auto drainPipe = [](const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        char buffer[4096];
        bool got = false;
        for (int i = 0; i < 50; ++i) {
            const ssize_t read = ::read(fd, buffer, sizeof buffer);
            got = got || read > 0;
            Pump(20);
        }
        close(fd);
        return got;
    };

    // What stands at the name before the print.
    auto ownFile = [&] {
        std::ofstream(target) << "oud";
        chmod(target.c_str(), 0644);
    };
    auto ownLink = [&] {
        std::ofstream(linked) << "oud";
        symlink(linked.c_str(), target.c_str());
    };
    auto othersFile = [&] {
        std::ofstream(target) << "oud";
        chmod(target.c_str(), 0666);
        chown(target.c_str(), COrdinaryUser::kUid, COrdinaryUser::kUid);
    };
    auto folder = [&] {
        mkdir(target.c_str(), 0700);
    };
    auto pipe = [&] {
        mkfifo(target.c_str(), 0600);
    };
    const struct {
        const char* name;
        std::function<void()> make;
        const char* refusal;  // the message, or null when the print goes ahead
    } cases[] = {
        {"an own file others could read", ownFile, nullptr}, {"an own link", ownLink, "Niet van u: "},
        {"another user's file", othersFile, "Niet van u: "}, {"a folder", folder, "Geen gewoon bestand: "},
        {"a named pipe", pipe, "Geen gewoon bestand: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        struct stat before {};
        ASSERT_EQ(0, lstat(target.c_str(), &before));
        WxPrintOutput* output = MakeOutput(false, "", "Kroostvergoeding 2008 aanvraag 12345678");
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        auto* probe = new ModeProbe(target);
        probe->Realize();
        ResetMessageQueue();
        // A writer that waits at the pipe is let go after a while, so that
        // a test that fails still ends.
        bool pipeWaited = false;
        wxTimer releaser;
        releaser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { pipeWaited = drainPipe(target) || pipeWaited; });
        if (S_ISFIFO(before.st_mode)) releaser.StartOnce(8000);
        const int printed = ThroughPrinterDialog([&] { return output->Output(); });
        releaser.Stop();
        const std::vector<mode_t> modes = probe->modes;
        output->Destroy();
        Pump(200);
        const std::vector<MessageRequest> queued = TakeQueuedMessages();

        struct stat after {};
        ASSERT_EQ(0, lstat(target.c_str(), &after));
        if (!c.refusal) {
            EXPECT_EQ(1, printed);
            EXPECT_TRUE(queued.empty());
            ASSERT_FALSE(modes.empty());
            EXPECT_EQ(0600u, after.st_mode & 07777);
            EXPECT_EQ("%PDF", ReadFile(target).substr(0, 4));
        } else {
            EXPECT_EQ(0, printed);
            EXPECT_FALSE(pipeWaited) << "the print waited at the pipe";
            ASSERT_EQ(1u, queued.size());
            EXPECT_EQ(MessageKindError, queued[0].kind);
            EXPECT_EQ(c.refusal + target, queued[0].text);
            EXPECT_TRUE(modes.empty()) << "pages were made";
            // Nothing there changed, nor what a link names.
            EXPECT_EQ(before.st_ino, after.st_ino);
            EXPECT_EQ(before.st_mode, after.st_mode);
            EXPECT_EQ(before.st_uid, after.st_uid);
            if (S_ISREG(after.st_mode)) {
                EXPECT_EQ("oud", ReadFile(target));
            }
            if (S_ISLNK(after.st_mode)) {
                EXPECT_EQ("oud", ReadFile(linked));
            }
        }
        if (S_ISDIR(after.st_mode))
            rmdir(target.c_str());
        else
            unlink(target.c_str());
    }
}

// The printer dialog's file printer opens its file only after the pages
// are made. What another user puts at the chosen name after the check, in
// a folder both may write, is not written into: another user's file keeps
// its content, a link does not lead the print into the file it names, and
// the person is told.
TEST_F(PrintOutputTest, WhatIsPutAtTheChosenNameAfterTheCheckIsNotWrittenInto) {
    m_texts.SetMessage(2920, "Niet van u: %s");
    const std::string documents = m_folder + "Documenten";
    ASSERT_EQ(0, mkdir(documents.c_str(), 0777));
    ASSERT_EQ(0, chmod(documents.c_str(), 01777));
    m_variables.Set("XDG_DOCUMENTS_DIR", documents);
    const std::string target = documents + "/Kroostvergoeding 2008 aanvraag 12345678.pdf";
    const std::string own = m_folder + "eigen.pdf";

    auto othersFile = [&] {
        std::ofstream(target) << "oud";
        chmod(target.c_str(), 0666);
        chown(target.c_str(), COrdinaryUser::kUid, COrdinaryUser::kUid);
    };
    auto linkToOwnFile = [&] {
        std::ofstream(own) << "oud";
        symlink(own.c_str(), target.c_str());
    };
    struct Case {
        const char* name;
        std::function<void()> put;
    };
    std::vector<Case> cases = {{"a link to the person's own file", linkToOwnFile}};
    // Only root can give a file to another user.
    if (geteuid() == 0) cases.push_back({"another user's file everybody may write", othersFile});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPrintFileCheckedHookForTesting([&](const std::string& path) {
            EXPECT_EQ(target, path);
            c.put();
        });
        WxPrintOutput* output = MakeOutput(false, "", "Kroostvergoeding 2008 aanvraag 12345678");
        ASSERT_NE(nullptr, output);
        ComposeTwoPages();
        ResetMessageQueue();
        const int printed = ThroughPrinterDialog([&] { return output->Output(); });
        SetPrintFileCheckedHookForTesting(nullptr);
        output->Destroy();
        Pump(200);
        EXPECT_EQ(0, printed);
        const std::vector<MessageRequest> queued = TakeQueuedMessages();
        ASSERT_EQ(1u, queued.size());
        EXPECT_EQ(MessageKindError, queued[0].kind);
        EXPECT_EQ("Niet van u: " + target, queued[0].text);
        struct stat info {};
        ASSERT_EQ(0, lstat(target.c_str(), &info));
        if (S_ISLNK(info.st_mode)) {
            EXPECT_EQ("oud", ReadFile(own));
        } else {
            EXPECT_EQ("oud", ReadFile(target));
            EXPECT_EQ(COrdinaryUser::kUid, info.st_uid);
        }
        // Nothing of the print is left beside it.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(std::vector<std::string>{"Kroostvergoeding 2008 aanvraag 12345678.pdf"}, names);
        unlink(target.c_str());
    }
}

// A print to file through the printer dialog names its file, as a text
// print does: in a documents folder named with letters of any script the
// file is found under the name the dialog offered, and the preview's print
// button says where it went.
TEST_F(PrintOutputTest, APrintToFileThroughThePrinterDialogNamesItsFile) {
    m_texts.SetMessage(2919, "De afdruk is bewaard in het bestand %s.");
    const std::string documents = m_folder + "zo\u00EB \u0141\u00F3d\u017A";
    ASSERT_EQ(0, mkdir(documents.c_str(), 0700));
    m_variables.Set("XDG_DOCUMENTS_DIR", documents);
    const std::string application = documents + "/Kroostvergoeding 2008 aanvraag 12345678.pdf";
    {
        WxPrintOutput* output = MakeOutput(false, "", "Kroostvergoeding 2008 aanvraag 12345678");
        ASSERT_NE(nullptr, output);
        EXPECT_EQ("", output->GetLabel());
        ComposeTwoPages();
        ResetMessageQueue();
        EXPECT_EQ(1, ThroughPrinterDialog([&] { return output->Output(); }));
        EXPECT_EQ(application, output->GetLabel());
        output->Destroy();
    }
    Pump(200);
    EXPECT_EQ("%PDF", ReadFile(application).substr(0, 4));
    EXPECT_EQ(0, PendingMessageCount());

    CRecordingMessagePresenter presenter;
    const std::string calculation = documents + "/Kroostvergoeding 2008 berekening 12345678.pdf";
    PrintFromThePreview("Kroostvergoeding 2008 berekening 12345678");
    Pump(200);
    EXPECT_EQ("%PDF", ReadFile(calculation).substr(0, 4));
    EXPECT_EQ(std::vector<std::string>{"De afdruk is bewaard in het bestand " + m_folder +
                                       "zo\xEB ?\xF3"
                                       "d?/Kroostvergoeding 2008 berekening 12345678.pdf."},
              presenter.ShownTexts());
}

TEST_F(PrintOutputTest, FileOutputWritesLinesAndRefusals) {
    CRecordingMessagePresenter presenter;
    CGuiSystem* gui = GetGuiSystem();
    const std::string path = m_folder + "aangifte";
    {
        CControl* output = gui->CreatePrintOutput(nullptr, path, false, "");
        ASSERT_NE(nullptr, output);
        // Page items made meanwhile are kept undrawn; only the lines count.
        EXPECT_NE(nullptr, gui->CreatePrintText(nullptr, "niet in het bestand", 0, 0, 0));
        CControl* line = gui->CreatePrintFileLine(nullptr);
        ASSERT_NE(nullptr, line);
        line->SetLabel("Naam aanvrager: J. Jansen");
        EXPECT_EQ(GuiErrorNone, gui->GetLastError());
        line->SetLabel("");
        line->Destroy();
        EXPECT_EQ(1, output->Output());  // nothing to show for a file
        output->Destroy();
    }
    EXPECT_EQ("Naam aanvrager: J. Jansen\n\n", ReadFile(path + ".txt"));
    EXPECT_EQ(0, PendingMessageCount());

    // Cancel on the overwrite question: no output, no message, the file stays.
    presenter.ScriptAnswers({MessageResultCancel});
    EXPECT_EQ(nullptr, gui->CreatePrintOutput(nullptr, path, false, ""));
    EXPECT_EQ(kGuiErrorFailed, gui->GetLastError());
    EXPECT_EQ(0, PendingMessageCount());
    EXPECT_EQ(nullptr, WxPrintOutput::GetCurrent());
    EXPECT_EQ("Naam aanvrager: J. Jansen\n\n", ReadFile(path + ".txt"));

    // A name with two colons is refused with 2001.
    EXPECT_EQ(nullptr, gui->CreatePrintOutput(nullptr, m_folder + "a:b:c", false, ""));
    EXPECT_EQ(kGuiErrorFailed, gui->GetLastError());
    const std::vector<MessageRequest> queued = TakeQueuedMessages();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ("Het bestand " + m_folder + "a:b:c.txt kan niet worden aangemaakt.", queued[0].text);

    // A write error reaches the user as 2002 when the output goes: the disk
    // takes nothing more.
    const std::string fullPath = m_folder + "vol.txt";
    CFileSizeLimit diskFull(0);
    CControl* full = gui->CreatePrintOutput(nullptr, fullPath, false, "");
    ASSERT_NE(nullptr, full);
    CControl* line = gui->CreatePrintFileLine(nullptr);
    line->SetLabel("Regel");
    line->Destroy();
    full->Destroy();
    EXPECT_EQ(kGuiErrorFailed, gui->GetLastError());
    const std::vector<MessageRequest> failed = TakeQueuedMessages();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ("Het bestand " + fullPath + " kon niet volledig worden bewaard.", failed[0].text);
}

// With the product's component files: pictures of the resources and the
// test variant's watermark.
class PrintOutputProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        ASSERT_FALSE(StartProductEnvironment(MakeTestScratchFolder("print-product"), m_variables).empty());
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(WxGuiSystem::Get()->StartUp());
        m_variant = GetEnvironment()->GetVariantCodeText();
    }

    void TearDown() override {
        if (GetEnvironment()) GetEnvironment()->SetVariantCode(m_variant);
        if (WxPrintOutput* output = WxPrintOutput::GetCurrent()) output->Destroy();
        ResetMessageQueue();
        ResetEnvironmentForTesting();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(20);
        ResetDisplaySettingsForTesting();
    }

    CTestVariables m_variables;
    std::string m_variant;
};

TEST_F(PrintOutputProductTest, PicturesPrintCentredOnTheirRowAndMissingOnesAreNotMade) {
    CGuiSystem* gui = GetGuiSystem();
    auto* output = dynamic_cast<WxPrintOutput*>(gui->CreatePrintOutput(nullptr, "", false, ""));
    ASSERT_NE(nullptr, output);
    EXPECT_EQ(nullptr, gui->CreatePrintBitmap(nullptr, 3, 4, "bestaatniet.bmp"));
    EXPECT_EQ(kGuiErrorFailed, gui->GetLastError());  // the composer prints its substitute instead
    ASSERT_NE(nullptr, gui->CreatePrintBitmap(nullptr, 20, 10, "print.bmp"));
    ASSERT_NE(nullptr, gui->CreatePrintText(nullptr, "na het plaatje", 22, 10, 0));

    const wxImage page = DrawPage(*output, 1);
    int marked = 0;
    for (int y = Y(20) - kRow; y < Y(21) + kRow; ++y)
        for (int x = X(10); x < X(10) + 4 * kColumn; ++x)
            marked += page.GetRed(x, y) != 255 || page.GetGreen(x, y) != 255 || page.GetBlue(x, y) != 255;
    EXPECT_GT(marked, 20);
    EXPECT_EQ(0, DarkPixels(page, X(0), Y(0), kPageWidth - 2 * kMargin, Y(15) - Y(0)));
    // The failed picture stopped nothing: the text after it is there.
    EXPECT_GT(DarkPixels(page, X(10), Y(22), 14 * kColumn, kRow), 10);
}

TEST_F(PrintOutputProductTest, TheTestVariantMarksEveryPage) {
    auto greyPixels = [](const wxImage& image) {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); y += 2)
            for (int x = 0; x < image.GetWidth(); x += 2)
                count += image.GetRed(x, y) == 192 && image.GetGreen(x, y) == 192 && image.GetBlue(x, y) == 192;
        return count;
    };
    CGuiSystem* gui = GetGuiSystem();
    auto* output = dynamic_cast<WxPrintOutput*>(gui->CreatePrintOutput(nullptr, "", false, ""));
    ASSERT_NE(nullptr, output);
    ASSERT_NE(nullptr, gui->CreatePrintText(nullptr, "Pagina 1", 0, 0, 0));
    gui->NewPrintPage();
    ASSERT_NE(nullptr, gui->CreatePrintText(nullptr, "Pagina 2", 0, 0, 0));

    GetEnvironment()->SetVariantCode("QV08");
    EXPECT_EQ(0, greyPixels(DrawPage(*output, 1)));
    GetEnvironment()->SetVariantCode("TEST");
    for (int page = 1; page <= 2; ++page) {
        const wxImage image = DrawPage(*output, page);
        EXPECT_GT(greyPixels(image), 500) << page;
        // The page's own text stays black, in the page font.
        EXPECT_GT(DarkPixels(image, X(0), Y(0), 8 * kColumn, kRow), 10) << page;
    }
}

}  // namespace

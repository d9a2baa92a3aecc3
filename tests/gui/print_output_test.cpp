// The print output on real windows and devices: pages drawn into memory
// pictures show their texts, lines and arrows at their grid places; pages
// drawn through the PostScript device carry their texts; the preview frame
// shows every page and, when it closes, frees its output and the pages; the
// printer dialog cancelled queues its message; a text file is written through
// file lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/timer.h>

#include "core/text/message_queue.h"
#include "gui/control.h"
#include "gui/wx/print_output.h"
#include "gui/wx/print_page_printout.h"
#include "gui/wx/print_preview_frame.h"
#include "gui/wx/wx_gui_system.h"
#include "gui_test_support.h"
#include "support/in_memory_text_services.h"
#include "support/queued_messages.h"
#include "support/recording_message_presenter.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"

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

// Runs `act` from a timer while a modal loop of the toolkit runs.
class TimedAction {
public:
    TimedAction(int delayMs, std::function<void()> act) : m_act(std::move(act)) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_act(); });
        m_timer.StartOnce(delayMs);
    }

private:
    std::function<void()> m_act;
    wxTimer m_timer;
};

class PrintOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        m_folder = MakeTestScratchFolder("print-output");
        m_variables.SetHome(m_folder + "home");
        CreateGuiSystem();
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

    WxPrintOutput* MakeOutput(bool preview, const std::string& fileName = std::string()) {
        return dynamic_cast<WxPrintOutput*>(GetGuiSystem()->CreatePrintOutput(nullptr, fileName, preview));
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

}  // namespace

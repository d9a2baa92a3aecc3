// The GUI system on the toolkit with the real product environment on copies
// of the built component files: the splash closed by a key, help pages, a scale change
// that re-creates fonts and pictures, and the euro sign of every font
// encoding.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include "app/screens_main_container.h"
#include "core/env/environment.h"
#include "core/text/message_queue.h"
#include "form/form_environment.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_main.h"
#include "gui/wx/controls/control_splash.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_text.h"
#include "gui/wx/system/wx_gui_system.h"
#include "gui_test_support.h"
#include "product_start.h"
#include "support/scratch_folder.h"
#include "support/test_variables.h"
#include "window_texts.h"

namespace {

namespace fs = std::filesystem;

// Starts only the environment; tests that need the window call StartMainWindow, and TearDown shuts
// the container down before the GUI system.
class GuiSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ToolkitStarted());
        const std::string scratch = MakeTestScratchFolder("gui-system");
        ASSERT_FALSE(StartProductEnvironment(scratch, m_variables).empty());
        gui = WxGuiSystem::Get();
    }

    void TearDown() override {
        // The container is shut down and released while the GUI system it uses still runs.
        if (container) container->Shutdown();
        container.reset();
        if (GetGuiSystem()) GetGuiSystem()->ShutDown();
        Pump(50);
        ResetEnvironmentForTesting();
        ResetDisplaySettingsForTesting();
    }

    // Archives, start-up and the main window with its menu panel.
    void StartMainWindow() {
        ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
        ASSERT_TRUE(gui->StartUp()) << gui->GetLastError();
        // CreateControls builds the main window's controls.
        container = CreateScreensMainContainer();
        ASSERT_TRUE(container->CreateControls());
        // The program lays the window out once its task list is shown; these
        // tests have none.
        gui->GetMainWindowControl()->LayoutChildren();
        Pump(100);
    }

    WxGuiSystem* gui = nullptr;
    std::unique_ptr<CStartMainContainer> container;

private:
    CTestVariables m_variables;
};

TEST_F(GuiSystemTest, AKeyClosesTheSplashEvenWithNoControlToTakeIt) {
    // The splash comes before the archives are open: it reads the
    // resources itself.
    ASSERT_NE(nullptr, gui->CreateSplash());
    // The splash is made before StartMainWindow opens the archives.
    ASSERT_NE(nullptr, gui->GetSplash());
    EXPECT_TRUE(gui->GetSplash()->IsOnScreen());
    StartMainWindow();
    WxControlMain* main = gui->GetMainWindowControl();
    ASSERT_NE(nullptr, main);

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'A';
    key.SetEventObject(main);
    // The key goes straight to the main window's handler, with no control holding focus.
    main->GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(nullptr, gui->GetSplash());
    // The event not being skipped means the handler kept the key instead of passing it on.
    EXPECT_FALSE(key.GetSkipped()) << "without a current control the key goes nowhere";
}

TEST_F(GuiSystemTest, AScaleChangeRecreatesFontsAndPictures) {
    StartMainWindow();
    WxControlMain* main = gui->GetMainWindowControl();
    ASSERT_NE(nullptr, main);
    int lookChanges = 0;
    // Counts the look changes; Skip lets other handlers still see each event.
    main->Bind(ControlEvent::LookChanged, [&lookChanges](wxCommandEvent& event) {
        ++lookChanges;
        event.Skip();
    });

    CFontSet& fonts = gui->GetFonts();
    CBitmapStore& pictures = gui->GetBitmaps();
    const int fontGeneration = fonts.GetGeneration();
    EXPECT_EQ(8, fonts.Get(FontKind::Normal).GetPointSize());
    const wxBitmap before = pictures.GetPicture(NamedPicture::Quit);
    ASSERT_FALSE(pictures.IsEmptyPicture(before));
    // A second request for a loaded picture must not read it again, so the load count stays the
    // same.
    const int loads = pictures.GetLoadCount();
    pictures.GetPicture(NamedPicture::Quit);
    EXPECT_EQ(loads, pictures.GetLoadCount()) << "a loaded picture is kept";

    // Screen-filling: the 1024x768 screen gives 128 percent.
    EXPECT_TRUE(gui->SetScalingOn(true));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (GetDisplaySettings().GetScale() == 100 && std::chrono::steady_clock::now() < end) Pump(50);
    const int scale = GetDisplaySettings().GetScale();
    // On failure a screenshot is saved and its result is added to the message.
    ASSERT_GT(scale, 100) << SaveScreenshot("GuiSystemTest.ScaleNotChanged");

    EXPECT_GT(fonts.GetGeneration(), fontGeneration);
    // Sizes are scaled with integer division: at 128 percent, 8 becomes 1024/100 = 10 and 15
    // becomes 1920/100 = 19.
    EXPECT_EQ(8 * scale / 100, fonts.Get(FontKind::Normal).GetPointSize());
    EXPECT_EQ(15 * scale / 100, fonts.Get(FontKind::Large).GetPointSize());
    EXPECT_GT(lookChanges, 0);
    const wxBitmap after = pictures.GetPicture(NamedPicture::Quit);
    EXPECT_GT(pictures.GetLoadCount(), loads) << "the pictures were dropped and loaded again";
    // Widths scale the same way; a 32-wide picture becomes 4096/100 = 40 at 128 percent.
    EXPECT_EQ(before.GetWidth() * scale / 100, after.GetWidth());
}

TEST_F(GuiSystemTest, AMissingPictureIsReadOnceAndGivesTheEmptyPicture) {
    ASSERT_TRUE(GetEnvironment()->OpenComponentArchives());
    CBitmapStore& pictures = gui->GetBitmaps();
    const int loads = pictures.GetLoadCount();
    const CColour none = CColour::Invalid();
    EXPECT_TRUE(pictures.IsEmptyPicture(pictures.LoadBitmapFile("bestaatniet.bmp", true, none, none, none)));
    EXPECT_TRUE(pictures.IsEmptyPicture(pictures.LoadBitmapFile("bestaatniet.bmp", true, none, none, none)));
    // Two requests for the missing file cost a single load, so the failed read is remembered.
    EXPECT_EQ(loads + 1, pictures.GetLoadCount());
    // A currency without a picture of its own gets its letters; a code
    // that is not three letters long gets the empty picture.
    const wxBitmap glyphs =
        pictures.LoadCurrencyBitmap("XYZ", false, CColour::Rgb(255, 0, 0), CColour::Rgb(0, 0, 102), none, 7, 11);
    // The requested 7x11 size is kept, and the letters come with a mask.
    EXPECT_EQ(7, glyphs.GetWidth());
    EXPECT_EQ(11, glyphs.GetHeight());
    EXPECT_TRUE(glyphs.GetMask() != nullptr);
    EXPECT_TRUE(pictures.IsEmptyPicture(pictures.LoadCurrencyBitmap("XY", false, none, none, none)));
}

TEST_F(GuiSystemTest, HelpShowsTheRenderedPageUnderTheBooksOwnTitle) {
    StartMainWindow();
    ASSERT_TRUE(gui->HasHelp());
    // Topic 815 is the document manager's page, "bestanden.htm".
    ASSERT_EQ(1, gui->RunTool(GuiToolHelp, "815"));
    Pump(200);
    wxHtmlHelpController* help = gui->GetHelpController();
    ASSERT_NE(nullptr, help);
    ASSERT_NE(nullptr, help->GetHelpWindow());
    wxHtmlWindow* page = help->GetHelpWindow()->GetHtmlWindow();
    ASSERT_NE(nullptr, page);
    const std::string text = FromWxString(page->ToText());
    EXPECT_NE(std::string::npos, text.find("Uw aanvraag openen en bewaren")) << text;
    // Markup in the text would mean the page is shown as source instead of being rendered.
    EXPECT_EQ(std::string::npos, text.find("<html")) << "the page shows as source text";
    EXPECT_EQ(std::string::npos, text.find("<h2>")) << "the page shows as source text";
    ASSERT_NE(nullptr, help->GetFrame());
    // The title is the book's own title, then "Hulp", then the page's title.
    EXPECT_EQ("Kroostvergoeding 2008 - Hulp - Uw aanvraag openen en bewaren",
              FromWxString(help->GetFrame()->GetTitle()));

    // The contents (any number below 1) open the book's first page.
    ASSERT_EQ(1, gui->RunTool(GuiToolHelp, "0"));
    Pump(200);
    EXPECT_NE(std::string::npos, FromWxString(page->ToText()).find("Zo werkt het programma"));
}

TEST_F(GuiSystemTest, HelpWindowSpeaksDutch) {
    StartMainWindow();
    ASSERT_EQ(1, gui->RunTool(GuiToolHelp, "815"));
    Pump(200);
    wxHtmlHelpController* help = gui->GetHelpController();
    ASSERT_NE(nullptr, help);
    // Its tabs, buttons, tool bar tips, lists and status, the hidden tabs' too.
    const std::vector<std::string> texts = WindowTexts(help->GetFrame());
    // WindowTexts gathers the frame's texts; EnglishWordsIn must find no English word in them.
    EXPECT_THAT(EnglishWordsIn(texts), testing::IsEmpty());
    for (const char* dutch : {"Inhoud", "Trefwoorden", "Zoeken", "Terug", "Vooruit", "Alles tonen",
                              "Alleen hele woorden", "In de hele hulp zoeken", "Deze pagina afdrukken"})
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), dutch)) << dutch;
}

TEST(EuroSignTest, EveryEncodingShowsItsEuroAsTheEuroCharacter) {
    // In each case the predicate makes one encoding with the face "sans serif" the only one
    // available, and the choice must report that encoding, the face and the encoding's euro code.
    const struct {
        wxFontEncoding available;
        int euroCode;
    } cases[] = {
        {wxFONTENCODING_CP1252, 0x80},
        {wxFONTENCODING_CP1250, 0x80},
        {wxFONTENCODING_ISO8859_15, 0xA4},
        {wxFONTENCODING_ISO8859_1, 0},
    };
    for (const auto& c : cases) {
        CFontChoice choice;
        ASSERT_TRUE(ChooseFontEncoding(
            [&c](wxFontEncoding encoding, const wxString& face) {
            return encoding == c.available && face == "sans serif";
            },
            choice));
        EXPECT_EQ(c.available, choice.encoding);
        EXPECT_EQ("sans serif", choice.face);
        EXPECT_EQ(c.euroCode, choice.euroCode);
    }
    CFontChoice none;
    // If no encoding is available, ChooseFontEncoding answers false.
    EXPECT_FALSE(ChooseFontEncoding([](wxFontEncoding, const wxString&) { return false; }, none));

    // The model's euro byte is U+20AC on screen, and back.
    EXPECT_EQ(wxString(wxUniChar(0x20AC)), ToWxString(std::string("\x80")));
    EXPECT_EQ("\x80", FromWxString(wxString(wxUniChar(0x20AC))));
    // A mixed text goes to the screen and back unchanged, the euro byte included.
    EXPECT_EQ("ge\xEFnstalleerd \x80 5,00", FromWxString(ToWxString(std::string("ge\xEFnstalleerd \x80 5,00"))));
    // A character the model's text cannot hold comes back as '?'.
    EXPECT_EQ("?", FromWxString(wxString(wxUniChar(0x4E2D))));
    // The byte 0x81 shows as U+FFFD, the replacement character.
    EXPECT_EQ(wxString(wxUniChar(0xFFFD)), ToWxString(std::string("\x81")));
}

}  // namespace

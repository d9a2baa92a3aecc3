// Names from across Europe typed with the keyboard under a real window
// manager (openbox): a letter the program's alphabet (Windows-1252) has no
// room for becomes its plain letter, a pasted control character goes, and
// the person is told at once, with the adjusted text in the field. What is
// stored, printed and sent is exactly what the field then shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/defs.h>
#include <wx/timer.h>

#include "application_steps.h"
#include "core/env/environment.h"
#include "gui/wx/controls/message_dialog.h"
#include "gui_test_support.h"
#include "keyboard_person.h"
#include "program_session.h"
#include "screens/elements/element_container.h"
#include "submission/message_builder.h"

namespace {

constexpr int kPrintButton = 8;
const char kNotice[] = "De waarde is aangepast, omdat deze een of meer karakters bevatte die niet ondersteund worden.";

class TypedLettersTest : public FirstApplicationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstApplication("typed-letters", "typed-letters"));
        m_person = std::make_unique<KeyboardPerson>(*m_session);
    }
    void TearDown() override {
        m_person.reset();
        FirstApplicationTest::TearDown();
    }

    // The entry's text goes to Tab: the notice comes up, Enter closes it,
    // and the field holds the adjusted text, not yet stored. The next Tab
    // stores it.
    void ExpectAdjustedAloud(const std::string& path, const std::string& shown) {
        SCOPED_TRACE(path);
        ProgramSession& s = *m_session;
        KeyboardPerson& k = *m_person;
        const std::string before = ProgramSession::Text(path);
        k.Press(WXK_TAB, 0, {WXK_RETURN});
        ASSERT_EQ(1U, k.Dialogs().size()) << Listed(k.Dialogs());
        EXPECT_EQ(0U, k.Dialogs()[0].text.rfind(kNotice, 0)) << k.Dialogs()[0].text;
        EXPECT_TRUE(k.HasFocus(path)) << "after the notice the focus is on " << k.Focused();
        EXPECT_EQ(shown, s.Shown(path));
        EXPECT_EQ(before, ProgramSession::Text(path)) << "stored with its notice";
        k.Press(WXK_TAB);
        EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
        EXPECT_EQ(shown, ProgramSession::Text(path));
        EXPECT_EQ(shown, s.Shown(path));
    }

    // Prints the application into a text file in the documents folder;
    // its text, or empty when no file came.
    std::string PrintToFile(const std::string& name) {
        ProgramSession& s = *m_session;
        s.PressToolbar(kPrintButton);
        EXPECT_EQ("PRINT", s.Screen());
        s.Choose("printerInst.aangifte", 'A');
        s.Choose("printerInst.destination", 'B');
        s.Type("printerInst.filename", name);
        // The message that names the file is answered as it comes.
        wxTimer answer;
        answer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<WxMessageDialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_OK);
        });
        answer.Start(300);
        if (CElementContainer* top = GetTopContainer()) top->Accept();
        Pump(500);
        answer.Stop();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(s.Home())) {
            if (entry.path().filename() != name + ".txt") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return std::string();
    }

    std::unique_ptr<KeyboardPerson> m_person;
};

TEST_F(TypedLettersTest, LettersTheAlphabetLacksAreAdjustedAloudAndKeptAsShown) {
    ProgramSession& s = *m_session;
    KeyboardPerson& k = *m_person;
    ApplicationSteps steps(s, m_household);
    steps.FillApplicant();

    struct Case {
        const char* path;
        const char* typed;  // UTF-8
        const char* shown;  // Windows-1252
    } const cases[] = {
        {"aangever.sAchternaam", "\xC5\x81ukasz", "Lukasz"},                        // Łukasz
        {"aangever.persoon.sWoonplaats", "Y\xC4\xB1lmaz", "Yilmaz"},                // Yılmaz
        {"aangever.persoon.sStraat", "Dvo\xC5\x99\xC3\xA1klaan", "Dvor\xE1klaan"},  // Dvořáklaan
    };
    for (const Case& c : cases) {
        k.Fill(c.path, c.typed);
        ASSERT_NO_FATAL_FAILURE(ExpectAdjustedAloud(c.path, c.shown));
    }

    // Initials pasted with an Escape in them, as copied from a terminal
    // (the field takes four characters).
    const std::string initials = "aangever.sVoorletters";
    ASSERT_TRUE(k.TabTo(initials));
    k.Press(WXK_HOME);
    k.Press(WXK_END, wxMOD_SHIFT);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("P\x1BJ.")));
    wxTheClipboard->Close();
    k.Press('V', wxMOD_CONTROL);
    ASSERT_NO_FATAL_FAILURE(ExpectAdjustedAloud(initials, "PJ."));

    k.Pick("aangever.persoon.isRekeningGewijzigd.cAntwoord", 'N');
    k.PressCommit(kAkkoord);
    EXPECT_TRUE(k.Dialogs().empty()) << Listed(k.Dialogs());
    ASSERT_EQ("AANGEVER", s.Screen());

    // The text print (UTF-8) holds the names as the fields showed them.
    const std::string printed = PrintToFile("letters");
    ASSERT_FALSE(printed.empty()) << "no text print";
    for (const char* text : {"Lukasz", "Yilmaz", "Dvor\xC3\xA1klaan", "PJ."})
        EXPECT_NE(std::string::npos, printed.find(text)) << text << " is not printed";
    EXPECT_EQ(std::string::npos, printed.find('\x1B'));

    // The message sent carries them too, in its own plain letters.
    CBuiltMessage message;
    ASSERT_EQ(MessageBuildError::None, BuildElectronicMessage(*GetEnvironment(), message));
    for (const char* element :
         {"<Achternaam>Lukasz</Achternaam>", "<Woonplaats>Yilmaz</Woonplaats>", "<Straat>Dvoraklaan</Straat>"})
        EXPECT_NE(std::string::npos, message.dump.find(element)) << element << " is not sent";
    EXPECT_EQ(std::string::npos, message.dump.find('\x1B'));
}

}  // namespace

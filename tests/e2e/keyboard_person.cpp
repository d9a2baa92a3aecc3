#include "keyboard_person.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "gui/wx/look/wx_text.h"
#include "gui_test_support.h"
#include "screens/elements/element.h"
#include "screens/elements/element_choice.h"

namespace {

// Tab presses after which a field counts as out of reach.
constexpr int kTabLimit = 60;

// The windows of the element and of everything in it.
void CollectWindows(CScreenElement* element, std::vector<wxWindow*>& windows) {
    if (!element) return;
    if (wxWindow* window = ProgramSession::WindowOf(element)) windows.push_back(window);
    ElementList* children = element->GetChildren();
    for (int i = 0; children && i < children->GetCount(); ++i) CollectWindows(children->GetAt(i), windows);
}

std::vector<wxWindow*> WindowsOf(CScreenElement* element) {
    std::vector<wxWindow*> windows;
    CollectWindows(element, windows);
    return windows;
}

// Whether the focused window is one of the windows or inside one.
bool FocusIn(const std::vector<wxWindow*>& windows) {
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent()) {
        if (std::find(windows.begin(), windows.end(), window) != windows.end()) return true;
        if (window->IsTopLevel()) break;
    }
    return false;
}

void Settle(int milliseconds) {
    PumpUntilQuiet(milliseconds);
}

}  // namespace

// Answers each modal dialog that comes up with the next key, pressed
// through the X server once the dialog has come up, and records what it
// said. A dialog without a key left, or one that a key did not close,
// fails the test and is cancelled after a while, so the run never hangs.
class KeyboardPerson::DialogAnswers {
public:
    DialogAnswers(const std::vector<int>& keys, std::vector<SeenDialog>& seen) : m_keys(keys), m_seen(seen) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        m_timer.Start(100);
    }
    ~DialogAnswers() {
        m_timer.Stop();
        if (m_next < m_keys.size())
            ADD_FAILURE() << m_keys.size() - m_next << " of the expected boxes or dialogs did not come up";
    }

private:
    void Look() {
        if (m_busy) return;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            const auto now = std::chrono::steady_clock::now();
            if (dialog != m_current) {
                m_current = dialog;
                m_since = now;
                m_answered = false;
                std::string text = LabelsOf(dialog);
                if (text.empty()) text = FromWxString(dialog->GetTitle());
                std::replace(text.begin(), text.end(), '\n', ' ');
                m_seen.push_back(SeenDialog{text, {}});
            }
            // The window manager first gives the new dialog the focus.
            if (!m_answered && now - m_since > std::chrono::milliseconds(400)) {
                m_answered = true;
                if (m_next >= m_keys.size()) {
                    ADD_FAILURE() << "a dialog came up that was not expected: " << m_seen.back().text;
                    dialog->EndModal(wxID_CANCEL);
                    return;
                }
                m_busy = true;
                wxUIActionSimulator sim;
                sim.Char(m_keys[m_next++]);
                m_busy = false;
            } else if (now - m_since > std::chrono::seconds(10)) {
                ADD_FAILURE() << "the key did not close the dialog: " << m_seen.back().text;
                dialog->EndModal(wxID_CANCEL);
            }
            return;
        }
    }

    std::vector<int> m_keys;
    size_t m_next = 0;
    std::vector<SeenDialog>& m_seen;
    wxTimer m_timer;
    wxDialog* m_current = nullptr;
    bool m_answered = false;
    bool m_busy = false;
    std::chrono::steady_clock::time_point m_since;
};

void KeyboardPerson::Press(int key, int modifiers, const std::vector<int>& answers) {
    m_dialogs.clear();
    DialogAnswers watch(answers, m_dialogs);
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    Settle(400);
    // A dialog raised at the end of what the key set off still gets its key.
    if (!answers.empty()) Settle(600);
}

void KeyboardPerson::Type(const std::string& text) {
    wxUIActionSimulator sim;
    // Plain ASCII goes as the toolkit types it; any other character (the
    // text is UTF-8) comes from a key of its own.
    std::string plain;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            plain += text[i++];
            continue;
        }
        if (!plain.empty()) sim.Text(plain.c_str());
        plain.clear();
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t character = lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            character = (character << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        Settle(50);
        EXPECT_TRUE(TypeCharacter(character)) << "no key for U+" << std::hex << static_cast<unsigned>(character);
    }
    if (!plain.empty()) sim.Text(plain.c_str());
    Settle(300);
}

bool KeyboardPerson::TabUntil(const std::string& what, const std::vector<wxWindow*>& targets) {
    if (targets.empty()) {
        ADD_FAILURE() << what << " is not on " << s.Screen();
        return false;
    }
    for (int presses = 0; presses < kTabLimit; ++presses) {
        if (FocusIn(targets)) return true;
        Press(WXK_TAB);
    }
    if (FocusIn(targets)) return true;
    ADD_FAILURE() << "Tab does not reach " << what << " on " << s.Screen() << "; the focus is on " << Focused();
    return false;
}

bool KeyboardPerson::TabTo(const std::string& path) {
    return TabUntil(path, WindowsOf(ProgramSession::Bound(path)));
}

bool KeyboardPerson::TabToCommit(int code) {
    return TabUntil("commit button " + std::to_string(code), WindowsOf(ProgramSession::CommitButton(code)));
}

void KeyboardPerson::Fill(const std::string& path, const std::string& text) {
    if (!TabTo(path)) return;
    // What the entry holds goes: Home, then Shift+End selects it.
    Press(WXK_HOME);
    Press(WXK_END, wxMOD_SHIFT);
    if (text.empty())
        Press(WXK_DELETE);
    else
        Type(text);
}

void KeyboardPerson::Pick(const std::string& path, char option) {
    CScreenElement* group = ProgramSession::Bound(path);
    if (!TabTo(path)) return;
    ElementList* options = group->GetChildren();
    std::vector<wxWindow*> windows;
    int wanted = -1;
    for (int i = 0; options && i < options->GetCount(); ++i) {
        auto* radio = dynamic_cast<CRadioOptionElement*>(options->GetAt(i));
        if (!radio) continue;
        if (radio->GetValue() == std::string(1, option)) wanted = static_cast<int>(windows.size());
        windows.push_back(ProgramSession::WindowOf(radio));
    }
    ASSERT_GE(wanted, 0) << "no option '" << option << "' for " << path;
    const auto focused = [&] {
        return static_cast<int>(std::find(windows.begin(), windows.end(), wxWindow::FindFocus()) - windows.begin());
    };
    // Down to a later option, Up to an earlier one; on the option itself,
    // when it is not chosen yet, the arrows go away and come back.
    int at = focused();
    if (at == wanted && ProgramSession::Text(path) != std::string(1, option))
        Press(wanted + 1 < static_cast<int>(windows.size()) ? WXK_DOWN : WXK_UP);
    for (int steps = 0; steps < static_cast<int>(windows.size()) && (at = focused()) != wanted; ++steps) {
        if (at >= static_cast<int>(windows.size())) break;
        Press(at < wanted ? WXK_DOWN : WXK_UP);
    }
    EXPECT_EQ(wanted, focused()) << "the arrows left " << path << "; the focus is on " << Focused();
    if (ProgramSession::Text(path) == std::string(1, option)) return;
    ADD_FAILURE() << "the arrows did not choose '" << option << "' for " << path;
    // The person then reaches the option with Tab and presses Space, so
    // that the run goes on.
    if (TabUntil(path, {windows[wanted]})) Press(' ');
}

void KeyboardPerson::PressCommit(int code, const std::vector<int>& answers) {
    if (!TabToCommit(code)) return;
    Press(' ', 0, answers);
}

bool KeyboardPerson::HasFocus(const std::string& path) const {
    return FocusIn(WindowsOf(ProgramSession::Bound(path)));
}

std::string KeyboardPerson::Focused() const {
    wxWindow* window = wxWindow::FindFocus();
    if (!window) return "nothing";
    std::string text = window->GetClassInfo() ? FromWxString(window->GetClassInfo()->GetClassName()) : "a window";
    const std::string label = FromWxString(window->GetLabel());
    if (!label.empty()) text += " \"" + label + "\"";
    if (wxWindow* top = wxGetTopLevelParent(window)) text += " in \"" + FromWxString(top->GetLabel()) + "\"";
    return text;
}

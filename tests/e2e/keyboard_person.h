// A person who works the program with the keyboard alone: every key goes
// through the X server (XTest) to whatever holds the focus, as on a
// desktop. The window is only read (where the focus is, what a field
// holds), never driven through the program's own calls; the boxes and
// dialogs that come up are answered with keys as well.
#pragma once

#include <string>
#include <vector>

#include "program_session.h"

class KeyboardPerson {
public:
    explicit KeyboardPerson(ProgramSession& session) : s(session) {}

    // Presses the key (with wxMOD_* modifiers). The modal boxes and dialogs
    // that come up meanwhile get the answer keys in turn, each pressed
    // once the dialog has come up; a dialog beyond them fails the test and
    // is closed, so that the run goes on.
    void Press(int key, int modifiers = 0, const std::vector<int>& answers = {});
    // Types the text (UTF-8) into whatever holds the focus.
    void Type(const std::string& text);

    // Presses Tab until the focus is in the element bound to the path (a
    // question: any of its options); false, with a failure recorded, when
    // it does not come there.
    bool TabTo(const std::string& path);
    // The same for the commit bar's button of the code.
    bool TabToCommit(int code);
    // Tabs to the entry, selects what it holds with the keys and types.
    void Fill(const std::string& path, const std::string& text);
    // Tabs to the question and chooses the option with the arrow keys, as
    // the desktop's radio buttons do: an arrow moves to the next option and
    // chooses it.
    void Pick(const std::string& path, char option);
    // Tabs to the commit button of the code and presses Space; the boxes
    // that come up are answered with the keys.
    void PressCommit(int code, const std::vector<int>& answers = {});

    // Whether the focus is in the element bound to the path.
    bool HasFocus(const std::string& path) const;
    // What holds the focus, for a failure message.
    std::string Focused() const;
    // The dialogs seen during the last Press.
    const std::vector<SeenDialog>& Dialogs() const { return m_dialogs; }

private:
    class DialogAnswers;
    bool TabUntil(const std::string& what, const std::vector<wxWindow*>& targets);

    ProgramSession& s;
    std::vector<SeenDialog> m_dialogs;
};

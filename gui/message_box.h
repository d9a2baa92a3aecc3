// The message box: every message shown to the user ends in one, made by
// CGuiSystem::CreateMessageBox. Showing it leaves the answer in GetResult
// and as the GUI system's last-error code.
#pragma once

#include <memory>
#include <string>

#include "core/text/message_types.h"
#include "gui/message_box_style.h"
#include "gui/windowless_control.h"

class CMessageBox : public CWindowlessControl {
public:
    CMessageBox(const std::string& text, MessageKind kind, MessageButtons buttons, const std::string& title,
                int helpTopic);

    // Shows the box modally (or defers it while a mouse button is down over
    // a control). A box asked for while another one is on screen is dropped.
    void Show() override;
    // The message text.
    std::string GetLabel() override { return m_text; }

    MessageResult GetResult() const { return m_result; }
    // The key-modifier word after the last showing (always 0).
    int GetModifiers() const { return m_modifiers; }
    MessageKind GetKind() const { return m_kind; }
    MessageButtons GetButtons() const { return m_buttons; }
    const std::string& GetTitle() const { return m_title; }
    int GetHelpTopic() const { return m_helpTopic; }

    // A box with the same text, title, kind, buttons and help topic; the
    // owner binding moves to the copy.
    std::unique_ptr<CMessageBox> Copy();

    // Whether a box is on screen now.
    static bool IsShowing();

protected:
    // A new box of the same class with these values.
    virtual std::unique_ptr<CMessageBox> NewBox(const std::string& text, MessageKind kind, MessageButtons buttons,
                                                const std::string& title, int helpTopic) = 0;
    // Runs the dialog with the worked-out style and title; answers the
    // user's answer (Ok when no window could be shown).
    virtual MessageResult RunDialog(const CMessageBoxStyle& style, const std::string& title) = 0;

private:
    std::string m_text;
    MessageKind m_kind;
    MessageButtons m_buttons;
    std::string m_title;
    int m_helpTopic;
    MessageResult m_result = MessageResultNone;
    int m_modifiers = 0;
};

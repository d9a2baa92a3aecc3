#include "gui/message_box.h"

#include "gui/deferred_messages.h"
#include "gui/gui_system.h"

namespace {

// Boxes on screen now; a box asked for meanwhile is dropped.
int g_showing = 0;

class ShowingGuard {
public:
    ShowingGuard() { ++g_showing; }
    ~ShowingGuard() { --g_showing; }
    ShowingGuard(const ShowingGuard&) = delete;
    ShowingGuard& operator=(const ShowingGuard&) = delete;
};

// The answer travels as the last-error code, so it is set after the
// modifier word (every other operation clears the code).
void ReportToGuiSystem(int code) {
    if (CGuiSystem* gui = GetGuiSystem()) {
        gui->SetKeyModifiers(0);
        gui->SetLastError(code);
    }
}

}  // namespace

CMessageBox::CMessageBox(const std::string& text, MessageKind kind, MessageButtons buttons, const std::string& title,
                         int helpTopic)
    : m_text(text), m_kind(kind), m_buttons(buttons), m_title(title), m_helpTopic(helpTopic) {}

bool CMessageBox::IsShowing() {
    return g_showing > 0;
}

std::unique_ptr<CMessageBox> CMessageBox::Copy() {
    std::unique_ptr<CMessageBox> copy = NewBox(m_text, m_kind, m_buttons, m_title, m_helpTopic);
    copy->SetOwner(GetOwner());
    SetOwner(nullptr);
    return copy;
}

void CMessageBox::Show() {
    if (IsShowing()) return;

    if (GetDeferredMessages().CanDefer()) {
        std::unique_ptr<CMessageBox> copy = Copy();
        if (DeferMessageBox(copy)) {
            m_modifiers = 0;
            ReportToGuiSystem(kGuiErrorFailed);
            return;
        }
        SetOwner(copy->GetOwner());
        copy->SetOwner(nullptr);
    }
    // Outside a click, or with the deferred list full: shown now.

    const CMessageBoxStyle style = MessageBoxStyleFor(m_kind, m_buttons, m_helpTopic != 0);
    const std::string title = MessageBoxTitle(m_kind, m_title);
    MessageResult result;
    {
        ShowingGuard guard;
        result = RunDialog(style, title);
    }
    m_result = result;
    m_modifiers = 0;
    ReportToGuiSystem(result);
}

#include "screens/elements/view_message.h"

#include "core/env/environment.h"
#include "core/text/text_services.h"
#include "gui/control.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/message_box.h"
#include "screens/elements/element_message.h"

namespace {

// Hints appended to a warning: how to reach the explanation, or that there
// is none.
constexpr int kHintWithoutExplanation = 2404;
constexpr int kHintWithExplanation = 2405;

void CutToMessageLength(std::string& text) {
    if (text.size() > kMaxMessageLength) text.resize(kMaxMessageLength);
}

// The box leaves the user's answer as the GUI system's last-error code.
MessageResult AnswerOf(int code) {
    return code >= MessageResultOk && code <= MessageResultCancel ? static_cast<MessageResult>(code)
                                                                  : MessageResultNone;
}

}  // namespace

CMessageView::CMessageView(CMessageElement* element) : CElementView(element), m_message(element) {}

int CMessageView::HelpIndex() {
    int index = m_message->GetExplanationIndex(false);
    if (index <= 0)
        if (CScreenElement* subject = m_message->GetSubject()) index = subject->GetExplanationIndex(false);
    return index < 1 ? 0 : index;
}

std::string CMessageView::BoxText(int helpIndex) {
    // The kept caption is the script's text; the control's label would be
    // the text of a box already shown.
    std::string text = KeptCaptionText();
    if (text.empty()) return text;
    CutToMessageLength(text);
    if (m_message->HasExplanationHint()) {
        bool found = false;
        const char* hint = NumberedMessageText(helpIndex != 0 ? kHintWithExplanation : kHintWithoutExplanation, &found);
        if (found && hint && *hint) {
            text += hint;
            CutToMessageLength(text);
        }
    }
    if (HasEnvironment() && GetEnvironment()->HasPlaceholders(text))
        GetEnvironment()->ExpandText(text, kMaxMessageLength, false);
    CutToMessageLength(text);
    return text;
}

MessageResult CMessageView::ShowModal() {
    m_result = MessageResultNone;
    CGuiSystem* gui = GetGuiSystem();
    if (!gui) return m_result;
    const int helpIndex = HelpIndex();
    const std::string text = BoxText(helpIndex);
    if (text.empty()) return m_result;

    if (!GetControl()) {
        // The box belongs to the window of the element the message is about.
        CCreationContext* context = gui->GetCreationContext();
        CControl* previousParent = context ? context->GetParent() : nullptr;
        if (context) {
            CElementView* parentView = FindParentView();
            context->SetParent(parentView ? parentView->FindControl() : nullptr);
        }
        AdoptControl(gui->CreateMessageBox(this, text, m_message->GetKind(), m_message->GetButtons(),
                                           m_message->GetTitle(), helpIndex));
        if (context) context->SetParent(previousParent);
    }
    CControl* box = GetControl();
    if (!box) return m_result;
    box->Show();
    const MessageResult answer = AnswerOf(gui->GetLastError());
    // A modal loop may run actions that rebuild the screen: the view may be
    // gone, and its box with it.
    if (!IsLiveView(this)) return answer;
    m_result = answer;
    DestroyControl();
    return m_result;
}

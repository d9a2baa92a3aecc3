/*
 * Registers itself as the message presenter on construction and restores the previous one on
 * destruction if it is still installed. Each request is shown modally through a box made by the
 * global GUI system.
 */
#include "gui/gui_message_presenter.h"

#include "gui/gui_system.h"
#include "gui/message_box.h"

CGuiMessagePresenter::CGuiMessagePresenter() : m_previous(SetMessagePresenter(this)) {}

CGuiMessagePresenter::~CGuiMessagePresenter() {
    if (GetMessagePresenter() == this) SetMessagePresenter(m_previous);
}

MessageResult CGuiMessagePresenter::ShowMessageBox(const MessageRequest& request) {
    CGuiSystem* gui = GetGuiSystem();
    if (gui == nullptr) return MessageResultNone;
    CMessageBox* box = gui->CreateMessageBox(nullptr, request.text, request.kind, request.buttons, request.title,
                                             request.explanationIndex);
    if (box == nullptr) return MessageResultNone;
    box->Show();
    const int answer = gui->GetLastError();
    box->Destroy();
    // Any code outside MessageResultOk to MessageResultCancel, including a failure code, becomes
    // MessageResultNone.
    return answer >= MessageResultOk && answer <= MessageResultCancel ? static_cast<MessageResult>(answer)
                                                                      : MessageResultNone;
}

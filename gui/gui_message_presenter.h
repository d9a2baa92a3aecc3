// Shows the model's messages through the GUI system's message box. It
// registers itself as the message presenter while it lives.
#pragma once

#include "core/text/message_presenter.h"

class CGuiMessagePresenter : public CMessagePresenter {
public:
    CGuiMessagePresenter();
    ~CGuiMessagePresenter() override;
    CGuiMessagePresenter(const CGuiMessagePresenter&) = delete;
    CGuiMessagePresenter& operator=(const CGuiMessagePresenter&) = delete;

    // Creates the box, shows it and answers what it left as the last-error
    // code; MessageResultNone without a GUI system.
    MessageResult ShowMessageBox(const MessageRequest& request) override;

private:
    CMessagePresenter* m_previous;
};

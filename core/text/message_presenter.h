// The one way the model shows a message box: the windowing layer registers a
// presenter; tests register a recording fake.
#pragma once

#include <string>

#include "core/text/message_types.h"

class CScreenElement;

// Everything a message box needs; texts are Windows-1252 bytes.
struct MessageRequest {
    MessageKind kind = MessageKindInfo;
    std::string text;
    CScreenElement* subject = nullptr;  // the element the message is about, or none
    MessageButtons buttons = MessageButtonsDefault;
    std::string title;         // empty: the box's own title for the kind
    int explanationIndex = 0;  // 0: no explanation
};

class CMessagePresenter {
public:
    virtual ~CMessagePresenter() = default;

    // Shows the box modally and answers the user's answer.
    virtual MessageResult ShowMessageBox(const MessageRequest& request) = 0;
};

// Registers the presenter (null to remove it); answers the previous one.
// Without a presenter nothing is shown and every showing answers
// MessageResultNone.
CMessagePresenter* SetMessagePresenter(CMessagePresenter* presenter);
CMessagePresenter* GetMessagePresenter();

// Shows the request through the registered presenter.
MessageResult PresentMessage(const MessageRequest& request);

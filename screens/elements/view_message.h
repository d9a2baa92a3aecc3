// The view of a message: it makes the message box only while the message is
// shown, and keeps the user's answer of the last showing.
#pragma once

#include "core/text/message_types.h"
#include "screens/elements/view.h"

class CMessageElement;

class CMessageView : public CElementView {
public:
    explicit CMessageView(CMessageElement* element);

    bool CanFocus() override { return false; }
    // The box is made when the message is shown, not with the screen.
    void Create() override {}

    // Shows the message box modally and keeps the answer; MessageResultNone
    // when the text is empty or no box could be made.
    MessageResult ShowModal();
    MessageResult GetResult() const { return m_result; }

private:
    // The text the box shows: the caption cut, the explanation hint
    // appended, the placeholders expanded.
    std::string BoxText(int helpIndex);
    // The message's own explanation index, else its subject's; 0 for none.
    int HelpIndex();

    CMessageElement* m_message;
    MessageResult m_result = MessageResultNone;
};

// The most characters a message box shows.
constexpr size_t kMaxMessageLength = 511;

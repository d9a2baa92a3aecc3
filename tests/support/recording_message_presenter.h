// A message presenter for tests: records every box it is asked to show and
// answers from a script. It registers itself while it lives.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/text/message_presenter.h"

class CRecordingMessagePresenter : public CMessagePresenter {
public:
    CRecordingMessagePresenter();
    ~CRecordingMessagePresenter() override;
    CRecordingMessagePresenter(const CRecordingMessagePresenter&) = delete;
    CRecordingMessagePresenter& operator=(const CRecordingMessagePresenter&) = delete;

    MessageResult ShowMessageBox(const MessageRequest& request) override;

    // Answers given in order, one per box; when they run out every box
    // answers the default answer (Ok unless set).
    void ScriptAnswers(std::initializer_list<MessageResult> answers);
    void SetDefaultAnswer(MessageResult answer) { m_defaultAnswer = answer; }

    const std::vector<MessageRequest>& Shown() const { return m_shown; }
    std::vector<std::string> ShownTexts() const;
    // Forgets the recorded boxes and any answers not used yet.
    void Forget() {
        m_shown.clear();
        m_answers.clear();
    }

private:
    CMessagePresenter* m_previous;
    std::vector<MessageRequest> m_shown;
    std::deque<MessageResult> m_answers;
    MessageResult m_defaultAnswer = MessageResultOk;
};

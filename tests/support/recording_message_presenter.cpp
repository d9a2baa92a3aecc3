#include "recording_message_presenter.h"

// Installs itself as the presenter, keeping the one it replaced, and puts that one back on
// destruction. Presenters therefore nest when destroyed in reverse order of creation.
CRecordingMessagePresenter::CRecordingMessagePresenter() : m_previous(SetMessagePresenter(this)) {}

CRecordingMessagePresenter::~CRecordingMessagePresenter() {
    SetMessagePresenter(m_previous);
}

MessageResult CRecordingMessagePresenter::ShowMessageBox(const MessageRequest& request) {
    m_shown.push_back(request);
    // Once the script is used up, each further box gets m_defaultAnswer.
    if (m_answers.empty()) {
        return m_defaultAnswer;
    }
    const MessageResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CRecordingMessagePresenter::ScriptAnswers(std::initializer_list<MessageResult> answers) {
    // Appends, so later calls queue their answers behind those not yet used.
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

std::vector<std::string> CRecordingMessagePresenter::ShownTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& request : m_shown) {
        texts.push_back(request.text);
    }
    return texts;
}

/*
 * Keeps one process-wide presenter pointer; PresentMessage forwards each request to it or answers
 * MessageResultNone without one, and SetMessagePresenter returns whichever it replaced.
 */
#include "core/text/message_presenter.h"

#include <utility>

namespace {

CMessagePresenter* g_presenter = nullptr;

}  // namespace

CMessagePresenter* SetMessagePresenter(CMessagePresenter* presenter) {
    return std::exchange(g_presenter, presenter);
}

CMessagePresenter* GetMessagePresenter() {
    return g_presenter;
}

MessageResult PresentMessage(const MessageRequest& request) {
    return g_presenter != nullptr ? g_presenter->ShowMessageBox(request) : MessageResultNone;
}

#include "core/text/message_presenter.h"

namespace {

CMessagePresenter* g_presenter = nullptr;

}  // namespace

CMessagePresenter* SetMessagePresenter(CMessagePresenter* presenter)
{
    CMessagePresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

CMessagePresenter* GetMessagePresenter()
{
    return g_presenter;
}

MessageResult PresentMessage(const MessageRequest& request)
{
    return g_presenter != nullptr ? g_presenter->ShowMessageBox(request) : MessageResultNone;
}

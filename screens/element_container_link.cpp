#include "screens/element_container_link.h"

#include "screens/document_manager.h"
#include "screens/element_container.h"
#include "screens/field_reference.h"
#include "screens/main_container.h"
#include "screens/page_base.h"
#include "screens/popup_container.h"
#include "screens/print_job.h"
#include "screens/progress_container.h"

CElementScreenLink::CElementScreenLink() : m_previous(SetScreenLink(this)) {}

CElementScreenLink::~CElementScreenLink() {
    if (GetScreenLink() == this) SetScreenLink(m_previous);
}

void CElementScreenLink::RefreshField(int node, int member) {
    CElementContainer* main = GetMainContainer();
    if (!main) return;
    if (CPageBase* tasks = main->GetTaskListPage()) RefreshFieldSubscribers(&tasks->GetRegistry(), node, member);
    if (CPageBase* screen = main->GetScreenPage()) RefreshFieldSubscribers(&screen->GetRegistry(), node, member);
}

void CElementScreenLink::EnableToolbarButton(int buttonCode, bool enable) {
    if (CMainContainer* main = GetMainScreenContainer()) main->EnableToolbarButton(buttonCode, enable);
}

void CElementScreenLink::RefreshMainPage(bool store) {
    if (CMainContainer* main = GetMainScreenContainer()) main->RefreshMainPage(store);
}

void CElementScreenLink::RefreshTaskList(bool toFirst) {
    if (CMainContainer* main = GetMainScreenContainer()) main->RefreshTaskList(toFirst);
}

bool CElementScreenLink::ConfirmLeaveDocument() {
    CMainContainer* main = GetMainScreenContainer();
    return !main || main->LeaveDocument(nullptr, true);
}

bool CElementScreenLink::OpenDocumentManager(const std::string& folder) {
    return OpenDocumentManagerAt(folder);
}

bool CElementScreenLink::OpenFileScreen() {
    return OpenFileScreenDialog();
}

bool CElementScreenLink::CreateProgressDialog() {
    return OpenProgressContainer();
}

bool CElementScreenLink::ShowProgressDialog() {
    return ShowProgressContainer();
}

bool CElementScreenLink::CloseProgressDialog() {
    return CloseProgressContainer();
}

bool CElementScreenLink::PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName,
                                     bool preview) {
    return RunPrintLayout(layoutName, stepFlag, fileName, preview);
}

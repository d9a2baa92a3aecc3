/*
 * Implements the screen link by forwarding each request to the main container, the top of the
 * container stack or the matching free function. The link registers itself on construction and
 * remembers the link it replaced. On destruction it restores that link only if it is itself still
 * registered, so a link destroyed while another is registered leaves that other one in place.
 * Requests that need the main container do nothing, or give their neutral answer, when there is
 * none.
 */
#include "screens/element_container_link.h"

#include "screens/containers/document_manager.h"
#include "screens/containers/main_container.h"
#include "screens/containers/popup_container.h"
#include "screens/containers/progress_container.h"
#include "screens/elements/element_container.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/printing/print_job.h"

CElementScreenLink::CElementScreenLink() : m_previous(SetScreenLink(this)) {}

CElementScreenLink::~CElementScreenLink() {
    if (GetScreenLink() == this) SetScreenLink(m_previous);
}

void CElementScreenLink::RefreshField(int node, int member) {
    // Only the main container's pages are refreshed; the pages of a pop-up on top are not touched.
    CElementContainer* main = GetMainContainer();
    if (!main) return;
    // Both registries are searched, the task list's first.
    if (CPageBase* tasks = main->GetTaskListPage()) RefreshFieldSubscribers(&tasks->GetRegistry(), node, member);
    if (CPageBase* screen = main->GetScreenPage()) RefreshFieldSubscribers(&screen->GetRegistry(), node, member);
}

void CElementScreenLink::EnableToolbarButton(int buttonCode, bool enable) {
    // These calls go through GetMainScreenContainer, so they are dropped when it answers null.
    if (CMainContainer* main = GetMainScreenContainer()) main->EnableToolbarButton(buttonCode, enable);
}

void CElementScreenLink::RefreshMainPage(bool store) {
    if (CMainContainer* main = GetMainScreenContainer()) main->RefreshMainPage(store);
}

void CElementScreenLink::RemakeMainPage() {
    if (CMainContainer* main = GetMainScreenContainer()) main->RemakeScreenControls();
}

void CElementScreenLink::RefreshTaskList(bool toFirst) {
    if (CMainContainer* main = GetMainScreenContainer()) main->RefreshTaskList(toFirst);
}

bool CElementScreenLink::ConfirmLeaveDocument() {
    CMainContainer* main = GetMainScreenContainer();
    // With no main container there is no document to leave, so leaving is allowed.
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
                                     bool preview, const std::string& printName) {
    // All five arguments pass through unchanged.
    return RunPrintLayout(layoutName, stepFlag, fileName, preview, printName);
}

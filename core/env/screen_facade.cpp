/*
 * Forwards screen requests from the environment and from free functions to the registered
 * CScreenLink. When no link is registered, the void calls do nothing and the bool calls return
 * false, except ConfirmLeaveDocument, which returns true.
 */
#include "core/env/environment.h"

#include "core/env/screen_link.h"

namespace {

// The kinds callers name a tool bar button by.
constexpr int kPrintButtonKind = 1;
constexpr int kOpenButtonKind = 2;

// Button codes of the main tool bar.
constexpr int kPrintButtonCode = 8;
constexpr int kOpenButtonCode = 512;

}  // namespace

// Only kinds 1 and 2 are mapped, to button codes 8 and 512; any other kind is ignored.
void CProgramEnvironment::EnableToolbarButton(int kind, bool enable) {
    CScreenLink* screens = GetScreenLink();
    if (!screens) return;
    if (kind == kPrintButtonKind)
        screens->EnableToolbarButton(kPrintButtonCode, enable);
    else if (kind == kOpenButtonKind)
        screens->EnableToolbarButton(kOpenButtonCode, enable);
}

void CProgramEnvironment::RefreshMainPage(bool store) {
    if (CScreenLink* screens = GetScreenLink()) screens->RefreshMainPage(store);
}

void CProgramEnvironment::RefreshField(int node, int member) {
    if (CScreenLink* screens = GetScreenLink()) screens->RefreshField(node, member);
}

bool OpenDocumentManager(const std::string& folder) {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->OpenDocumentManager(folder);
}

bool OpenFileScreen() {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->OpenFileScreen();
}

bool CreateProgressDialog() {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->CreateProgressDialog();
}

bool ShowProgressDialog() {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->ShowProgressDialog();
}

bool CloseProgressDialog() {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->CloseProgressDialog();
}

bool PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                 const std::string& printName) {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->PrintLayout(layoutName, stepFlag, fileName, preview, printName);
}

// The qualified name reaches the free function rather than this method, so the call does not
// recurse.
bool CProgramEnvironment::OpenDocumentManager(const std::string& folder) {
    return ::OpenDocumentManager(folder);
}

// With no screen link, leaving the document is allowed without asking.
bool CProgramEnvironment::ConfirmLeaveDocument() {
    CScreenLink* screens = GetScreenLink();
    return !screens || screens->ConfirmLeaveDocument();
}

#include "core/env/environment.h"

#include "core/env/screen_link.h"

namespace {

// Button codes of the main tool bar.
constexpr int kPrintButton = 8;
constexpr int kOpenButton = 512;

}  // namespace

void CProgramEnvironment::EnableToolbarButton(int kind, bool enable) {
    CScreenLink* screens = GetScreenLink();
    if (!screens) return;
    if (kind == 1)
        screens->EnableToolbarButton(kPrintButton, enable);
    else if (kind == 2)
        screens->EnableToolbarButton(kOpenButton, enable);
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

bool PrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview) {
    CScreenLink* screens = GetScreenLink();
    return screens && screens->PrintLayout(layoutName, stepFlag, fileName, preview);
}

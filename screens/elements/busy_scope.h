// The busy cursor for the length of a scope: on when made, off again on
// every way out.
#pragma once

#include "gui/gui_system.h"

class CBusyScope {
public:
    CBusyScope() {
        if (CGuiSystem* gui = GetGuiSystem()) gui->SetBusy(nullptr, true);
    }
    ~CBusyScope() {
        if (CGuiSystem* gui = GetGuiSystem()) gui->SetBusy(nullptr, false);
    }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;
};

// The GUI system's side of the links the environment and the settings node
// use: while it lives it answers them for the GUI system it was made for,
// so the real GUI system and the test fake share one implementation.
#pragma once

#include <string>

#include "core/doc/display_settings_link.h"
#include "core/env/gui_link.h"

class CGuiSystemBase;

class CGuiSystemLinks : public CGuiLink, public CDisplaySettingsLink {
public:
    // Registers both links; the destructor puts the previous ones back.
    explicit CGuiSystemLinks(CGuiSystemBase& system);
    ~CGuiSystemLinks() override;
    CGuiSystemLinks(const CGuiSystemLinks&) = delete;
    CGuiSystemLinks& operator=(const CGuiSystemLinks&) = delete;

    std::string GetEuroSign() override;
    std::string GetVersionText() override;
    int GetKeyModifiers() override;
    bool IsModifierKeyDown(int key) override;

    bool IsScalingOn() override;
    bool IsSystemColourMode() override;
    bool IsScreenReaderMode() override;
    bool AreToolTipsOn() override;
    bool SetScalingOn(bool on) override;
    bool SetSystemColourMode(bool on) override;
    bool SetScreenReaderMode(bool on) override;
    bool SetToolTipsOn(bool on) override;

private:
    CGuiSystemBase& m_system;
    CGuiLink* m_previousGuiLink;
    CDisplaySettingsLink* m_previousSettingsLink;
};

/*
 * Forwards every link query and setting to the GUI system reference given at construction.
 * Construction installs this object as both links and keeps what the setters hand back as the
 * previous links. Destruction restores each previous link only while this object is still the
 * installed one, so a later registration is not undone.
 */
#include "gui/gui_links.h"

#include "gui/gui_system_base.h"

CGuiSystemLinks::CGuiSystemLinks(CGuiSystemBase& system)
    : m_system(system), m_previousGuiLink(SetGuiLink(this)), m_previousSettingsLink(SetDisplaySettingsLink(this)) {}

CGuiSystemLinks::~CGuiSystemLinks() {
    if (GetGuiLink() == this) SetGuiLink(m_previousGuiLink);
    if (GetDisplaySettingsLink() == this) SetDisplaySettingsLink(m_previousSettingsLink);
}

std::string CGuiSystemLinks::GetEuroSign() {
    return m_system.GetEuroSign();
}

std::string CGuiSystemLinks::GetVersionText() {
    return m_system.GetVersionText();
}

int CGuiSystemLinks::GetKeyModifiers() {
    return m_system.GetKeyModifiers();
}

bool CGuiSystemLinks::IsModifierKeyDown(int key) {
    return m_system.IsModifierKeyDown(key);
}

bool CGuiSystemLinks::IsScalingOn() {
    return m_system.IsScalingOn();
}

bool CGuiSystemLinks::IsSystemColourMode() {
    return m_system.IsSystemColourMode();
}

bool CGuiSystemLinks::IsScreenReaderMode() {
    return m_system.IsScreenReaderMode();
}

bool CGuiSystemLinks::AreToolTipsOn() {
    return m_system.AreToolTipsOn();
}

bool CGuiSystemLinks::SetScalingOn(bool on) {
    return m_system.SetScalingOn(on);
}

bool CGuiSystemLinks::SetSystemColourMode(bool on) {
    return m_system.SetSystemColourMode(on);
}

bool CGuiSystemLinks::SetScreenReaderMode(bool on) {
    return m_system.SetScreenReaderMode(on);
}

bool CGuiSystemLinks::SetToolTipsOn(bool on) {
    return m_system.SetToolTipsOn(on);
}

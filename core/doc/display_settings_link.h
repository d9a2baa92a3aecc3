// The display settings of the windowing layer as the settings node reads and
// changes them. The GUI system registers itself here while it exists;
// without it every setting reads as off and no setting can be switched on.
#pragma once

class CDisplaySettingsLink {
public:
    virtual ~CDisplaySettingsLink() = default;

    virtual bool IsScalingOn() = 0;
    virtual bool IsSystemColourMode() = 0;
    virtual bool IsScreenReaderMode() = 0;
    virtual bool AreToolTipsOn() = 0;
    // Each setter answers the setting as it is afterwards.
    virtual bool SetScalingOn(bool on) = 0;
    virtual bool SetSystemColourMode(bool on) = 0;
    virtual bool SetScreenReaderMode(bool on) = 0;
    virtual bool SetToolTipsOn(bool on) = 0;
};

// Registers the link (null to remove it); answers the previous one.
CDisplaySettingsLink* SetDisplaySettingsLink(CDisplaySettingsLink* link);
CDisplaySettingsLink* GetDisplaySettingsLink();

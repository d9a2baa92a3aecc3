// The process-wide display settings (scale, scaling, system colours,
// screen reader, tool tips) and the length functions that lay the screens
// out on a grid of 80 columns. All arithmetic is integer and truncating.
#pragma once

#include <functional>

class CDisplaySettings {
public:
    bool IsScalingOn() const { return m_scalingOn; }
    bool IsSystemColourMode() const { return m_systemColourMode; }
    bool IsScreenReaderMode() const { return m_screenReaderMode; }
    bool AreToolTipsOn() const { return m_toolTipsOn; }
    // The plain values; the GUI system adds what follows a change.
    void SetScalingOn(bool on) { m_scalingOn = on; }
    void SetSystemColourMode(bool on) { m_systemColourMode = on; }
    void SetScreenReaderMode(bool on) { m_screenReaderMode = on; }
    void SetToolTipsOn(bool on) { m_toolTipsOn = on; }

    // The last computed scale percent (100 at start).
    int GetScalePercent() const { return m_scalePercent; }
    // With a width or height above 0 the scale percent becomes
    // max(100, min(width x 100 / 800, height x 100 / 600)); answers the
    // scale in use: the scale percent while scaling is on, else 100.
    int ComputeScaleFactor(int width, int height);
    // The scale in use now.
    int GetScale() const { return m_scalingOn ? m_scalePercent : 100; }

private:
    bool m_scalingOn = false;
    bool m_systemColourMode = false;
    bool m_screenReaderMode = false;
    bool m_toolTipsOn = true;
    int m_scalePercent = 100;
};

CDisplaySettings& GetDisplaySettings();
// Back to the initial values (tests).
void ResetDisplaySettingsForTesting();

// The system's window frame width in pixels; the toolkit layer installs
// it. Without one (or when it reports none) the frame allowance is 0.
using FrameWidthSource = std::function<int()>;
void SetFrameWidthSource(FrameWidthSource source);

// ---- Length functions, all at the current scale.
// n x scale / 100.
int ScaleLength(int n);
// 2 x the system frame width, 0 when the system reports none.
int FrameAllowance();
// ScaleLength (800) minus the frame allowance, at least 0.
int MainClientWidth();
// ScaleLength (800) x 34125 / 100000.
int MenuWidth();
// Main client width minus menu width plus 1, at least 0.
int MainAreaWidth();
// Main area width minus 20 from 21 pixels on, else 0.
int ContentWidth();
// Pixels of one grid column: content width / 80.
int ColumnWidth();
// n x (content width / 80).
int ScaleColumns(int n);
// n x ScaleLength (14).
int ScaleRows(int n);
// n x ScaleLength (8).
int CharacterColumns(int n);
// How many grid columns n characters take: n x ScaleLength (8) / column
// width; 0 while the content is narrower than 80 pixels.
int ColumnsOfCharacters(int n);
// ScaleLength (800) by ScaleLength (600).
int WindowWidth();
int WindowHeight();
// ScaleLength (600) x 0.65, truncated.
int ExplanationHeight();
// ScaleLength (4) plus the main area width.
int ExplanationOffset();
// ScaleLength (15): line height of menu and content scrolling.
int ScrollLineHeight();
// ScaleLength (26).
int SpacerHeight();
// ScaleLength (38): context pane height.
int ContextPaneHeight();

// The program's focus moves on the toolkit: the focus record of the
// windowing layer says which control is current, these functions move the
// native focus to match.
#pragma once

class CControl;
class WxControlBase;

// Makes the control current and gives its window the native focus (or its
// nearest ancestor that takes it); the content area and menu panel scroll
// to it. Answers false for a control whose window is missing or going.
bool SetFocusControl(CControl* control, bool forced);
// Repaints the control's area with the background erased; a rectangle of
// four -1 values means the whole control.
void RefreshControlArea(WxControlBase* control, int x = -1, int y = -1, int width = -1, int height = -1);
// Installs the forced focus move as the deferred messages' refocus.
void InstallFocusHandling();

// The program's focus moves on the toolkit: the focus record of the
// windowing layer says which control is current, these functions move the
// native focus to match.
#pragma once

class CControl;
class WxControlBase;
class wxWindow;

// Makes the control current and gives its window the native focus (or its
// nearest ancestor that takes it); the content area and menu panel scroll
// to it. Answers false for a control whose window is missing or going.
bool SetFocusControl(CControl* control, bool forced);
// The control that a top-level window gives the focus back to when it is
// activated again: the program's current control when it lies in that
// window (the program may have moved the focus while the window was
// inactive, as it does to the field a message box was about), else the
// control remembered at the deactivation while it is still remembered.
CControl* FocusOnActivation(wxWindow* topLevel, CControl* remembered);
// Repaints the control's area with the background erased; a rectangle of
// four -1 values means the whole control.
void RefreshControlArea(WxControlBase* control, int x = -1, int y = -1, int width = -1, int height = -1);
// Installs the forced focus move as the deferred messages' refocus.
void InstallFocusHandling();

// The process-wide map from window ids to the controls that own the
// windows.
#pragma once

class WxControlBase;
class wxWindow;

// A new unique window id from the toolkit, registered for the control.
int NewControlId(WxControlBase* control);
// Removes the id from the map.
void UnregisterControlId(int id);
// The control registered under the window's id; null for a null window, a
// window being deleted, or an id without control.
WxControlBase* ControlFromWindow(const wxWindow* window);
// ControlFromWindow of the control's window's parent.
WxControlBase* ParentControl(const WxControlBase* control);
// How many controls are registered.
int RegisteredControlCount();
// Empties the map (tests).
void ResetControlIdsForTesting();

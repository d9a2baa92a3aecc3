// Real sizers from a planned layout, and a child control as the layout
// sees it.
#pragma once

#include <vector>

#include "gui/container_layout.h"

class wxSizer;
class wxWindow;
class WxControlBase;

// The sizer tree of the plan's root; child number n is windows[n]. Null
// when the plan has no root.
wxSizer* BuildPlannedSizers(const CLayoutPlan& plan, const std::vector<wxWindow*>& windows);
// The child's creation position and size and its layout answers.
CLayoutChild LayoutChildOf(WxControlBase* child);
// The sizer flags every container gives an added child: top and bottom
// border when it has one, expand when it wants it.
int ChildSizerFlags(WxControlBase* child);
// The child controls of the window, in window order.
std::vector<WxControlBase*> ChildControls(wxWindow* window);

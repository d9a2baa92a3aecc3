/*
 * Turns a planned layout into real toolkit sizers, and reports child controls in the form the
 * layout planner reads. BuildPlannedSizers starts at the plan's root box and recurses through
 * nested boxes, adding child windows by their number in the windows list. The sizer flags come
 * from the same rule for planned items and for children added directly. A nested box never gets
 * the border flags a child gets.
 */
#include "gui/wx/controls/layout_sizers.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/window.h>

#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/control_ids.h"

namespace {

// The label value that LayoutChildOf reads as right aligned.
constexpr int kRightAligned = 512;

// Only a child window with a nonzero border gets top and bottom border flags; spacers and nested
// boxes get none. Vertical centring applies to non-expanding items in horizontal rows only.
int ItemFlags(const CLayoutItem& item, CLayoutBox::Kind in) {
    int flags = item.expand ? wxEXPAND : 0;
    if (item.kind == CLayoutItem::Child && item.border != 0) flags |= wxTOP | wxBOTTOM;
    // A label sits on its field's centre line, not at the line's top.
    if (in == CLayoutBox::Horizontal && !item.expand) flags |= wxALIGN_CENTER_VERTICAL;
    return flags;
}

// Builds one box and, through Box items, its nested boxes depth first. The caller owns the
// returned sizer, and the sizers nested in it belong to it.
wxSizer* BuildBox(const CLayoutPlan& plan, int index, const std::vector<wxWindow*>& windows) {
    const CLayoutBox& box = plan.boxes[static_cast<size_t>(index)];
    wxSizer* sizer = nullptr;
    if (box.kind == CLayoutBox::Grid) {
        // With zero columns and a row count set, the column count follows from the items, e.g. 3
        // rows and 6 items give 2 columns. Only the columns size to their widest item; in the
        // other direction every row grows alike.
        auto* grid = new wxFlexGridSizer(0, 0, 0);
        grid->SetRows(box.gridRows);
        grid->SetVGap(box.gridVerticalGap);
        grid->SetFlexibleDirection(wxHORIZONTAL);
        grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_ALL);
        sizer = grid;
    } else {
        sizer = new wxBoxSizer(box.kind == CLayoutBox::Vertical ? wxVERTICAL : wxHORIZONTAL);
    }
    // -1 keeps the toolkit's default for that side, and any other negative size becomes 0. For
    // example, a min width of -5 and a min height of -1 become (0, default).
    if (box.minWidth != -1 || box.minHeight != -1)
        sizer->SetMinSize(box.minWidth == -1 ? -1 : std::max(0, box.minWidth),
                          box.minHeight == -1 ? -1 : std::max(0, box.minHeight));
    for (const CLayoutItem& item : box.items) {
        switch (item.kind) {
            case CLayoutItem::Spacer:
                // A negative spacer size becomes 0, so a bad plan gives an empty gap rather than a
                // negative one.
                sizer->Add(std::max(0, item.width), std::max(0, item.height), item.proportion);
                break;
            case CLayoutItem::Child:
                // A child number outside the windows list is skipped, so the box simply has one
                // item fewer.
                if (item.index >= 0 && static_cast<size_t>(item.index) < windows.size())
                    sizer->Add(windows[static_cast<size_t>(item.index)], item.proportion, ItemFlags(item, box.kind),
                               item.border);
                break;
            case CLayoutItem::Box:
                sizer->Add(BuildBox(plan, item.index, windows), item.proportion, ItemFlags(item, box.kind));
                break;
        }
    }
    return sizer;
}

}  // namespace

wxSizer* BuildPlannedSizers(const CLayoutPlan& plan, const std::vector<wxWindow*>& windows) {
    // A negative root, or a root past the last box, gives no sizer at all.
    if (plan.root < 0 || static_cast<size_t>(plan.root) >= plan.boxes.size()) return nullptr;
    return BuildBox(plan, plan.root, windows);
}

CLayoutChild LayoutChildOf(WxControlBase* child) {
    CLayoutChild layout;
    // Without a window, the position and size keep CLayoutChild's defaults; the layout answers are
    // still read from the control.
    if (wxWindow* window = child->GetWindow()) {
        const wxPoint position = window->GetPosition();
        const wxSize size = window->GetSize();
        layout.x = position.x;
        layout.y = position.y;
        layout.width = size.x;
        layout.height = size.y;
    }
    layout.stretches = child->StretchesInLine();
    layout.border = child->GetBorder();
    layout.expands = child->Expands();
    layout.rightAligned = child->GetLabelValue() == kRightAligned;
    return layout;
}

// The same rule ItemFlags applies to a planned child, without its vertical centring.
int ChildSizerFlags(WxControlBase* child) {
    int flags = child->Expands() ? wxEXPAND : 0;
    if (child->GetBorder() != 0) flags |= wxTOP | wxBOTTOM;
    return flags;
}

// Children that are not controls of the program are skipped; order is the toolkit's child order.
std::vector<WxControlBase*> ChildControls(wxWindow* window) {
    std::vector<WxControlBase*> controls;
    if (!window) return controls;
    for (wxWindow* child : window->GetChildren()) {
        if (WxControlBase* control = ControlFromWindow(child)) controls.push_back(control);
    }
    return controls;
}

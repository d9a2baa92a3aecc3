/*
 * Shows the menu panel on the left of the main window as a scrolled window. It registers itself
 * with the top-level control, lays out its first child, the task list, inside fixed margins, and
 * paints its own background. Outside system colour mode the painting adds a strip and a background
 * picture at the bottom. ToggleShown switches the task list and the owner on and off together in
 * screen-reader mode and announces the change in a help pop-up.
 */
#include "gui/wx/controls/control_menu.h"

#include <wx/dcbuffer.h>
#include <wx/html/helpctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/wx/controls/creation_place.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/layout_sizers.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The strip on the left edge is painted in colour slot 28 only outside system colour mode.
constexpr int kStripWidth = 5;
// The menu's colour slot is used for its background and passed to FollowSlotColours.
constexpr int kMenuSlot = 5;

}  // namespace

bool WxControlMenu::BindOwner(CControlOwner* owner) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    // The paint background style is set before Create; the buffered paint DC in OnPaint needs it,
    // and Paint covers the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    StyleBeforeCreation(this, parent->GetWindow(), wxNullFont, wxNullColour, ToWxColour(GetColour(kMenuSlot)));
    // Only vertical scrolling is asked for.
    if (!Create(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()), wxDefaultSize, wxVSCROLL,
                "Menu"))
        return false;
    HideUntilShown();
    if (WxTopLevelControl* top = GetTopLevelControl()) top->SetMenuPanel(this);
    // The task list takes its background from the menu's.
    FollowSlotColours(this, -1, kMenuSlot);
    Bind(wxEVT_PAINT, &WxControlMenu::OnPaint, this);
    Bind(wxEVT_SIZE, &WxControlMenu::OnSize, this);
    SetOwner(owner);
    return true;
}

bool WxControlMenu::LayoutChildren() {
    if (GetSizer()) return true;
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The margins are 26 pixels above and below and 10 pixels on the left.
    column->Add(10, 26);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(10, 10);
    // The task list is the menu's main child: F12 shows and hides it.
    const std::vector<WxControlBase*> children = ChildControls(this);
    if (!children.empty()) {
        SetMainChild(children.front());
        line->Add(children.front()->GetWindow(), 1);
    }
    // The right spacer is as wide as a vertical scroll bar, so a bar that appears does not cover
    // the list. The max with 0 guards against the metric answering -1.
    line->Add(std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this)), 10);
    column->Add(line, 1, wxEXPAND);
    column->Add(10, 26);
    SetSizer(column);

    // Scrolling steps 15 scaled pixels vertically; a horizontal rate of 0 turns horizontal
    // scrolling off.
    SetScrollRate(0, ScaleLength(15));
    Scroll(0, 0);
    column->SetMinSize(MenuWidth(), -1);
    // FitInside sets the virtual size from the sizer, so the scroll bar appears only when the
    // content is taller than the panel.
    column->FitInside(this);
    return true;
}

void WxControlMenu::Paint(CPaintContext* context) {
    wxDC& dc = context->GetDC();
    const wxSize size = GetClientSize();
    const bool system = GetDisplaySettings().IsSystemColourMode();
    int left = 0;
    if (!system) {
        const wxColour strip = ToWxColour(GetColour(28));
        dc.SetPen(wxPen(strip));
        dc.SetBrush(wxBrush(strip));
        dc.DrawRectangle(0, 0, kStripWidth, size.y);
        left = kStripWidth;
    }
    const wxColour fill = ToWxColour(GetColour(kMenuSlot));
    dc.SetPen(wxPen(fill));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(left, 0, size.x - left, size.y);
    // In system colour mode, or when the panel is no wider than the strip, there is no picture.
    if (system || size.x <= left) return;

    // The background picture, as wide as the panel, stands on its bottom.
    CBitmapStore* store = GetBitmapStore();
    if (!store) return;
    // The picture is as wide as the panel minus the strip. For example, a 200-pixel panel gets a
    // 195-pixel picture at x 5, with its bottom on the panel's bottom.
    const wxBitmap background = store->LoadBackgroundBitmap(size.x - left);
    if (store->IsEmptyPicture(background)) return;
    dc.DrawBitmap(background, left, size.y - background.GetHeight(), true);
}

void WxControlMenu::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    CPaintContext context(dc);
    Paint(&context);
}

void WxControlMenu::OnSize(wxSizeEvent& event) {
    // The whole area is redrawn on a resize because the picture is anchored to the bottom and its
    // width follows the panel.
    RefreshControlArea(this);
    event.Skip();
}

void WxControlMenu::SyncShown() {
    WxControlFrame::SyncShown();
}

void WxControlMenu::ToggleShown() {
    const bool screenReader = GetDisplaySettings().IsScreenReaderMode();
    // Outside screen-reader mode the menu is always shown. In that mode each call flips it, so two
    // presses of F12 bring it back.
    m_shown = screenReader ? !m_shown : true;
    SyncShown();
    if (WxControlBase* list = GetMainChild()) {
        if (m_shown) {
            list->Show();
        } else {
            list->Hide();
        }
    }
    // The owner is enabled or disabled together with the task list.
    if (CControlOwner* owner = GetOwner()) {
        if (m_shown) {
            owner->Enable();
        } else {
            owner->Disable();
        }
    }
    WxGuiSystem* gui = WxGuiSystem::Get();
    // The pop-up appears at the panel's top-left corner on the screen, only in screen-reader mode
    // and only when there is a help controller.
    if (screenReader && gui && gui->GetHelpController()) {
        gui->GetHelpController()->DisplayTextPopup(m_shown ? "Menu aangezet" : "Menu uitgezet",
                                                   ClientToScreen(wxPoint(0, 0)));
    }
}

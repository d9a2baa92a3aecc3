#include "gui/wx/controls/control_checkbox.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/label_text.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxCheckBox, wxCheckBox);
wxIMPLEMENT_CLASS(WxControlCheckbox, WxCheckBox);

namespace {

constexpr int kTickedGrowth = 8;

}  // namespace

wxSize LabelledBoxSize(const wxWindow* window, const wxString& label, int extraHeight) {
    auto* self = const_cast<wxWindow*>(window);
    wxClientDC dc(self);
    const wxFont font =
        window->GetFont().IsOk() ? window->GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    dc.SetFont(font);
    // The native indicator is larger than the font on some themes; the box
    // is never drawn smaller than it. The toolkit draws a ticked or focused
    // box wider than a clear one and measures a box that is not on the screen
    // too small, so its own measure cannot be trusted: the box keeps the room
    // a ticked, focused one takes.
    const int box = std::max(dc.GetCharHeight(), wxRendererNative::Get().GetCheckBoxSize(self).x);
    const int boxWidth = box + ScaleLength(kTickedGrowth);
    const wxString text = wxControl::RemoveMnemonics(label);
    if (text.empty()) return wxSize(boxWidth, box);
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    return wxSize(boxWidth + width + dc.GetCharWidth(), std::max<int>(height, box) + extraHeight);
}

wxSize WxCheckBox::DoGetBestSize() const {
    // Never narrower than the native control needs for its indicator and
    // spacing, which some themes draw wider than the font.
    wxSize size = LabelledBoxSize(this, GetLabel(), 2);
    size.IncTo(wxCheckBox::DoGetBestSize());
    return size;
}

WxControlCheckbox::WxControlCheckbox() : WxControlBase(this, true) {}

bool WxControlCheckbox::Create(CControlOwner* owner, int width) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    m_width = width;
    StyleBeforeCreation(this, parent->GetWindow(), GetNormalFont(), ToWxColour(GetColour(19)),
                        parent->GetWindow()->GetBackgroundColour());
    if (!wxCheckBox::Create(parent->GetWindow(), GetId(), wxEmptyString, wxPoint(context->GetX(), context->GetY()),
                            wxDefaultSize, wxWANTS_CHARS))
        return false;
    HideUntilShown();
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_CHECKBOX, &WxControlCheckbox::OnClicked, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlCheckbox::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlCheckbox::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlCheckbox::SetColours() {
    SetForegroundColour(ToWxColour(GetColour(19)));
    if (wxWindow* parent = GetParent()) SetBackgroundColour(parent->GetBackgroundColour());
}

void WxControlCheckbox::SetLabel(const std::string& text) {
    m_label = DoubleAmpersands(text);
    SetWrappedLabel(this, text, ScaleColumns(m_width));
    InvalidateBestSize();
}

void WxControlCheckbox::Select() {
    SetValue(true);
}

void WxControlCheckbox::Deselect() {
    SetValue(false);
}

void WxControlCheckbox::OnFocusChanged(bool) {
    RefreshChoiceFocus(this);
}

void WxControlCheckbox::OnClicked(wxCommandEvent&) {
    CControlOwner* owner = GetOwner();
    // The owner's element decides; a refused click leaves the box clear.
    if (owner && !owner->OnClickedFocus()) Deselect();
}

void WxControlCheckbox::OnSysColourChanged(wxSysColourChangedEvent& event) {
    SetColours();
    Refresh();
    event.Skip();
}

void WxControlCheckbox::OnLookChanged(wxCommandEvent&) {
    SetFont(GetNormalFont());
}

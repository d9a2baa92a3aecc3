#include "gui/wx/controls/control_radio.h"

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"
#include "gui/wx/controls/accessible_name.h"
#include "gui/wx/controls/control_checkbox.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_label.h"
#include "gui/wx/controls/control_row.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxRadioButton, wxRadioButton);
wxIMPLEMENT_CLASS(WxControlRadio, WxRadioButton);

namespace {

// The option whose selection or focus move is being handled: the toolkit's
// own events for other options meanwhile only restore their native state.
WxControlRadio* g_inProgress = nullptr;

// The hidden partner is never seen: it takes no font or colour from its
// parent, each of which would cost the toolkit a style.
class UnstyledRadioButton : public wxRadioButton {
public:
    void InheritAttributes() override {}
};

}  // namespace

WxRadioButton::~WxRadioButton() {
    if (m_offPartner && !m_offPartner->IsBeingDeleted()) m_offPartner->Destroy();
}

bool WxRadioButton::CreateSingle(wxWindow* parent, wxWindowID id, const wxPoint& position) {
    // The partner starts a native group that the button then joins.
    auto* partner = new UnstyledRadioButton;
    partner->Create(parent, wxID_ANY, wxEmptyString, position, wxSize(0, 0), wxRB_GROUP);
    partner->Hide();
    m_offPartner = partner;
    if (!wxRadioButton::Create(parent, id, wxEmptyString, position, wxDefaultSize, 0)) return false;
    SetNativeValue(false);
    return true;
}

void WxRadioButton::SetNativeValue(bool on) {
    if (on) {
        SetValue(true);
    } else if (m_offPartner) {
        m_offPartner->SetValue(true);
    }
}

wxSize WxRadioButton::DoGetBestSize() const {
    // As the check box: never narrower than the native control needs.
    wxSize size = LabelledBoxSize(this, GetLabel(), 0);
    size.IncTo(wxRadioButton::DoGetBestSize());
    return size;
}

WxControlRadio::WxControlRadio() : WxRadioControlBase(this, true) {}

bool WxControlRadio::Create(CControlOwner* owner, int width) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    m_width = width;
    StyleBeforeCreation(this, parent->GetWindow(), GetNormalFont(), ToWxColour(GetColour(19)),
                        parent->GetWindow()->GetBackgroundColour());
    if (!CreateSingle(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()))) return false;
    HideUntilShown();
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_RADIOBUTTON, &WxControlRadio::OnSelected, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlRadio::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlRadio::OnLookChanged, this);
    SetOwner(owner);
    SetLabel(std::string(" "));
    return true;
}

void WxControlRadio::SetColours() {
    SetForegroundColour(ToWxColour(GetColour(19)));
    if (wxWindow* parent = GetParent()) SetBackgroundColour(parent->GetBackgroundColour());
}

void WxControlRadio::SetLabel(const std::string& text) {
    m_label = text;
    // A radio option's "&" marks the letter that chooses it.
    SetWrappedLabel(this, text, ScaleColumns(m_width), true);
    InvalidateBestSize();
    SetSize(GetBestSize());
    // An option gets its caption as its question shows: a reader that met
    // it before must hear the new name.
    if (IsShown()) UpdateAccessible(this);
}

void WxControlRadio::Select() {
    m_selected = true;
    SetNativeValue(true);
}

void WxControlRadio::Deselect() {
    m_selected = false;
    SetNativeValue(false);
}

bool WxControlRadio::TakeFocus() {
    if (g_inProgress == this) return true;
    WxControlRadio* const previous = g_inProgress;
    g_inProgress = this;
    const bool result = WxControlBase::SetFocus();
    g_inProgress = previous;
    return result;
}

bool WxControlRadio::Commit() {
    SetCurrentControlQuietly(this);
    return true;
}

WxControlRadio* WxControlRadio::SelectedSibling() const {
    wxWindow* parent = GetParent();
    if (!parent) return nullptr;
    WxControlRadio* selected = nullptr;
    for (wxWindow* child : parent->GetChildren()) {
        auto* radio = dynamic_cast<WxControlRadio*>(ControlFromWindow(child));
        if (radio && radio->m_selected) selected = radio;
    }
    return selected;
}

void WxControlRadio::OnSelected(wxCommandEvent& event) {
    event.Skip();
    if (g_inProgress) {
        // Another option's selection is being handled: only the byte counts.
        SetNativeValue(m_selected);
        return;
    }
    // The toolkit reports a click on the option that is on already.
    if (m_selected) return;
    WxControlRadio* current = SelectedSibling();
    if (current && current != this) current->Deselect();
    m_selected = true;
    CControlOwner* owner = GetOwner();
    g_inProgress = this;
    // The owner's click may rebuild the group: nothing of this option is
    // touched afterwards.
    if (owner) owner->OnClickedFocus();
    g_inProgress = nullptr;
}

void WxControlRadio::OnChar(CInputEvent& event) {
    const int key = event.GetKeyCode();
    CControlOwner* owner = GetOwner();
    event.Skip();
    if (key == GuiKeyDelete) {
        Deselect();
        if (owner) owner->OnActivate();
    } else if (key >= GuiKeyLeft && key <= GuiKeyDown) {
        // Left 0, up 1, right 2, down 3. The owner moves the focus (and
        // chooses); the toolkit moving it on its own as well would leave
        // the keys on another control than the one that shows the focus.
        event.Skip(false);
        if (owner) owner->ArrowMove(key - GuiKeyLeft);
    } else if (key >= 32 && key <= 300) {
        if (owner) owner->NotifyParentKey(key);
    }
}

void WxControlRadio::OnFocusChanged(bool) {
    RefreshChoiceFocus(this);
}

void WxControlRadio::OnSysColourChanged(wxSysColourChangedEvent& event) {
    SetColours();
    Refresh();
    event.Skip();
}

void WxControlRadio::OnLookChanged(wxCommandEvent&) {
    SetFont(GetNormalFont());
    Refresh();
}

/*
 * Wraps the toolkit's drop-down choice in a control whose entries belong to CListOption objects.
 * Each option holds a pointer back to the list and its entry index, and the list keeps the option
 * as that entry's client data. An option appends itself when it is created with the list as the
 * creation context's parent. A choice the user makes reaches the selected option's owner through
 * OnChoice. When either side dies it unhooks the other: the list makes live options forget it, and
 * a dying option clears its entry's client data.
 */
#include "gui/wx/controls/control_listbox.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/menuitem.h>
#include <wx/scrolwin.h>

#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlListbox, wxChoice);

namespace {

// Room for the drop-down arrow beside the widest entry.
constexpr int kArrowRoom = 25;

}  // namespace

// wxStrip_All removes "&" mnemonics and the accelerator after a tab, so "&Open\tCtrl+O" becomes
// "Open".
std::string StripMenuCodes(const std::string& text) {
    return FromWxString(wxStripMenuCodes(ToWxString(text), wxStrip_All));
}

WxControlListbox::WxControlListbox() : WxControlBase(this, true) {}

WxControlListbox::~WxControlListbox() {
    // Entries whose option has already gone hold null client data and are skipped.
    for (unsigned int i = 0; i < GetCount(); ++i) {
        if (auto* option = static_cast<CListOption*>(GetClientData(i))) option->ForgetList();
    }
}

bool WxControlListbox::Create(CControlOwner* owner, int width) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    // The width in columns becomes pixels. With 0 there is no fixed width, and SetEntryText sets
    // the minimum width as entries get text.
    m_fixedWidth = ScaleColumns(width);
    StyleBeforeCreation(this, parent->GetWindow(), GetNormalFont(), ToWxColour(GetColour(19)),
                        ToWxColour(GetColour(22)));
    // The list starts with no entries; each CListOption adds its own.
    if (!wxChoice::Create(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()), wxDefaultSize, 0,
                          nullptr))
        return false;
    HideUntilShown();
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_CHOICE, &WxControlListbox::OnChoice, this);
    Bind(wxEVT_MOUSEWHEEL, &WxControlListbox::OnMouseWheel, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlListbox::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlListbox::OnLookChanged, this);
    if (m_fixedWidth > 0) SetMinSize(wxSize(m_fixedWidth, -1));
    SetOwner(owner);
    return true;
}

void WxControlListbox::SetColours() {
    SetForegroundColour(ToWxColour(GetColour(19)));
    SetBackgroundColour(ToWxColour(GetColour(22)));
}

bool WxControlListbox::Commit() {
    CControlOwner* owner = GetOwner();
    // The owner hears the click only while it is shown and enabled. Commit answers true in every
    // case.
    if (owner && owner->IsShownAndEnabled()) owner->OnClickedFocus();
    return true;
}

void WxControlListbox::OnChar(CInputEvent& event) {
    // Delete is swallowed by not skipping it; every other key goes on to the next handler.
    if (event.GetKeyCode() == GuiKeyDelete) return;
    event.Skip();
}

void WxControlListbox::OnMouseWheel(wxMouseEvent& event) {
    // The toolkit's closed list steps through its choices under the wheel,
    // so a person scrolling a screen changed an answer without seeing it.
    // The turn goes to the scrolled window that holds the list; the event
    // is not skipped, so the list itself never sees it.
    for (wxWindow* up = GetParent(); up && !up->IsTopLevel(); up = up->GetParent()) {
        // The first ancestor below the top-level window that is a scroll helper gets the wheel
        // turn. If there is none, the turn is dropped.
        if (auto* holder = dynamic_cast<wxScrollHelper*>(up)) {
            holder->HandleOnMouseWheel(event);
            return;
        }
    }
}

int WxControlListbox::Append(const std::string& text, CListOption* option) {
    wxChoice::Append(ToWxString(text), static_cast<void*>(option));
    // The new entry is the last one, so its index is count minus one. For example, the third
    // append answers 2.
    return static_cast<int>(GetCount()) - 1;
}

void WxControlListbox::SetEntryText(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(GetCount())) return;
    const wxString shown = ToWxString(text);
    if (GetString(index) != shown) SetString(index, shown);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // m_widest only grows, so shortening an entry never narrows the list. With widest 80 and new
    // text 60 the minimum width stays 80 + 25 = 105.
    m_widest = std::max(m_widest, dc.GetTextExtent(shown).x);
    SetMinSize(wxSize(m_fixedWidth > 0 ? m_fixedWidth : m_widest + kArrowRoom, -1));
}

CListOption* WxControlListbox::GetSelectedOption() const {
    const int selected = GetSelection();
    // With no selection there is no option. An entry whose option was forgotten also gives null,
    // through its cleared client data.
    if (selected == wxNOT_FOUND) return nullptr;
    return static_cast<CListOption*>(GetClientData(selected));
}

void WxControlListbox::ForgetOption(int index, const CListOption* option) {
    // The client data is cleared only if the entry still holds this very option.
    if (index >= 0 && index < static_cast<int>(GetCount()) && GetClientData(index) == option)
        SetClientData(index, nullptr);
}

void WxControlListbox::OnChoice(wxCommandEvent& event) {
    // The event is skipped first so other handlers still see it. The selected option's owner is
    // told, not the list's owner.
    event.Skip();
    CListOption* option = GetSelectedOption();
    if (CControlOwner* owner = option ? option->GetOwner() : nullptr) owner->OnClickedFocus();
}

void WxControlListbox::OnSysColourChanged(wxSysColourChangedEvent& event) {
    SetColours();
    Refresh();
    event.Skip();
}

void WxControlListbox::OnLookChanged(wxCommandEvent&) {
    SetFont(GetNormalFont());
    Refresh();
}

CListOption::CListOption() : WxControlBase(nullptr, false) {}

CListOption::~CListOption() {
    // A list that has already died has cleared m_list through ForgetList, so it is not touched.
    if (m_list) m_list->ForgetOption(m_index, this);
}

bool CListOption::Create(CControlOwner* owner, const std::string& text) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    // The parent must be a list box; otherwise no entry is made and the answer is false.
    m_list = dynamic_cast<WxControlListbox*>(context->GetParent());
    if (!m_list) return false;
    m_index = m_list->Append(StripMenuCodes(text), this);
    SetOwner(owner);
    return true;
}

void CListOption::SetLabel(const std::string& text) {
    // Empty text is ignored, and the entry keeps its old text.
    if (!m_list || text.empty()) return;
    m_list->SetEntryText(m_index, StripMenuCodes(text));
}

void CListOption::Select() {
    // An index outside the list's entries is ignored.
    if (m_list && m_index >= 0 && m_index < static_cast<int>(m_list->GetCount())) m_list->SetSelection(m_index);
}

void CListOption::Deselect() {
    if (m_list) m_list->SetSelection(wxNOT_FOUND);
}

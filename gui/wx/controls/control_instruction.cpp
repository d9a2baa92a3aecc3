#include "gui/wx/controls/control_instruction.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/weakref.h>

#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/instruction_hint.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/pointer_tip.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlInstruction, wxBitmapButton);

namespace {

const char kWindowName[] = "Invulinstructie";

// The picture with the focus frame drawn on the background colour.
wxBitmap DrawFocusBitmap(const wxBitmap& normal, const wxColour& background) {
    const int width = normal.GetWidth();
    const int height = normal.GetHeight();
    wxBitmap focus(width, height);
    wxMemoryDC dc(focus);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.DrawBitmap(normal, 0, 0, true);
    // A white frame with black dots, one pixel inside the edge.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(1, 1, width - 2, height - 2);
    wxPen dots(*wxBLACK, 0, wxPENSTYLE_USER_DASH);
    const wxDash dashes[] = {0, 2};
    dots.SetDashes(2, dashes);
    dc.SetPen(dots);
    dc.DrawRectangle(1, 1, width - 2, height - 2);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SelectObject(wxNullBitmap);
    return focus;
}

// The focus pictures made so far: a screen has many toggles and they share
// a few pictures and backgrounds. Each entry holds its picture, so a new
// picture of the store never takes an old one's place.
struct FocusBitmap {
    wxBitmap normal;
    wxColour background;
    wxBitmap focus;
};
std::vector<FocusBitmap> g_focusBitmaps;
constexpr size_t kMaxFocusBitmaps = 16;

const wxBitmap& FocusBitmapOf(const wxBitmap& normal, const wxColour& background) {
    for (const FocusBitmap& made : g_focusBitmaps) {
        if (made.normal.IsSameAs(normal) && made.background == background) return made.focus;
    }
    if (g_focusBitmaps.size() >= kMaxFocusBitmaps) g_focusBitmaps.clear();
    g_focusBitmaps.push_back({normal, background, DrawFocusBitmap(normal, background)});
    return g_focusBitmaps.back().focus;
}

// The theme's button background, asked once: the toolkit makes a native
// button for each question. Asked again after a change of system colours.
wxColour g_themeBackground;

wxColour ThemeBackground() {
    if (!g_themeBackground.IsOk()) g_themeBackground = wxButton::GetClassDefaultAttributes().colBg;
    return g_themeBackground;
}

// The picture at that height; 0: at its scaled size.
wxBitmap Picture(bool open, int height = 0) {
    CBitmapStore* store = GetBitmapStore();
    if (!store) return wxBitmap();
    return store->GetPicture(open ? NamedPicture::InfoOn : NamedPicture::InfoOff, height);
}

bool IsUsable(const wxBitmap& bitmap) {
    CBitmapStore* store = GetBitmapStore();
    return bitmap.IsOk() && !(store && store->IsEmptyPicture(bitmap));
}

}  // namespace

WxControlInstruction::WxControlInstruction() : WxControlBase(this, true) {}

WxControlInstruction::~WxControlInstruction() = default;

wxString WxControlInstruction::GetTipText() const {
    return m_tip ? m_tip->GetText() : wxString();
}

wxWindow* WxControlInstruction::GetShownTip() const {
    return m_tip ? m_tip->GetShownWindow() : nullptr;
}

bool WxControlInstruction::Create(CControlOwner* owner) {
    CGuiSystem* gui = GetGuiSystem();
    CCreationContext* context = gui ? gui->GetCreationContext() : nullptr;
    auto* parent = context ? dynamic_cast<WxControlBase*>(context->GetParent()) : nullptr;
    if (!parent || !parent->GetWindow()) return false;
    wxBitmap picture = Picture(false);
    if (!picture.IsOk()) picture = wxBitmap(1, 1);
    if (!wxBitmapButton::Create(parent->GetWindow(), GetId(), picture, wxPoint(context->GetX(), context->GetY()),
                                picture.GetSize(), wxBORDER_NONE, wxDefaultValidator, kWindowName))
        return false;
    // No place for the keyboard: a click leaves it on the control that
    // holds the program's focus, and no focus picture shows here beside
    // that control's.
    SetCanFocus(false);
    HideUntilShown();
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlInstruction::OnSysColourChanged, this);
    Bind(wxEVT_BUTTON, &WxControlInstruction::OnClick, this);
    MakeFocusBitmap();
    SetOwner(owner);
    // Not bound to the tool-tip setting: the toggle says what it does,
    // beside the pointer rather than centred under the small toggle.
    m_tip = std::make_unique<CPointerTip>(this);
    m_tip->SetText(ToWxString(GetHint()));
    SetCursor(wxCursor(wxCURSOR_HAND));
    wxBitmapButton::SetLabel(kWindowName);
    return true;
}

void WxControlInstruction::FitToHeight(int height) {
    CBitmapStore* store = GetBitmapStore();
    const wxBitmap scaled = Picture(false);
    if (!store || !IsUsable(scaled)) return;
    // Below its own height the picture no longer reads as an "i".
    const int own = std::min(store->GetOwnHeight(NamedPicture::InfoOff), scaled.GetHeight());
    const int fitted = std::clamp(height, own, scaled.GetHeight());
    const int wanted = fitted == scaled.GetHeight() ? 0 : fitted;
    if (wanted == m_height) return;
    m_height = wanted;
    ShowState(m_shown != 0);
    SetSize(GetBitmapLabel().GetSize());
}

void WxControlInstruction::MakeFocusBitmap() {
    const wxBitmap normal = GetBitmapLabel();
    if (!IsUsable(normal)) return;
    SetBitmapFocus(FocusBitmapOf(normal, UseBgCol() ? GetBackgroundColour() : ThemeBackground()));
    InvalidateBestSize();
    Refresh();
}

std::string WxControlInstruction::GetHint() {
    return InstructionHint(m_shown != 0);
}

void WxControlInstruction::Select() {
    ShowState(true);
}

void WxControlInstruction::Deselect() {
    ShowState(false);
}

void WxControlInstruction::ShowState(bool open) {
    m_shown = open ? 1 : 0;
    if (m_tip) m_tip->SetText(ToWxString(GetHint()));
    const wxBitmap picture = Picture(open, m_height);
    if (picture.IsOk()) {
        SetBitmapLabel(picture);
        InvalidateBestSize();
    }
    MakeFocusBitmap();
    RefreshControlArea(this);
}

void WxControlInstruction::OnSysColourChanged(wxSysColourChangedEvent& event) {
    // The pictures are made again in the new colours.
    g_themeBackground = wxColour();
    ShowState(m_shown != 0);
    event.Skip();
}

void WxControlInstruction::OnClick(wxCommandEvent&) {
    CGuiSystem* gui = GetGuiSystem();
    if ((gui && gui->IsBusy()) || IsBeingDeleted()) return;
    // The explanation may tear down the control that holds the focus: it
    // is followed through its window.
    auto* focused = dynamic_cast<WxControlBase*>(GetFocusControl());
    wxWeakRef<wxWindow> focusedWindow(focused ? focused->GetWindow() : nullptr);
    if (CControlOwner* owner = GetOwner()) owner->OnClickedFocus();
    // Whatever the explanation did with the focus, it goes back to the
    // control that held it before the click.
    WxTopLevelControl* top = GetTopLevelControl();
    if (top && !top->IsActive()) {
        top->Activate();
    } else if (WxControlBase* again = focusedWindow ? ControlFromWindow(focusedWindow.get()) : nullptr) {
        again->SetFocus();
    }
}

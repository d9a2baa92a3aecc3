/*
 * The picture push button. Create makes a hidden bitmap button holding a 1 by 1 placeholder and
 * binds its events. SetLabel then looks up the kind's picture and builds up to five faces through
 * MakeFace, which the bitmap store keeps under a key made of every input. ShowFaces picks the
 * label and focus faces from the hover flag and the program's focus. Enter and leave events,
 * window activation and the end of each click keep the hover flag in line with the pointer. Click
 * runs the owner's handler with the busy flag on.
 */
#include "gui/wx/controls/control_button.h"

#include <cstdint>
#include <string>

#include <wx/dcmemory.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "gui/button_kind.h"
#include "gui/colour_table.h"
#include "gui/control_owner.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/input_event.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlButton, wxBitmapButton);

namespace {

// Colour slot of the shadowed side of an edge.
constexpr int kShadowSlot = 26;

// The picture of each kind; kinds not listed have none.
struct PictureOfKind {
    int kind;
    NamedPicture picture;
};

// KindPicture returns the first row whose kind matches. Several kinds share the Okay picture, and
// a kind with no row gets an invalid bitmap.
const PictureOfKind kPictures[] = {
    {ButtonKindCalculator, NamedPicture::Calculator},
    {ButtonKindHelp, NamedPicture::Help},
    {ButtonKindStop, NamedPicture::Quit},
    {ButtonKindPrint, NamedPicture::Print},
    {ButtonKindConfirm, NamedPicture::Okay},
    {ButtonKindCommitStop, NamedPicture::Okay},
    {ButtonKindNextUnconfirmed, NamedPicture::Okay},
    {ButtonKindSend, NamedPicture::Okay},
    {ButtonKindOpen, NamedPicture::DocumentManager},
    {ButtonKindOpenNamed, NamedPicture::Popup},
    {ButtonKindCancel, NamedPicture::Cancel},
    {ButtonKindNext, NamedPicture::Next},
    {ButtonKindPrevious, NamedPicture::Previous},
    {ButtonKindSettings, NamedPicture::Settings},
    {ButtonKindAddField, NamedPicture::AddField},
    {ButtonKindHelpPopup, NamedPicture::PopupNote},
    {ButtonKindInformation, NamedPicture::InfoOff},
};

wxBitmap EmptyBitmap() {
    // A placeholder, so the button can be created, and its faces reset, without a picture.
    return wxBitmap(1, 1);
}

bool IsUsable(const wxBitmap& bitmap) {
    CBitmapStore* store = GetBitmapStore();
    // Without a store, only validity counts.
    return bitmap.IsOk() && !(store && store->IsEmptyPicture(bitmap));
}

void DrawFocusRectangle(wxDC& dc, const CFaceRect& rect, const wxColour& colour) {
    // A zero or negative size draws nothing.
    if (rect.width <= 0 || rect.height <= 0) return;
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

// Lines along the top and left in one colour, the bottom and right in the other.
void DrawEdge(wxDC& dc, int width, int height, const wxColour& topLeft, const wxColour& bottomRight) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(topLeft, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(0, 0, width, 0);
    dc.DrawLine(0, 0, 0, height);
    dc.SetPen(wxPen(bottomRight, 1, wxPENSTYLE_SOLID));
    // The bottom and right lines sit at height - 1 and width - 1 so they fall inside the bitmap;
    // on a 40 by 20 face the bottom line is at y 19.
    dc.DrawLine(0, height - 1, width, height - 1);
    dc.DrawLine(width - 1, 0, width - 1, height);
}

}  // namespace

WxControlButton::WxControlButton() : WxControlBase(this, true) {}

WxControlButton::~WxControlButton() {
    // The top-level window can outlive the button; the weak reference is null if it has already
    // gone.
    if (m_topLevel) m_topLevel->Unbind(wxEVT_ACTIVATE, &WxControlButton::OnTopLevelActivate, this);
}

bool WxControlButton::Create(CControlOwner* owner, int kind, const std::string& text) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    m_kind = kind;
    // Screen-reader mode keeps the toolkit's own drawing. Otherwise the button is borderless and
    // fits exactly, so the face bitmap is all that shows.
    const long style = GetDisplaySettings().IsScreenReaderMode() ? wxBU_AUTODRAW : wxBORDER_NONE | wxBU_EXACTFIT;
    StyleBeforeCreation(this, parent->GetWindow(), KindFont(), wxNullColour,
                        parent->GetWindow()->GetBackgroundColour());
    if (!wxBitmapButton::Create(parent->GetWindow(), GetId(), EmptyBitmap(), wxPoint(context->GetX(), context->GetY()),
                                wxDefaultSize, style))
        return false;
    HideUntilShown();
    Bind(wxEVT_BUTTON, &WxControlButton::OnClicked, this);
    Bind(wxEVT_ENTER_WINDOW, &WxControlButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &WxControlButton::OnLeave, this);
    m_topLevel = wxGetTopLevelParent(this);
    // The activation binding lets the faces catch up after a box or pop-up; the destructor removes
    // it.
    if (m_topLevel) m_topLevel->Bind(wxEVT_ACTIVATE, &WxControlButton::OnTopLevelActivate, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlButton::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlButton::OnLookChanged, this);
    SetOwner(owner);
    const std::string hint = GetHint();
    // The kind's hint is preferred as tool tip; the text is used only without one.
    if (!hint.empty()) {
        SetToolTip(ToWxString(hint));
    } else if (!text.empty()) {
        SetToolTip(ToWxString(text));
    }
    SetCursor(wxCursor(wxCURSOR_HAND));
    return true;
}

void WxControlButton::ApplyFont() {
    SetFont(KindFont());
}

wxFont WxControlButton::KindFont() const {
    const CFontSet* fonts = GetFontSet();
    const FontKind kind = m_kind == ButtonKindOpenNamed ? FontKind::BoldUnderlined : FontKind::Bold;
    // Without a font set, or with an empty one, the normal font is used.
    return fonts && fonts->HasFonts() ? fonts->Get(kind) : GetNormalFont();
}

std::string WxControlButton::GetHint() {
    return ButtonKindToolTip(m_kind);
}

wxString WxControlButton::GetName() const {
    return GetLabelText() + " knop";
}

wxBitmap WxControlButton::KindPicture() const {
    CBitmapStore* store = GetBitmapStore();
    if (!store) return wxBitmap();
    for (const PictureOfKind& row : kPictures) {
        if (row.kind == m_kind) return store->GetPicture(row.picture);
    }
    return wxBitmap();
}

void WxControlButton::SetLabel(const std::string& text) {
    // An empty text changes nothing: caption, tool tip and faces stay.
    if (text.empty()) return;
    wxBitmapButton::SetLabel(ToWxString(text));
    // The tip is replaced when there is none yet or the kind has no tip of its own. For the
    // open-named kind, text Report gives Open "Report".
    if (!GetToolTip() || ButtonKindToolTip(m_kind).empty()) {
        const std::string tip = m_kind == ButtonKindOpenNamed ? "Open \"" + text + "\"" : text;
        SetToolTip(ToWxString(tip));
    }

    const wxBitmap picture = KindPicture();
    SetBitmapLabel(EmptyBitmap());
    SetBitmapPressed(wxNullBitmap);
    SetBitmapFocus(wxNullBitmap);
    SetBitmapCurrent(wxNullBitmap);
    // All faces are reset first. A missing picture then leaves the placeholder, no hover faces,
    // and a ShowFaces that does nothing.
    m_normalFace = m_focusFace = m_hoverFace = m_hoverFocusFace = wxNullBitmap;
    m_hovering = false;
    // A missing picture leaves the button without faces.
    if (!IsUsable(picture)) return;

    m_normalFace = MakeFace(picture, ButtonFaceNormal, text);
    SetBitmapLabel(m_normalFace);
    // These two kinds take exactly the face's size.
    if (m_kind == ButtonKindOpenNamed || m_kind == ButtonKindAddField) {
        SetMinSize(m_normalFace.GetSize());
        SetSize(m_normalFace.GetSize());
    }
    // Screen-reader mode stops after the normal face: no pressed, focus or hover faces, so
    // HasHoverFaces stays false.
    if (GetDisplaySettings().IsScreenReaderMode()) return;
    SetBitmapPressed(MakeFace(picture, ButtonFacePressed, text));
    m_focusFace = MakeFace(picture, ButtonFaceFocus, text);
    m_hoverFace = MakeFace(picture, ButtonFaceHover, text);
    m_hoverFocusFace = MakeFace(picture, ButtonFaceHoverFocus, text);
    ShowFaces();
}

wxBitmap WxControlButton::MakeFace(const wxBitmap& picture, int state, const std::string& text) {
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    const wxColour captionColour = ToWxColour(GetColour(ButtonCaptionSlot(m_kind)));
    const wxColour shadow = ToWxColour(GetColour(kShadowSlot));
    // Everything the face is drawn from; the store drops its faces with
    // the pictures.
    const std::string key = std::to_string(m_kind) + "|" + std::to_string(state) + "|" +
                            std::to_string(reinterpret_cast<uintptr_t>(picture.GetRefData())) + "|" +
                            std::to_string(background.GetRGBA()) + "|" + std::to_string(captionColour.GetRGBA()) + "|" +
                            std::to_string(shadow.GetRGBA()) + "|" + FromWxString(GetFont().GetNativeFontInfoDesc()) +
                            "|" + text;
    // The key holds the picture's shared-data address, the colours, the font and the text, so any
    // change to these builds a new face instead of reusing an old one.
    CBitmapStore* store = GetBitmapStore();
    // A kept face is returned without drawing.
    if (const wxBitmap* kept = store ? store->FindFace(key) : nullptr) return *kept;

    const wxString caption = ToWxString(text);
    wxCoord textWidth = 0, textHeight = 0;
    {
        // Text is measured on a 1 by 1 probe with the button's font; an empty caption measures 0
        // by 0.
        wxBitmap probe(1, 1);
        wxMemoryDC measure(probe);
        measure.SetFont(GetFont());
        if (!caption.empty()) measure.GetTextExtent(caption, &textWidth, &textHeight);
    }
    const int pictureWidth = picture.GetWidth(), pictureHeight = picture.GetHeight();
    const CButtonFaceLayout layout = LayoutButtonFace(m_kind, textWidth, textHeight, pictureWidth, pictureHeight);

    wxBitmap face(layout.width, layout.height);
    wxMemoryDC dc(face);
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    // The face is filled with the background before anything is drawn on it.
    dc.Clear();
    dc.SetTextForeground(captionColour);
    dc.SetFont(GetFont());
    // Drawn with its mask, so transparent parts show the background.
    dc.DrawBitmap(picture, layout.pictureX, layout.pictureY, true);
    if (!caption.empty()) dc.DrawText(caption, layout.textX, layout.textY);

    // The pressed edge and the hover edges use the same two colours on opposite sides.
    if (state == ButtonFacePressed) DrawEdge(dc, layout.width, layout.height, captionColour, shadow);
    if (state == ButtonFaceHover || state == ButtonFaceHoverFocus)
        DrawEdge(dc, layout.width, layout.height, shadow, captionColour);
    DrawFocusRectangle(dc, FaceFocusRectangle(layout, state, textWidth, textHeight, pictureWidth, pictureHeight),
                       captionColour);
    // The bitmap is released from the drawing context before it is kept or returned.
    dc.SelectObject(wxNullBitmap);
    if (store) store->KeepFace(key, face);
    return face;
}

void WxControlButton::Click(bool whileBusy) {
    CGuiSystem* gui = GetGuiSystem();
    // Mouse clicks are ignored while busy; Enter passes whileBusy and still runs.
    if ((gui && gui->IsBusy() && !whileBusy) || IsBeingDeleted()) return;
    CControlOwner* owner = GetOwner();
    if (!owner || !owner->IsShownAndEnabled() || !owner->IsShown()) return;
    // The GUI system is fetched again after the owner's handler rather than reusing the earlier
    // pointer.
    if (gui) gui->SetBusy(this, true);
    // The click may close the window that holds this button.
    wxWeakRef<wxWindow> self(this);
    owner->OnClickedFocus();
    if (CGuiSystem* after = GetGuiSystem()) after->SetBusy(nullptr, false);
    // The window manager may give the window back only later, or not at
    // all when the box came and went within the click.
    if (self && !IsBeingDeleted()) FollowPointer();
}

void WxControlButton::FollowPointer() {
    // Hovering only while shown on screen with the pointer inside the screen rectangle.
    ShowHoverFaces(IsShownOnScreen() && GetScreenRect().Contains(wxGetMousePosition()));
}

void WxControlButton::OnTopLevelActivate(wxActivateEvent& event) {
    // While a box or pop-up held the pointer, the toolkit told no window
    // that the pointer left or came: once the window is back in use, the
    // face follows where the pointer is now.
    if (event.GetActive() && !IsBeingDeleted()) FollowPointer();
    event.Skip();
}

void WxControlButton::OnClicked(wxCommandEvent&) {
    Click(false);
}

void WxControlButton::OnChar(CInputEvent& event) {
    const int key = event.GetKeyCode();
    // Both Return and keypad Enter click; every other key is skipped on.
    if (key == GuiKeyReturn || key == WXK_NUMPAD_ENTER) {
        // The key handler let the key through only while no busy cursor was
        // on, and shows one around this call.
        Click(true);
        return;
    }
    event.Skip();
}

void WxControlButton::ShowFaces() {
    if (!HasHoverFaces()) return;
    // The toolkit shows its focus face while the button holds the native
    // focus, which a click gives it: the frame shows only while the button
    // is also the program's focus, or two controls would look focused.
    const bool focused = GetFocusControl() == static_cast<CControl*>(this);
    // For example, when hovering with the program's focus, the label shows the hover face and the
    // focus state the hover-focus face. Without the program's focus, the focus state shows the
    // plain face, so no frame appears.
    const wxBitmap& plain = m_hovering ? m_hoverFace : m_normalFace;
    SetBitmapLabel(plain);
    SetBitmapFocus(focused ? (m_hovering ? m_hoverFocusFace : m_focusFace) : plain);
    Refresh();
}

void WxControlButton::ShowHoverFaces(bool hovering) {
    m_hovering = hovering;
    ShowFaces();
}

void WxControlButton::OnEnter(wxMouseEvent& event) {
    ShowHoverFaces(true);
    event.Skip();
}

void WxControlButton::OnLeave(wxMouseEvent& event) {
    ShowHoverFaces(false);
    event.Skip();
}

void WxControlButton::OnFocusChanged(bool current) {
    if (current) RefreshControlArea(this);
    // Runs on leaving as well, so losing the program's focus swaps the focus face back to plain.
    ShowFaces();
}

void WxControlButton::OnSysColourChanged(wxSysColourChangedEvent& event) {
    // The background follows the parent's, and the caption is marked stale and refreshed.
    if (wxWindow* parent = GetParent()) SetBackgroundColour(parent->GetBackgroundColour());
    if (CControlOwner* owner = GetOwner()) {
        owner->MarkCaptionStale();
        owner->RefreshCaption();
    }
    event.Skip();
}

void WxControlButton::OnLookChanged(wxCommandEvent& event) {
    // The font changes first. Its description is part of each face's store key, so faces made
    // afterwards are not taken from the old font.
    ApplyFont();
    if (CControlOwner* owner = GetOwner()) {
        owner->MarkCaptionStale();
        owner->RefreshCaption();
    }
    event.Skip();
}

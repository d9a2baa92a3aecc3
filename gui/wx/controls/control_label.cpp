/*
 * A label is created in the creation context's parent at its position, either as a native static
 * text or, with own painting, as a plain borderless control. For the own-painting kind, the label,
 * font, best size and mnemonic overrides bypass the static text. SetLabel keeps the text twice:
 * with ampersands doubled, to spot repeats, and as given, to wrap again later. The wrap width
 * comes from the columns, capped at the content's right edge. The colour slots and the font kind
 * set the look, and both a system colour change and a look change apply it again.
 */
#include "gui/wx/controls/control_label.h"

#include <wx/dcclient.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/label_text.h"
#include "gui/wx/controls/control_events.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/font_set.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlLabel, wxStaticText);

namespace {

constexpr int kRightAlignment = 512;
constexpr int kTitleMargin = 6;
constexpr int kTextMargin = 2;
// A heading's band keeps clear of the text above it, a paragraph too.
constexpr int kHeadingMargin = 3;

// Kind 0 is large, kinds 1 and 3 are bold, and any other kind is normal.
FontKind FontOfLabelKind(int kind) {
    switch (kind) {
        case 0:
            return FontKind::Large;
        case 1:
        case 3:
            return FontKind::Bold;
        default:
            return FontKind::Normal;
    }
}

}  // namespace

void SetWrappedLabel(wxWindow* window, const std::string& text, int width, bool keepMnemonic) {
    if (!window) return;
    const std::wstring shown = ToWxString(text).ToStdWstring();
    const auto prepare = [keepMnemonic](const std::wstring& fitted) {
        // Ampersands are doubled after fitting, so widths are measured on the text as it appears
        // rather than on its doubled form.
        return wxString(keepMnemonic ? fitted : DoubleAmpersands(fitted));
    };
    // A width of 0 or below sets the whole text unwrapped, with no device context made.
    if (width <= 0) {
        window->SetLabel(prepare(shown));
        return;
    }
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    // Pieces are measured in pixels with the font the window has now, so the font must be set
    // before this is called.
    const WideTextMeasure measure = [&dc](const std::wstring& piece) {
        return dc.GetTextExtent(wxString(piece)).x;
    };
    window->SetLabel(prepare(FitLabelText(shown, width, measure)));
}

WxControlLabel* MakeLabel(CControlOwner* owner, int width, int alignment, int fontKind, int foregroundSlot,
                          int backgroundSlot) {
    auto* label = new WxControlLabel(foregroundSlot, backgroundSlot);
    // On failure the half-made label is torn down through the control base's Destroy, and null is
    // returned.
    if (label->Create(owner, width, alignment, fontKind, false)) return label;
    label->WxControlBase::Destroy();
    return nullptr;
}

WxControlLabel::WxControlLabel(int foregroundSlot, int backgroundSlot)
    : WxControlBase(this, true), m_foregroundIndex(foregroundSlot), m_backgroundIndex(backgroundSlot) {}

bool WxControlLabel::Create(CControlOwner* owner, int width, int alignment, int fontKind, bool ownPainting) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    // Without a parent control that has a window, nothing is stored or created.
    if (!parent || !parent->GetWindow()) return false;
    m_width = width;
    m_fontKind = fontKind;
    m_x = context->GetX();
    m_y = context->GetY();
    // Any alignment other than 1 becomes left alignment (0).
    m_alignment = alignment == 1 ? kRightAlignment : 0;
    m_ownPainting = ownPainting;
    const wxPoint position(m_x, m_y);
    // Font kind 1 replaces whatever slots the constructor was given with foreground 21 and
    // background 2.
    if (fontKind == 1) {
        m_foregroundIndex = 21;
        m_backgroundIndex = 2;
    }
    // Measured once, with its own font.
    StyleBeforeCreation(this, parent->GetWindow(), LabelFont(), ForegroundFromIndex(),
                        BackgroundFromIndex(parent->GetWindow()));
    // The own-painting control shows no native label text; the static text starts empty,
    // right-aligned when m_alignment is set, and gets its text from SetLabel.
    const bool created = ownPainting
                             ? wxControl::Create(parent->GetWindow(), GetId(), position, wxDefaultSize, wxBORDER_NONE)
                             : wxStaticText::Create(parent->GetWindow(), GetId(), wxEmptyString, position,
                                                    wxDefaultSize, m_alignment ? wxALIGN_RIGHT : 0);
    if (!created) return false;
    HideUntilShown();
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlLabel::OnSysColourChanged, this);
    Bind(ControlEvent::LookChanged, &WxControlLabel::OnLookChanged, this);
    SetOwner(owner);
    return true;
}

void WxControlLabel::SetLabel(const std::string& text) {
    // An empty text is ignored, so a label cannot be cleared through this method.
    if (text.empty()) return;
    std::string doubled = DoubleAmpersands(text);
    // The doubled text is compared, so setting the same text again does no re-wrap and leaves
    // m_source as it was.
    if (doubled == m_text) return;
    m_text = std::move(doubled);
    m_source = text;
    // The text as given is passed here, since SetWrappedLabel doubles ampersands itself.
    SetWrappedLabel(this, text, WrapWidth());
}

int WxControlLabel::WrapWidth() const {
    // For example, 300 pixels of columns, a content width of 400 and x 150 give room 249, so the
    // wrap is at 249; a width of 0 also takes the room, and room of 0 or below keeps the scaled
    // width.
    const int width = ScaleColumns(m_width);
    const int room = ContentWidth() - m_x - 1;
    if (room <= 0) return width;
    return width <= 0 || width > room ? room : width;
}

int WxControlLabel::GetBorder() {
    // The scaled margins are 6 for a title (kind 0), 3 for a heading (kind 1) and 2 for every
    // other kind.
    switch (m_fontKind) {
        case 0:
            return ScaleLength(kTitleMargin);
        case 1:
            return ScaleLength(kHeadingMargin);
        default:
            return ScaleLength(kTextMargin);
    }
}

bool WxControlLabel::Commit() {
    WxControlBase* parent = ParentControl(this);
    // A label has nothing of its own to store, so the commit goes to the parent control.
    return parent ? parent->Commit() : true;
}

void WxControlLabel::SetForegroundIndex(int slot) {
    m_foregroundIndex = slot;
    // The default slot is only stored here; the window keeps its current colour until SetColours
    // runs.
    if (slot != kDefaultColour) SetForegroundColour(ToWxColour(GetColour(slot)));
}

void WxControlLabel::SetBackgroundIndex(int slot) {
    m_backgroundIndex = slot;
    if (slot != kDefaultColour) SetBackgroundColour(ToWxColour(GetColour(slot)));
}

void WxControlLabel::SetColours() {
    SetForegroundColour(ForegroundFromIndex());
    const wxColour background = BackgroundFromIndex(GetParent());
    // With no slot and no parent, the background is invalid and the current one stays.
    if (background.IsOk()) SetBackgroundColour(background);
}

wxColour WxControlLabel::ForegroundFromIndex() const {
    return ToWxColour(GetColour(m_foregroundIndex == kDefaultColour ? 19 : m_foregroundIndex));
}

wxColour WxControlLabel::BackgroundFromIndex(const wxWindow* parent) const {
    if (m_backgroundIndex != kDefaultColour) return ToWxColour(GetColour(m_backgroundIndex));
    return parent ? parent->GetBackgroundColour() : wxNullColour;
}

wxFont WxControlLabel::LabelFont() const {
    const CFontSet* fonts = GetFontSet();
    // Without a font set, or with an empty one, every kind gets the normal font.
    return fonts && fonts->HasFonts() ? fonts->Get(FontOfLabelKind(m_fontKind)) : GetNormalFont();
}

void WxControlLabel::ApplyFont() {
    SetFont(LabelFont());
}

void WxControlLabel::SetLabel(const wxString& label) {
    if (m_ownPainting) {
        wxControl::SetLabel(label);
        // No native label draws this text, so the control repaints to show it.
        Refresh();
    } else {
        wxStaticText::SetLabel(label);
    }
}

bool WxControlLabel::SetFont(const wxFont& font) {
    return m_ownPainting ? wxControl::SetFont(font) : wxStaticText::SetFont(font);
}

wxSize WxControlLabel::DoGetBestSize() const {
    if (!m_ownPainting) return wxStaticText::DoGetBestSize();
    wxClientDC dc(const_cast<WxControlLabel*>(this));
    dc.SetFont(GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(GetLabelText(), &width, &height);
    return wxSize(width, height);
}

void WxControlLabel::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const wxRect current = GetRect();
    const bool forced = (sizeFlags & wxSIZE_FORCE) != 0;
    const int newX = x == wxDefaultCoord ? current.x : x;
    const int newY = y == wxDefaultCoord ? current.y : y;
    const int newWidth = width == wxDefaultCoord ? current.width : width;
    const int newHeight = height == wxDefaultCoord ? current.height : height;
    // Default coordinates stand for the current ones; unless the call is forced, an unchanged
    // rectangle returns early, with no resize and no refresh.
    if (!forced && wxRect(newX, newY, newWidth, newHeight) == current) return;
    // A label that stretches in its line never gives up width it has.
    if (m_fontKind == 1 && width != wxDefaultCoord && width < current.width) width = current.width;
    wxStaticText::DoSetSize(x, y, width, height, sizeFlags);
    // The control's area is refreshed after every real resize.
    RefreshControlArea(this);
}

bool WxControlLabel::GTKWidgetNeedsMnemonic() const {
    // Only a native static text asks GTK for mnemonic handling.
    return !m_ownPainting && wxStaticText::GTKWidgetNeedsMnemonic();
}

wxString WxControlLabel::WXGetVisibleLabel() const {
    // A self-painted label reports its text without mnemonic markers and ignores visible-label
    // updates, since its plain control keeps the label itself.
    return m_ownPainting ? GetLabelText() : wxStaticText::WXGetVisibleLabel();
}

void WxControlLabel::WXSetVisibleLabel(const wxString& text) {
    if (!m_ownPainting) wxStaticText::WXSetVisibleLabel(text);
}

void WxControlLabel::OnSysColourChanged(wxSysColourChangedEvent& event) {
    SetColours();
    Refresh();
    // Skipping lets other handlers see the colour change too.
    event.Skip();
}

void WxControlLabel::OnLookChanged(wxCommandEvent&) {
    // The font goes on first, so the re-wrap measures with the new font.
    ApplyFont();
    // The same text at the new scale's width.
    if (!m_source.empty()) {
        SetWrappedLabel(this, m_source, WrapWidth());
        // The cached best size is dropped so the next layout measures the newly wrapped text.
        InvalidateBestSize();
    }
}

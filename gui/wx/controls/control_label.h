// A text label of a screen: its text wrapped to its width in columns, with
// ampersands shown as themselves, in the font and colours of its font
// kind. The base of the task captions, which paint themselves.
#pragma once

#include <string>

#include <wx/stattext.h>

#include "gui/wx/controls/control_base.h"

class WxControlLabel : public wxStaticText, public WxControlBase {
public:
    // Colour index meaning "the default colour".
    static constexpr int kDefaultColour = 30;

    // The label's colour slots; kDefaultColour: the default.
    explicit WxControlLabel(int foregroundSlot = kDefaultColour, int backgroundSlot = kDefaultColour);

    // Stores width (columns), alignment (1: right) and font kind, creates a
    // static text in the creation context's parent at its position, or with
    // own painting a plain window, sets font and colours and binds the owner.
    virtual bool Create(CControlOwner* owner, int width, int alignment, int fontKind, bool ownPainting);

    // Nothing for an empty text or the one shown; otherwise the text with
    // "&" doubled becomes the label, wrapped to the width.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return WxControlBase::GetLabel(); }
    // The parent control's commit (true without one).
    bool Commit() override;
    // A screen's label is no focus target (TAB and the first focus pass it
    // by); a label that paints itself, a task's caption, is.
    bool CanFocus() override { return m_ownPainting && WxControlBase::CanFocus(); }
    // 512 for right alignment, else 0.
    int GetLabelValue() override { return m_alignment; }
    bool StretchesInLine() override { return m_fontKind == 1; }
    // A screen's title keeps a margin from the window's top; other texts
    // keep a little room so a wrapped text does not touch the next row.
    // Section headings fill their band.
    int GetBorder() override;

    // Store the colour slot; unless it is the default, the colour is set at once.
    void SetForegroundIndex(int slot);
    void SetBackgroundIndex(int slot);
    // Foreground and background from the indexes (defaults: slot 19 and the
    // parent's background).
    void SetColours();
    wxColour ForegroundFromIndex() const;
    wxColour BackgroundFromIndex(const wxWindow* parent) const;
    // The label's font by its kind.
    void ApplyFont();
    wxFont LabelFont() const;

    int GetWidthColumns() const { return m_width; }
    int GetFontKind() const { return m_fontKind; }
    int GetForegroundIndex() const { return m_foregroundIndex; }
    // The stored text, "&" doubled.
    const std::string& GetText() const { return m_text; }
    bool PaintsItself() const { return m_ownPainting; }

    // ---- Toolkit overrides that keep a self-painting label off the native label.
    void SetLabel(const wxString& label) override;
    bool SetFont(const wxFont& font) override;

protected:
    wxSize DoGetBestSize() const override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    bool GTKWidgetNeedsMnemonic() const override;
    wxString WXGetVisibleLabel() const override;
    void WXSetVisibleLabel(const wxString& text) override;

private:
    // Where the text wraps: at its columns, but never past the content's
    // right edge, so that a text grown by its placeholders still shows whole.
    int WrapWidth() const;
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);

    int m_width = 0;
    int m_x = 0;
    int m_y = 0;
    int m_alignment = 0;
    int m_fontKind = 0;
    std::string m_text;
    // The text as given, wrapped again when the scale changes.
    std::string m_source;
    int m_foregroundIndex = kDefaultColour;
    int m_backgroundIndex = kDefaultColour;
    bool m_ownPainting = false;

    wxDECLARE_CLASS(WxControlLabel);
};

// A label in the creation context's parent, made in the given colour slots
// at once; null when it could not be made.
WxControlLabel* MakeLabel(CControlOwner* owner, int width, int alignment, int fontKind,
                          int foregroundSlot = WxControlLabel::kDefaultColour,
                          int backgroundSlot = WxControlLabel::kDefaultColour);

// Wraps and shortens the text (Windows-1252) to the width in pixels with the
// window's font and sets it as the window's label, ampersands doubled unless
// they mark a mnemonic. Without a window or with width 0 the text is set
// unwrapped.
void SetWrappedLabel(wxWindow* window, const std::string& text, int width, bool keepMnemonic = false);

// An entry of the task list: a row with a clickable caption, a tick when
// its screen is done and colours for the active, enabled and disabled
// states. Its window name tells screen readers the entry's state.
#pragma once

#include <string>

#include "gui/wx/controls/control_row.h"

class wxBitmap;
class wxSizerItem;

class WxControlTask : public WxControlRow {
public:
    WxControlTask();

    // The row, then the caption label inside it (font kind 2 for a sub
    // heading, 3 otherwise, colour slot 26) as the linked control.
    bool Create(CControlOwner* owner) override;
    // Creates only the row (separators have no caption).
    bool CreateRow(CControlOwner* owner) { return WxControlRow::Create(owner); }

    // Enable and Disable keep the window enabled (a click on a disabled
    // entry still reaches its view); they change cursor and caption colour.
    void Enable() override;
    void Disable() override;
    // Sets the tick; the tick's area is repainted when it changes.
    bool SetModified(bool modified) override;
    void Select() override;
    void Deselect() override;
    // Unlike a screen's row, an entry takes the focus.
    bool CanFocus() override { return WxControlBase::CanFocus(); }
    // The focus passes on to the caption. (The window's own SetFocus
    // shadows the control's, so the hand-over happens when the entry
    // becomes the current control.)
    void OnFocusChanged(bool current) override;
    bool LayoutChildren() override;
    void AddChild(CControl* child) override;
    // The entry's tool tip text.
    std::string GetHint() override;

    // "Hoofdrubriek 'Aanvrager' is gevinkt ...", built on each call.
    wxString GetName() const override;
    bool IsTicked() const { return m_ticked; }
    bool IsDisabled() const { return m_disabled; }
    WxControlBase* GetCaption() const { return GetLinkedControl(); }

protected:
    void PaintContents(wxDC& dc) override;
    // Narrower sizes than the entry has are refused while it fits the list.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void SetCaptionColour(int slot);
    // Screen readers hear the new state through the caption, which holds
    // the focus.
    void AnnounceState();
    // Where the tick's top lies in the entry.
    int TickTop(const wxBitmap& tick) const;
    void OnActivate(wxCommandEvent& event);
    // A new scale brings a tick of another size.
    void OnLookChanged(wxCommandEvent& event);

    bool m_ticked = false;
    bool m_disabled = false;
    wxSizerItem* m_tickRoom = nullptr;  // the spacer before the caption

    wxDECLARE_CLASS(WxControlTask);
};

// The picture push button of the tool bar, the commit bar and the screens.
// Its face (picture and caption) is painted by the program in five states:
// normal, focus, pressed, hover and hover with focus. A click goes to the
// owner view with the busy cursor on.
#pragma once

#include <string>

#include <wx/bmpbuttn.h>
#include <wx/weakref.h>

#include "gui/wx/controls/control_base.h"

class WxControlButton : public wxBitmapButton, public WxControlBase {
public:
    WxControlButton();
    ~WxControlButton() override;

    // Creates the hidden button of the kind in the creation context's
    // parent at its position, with font, owner and tool tip.
    bool Create(CControlOwner* owner, int kind, const std::string& text);

    // Caption, tool tip and faces for a non-empty text.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return WxControlBase::GetLabel(); }
    void Select() override {}
    void Deselect() override {}
    // Enter clicks; other keys go on.
    void OnChar(CInputEvent& event) override;
    // Arriving, the focus face shows; leaving, the plain face.
    void OnFocusChanged(bool current) override;
    // The kind's tool tip.
    std::string GetHint() override;
    int GetButtonKind() const override { return m_kind; }

    // The face of a state for the picture and caption, on the parent's
    // background in the kind's caption colour.
    wxBitmap MakeFace(const wxBitmap& picture, int state, const std::string& text);
    // The window name: the label followed by " knop".
    wxString GetName() const override;
    // Whether the hover faces were made (outside screen-reader mode).
    bool HasHoverFaces() const { return m_hoverFace.IsOk(); }
    // The kind's picture (the store's empty picture for none).
    wxBitmap KindPicture() const;

    // The toolkit's SetLabel stays reachable beside the control's.
    using wxBitmapButton::SetLabel;

private:
    void ApplyFont();
    // Bold, underlined for the open-named kind; the normal font without a font set.
    wxFont KindFont() const;
    // The owner's click; `whileBusy` lets it run under a busy cursor.
    void Click(bool whileBusy);
    void OnClicked(wxCommandEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnLookChanged(wxCommandEvent& event);
    void ShowHoverFaces(bool hovering);
    // The hover face where the pointer is, whatever the toolkit last said.
    void FollowPointer();
    void OnTopLevelActivate(wxActivateEvent& event);
    // The faces for the pointer's place and the program's focus.
    void ShowFaces();

    int m_kind = 0;
    wxBitmap m_normalFace;
    wxBitmap m_focusFace;
    wxBitmap m_hoverFace;
    wxBitmap m_hoverFocusFace;
    bool m_hovering = false;
    // The window whose activation the faces follow.
    wxWeakRef<wxWindow> m_topLevel;

    wxDECLARE_CLASS(WxControlButton);
};

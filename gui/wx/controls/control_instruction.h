// The instruction toggle: a small picture button beside a field that opens
// or closes the field's explanation. It shows the closed or the open
// picture, its tool tip says what a click does, and a click leaves the
// program's focus where it was. In a row lower than its scaled picture it
// takes the row's height, so toggles of neighbouring rows keep apart.
#pragma once

#include <memory>
#include <string>

#include <wx/bmpbuttn.h>

#include "gui/wx/controls/control_base.h"

class CPointerTip;

class WxControlInstruction : public wxBitmapButton, public WxControlBase {
public:
    WxControlInstruction();
    ~WxControlInstruction() override;

    // The closed toggle in the creation context's parent at its position,
    // sized to its picture; false without a parent window.
    bool Create(CControlOwner* owner);
    // Makes the pictures as high as `height` (the row the toggle stands in)
    // where that is less than their scaled height, yet not less than their
    // own height, and takes their size.
    void FitToHeight(int height);
    // Draws a dotted white frame on the normal picture and makes that the
    // focus picture; nothing for an unusable picture.
    void MakeFocusBitmap();

    // The open state: picture "info_on.bmp" and the hiding tool tip.
    void Select() override;
    // The closed state: picture "info_off.bmp" and the showing tool tip.
    void Deselect() override;
    // What a click does (messages 2511 and 2510 once they are loaded).
    std::string GetHint() override;

    bool IsOpen() const { return m_shown != 0; }
    // The tool tip's text, and its window while it shows beside the
    // pointer (else null).
    wxString GetTipText() const;
    wxWindow* GetShownTip() const;

private:
    // Switches the state, its picture, tool tip and focus picture.
    void ShowState(bool open);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnClick(wxCommandEvent& event);

    unsigned char m_shown = 0;
    int m_height = 0;  // of the pictures; 0: their scaled size
    std::unique_ptr<CPointerTip> m_tip;

    wxDECLARE_CLASS(WxControlInstruction);
};

// The instruction toggle: a small picture button beside a field that opens
// or closes the field's explanation. It shows the closed or the open
// picture, its tool tip says what a click does, and a click leaves the
// program's focus where it was.
#pragma once

#include <string>

#include <wx/bmpbuttn.h>

#include "gui/wx/controls/control_base.h"

class WxControlInstruction : public wxBitmapButton, public WxControlBase {
public:
    WxControlInstruction();

    // The closed toggle in the creation context's parent at its position,
    // sized to its picture; false without a parent window.
    bool Create(CControlOwner* owner);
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

private:
    // Switches the state, its picture, tool tip and focus picture.
    void ShowState(bool open);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnClick(wxCommandEvent& event);

    unsigned char m_shown = 0;

    wxDECLARE_CLASS(WxControlInstruction);
};

// The start-up picture: a borderless window over the screen's centre that
// closes itself after six seconds, on a click or a key, or when the main
// window is ready. It never takes the focus from the main window, and a key
// that reaches it goes on to the control that has the focus.
#pragma once

#include <wx/event.h>

#include "gui/wx/controls/control_base.h"

class wxFrame;

class WxControlSplash : public wxEvtHandler, public WxControlBase {
public:
    WxControlSplash();

    // Shows the picture "qnb_bck_splash.bmp" of the resources; false when
    // there is none (no splash then).
    bool Build();
    // The GUI system forgets the splash; the splash window goes; then the
    // object.
    void Destroy() override;
    bool IsOnScreen() const { return m_screen != nullptr; }

private:
    void OnScreenClosed(wxCloseEvent& event);

    wxFrame* m_screen = nullptr;
};

// The start-up picture: a borderless splash window over the screen's
// centre that closes itself after six seconds, on a key, or when the start
// fails.
#pragma once

#include <wx/event.h>

#include "gui/wx/control_base.h"

class wxSplashScreen;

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

    wxSplashScreen* m_screen = nullptr;
};

/*
 * Shows the splash image in its own top-level window and ties the control's lifetime to that
 * window. When the window closes, the control is destroyed, and destroying the control closes the
 * window. A null m_screen marks the window as gone.
 */
#include "gui/wx/control_splash.h"

#include <wx/splash.h>

#include "gui/gui_system.h"
#include "gui/wx/bitmap_store.h"

namespace {

constexpr int kSplashMilliseconds = 6000;

}  // namespace

WxControlSplash::WxControlSplash() : WxControlBase(nullptr, false) {}

bool WxControlSplash::Build() {
    wxImage image;
    if (!LoadItemImage(image, "qnb_bck_splash.bmp", wxBITMAP_TYPE_BMP)) return false;
    // The timeout style closes the window by itself after kSplashMilliseconds; it has no parent
    // window.
    m_screen = new wxSplashScreen(wxBitmap(image), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashMilliseconds,
                                  nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
    m_screen->Bind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnScreenClosed, this);
    wxImage icon;
    if (LoadItemImage(icon, "idi_icon.bmp", wxBITMAP_TYPE_BMP)) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(wxBitmap(icon));
        m_screen->SetIcon(programIcon);
    }
    m_screen->Update();
    return true;
}

void WxControlSplash::OnScreenClosed(wxCloseEvent& event) {
    // The splash window closes itself (timer or click): it goes on its own.
    m_screen = nullptr;
    // Skipping lets the window's own closing go on; m_screen is already null, so Destroy below
    // leaves the window alone.
    event.Skip();
    Destroy();
}

void WxControlSplash::Destroy() {
    if (CGuiSystem* gui = GetGuiSystem()) gui->ForgetControl(this);
    if (wxSplashScreen* screen = m_screen) {
        m_screen = nullptr;
        // Unbinding before the window goes keeps its later closing from calling back into this
        // object.
        screen->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnScreenClosed, this);
        screen->Hide();
        screen->Destroy();
    }
    WxControlBase::Destroy();
}

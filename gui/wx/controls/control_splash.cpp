#include "gui/wx/controls/control_splash.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "gui/focus_record.h"
#include "gui/gui_system.h"
#include "gui/wx/look/bitmap_store.h"

namespace {

constexpr int kSplashMilliseconds = 6000;

// The window of the control that has the focus; null when none has.
wxWindow* FocusWindow() {
    auto* control = dynamic_cast<WxControlBase*>(GetFocusControl());
    return control ? control->GetWindow() : nullptr;
}

// The picture in a window of its own size, on top of the others. It is
// shown without being activated; where the focus follows the mouse a key
// can still reach it, and then goes on as if typed into the focused
// control: the key-down first (which closes the splash), then, when that
// did not use it, the character, which a text field takes as typed.
class SplashWindow : public wxFrame {
public:
    explicit SplashWindow(const wxBitmap& picture)
        : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                  wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
          m_picture(picture),
          m_timer(this) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetClientSize(picture.GetSize());
        CentreOnScreen();
        Bind(wxEVT_PAINT, &SplashWindow::OnPaint, this);
        Bind(wxEVT_LEFT_DOWN, &SplashWindow::OnClick, this);
        Bind(wxEVT_RIGHT_DOWN, &SplashWindow::OnClick, this);
        Bind(wxEVT_KEY_DOWN, &SplashWindow::OnKeyDown, this);
        Bind(wxEVT_CHAR, &SplashWindow::OnChar, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(true); });
        m_timer.StartOnce(kSplashMilliseconds);
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        dc.DrawBitmap(m_picture, 0, 0);
    }

    void OnClick(wxMouseEvent&) { Close(true); }

    void OnKeyDown(wxKeyEvent& event) {
        m_target = FocusWindow();
        const bool unused = m_target && PassOn(event);
        // The program's key handling closed the splash already when the
        // target is one of its controls.
        if (IsShown()) Close(true);
        // A key nobody used comes back as its character.
        if (unused) {
            event.Skip();
        } else {
            m_target = nullptr;
        }
    }

    void OnChar(wxKeyEvent& event) {
        wxWindow* target = m_target;
        m_target = nullptr;
        if (!target || target->IsBeingDeleted()) return;
        if (!PassOn(event)) return;
        if (auto* text = dynamic_cast<wxTextCtrl*>(target)) text->EmulateKeyPress(event);
    }

    // Hands a copy of the key to the target; true when nobody used it.
    bool PassOn(const wxKeyEvent& event) {
        wxKeyEvent copy(event);
        copy.SetEventObject(m_target);
        copy.SetId(m_target->GetId());
        copy.Skip(false);
        m_target->SetFocus();
        m_target->GetEventHandler()->ProcessEvent(copy);
        return copy.GetSkipped();
    }

    wxBitmap m_picture;
    wxTimer m_timer;
    wxWindow* m_target = nullptr;
};

}  // namespace

WxControlSplash::WxControlSplash() : WxControlBase(nullptr, false) {}

bool WxControlSplash::Build() {
    wxImage image;
    if (!LoadItemImage(image, "qnb_bck_splash.bmp", wxBITMAP_TYPE_BMP)) return false;
    m_screen = new SplashWindow(wxBitmap(image));
    m_screen->Bind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnScreenClosed, this);
    wxImage icon;
    if (LoadItemImage(icon, "idi_icon.bmp", wxBITMAP_TYPE_BMP)) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(wxBitmap(icon));
        m_screen->SetIcon(programIcon);
    }
    m_screen->ShowWithoutActivating();
    return true;
}

void WxControlSplash::OnScreenClosed(wxCloseEvent& event) {
    // The splash window closes itself (timer, click or key): it goes on its own.
    m_screen = nullptr;
    event.Skip();
    Destroy();
}

void WxControlSplash::Destroy() {
    if (CGuiSystem* gui = GetGuiSystem()) gui->ForgetControl(this);
    if (wxFrame* screen = m_screen) {
        m_screen = nullptr;
        screen->Unbind(wxEVT_CLOSE_WINDOW, &WxControlSplash::OnScreenClosed, this);
        screen->Hide();
        screen->Destroy();
    }
    WxControlBase::Destroy();
}

// The main window: the one application frame, with the menu panel on the
// left and, to its right, the context pane, the content area and the tool
// bar.
#pragma once

#include <wx/frame.h>

#include "gui/wx/controls/top_level_control.h"

class WxControlMain : public wxFrame, public WxTopLevelControl {
public:
    explicit WxControlMain(const std::string& title);

    // Creates the frame (centred, normal font, colours, program icon), makes
    // it the application's top window and binds the owner.
    bool Build(CControlOwner* owner) override;
    void Select() override { WxControlBase::SetFocus(); }
    // Puts the parts into the window's sizers once, then shows it.
    bool LayoutChildren() override;
    long GetWindowStyle() override { return 0; }
    void Activate() override;
    void Deactivate() override;
    // In screen-reader mode the status line shows the control's help text
    // and description.
    void SetStatusText(WxControlBase* control) override;

    // Full-screen mode with every full-screen flag, on or off.
    void SetFullScreen(bool on);
    bool IsClosing() const { return m_closing; }

private:
    void OnExitCommand(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnActivate(wxActivateEvent& event);

    bool m_closing = false;
    bool m_lastActive = false;
    bool m_activating = false;
    bool m_refocusing = false;
    CControl* m_rememberedFocus = nullptr;
};

// The frame of a pop-up screen over the main window: context pane and
// content area, the focus kept across deactivation, and in screen-reader
// mode a status line.
#pragma once

#include <wx/frame.h>

#include "gui/wx/controls/top_level_control.h"

class WxControlPopup : public wxFrame, public WxTopLevelControl {
public:
    explicit WxControlPopup(const std::string& title);

    // The frame over the main window at the pop-up's size and place.
    bool Build(CControlOwner* owner) override;
    // Puts context pane and content area into the frame's sizer once.
    bool LayoutChildren() override;
    // The frame keeps its height (content taller than the frame scrolls)
    // and widens for wider content; it never shrinks.
    void FitToChildren() override;
    void Activate() override;
    void Deactivate() override;
    void SetStatusText(WxControlBase* control) override;
    bool WantsTab() override { return true; }

private:
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    CControl* m_rememberedFocus = nullptr;
    bool m_activating = false;

    wxDECLARE_CLASS(WxControlPopup);
};

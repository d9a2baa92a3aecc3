// The frame of a pop-up screen over the main window: context pane and
// content area, the focus kept across deactivation, and in screen-reader
// mode a status line.
#pragma once

#include <string>

#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include "gui/wx/controls/top_level_control.h"

class WxControlPopup : public wxFrame, public WxTopLevelControl {
public:
    explicit WxControlPopup(const std::string& title);

    // The frame centred on the main window, at the pop-up's size or the
    // larger size the person gave it when it last closed in this session.
    bool Build(CControlOwner* owner) override;
    // Puts context pane and content area into the frame's sizer once.
    bool LayoutChildren() override;
    // The frame grows for larger content as far as the screen allows
    // (beyond, the content scrolls); it never shrinks.
    void FitToChildren() override;
    void Activate() override;
    void Deactivate() override;
    void SetStatusText(WxControlBase* control) override;
    bool WantsTab() override { return true; }

private:
    // The whole frame is drawn again after the events in hand.
    void DrawWholeAnew();
    // Before asking the window manager for a larger frame.
    void AwaitWindowManager();
    void OnSizeWatch(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    // Keeps a size the person gave the frame for the next opening.
    void OnDestroy(wxWindowDestroyEvent& event);

    // The title at opening: the pop-up's size is kept under it.
    std::string m_sizeKey;
    // The client size the program last gave the frame.
    wxSize m_givenSize;
    // After asking for a larger frame: the size the X server had then, since
    // when, and the timer that looks for the answer.
    wxSize m_sizeBefore;
    wxStopWatch m_askedAt;
    wxTimer m_sizeWatch;
    CControl* m_rememberedFocus = nullptr;
    bool m_activating = false;

    wxDECLARE_CLASS(WxControlPopup);
};

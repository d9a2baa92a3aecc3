// The content area: the scrolled window that shows the current screen
// with its commit bar under it.
#pragma once

#include "gui/wx/controls/control_frame.h"

class WxControlContent : public WxControlFrame {
public:
    WxControlContent() = default;
    // Lets go of the parts' destroy events before the parts die with it.
    ~WxControlContent() override;

    // The scrolled window "Content" at the creation context's place,
    // sunken in system-colour or screen-reader mode, registered as the
    // current top-level window's content area.
    bool Create(CControlOwner* owner);
    // Stores a non-null bar; answers the old one (null only reads).
    WxControlBase* AttachCommitBar(WxControlBase* bar);
    WxControlBase* GetCommitBar() const { return m_commitBar; }
    // Kind 7 the explicit colour; kind 4 slot 9, 5 slot 11, others slot 10.
    void SetBackground(int kind, uint32_t colour) override;
    // The screen stretching above the commit bar, scrolled by lines of 15
    // scaled pixels.
    bool LayoutChildren() override;
    // Fits the scrolled area to the screen, then puts the arrows back on
    // the controls they point from once the rows have their places.
    void FitToChildren() override;
    int GetBackgroundSlot() const { return m_backgroundSlot; }

private:
    void ApplyColours();
    // The text colour by its slot; the background explicit or by its slot.
    wxColour Foreground() const;
    wxColour Background() const;
    void OnNavigate(wxCommandEvent& event);
    void OnScrollPage(wxScrollWinEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnPartDestroyed(wxWindowDestroyEvent& event);
    void OnMainChildGone() override;
    void ReleaseCommitBar();
    // Drops the sizer so that the next layout places the parts there are
    // then.
    void DropLayout();
    // The whole window, with the screen just laid out, is drawn once more.
    void DrawWindowWholeAnew();

    WxControlBase* m_commitBar = nullptr;
    wxWindow* m_commitWindow = nullptr;
    bool m_arrowsPending = false;
    // A screen was laid out anew since the window was last drawn whole.
    bool m_newScreen = false;
    int m_backgroundSlot = 9;
    int m_foregroundSlot = 19;
    bool m_explicitBackground = false;
    wxColour m_explicit;

    wxDECLARE_CLASS(WxControlContent);
};

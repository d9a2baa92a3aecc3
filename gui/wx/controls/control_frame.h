// The scrolled window shared by the content area and the menu panel: a
// main child (the panel that holds the screen or the task list), scroll
// rates and line scrolling, and scrolling to the focused control.
#pragma once

#include <wx/scrolwin.h>

#include "gui/wx/controls/control_base.h"

class WxControlFrame : public wxScrolledWindow, public WxControlBase {
public:
    WxControlFrame();
    // Lets go of the main child's destroy event: a child dying after this
    // frame part is gone must not call into it.
    ~WxControlFrame() override;

    // Stores both rates and enables scrolling in each direction whose rate
    // is above 0.
    void SetScrollRate(int horizontal, int vertical);
    // Scrolls so that the control's rectangle lies inside the client area;
    // nothing when the frame does not scroll, the control is the frame or
    // not inside it.
    void ScrollToControl(CControl* control);
    void FitToChildren() override;
    // Stores a non-null child; answers the old one (null only reads).
    WxControlBase* SetMainChild(WxControlBase* child);
    WxControlBase* GetMainChild() const { return m_mainChild; }
    // Lines moved by one line-up or line-down scroll event, per direction.
    void SetLineCounts(int horizontal, int vertical);

protected:
    // Scroll-line events move by the frame's line count.
    void OnScrollLine(wxScrollWinEvent& event);
    // The main child is forgotten when it dies.
    void OnChildDestroyed(wxWindowDestroyEvent& event);
    // Forgets the main child and lets go of its destroy event.
    void ForgetMainChild();
    // Called once the main child has died and been forgotten.
    virtual void OnMainChildGone() {}

private:
    WxControlBase* m_mainChild = nullptr;
    wxWindow* m_mainWindow = nullptr;  // the main child's window, bound for its death
    bool m_activated = false;
    int m_rateX = 0;
    int m_rateY = 0;
    int m_linesX = 1;
    int m_linesY = 1;
};

// The task-list menu panel on the left of the main window: a scrolled frame
// that paints its own background with the background picture at its
// bottom.
#pragma once

#include "gui/wx/controls/control_frame.h"

class WxControlMenu : public WxControlFrame {
public:
    WxControlMenu() = default;

    // Creates the window in the creation context's parent at its position,
    // registers with the current top-level control and binds the owner.
    bool BindOwner(CControlOwner* owner);

    bool LayoutChildren() override;
    void Paint(CPaintContext* context) override;
    void SyncShown() override;
    // F12 in screen-reader mode: the task list shown or hidden.
    void ToggleShown();
    bool IsMenuShown() const { return m_shown; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    bool m_shown = true;
};

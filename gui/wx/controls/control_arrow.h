// An arrow drawn from a point of one control down and across the content
// pane to an end column and row, ending in the arrow picture. Arrows lie in
// the content area over the rows; every arrow is kept in one list so that
// they follow their start point after each layout.
#pragma once

// The toolkit's weak reference needs the standard type traits first.
#include <type_traits>

#include <wx/weakref.h>
#include <wx/window.h>

#include "gui/wx/controls/control_base.h"

class WxControlArrow : public wxWindow, public WxControlBase {
public:
    WxControlArrow();
    // Leaves the list of arrows.
    ~WxControlArrow() override;

    // Takes the start from the creation context (5 pixels below its y), the
    // size to the end column and row, and creates the window in the current
    // top-level window's content area (without one, in the parent).
    bool Create(CControlOwner* owner, int endColumn, int endRow, bool noDrawing);

    long GetWindowStyle() override { return 0; }
    void Paint(CPaintContext* context) override;

    // Moves and sizes the window to the start point as it lies now.
    void Reposition();
    // Repositions and repaints every arrow whose owner is shown.
    static void RepositionAll();

    int GetArrowWidth() const { return m_width; }
    int GetArrowHeight() const { return m_height; }
    bool IsDrawing() const { return !m_noDrawing; }

private:
    void OnPaint(wxPaintEvent& event);

    wxWeakRef<wxWindow> m_parent;
    wxWeakRef<wxWindow> m_anchor;
    int m_startX = 0;
    int m_startY = 0;
    wxPoint m_origin;
    int m_width = 0;
    int m_height = 0;
    bool m_noDrawing = false;

    wxDECLARE_CLASS(WxControlArrow);
};

// A row of a screen: a panel whose children keep the positions of the
// creation grid through a layout of line bands and line sizers. Also the
// base of the task-list entries.
#pragma once

#include <vector>

#include <wx/panel.h>

#include "gui/container_layout.h"
#include "gui/wx/controls/control_base.h"
#include "gui/wx/controls/creation_place.h"

class wxDC;

class WxControlRow : public wxPanel, public WxControlBase {
public:
    // rowHeight in pixels.
    explicit WxControlRow(int rowHeight);

    // A 0 x 0 panel at the creation context's place, coloured by the
    // context's colour pair, bound to the owner.
    virtual bool Create(CControlOwner* owner);

    // A row holds the controls that take the focus; it is no focus target
    // itself (task entries are).
    bool CanFocus() override { return false; }
    // Repaints the row's area on its parent, then hides.
    void Hide() override;
    // Builds the line bands once; an empty row of height 0 takes no space
    // and answers false.
    bool LayoutChildren() override;
    // Adds the next child to the line bands (during LayoutChildren).
    void AddChild(CControl* child) override;
    // The window takes its sizer's size.
    void FitToChildren() override;

    // What the row draws itself (a task's tick, a separator's line).
    void Paint(CPaintContext* context) override;

    int GetRowHeight() const { return m_rowHeight; }
    // The row's planned layout, as built (tests).
    const CLayoutPlan& GetLayoutPlan() const { return m_layout.Plan(); }

protected:
    void SetRowHeight(int height) { m_rowHeight = height; }
    // Drawing of the row's own contents inside its paint event.
    virtual void PaintContents(wxDC&) {}
    // The old area is repainted when a shown row moves.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    // Colours again by the colour pair it was made with.
    void ApplyColours();

private:
    void OnPaint(wxPaintEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    int m_rowHeight;
    PairColours m_colours;
    CRowLayout m_layout;
    std::vector<wxWindow*> m_layoutWindows;
    WxControlBase* m_firstChild = nullptr;
    WxControlBase* m_lastChild = nullptr;

    wxDECLARE_CLASS(WxControlRow);
};

// Draws the frames of the container's shown text entries inside the
// container's paint, and the focus frame of its choice that holds the
// program's focus.
void PaintChildFrames(wxWindow* container, wxDC& dc);
// Repaints where the focus frame of a choice (a radio option, check box or
// option group) goes, as its focus arrives or leaves.
void RefreshChoiceFocus(wxWindow* choice);

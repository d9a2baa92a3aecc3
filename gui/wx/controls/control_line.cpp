/*
 * Draws a line control, either a vertical rule or a sum line with an operator, as a window that
 * paints itself. Create takes the parent and position from the GUI system's creation context,
 * sizes the window with LineSize and stores the kind and operator. Paint later passes these, with
 * the client size, to LineSegments to get the segments to draw. Painting runs OnPaint, then
 * CPaintContext, then Paint, so Paint also works with any other context it is given.
 */
#include "gui/wx/controls/control_line.h"

#include <wx/dcclient.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/line_shape.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_colour.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlLine, wxWindow);

WxControlLine::WxControlLine() : WxControlBase(this, true) {}

bool WxControlLine::Create(CControlOwner* owner, bool sumLine, int op) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    // Without a parent that has a window there is nothing to create the line in, and the caller
    // gets false.
    if (!parent || !parent->GetWindow()) return false;
    // Kind and operator are stored before creation because every repaint reads them again.
    m_operator = op;
    m_sumLine = sumLine;
    int width = 0, height = 0;
    // The size from LineSize is also the minimum size, so a sizer never makes the line smaller
    // than it.
    LineSize(sumLine, op, width, height);
    const wxSize size(width, height);
    StyleBeforeCreation(this, parent->GetWindow(), wxNullFont, wxNullColour,
                        parent->GetWindow()->GetBackgroundColour());
    if (!wxWindow::Create(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()), size)) return false;
    HideUntilShown();
    SetMinSize(size);
    Bind(wxEVT_PAINT, &WxControlLine::OnPaint, this);
    // The empty erase handler keeps the toolkit from clearing the background, so it is cleared
    // only once, in Paint.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetOwner(owner);
    // The tool tip is set only when the display settings have tool tips on; its text comes from
    // LineToolTip for the same kind and operator.
    if (GetDisplaySettings().AreToolTipsOn()) SetToolTip(ToWxString(LineToolTip(sumLine, op)));
    return true;
}

void WxControlLine::Paint(CPaintContext* context) {
    if (!context) return;
    wxDC& dc = context->GetDC();
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetPen(wxPen(ToWxColour(GetColour(19)), 1, wxPENSTYLE_SOLID));
    // The segments are worked out from the current client size, so a vertical line that the layout
    // stretches is drawn at its new length.
    for (const CLineSegment& line : LineSegments(m_sumLine, m_operator, size.x, size.y))
        dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
}

void WxControlLine::OnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    CPaintContext context(dc);
    Paint(&context);
    event.Skip();
}

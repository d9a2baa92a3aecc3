/*
 * Draws an arrow from the creation position to a grid end point, as a child window of the content
 * area placed relative to a different parent window. Each created arrow joins a static list, and
 * the destructor takes it out. RepositionAll walks the list and recomputes the origin and size of
 * each arrow whose owner is shown. Painting draws the line segments from ArrowShape, then the
 * arrow picture.
 */
#include "gui/wx/controls/control_arrow.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/display_settings.h"
#include "gui/gui_system.h"
#include "gui/line_shape.h"
#include "gui/wx/controls/focus.h"
#include "gui/wx/controls/style_before_creation.h"
#include "gui/wx/controls/top_level_control.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_colour.h"

wxIMPLEMENT_CLASS(WxControlArrow, wxWindow);

namespace {

std::vector<WxControlArrow*>& Arrows() {
    // A function-local static, built on first use; it holds plain pointers that only the
    // destructor removes.
    static std::vector<WxControlArrow*> arrows;
    return arrows;
}

wxBitmap ArrowPicture() {
    CBitmapStore* store = GetBitmapStore();
    // Without a bitmap store the bitmap is invalid, which the callers treat as zero size.
    return store ? store->GetPicture(NamedPicture::ArrowLeft) : wxBitmap();
}

}  // namespace

WxControlArrow::WxControlArrow() : WxControlBase(this, true) {}

WxControlArrow::~WxControlArrow() {
    std::vector<WxControlArrow*>& arrows = Arrows();
    arrows.erase(std::remove(arrows.begin(), arrows.end(), this), arrows.end());
}

bool WxControlArrow::Create(CControlOwner* owner, int endColumn, int endRow, bool noDrawing) {
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    WxTopLevelControl* top = GetTopLevelControl();
    WxControlBase* area = top ? top->GetContentArea() : nullptr;
    // The arrow window lives in the content area when there is one, but its coordinates stay those
    // of the context's parent; Reposition converts between the two.
    wxWindow* anchor = area && area->GetWindow() ? area->GetWindow() : parent->GetWindow();
    m_parent = parent->GetWindow();
    m_anchor = anchor;
    m_startX = context->GetX();
    m_startY = context->GetY() + 5;
    const wxBitmap picture = ArrowPicture();
    const int pictureHeight = picture.IsOk() ? picture.GetHeight() : 0;
    // For example, ScaleColumns(endColumn) of 400 with m_startX of 100 gives a width of 297.
    // ScaleRows(endRow) of 200, a 16-pixel picture and a context Y of 95 (so m_startY is 100) give
    // 200 + 8 - 100 - 1 = 107.
    m_width = ScaleColumns(endColumn) - m_startX - 3;
    m_height = ScaleRows(endRow) + pictureHeight / 2 - m_startY - 1;
    m_noDrawing = noDrawing;
    StyleBeforeCreation(this, anchor, wxNullFont, wxNullColour, parent->GetWindow()->GetBackgroundColour());
    if (!wxWindow::Create(anchor, GetId())) return false;
    HideUntilShown();
    Bind(wxEVT_PAINT, &WxControlArrow::OnPaint, this);
    // The empty handler stops the background from being erased; OnPaint does all the drawing.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetOwner(owner);
    // An arrow joins the list only once its window exists.
    Arrows().push_back(this);
    return true;
}

void WxControlArrow::Reposition() {
    if (!m_parent || !m_anchor) return;
    // The start point goes from parent client coordinates to screen coordinates to anchor
    // coordinates. With the parent at screen (50,60), the anchor at (10,20) and a start of
    // (100,100), this gives (150,160) and then (140,140).
    m_origin = m_anchor->ScreenToClient(m_parent->ClientToScreen(wxPoint(m_startX, m_startY)));
    if (GetPosition() != m_origin) Move(m_origin);
    // An end before the start (a script's mistake) gives an empty arrow.
    const wxSize size(std::max(0, m_width), std::max(0, m_height));
    if (GetSize() != size) SetSize(size);
}

void WxControlArrow::RepositionAll() {
    // A copy: the list must not change under the loop.
    const std::vector<WxControlArrow*> arrows = Arrows();
    for (WxControlArrow* arrow : arrows) {
        // Arrows whose owner is hidden keep their old place until the next pass after they are
        // shown.
        if (!arrow->IsOwnerShown()) continue;
        arrow->Reposition();
        RefreshControlArea(arrow);
    }
}

void WxControlArrow::Paint(CPaintContext* context) {
    // An arrow made with noDrawing keeps its window and place but paints nothing.
    if (!context || m_noDrawing) return;
    wxDC& dc = context->GetDC();
    const wxBitmap picture = ArrowPicture();
    const int pictureWidth = picture.IsOk() ? picture.GetWidth() : 0;
    const int pictureHeight = picture.IsOk() ? picture.GetHeight() : 0;
    const CArrowShape shape = ArrowShape(m_width, m_height, pictureWidth, pictureHeight);
    dc.SetPen(wxPen(ToWxColour(GetColour(19)), 1, wxPENSTYLE_SOLID));
    for (const CLineSegment& line : shape.lines) dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
    // The picture is drawn only when it loaded, with its mask applied.
    if (pictureWidth > 0) dc.DrawBitmap(picture, shape.pictureX, shape.pictureY, true);
}

void WxControlArrow::OnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    CPaintContext context(dc);
    Paint(&context);
    event.Skip();
}

/*
 * A picture control. SetLabel keeps only the picture's name. Build loads it from the bitmap store
 * and, only if it loaded, creates a hidden window of the picture's size inside the creation
 * context's parent and binds painting. Each paint draws the bitmap kept by Build; the name is not
 * read again.
 */
#include "gui/wx/controls/control_bitmap.h"

#include <wx/dcclient.h>

#include "gui/colour_table.h"
#include "gui/creation_context.h"
#include "gui/gui_system.h"
#include "gui/wx/look/bitmap_store.h"
#include "gui/wx/look/paint_context.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlBitmap, wxWindow);

// The window does not exist yet, so the base hides nothing here; HideUntilShown follows creation
// in Build.
WxControlBitmap::WxControlBitmap() : WxControlBase(this, true) {}

void WxControlBitmap::SetLabel(const std::string& text) {
    // Nothing is loaded until Build.
    m_fileName = text;
}

wxBitmap WxControlBitmap::GetBitmap() const {
    CBitmapStore* store = GetBitmapStore();
    // No store or no name gives the null bitmap, and so does the store's empty picture.
    if (!store || m_fileName.empty()) return wxNullBitmap;
    const wxBitmap bitmap =
        store->LoadBitmapFile(m_fileName, true, GetColour(3), CColour::Invalid(), CColour::Invalid());
    return store->IsEmptyPicture(bitmap) ? wxNullBitmap : bitmap;
}

bool WxControlBitmap::Build(CControlOwner* owner) {
    m_bitmap = GetBitmap();
    if (!m_bitmap.IsOk()) return false;
    CCreationContext* context = GetGuiSystem()->GetCreationContext();
    auto* parent = dynamic_cast<WxControlBase*>(context->GetParent());
    if (!parent || !parent->GetWindow()) return false;
    const wxSize size = m_bitmap.GetSize();
    // The window uses the id the base registered and takes the file name as its window name.
    if (!wxWindow::Create(parent->GetWindow(), GetId(), wxPoint(context->GetX(), context->GetY()), size, 0,
                          ToWxString(m_fileName)))
        return false;
    HideUntilShown();
    SetSize(size);
    // The minimum size keeps a sizer from shrinking the window below the picture.
    SetMinSize(size);
    Bind(wxEVT_PAINT, &WxControlBitmap::OnPaint, this);
    // Nothing is erased: the picture covers the window.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetOwner(owner);
    return true;
}

void WxControlBitmap::Paint(CPaintContext* context) {
    if (!context || !m_bitmap.IsOk()) return;
    context->GetDC().DrawBitmap(m_bitmap, 0, 0, true);
}

void WxControlBitmap::OnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    CPaintContext context(dc);
    Paint(&context);
    event.Skip();
}

// A picture on a screen, named by its element's caption and read from the
// program's pictures. Without a readable picture there is no window.
#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "gui/wx/controls/control_base.h"

class WxControlBitmap : public wxWindow, public WxControlBase {
public:
    WxControlBitmap();

    // The text becomes the file name.
    void SetLabel(const std::string& text) override;
    std::string GetLabel() override { return m_fileName; }
    // Creates the window at the picture's size in the creation context's
    // parent at its position; false (no window) when the picture cannot be
    // read.
    bool Build(CControlOwner* owner);
    // Draws the picture at 0, 0 with its mask.
    void Paint(CPaintContext* context) override;
    // The named picture (slot 3 is transparent), or the null bitmap.
    wxBitmap GetBitmap() const;

    const std::string& GetFileName() const { return m_fileName; }

    using wxWindow::SetLabel;

private:
    void OnPaint(wxPaintEvent& event);

    std::string m_fileName;
    wxBitmap m_bitmap;

    wxDECLARE_CLASS(WxControlBitmap);
};

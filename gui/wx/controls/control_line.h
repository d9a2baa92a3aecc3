// A vertical rule or a sum line with an arithmetic operator at its right
// end.
#pragma once

#include <wx/window.h>

#include "gui/wx/controls/control_base.h"

class WxControlLine : public wxWindow, public WxControlBase {
public:
    WxControlLine();

    // Stores operator and kind and creates the window at the line's size in
    // the creation context's parent at its position.
    bool Create(CControlOwner* owner, bool sumLine, int op);

    // A drawing, no place to type or choose: Tab passes it by.
    bool CanFocus() override { return false; }
    // A vertical line takes its height from the layout.
    bool Expands() override { return !m_sumLine; }
    void Paint(CPaintContext* context) override;

    bool IsSumLine() const { return m_sumLine; }
    int GetOperator() const { return m_operator; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_operator = 0;
    bool m_sumLine = false;

    wxDECLARE_CLASS(WxControlLine);
};

// The drawing surface a control paints on.
#pragma once

class wxDC;

class CPaintContext {
public:
    explicit CPaintContext(wxDC& dc) : m_dc(dc) {}
    wxDC& GetDC() { return m_dc; }

private:
    wxDC& m_dc;
};

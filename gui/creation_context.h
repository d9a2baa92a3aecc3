// Parent, position and colour pair for the next control a creation
// operation makes. Positions lie on a grid of 80 columns across the content
// width and rows of 14 scaled pixels.
#pragma once

#include <cstdint>

class CControl;

class CCreationContext {
public:
    virtual ~CCreationContext() = default;

    // SetRow, then SetColumn.
    virtual void SetPosition(int row, int column);
    // y = row x ScaleLength (14).
    virtual void SetRow(int row);
    // x = column x (content width / 80); 0 below 80 pixels of content.
    virtual void SetColumn(int column);
    // The element's colour pair (code 7 uses the explicit value).
    virtual void SetColour(uint32_t code, uint32_t value);
    virtual void SetParent(CControl* parent);
    virtual CControl* GetParent() const;

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    uint32_t GetColourCode() const { return m_colourCode; }
    uint32_t GetColourValue() const { return m_colourValue; }

private:
    CControl* m_parent = nullptr;
    int m_x = 0;
    int m_y = 0;
    uint32_t m_colourCode = 0;
    uint32_t m_colourValue = 0;
};

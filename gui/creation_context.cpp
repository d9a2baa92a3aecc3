/*
 * Stores the parent, position and colour pair for the next control. Rows and columns become pixels
 * through the display scaling at the moment they are set, so the context keeps pixel values only.
 */
#include "gui/creation_context.h"

#include "gui/display_settings.h"

void CCreationContext::SetPosition(int row, int column) {
    SetRow(row);
    SetColumn(column);
}

void CCreationContext::SetRow(int row) {
    m_y = ScaleRows(row);
}

void CCreationContext::SetColumn(int column) {
    m_x = ScaleColumns(column);
}

void CCreationContext::SetColour(uint32_t code, uint32_t value) {
    m_colourCode = code;
    m_colourValue = value;
}

void CCreationContext::SetParent(CControl* parent) {
    m_parent = parent;
}

CControl* CCreationContext::GetParent() const {
    return m_parent;
}

/*
 * Two scope guards for the busy cursor: one marks a control busy in the GUI system for its
 * lifetime, the other lifts nested toolkit busy cursors and restores the same number.
 */
#include "gui/wx/look/busy_cursor.h"

#include <wx/utils.h>

#include "gui/gui_system.h"

BusyCursorAround::BusyCursorAround(CControl* control) : m_control(control) {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetBusy(m_control, true);
}

BusyCursorAround::~BusyCursorAround() {
    if (CGuiSystem* gui = GetGuiSystem()) gui->SetBusy(m_control, false);
}

BusyCursorPause::BusyCursorPause(int limit) {
    // The toolkit stays busy until every begin is matched by an end, so each level removed is
    // counted for the destructor.
    while (m_count < limit && wxIsBusy()) {
        wxEndBusyCursor();
        ++m_count;
    }
}

BusyCursorPause::~BusyCursorPause() {
    for (int i = 0; i < m_count; ++i) wxBeginBusyCursor(wxHOURGLASS_CURSOR);
}

/*
 * Only stores a spacer's grid place and its callback.
 */
#include "gui/wx/printing/print_spacer.h"

#include <utility>

WxPrintSpacer::WxPrintSpacer(int row, int column, std::function<void()> callback)
    : m_row(row), m_column(column), m_callback(std::move(callback)) {
    (void)m_row;
    (void)m_column;
}

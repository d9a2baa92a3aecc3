// A place on a printed page that draws nothing.
#pragma once

#include <functional>

#include "gui/wx/printing/print_item.h"

class WxPrintSpacer : public WxPrintItem {
public:
    WxPrintSpacer(int row, int column, std::function<void()> callback);

    bool DrawOnPage(WxPagePrintout&) override { return true; }

private:
    int m_row;
    int m_column;
    std::function<void()> m_callback;
};

// The date entry (day, month and four-digit year) and the day-month entry:
// digits only; the owner view shows and stores the dashes.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlIDate : public WxControlIText {
public:
    WxControlIDate() = default;

    // A one-row digits entry; the tool tip while tips are on. The minimum
    // length is the element's check, not the entry's.
    bool Create(CControlOwner* owner, int minLength, int maxLength, int columns);

private:
    wxDECLARE_CLASS(WxControlIDate);
};

// Made and created as a date entry; its four digits give the " DDMM" tip.
class WxControlIDayMonth : public WxControlIDate {
public:
    WxControlIDayMonth() = default;

private:
    wxDECLARE_CLASS(WxControlIDayMonth);
};

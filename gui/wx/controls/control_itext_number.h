// The number (count) entry: right-aligned digits only, committed 1000 ms
// after the last editing key. A count is whole: what is typed or pasted
// after a decimal comma is left out, and the entry says so.
#pragma once

#include "gui/wx/controls/control_itext.h"

class WxControlINumber : public WxControlIText {
public:
    WxControlINumber() = default;

    // Width 0 becomes the maximum length; the tool tip while tips are on.
    bool Create(CControlOwner* owner, int maxLength, int columns);
    bool IsValueControl() override { return true; }

protected:
    // The digits filter that also leaves out what follows a typed comma.
    wxValidator* CreateValidator(int charClass) override;
    // The whole part of the first pasted figure; the note says what was
    // left out.
    bool TakePaste(const std::string& pasted, long from, long to, wxEvent& event) override;

private:
    wxDECLARE_CLASS(WxControlINumber);
};

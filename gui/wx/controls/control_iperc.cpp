/*
 * Builds the percentage entry as a right-aligned one-row text entry and draws the percent picture
 * in a margin added to the right of its frame.
 */
#include "gui/wx/controls/control_iperc.h"

#include <wx/dc.h>

#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/wx/controls/entry_frame.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlIPerc, WxNumericIText);

WxControlIPerc::WxControlIPerc() {
    (void)m_negativeAllowed;
    // Measured again at the current scale.
    ResetPercentMargin();
}

bool WxControlIPerc::Create(CControlOwner* owner, int maxLength, int columns) {
    // With columns 0, a maximum length of 8 gives an 8-column field.
    if (columns == 0) columns = maxLength;
    if (!WxControlIText::Create(owner, maxLength, columns, 1, TextCharNone, wxTE_RIGHT)) return false;
    if (GetDisplaySettings().AreToolTipsOn()) {
        // Without an owner, the tip is built for zero integer digits and zero decimals.
        const int integerDigits = owner ? owner->GetIntegerDigits() : 0;
        const int decimals = owner ? owner->GetDecimals() : 0;
        SetToolTip(ToWxString(PercentToolTip(integerDigits, decimals)));
    }
    return true;
}

wxRect WxControlIPerc::GetFrameRect() {
    wxRect rect = GetRect();
    rect.width += PercentMargin();
    return rect;
}

void WxControlIPerc::DrawFrame(wxDC& dc) {
    if (IsOwnerShown()) {
        const wxRect frame = GetFrameRect();
        const int margin = PercentMargin();
        // The margin ends at the frame's right edge: right 109 and margin 10 give x from 100 to
        // 109.
        DrawMarginPicture(dc, wxRect(frame.GetRight() + 1 - margin, frame.y, margin, frame.height),
                          HasNoBorder() ? GetBackgroundColour() : wxNullColour, PercentPicture(), true);
    }
    // The base frame reads the widened rectangle through the override, so it encloses the picture
    // too.
    WxControlIText::DrawFrame(dc);
}

/*
 * The amount, factor and balance entries are numeric entries moved right and widened so that a
 * currency margin sits on their left. Their frame rectangle and painting cover that margin. An
 * amount draws the owner's currency picture there, while a factor only fills the margin, and only
 * when it has no border. Creating a factor reuses the amount creation and then replaces its tool
 * tip.
 */
#include "gui/wx/controls/control_ivalue.h"

#include <wx/dc.h>

#include "gui/control_owner.h"
#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/wx/controls/entry_frame.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlIValue, WxNumericIText);
wxIMPLEMENT_CLASS(WxControlIBalance, WxControlIValue);

WxControlIValue::WxControlIValue(ValueForm form, bool negativeAllowed)
    : m_form(form), m_negativeAllowed(negativeAllowed) {
    // Measured again at the current scale.
    ResetCurrencyMargin();
}

bool WxControlIValue::CreateAmount(CControlOwner* owner, int maxLength, int columns, long style) {
    if (!Create(owner, maxLength, columns, 1, TextCharNone, style | wxTE_RIGHT)) return false;
    if (GetDisplaySettings().AreToolTipsOn()) {
        // Without an owner the tip is built for 0 integer digits and 0 decimals.
        const int integerDigits = owner ? owner->GetIntegerDigits() : 0;
        const int decimals = owner ? owner->GetDecimals() : 0;
        const std::string tip = AmountToolTip(integerDigits, decimals, m_negativeAllowed);
        if (!tip.empty()) SetToolTip(ToWxString(tip));
    }
    return true;
}

bool WxControlIValue::CreateFactor(CControlOwner* owner, int maxLength, int columns, long style) {
    if (!CreateAmount(owner, maxLength, columns, style)) return false;
    // While tips are on, this overwrites the amount tip that CreateAmount just set, so a factor
    // shows only the factor tip.
    if (GetDisplaySettings().AreToolTipsOn()) {
        const int integerDigits = owner ? owner->GetIntegerDigits() : 0;
        const int decimals = owner ? owner->GetDecimals() : 0;
        SetToolTip(ToWxString(FactorToolTip(integerDigits, decimals, m_negativeAllowed)));
    }
    return true;
}

void WxControlIValue::SetLabel(const std::string& text) {
    WxControlIText::SetLabel(text);
    Refresh(true);
}

void WxControlIValue::ComputeSize(wxPoint& position, wxSize& size, int columns, int rows) {
    position.x += ScaleLength(8);
    WxControlIText::ComputeSize(position, size, columns, rows);
    // The base entry's width is replaced by one column more than asked, plus 12 pixels in
    // screen-reader mode or 10 otherwise; for example, 10 columns gives ScaleColumns(11) + 10.
    size.x = ScaleColumns(columns + 1) + (GetDisplaySettings().IsScreenReaderMode() ? 12 : 10);
}

wxRect WxControlIValue::GetFrameRect() {
    wxRect rect = GetRect();
    const int margin = CurrencyMargin();
    // The frame keeps its right edge and grows left by the margin; for example, x 100, width 80
    // and margin 20 give x 80, width 100.
    rect.x -= margin;
    rect.width += margin;
    return rect;
}

void WxControlIValue::DrawFrame(wxDC& dc) {
    // Margin pictures are drawn only while the owner is shown, but the base frame is drawn after
    // them in every case.
    if (IsOwnerShown()) {
        const wxRect frame = GetFrameRect();
        const wxRect margin(frame.x, frame.y, CurrencyMargin(), frame.height);
        if (m_form == ValueForm::Amount) {
            DrawMarginPicture(dc, margin, HasNoBorder() ? GetBackgroundColour() : wxNullColour,
                              CurrencyPicture(GetOwner()->GetCurrencyCode()), false);
        } else if (HasNoBorder()) {
            DrawMarginPicture(dc, margin, GetBackgroundColour(), wxNullBitmap, false);
        }
    }
    WxControlIText::DrawFrame(dc);
}

WxControlIBalance::WxControlIBalance() : WxControlIValue(ValueForm::Amount, false) {
    (void)m_reserved;
}

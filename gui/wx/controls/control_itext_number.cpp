/*
 * The count entry sets itself up as a one-row, right-aligned digits entry and routes each paste
 * through DigitsPaste into the base entry's CarryOut, which applies the caret, the text and the
 * note. Its validator hook records the class and then installs the count validator.
 */
#include "gui/wx/controls/control_itext_number.h"

#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/pasted_figure.h"
#include "gui/wx/controls/count_validator.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlINumber, WxControlIText);

bool WxControlINumber::Create(CControlOwner* owner, int maxLength, int columns) {
    // With 0 columns the entry is as wide as its maximum length; for example, maxLength 6 gives 6
    // columns.
    if (columns == 0) columns = maxLength;
    if (!WxControlIText::Create(owner, maxLength, columns, 1, TextCharDigits, wxTE_RIGHT)) return false;
    if (GetDisplaySettings().AreToolTipsOn()) SetToolTip(ToWxString(NumberToolTip(maxLength)));
    return true;
}

wxValidator* WxControlINumber::CreateValidator(int charClass) {
    RecordCharClass(charClass);
    return new WxCountValidator();
}

bool WxControlINumber::TakePaste(const std::string& pasted, long from, long to, wxEvent& event) {
    CarryOut(DigitsPaste(FromWxString(GetValue()), static_cast<int>(from), static_cast<int>(to), GetMaxLength(), true,
                         pasted),
             event, false);
    // Always true, so the base entry never falls back to its plain paste for a count.
    return true;
}

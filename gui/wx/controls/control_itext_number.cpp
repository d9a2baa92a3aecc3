#include "gui/wx/controls/control_itext_number.h"

#include "gui/display_settings.h"
#include "gui/entry_tool_tips.h"
#include "gui/numeric_keys.h"
#include "gui/wx/controls/count_validator.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxControlINumber, WxControlIText);

bool WxControlINumber::Create(CControlOwner* owner, int maxLength, int columns) {
    if (columns == 0) columns = maxLength;
    if (!WxControlIText::Create(owner, maxLength, columns, 1, TextCharDigits, wxTE_RIGHT)) return false;
    if (GetDisplaySettings().AreToolTipsOn()) SetToolTip(ToWxString(NumberToolTip(maxLength)));
    return true;
}

wxValidator* WxControlINumber::CreateValidator(int charClass) {
    RecordCharClass(charClass);
    return new WxCountValidator();
}

wxString WxControlINumber::TakeFromPaste(const wxString& pasted) {
    std::string text = FromWxString(pasted);
    if (LeaveOutPastedDecimals(text)) {
        ShowEntryNotice(this, EntryNoticeText(EntryNotice::DecimalsLeftOut, false));
        LeaveOutNonDigits(text);
    } else if (LeaveOutNonDigits(text)) {
        ShowEntryNotice(this, EntryNoticeText(EntryNotice::DigitsOnly, false));
    }
    return ToWxString(text);
}

/*
 * Filters the keys of a digits-only text entry. CountChar judges each key against the entry's text
 * and caret, and CDecimalsLeftOut tracks whether digits after a refused comma are still being left
 * out. A notice under the entry explains the refusal, and losing the focus ends the tracking.
 */
#include "gui/wx/controls/count_validator.h"

#include <wx/textctrl.h>

#include "gui/entry_tool_tips.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/controls/input_event.h"
#include "gui/wx/controls/numeric_validator.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxCountValidator, WxCharClassValidator);

wxBEGIN_EVENT_TABLE(WxCountValidator, WxCharClassValidator) EVT_CHAR(WxCountValidator::OnChar)
    EVT_KILL_FOCUS(WxCountValidator::OnKillFocus) wxEND_EVENT_TABLE()

        WxCountValidator::WxCountValidator()
    : WxCharClassValidator(wxFILTER_NONE) {
    TakeDigitsOnly();
}

void WxCountValidator::OnChar(wxKeyEvent& event) {
    // On a window that is not a text control, keys pass on untouched.
    auto* entry = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (!entry) {
        event.Skip();
        return;
    }
    const std::string text = FromWxString(entry->GetValue());
    const long caret = entry->GetInsertionPoint();
    const CNumericOutcome outcome =
        CountChar(m_decimalsLeftOut.Continues(text, caret), event.GetKeyCode(), ModifiersOf(event));
    // Neither a refused comma nor a left-out digit changes text or caret.
    m_decimalsLeftOut.Follow(outcome, text, caret);
    if (outcome.notice != EntryNotice::None) ShowEntryNotice(entry, EntryNoticeText(outcome.notice, false));
    // A key passed on meets the digits filter next.
    CarryOutKeyAction(outcome.action, event);
}

void WxCountValidator::OnKillFocus(wxFocusEvent& event) {
    // The event is skipped, so the entry still handles its own focus loss.
    m_decimalsLeftOut.End();
    event.Skip();
}

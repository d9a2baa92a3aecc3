/*
 * Builds a text validator for each character class. For the digits class it judges keys itself:
 * each key goes to DigitsChar, any notice is shown under the entry, and the chosen action is
 * carried out on the event. Validate checks the whole text in the owner's stored form. On failure
 * it only moves the focus to the entry, instead of the toolkit's message box.
 */
#include "gui/wx/controls/char_class_validator.h"

#include <wx/textctrl.h>

#include "gui/control_owner.h"
#include "gui/entry_tool_tips.h"
#include "gui/numeric_keys.h"
#include "gui/wx/controls/control_ids.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/entry_notice.h"
#include "gui/wx/controls/input_event.h"
#include "gui/wx/controls/numeric_validator.h"
#include "gui/wx/look/wx_text.h"

wxIMPLEMENT_CLASS(WxCharClassValidator, wxTextValidator);

WxCharClassValidator::WxCharClassValidator(long style) : wxTextValidator(style) {}

WxCharClassValidator* WxCharClassValidator::ForClass(int charClass) {
    switch (charClass) {
        case TextCharAscii:
            return new WxCharClassValidator(wxFILTER_ASCII);
        case TextCharAlphabetic:
            return new WxCharClassValidator(wxFILTER_ALPHA);
        case TextCharAlphaNumeric:
            return new WxCharClassValidator(wxFILTER_ALPHANUMERIC);
        case TextCharDigits: {
            auto* validator = new WxCharClassValidator(wxFILTER_NONE);
            validator->TakeDigitsOnly();
            return validator;
        }
        default:
            // Callers get null for these classes and so attach no validator.
            return nullptr;
    }
}

void WxCharClassValidator::TakeDigitsOnly() {
    // The numeric filter lets signs, separators and exponents through;
    // excluding them leaves the digits.
    SetStyle(wxFILTER_NUMERIC | wxFILTER_EXCLUDE_CHAR_LIST);
    // For example, in "-12.5e3" the numeric filter would pass '-', '.' and 'e', and the exclude
    // list refuses them, so only 1, 2, 5 and 3 go in.
    SetCharExcludes(".,-+eE");
    m_digitsOnly = true;
}

void WxCharClassValidator::OnChar(wxKeyEvent& event) {
    auto* entry = wxDynamicCast(GetWindow(), wxTextCtrl);
    // Other classes, or a window that is not a text entry, leave the key to the toolkit's filter.
    if (!m_digitsOnly || !entry) {
        event.Skip();
        return;
    }
    int key = event.GetKeyCode();
    // A key with no key code but a Unicode value reaches DigitsChar as kEntryOtherCharacter rather
    // than as no key.
    if (key == WXK_NONE && event.GetUnicodeKey() != WXK_NONE) key = kEntryOtherCharacter;
    const CNumericOutcome outcome = DigitsChar(key, ModifiersOf(event));
    if (outcome.notice != EntryNotice::None) ShowEntryNotice(entry, EntryNoticeText(outcome.notice, false));
    // A key passed on meets the toolkit's filter next.
    CarryOutKeyAction(outcome.action, event);
}

void WxCharClassValidator::OnMaxLength(wxCommandEvent& event) {
    // Skip comes first so the toolkit still handles the length limit. The notice is shown only in
    // the digits class, and only for events from this entry.
    event.Skip();
    auto* entry = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (m_digitsOnly && entry && event.GetEventObject() == entry)
        ShowEntryNotice(entry, EntryNoticeText(EntryNotice::NoMoreDigits, false));
}

bool WxCharClassValidator::Validate(wxWindow*) {
    // The toolkit's own Validate would show its error in a message box.
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (!text) return false;
    // A window that is not a text entry fails the check; a disabled entry passes without one.
    if (!text->IsEnabled()) return true;
    std::string value = FromWxString(text->GetValue());
    if (!value.empty()) {
        if (WxControlBase* control = ControlFromWindow(text)) {
            if (CControlOwner* owner = control->GetOwner()) owner->ToStoredText(value);
        }
    }
    // IsValid answers an empty string when the text is acceptable.
    if (IsValid(ToWxString(value)).empty()) return true;
    // The focus is set only when it is elsewhere.
    if (wxWindow::FindFocus() != text) text->SetFocus();
    return false;
}

// The macros read as one statement to the formatter.
// clang-format off
wxBEGIN_EVENT_TABLE(WxCharClassValidator, wxTextValidator)
    EVT_CHAR(WxCharClassValidator::OnChar)
    EVT_TEXT_MAXLEN(wxID_ANY, WxCharClassValidator::OnMaxLength)
wxEND_EVENT_TABLE()

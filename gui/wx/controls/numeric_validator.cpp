/*
 * Filters number entries' keys through the shared numeric rules. Each handler reads the entry's
 * current state (text, caret, selection, sign rule, owner) into a CNumericEntry. It asks the rules
 * for an outcome and has the entry carry that outcome out on itself and the event. A character
 * refused after the decimal comma starts a run of left-out digits, which m_decimalsLeftOut follows
 * across keys and which leaving the entry ends. When the attached window is not a number entry,
 * every handler passes the event on untouched.
 */
#include "gui/wx/controls/numeric_validator.h"

#include <wx/utils.h>

#include "gui/input_event.h"
#include "gui/numeric_keys.h"
#include "gui/wx/controls/control_itext_numeric.h"
#include "gui/wx/controls/input_event.h"
#include "gui/wx/look/wx_text.h"

// The rules' key codes are the toolkit's.
static_assert(int(EntryKeyControlV) == int(WXK_CONTROL_V) && int(EntryKeyInsert) == int(WXK_INSERT) &&
                  int(EntryKeyNumpad0) == int(WXK_NUMPAD0) && int(EntryKeyNumpad9) == int(WXK_NUMPAD9) &&
                  int(EntryKeyMultiply) == int(WXK_MULTIPLY) && int(EntryKeySubtract) == int(WXK_SUBTRACT) &&
                  int(EntryKeyDecimal) == int(WXK_DECIMAL) && int(EntryKeyDivide) == int(WXK_DIVIDE) &&
                  int(EntryKeyNumpadInsert) == int(WXK_NUMPAD_INSERT) &&
                  int(EntryKeyNumpadDelete) == int(WXK_NUMPAD_DELETE) &&
                  int(EntryKeyNumpadMultiply) == int(WXK_NUMPAD_MULTIPLY) &&
                  int(EntryKeyNumpadSubtract) == int(WXK_NUMPAD_SUBTRACT) &&
                  int(EntryKeyNumpadDecimal) == int(WXK_NUMPAD_DECIMAL) &&
                  int(EntryKeyNumpadDivide) == int(WXK_NUMPAD_DIVIDE),
              "the entries' key codes are the toolkit's");

// Runtime type information lets the toolkit's wxDynamicCast and class checks see this validator as
// a text validator.
wxIMPLEMENT_CLASS(WxNumericValidator, wxTextValidator);

// Max-length and mouse-capture events are routed here only to be skipped on. Key-down, character
// and text events go to the numeric rules.
wxBEGIN_EVENT_TABLE(WxNumericValidator, wxTextValidator) EVT_KEY_DOWN(WxNumericValidator::OnKeyDown)
    EVT_CHAR(WxNumericValidator::OnChar) EVT_TEXT(wxID_ANY, WxNumericValidator::OnTextUpdated)
        EVT_TEXT_MAXLEN(wxID_ANY, WxNumericValidator::OnMaxLength)
            EVT_MOUSE_CAPTURE_CHANGED(WxNumericValidator::OnCaptureChanged)
                EVT_KILL_FOCUS(WxNumericValidator::OnKillFocus) wxEND_EVENT_TABLE()

                    WxNumericValidator::WxNumericValidator()
    : wxTextValidator(wxFILTER_NONE) {}

// The base class is built with no filter, so its numeric filter exists here only for the length of
// this check. The style is set back before returning. IsValid reports a problem as a non-empty
// message, so an empty string means valid.
bool WxNumericValidator::Validate(wxWindow*) {
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    // A validator attached to a non-text window never validates.
    if (!text) return false;
    const long style = GetStyle();
    SetStyle(style | wxFILTER_NUMERIC);
    const bool valid = IsValid(text->GetValue()).empty();
    SetStyle(style);
    return valid;
}

// Null when the validator sits on any window other than a number entry.
WxNumericIText* WxNumericValidator::Entry() const {
    return dynamic_cast<WxNumericIText*>(GetWindow());
}

// A selection counts only when its ends differ; a bare caret has from equal to to.
CNumericEntry WxNumericValidator::StateOf(WxNumericIText* entry) const {
    CNumericEntry state;
    state.text = FromWxString(entry->GetValue());
    state.caret = static_cast<int>(entry->GetInsertionPoint());
    long from = 0, to = 0;
    entry->GetSelection(&from, &to);
    state.hasSelection = from != to;
    state.negativeAllowed = entry->IsNegativeAllowed();
    // Tells the rules whether this key continues a run of left-out decimals at the same text and
    // caret.
    state.droppingDecimals = m_decimalsLeftOut.Continues(state.text, state.caret);
    state.owner = entry->GetOwner();
    return state;
}

void WxNumericValidator::Apply(WxNumericIText* entry, const CNumericOutcome& outcome, wxEvent& event) {
    entry->CarryOut(outcome, event, entry->TakesMoney());
}

void WxNumericValidator::OnKeyDown(wxKeyEvent& event) {
    WxNumericIText* entry = Entry();
    if (!entry) {
        event.Skip();
        return;
    }
    // A consumed key-down (the minus toggle) makes no character event.
    Apply(entry, NumericKeyDown(StateOf(entry), event.GetKeyCode()), event);
}

void WxNumericValidator::OnChar(wxKeyEvent& event) {
    WxNumericIText* entry = Entry();
    if (!entry) {
        event.Skip();
        return;
    }
    int key = event.GetKeyCode();
    // A character with no plain key code, such as one outside the key table, reaches the rules as
    // one catch-all code rather than as no key.
    if (key == WXK_NONE && event.GetUnicodeKey() != WXK_NONE) key = kEntryOtherCharacter;
    const CNumericEntry state = StateOf(entry);
    const CNumericOutcome outcome = NumericChar(state, key, ModifiersOf(event));
    // Neither a refused comma nor a left-out digit changes text or caret.
    m_decimalsLeftOut.Follow(outcome, state.text, state.caret);
    Apply(entry, outcome, event);
}

void WxNumericValidator::OnTextUpdated(wxCommandEvent& event) {
    WxNumericIText* entry = Entry();
    // Text events from any other window pass on, so only the entry's own changes are re-formatted.
    if (!entry || event.GetEventObject() != entry) {
        event.Skip();
        return;
    }
    Apply(entry, NumericTextUpdated(StateOf(entry)), event);
}

void WxNumericValidator::OnKillFocus(wxFocusEvent& event) {
    m_decimalsLeftOut.End();
    event.Skip();
}

// Skip lets the toolkit's default handling run; Skip(false) stops the key there. Reject does the
// same as Consume, plus a beep unless the toolkit's validators are silent.
void CarryOutKeyAction(NumericKeyAction action, wxEvent& event) {
    switch (action) {
        case NumericKeyAction::PassOn:
            event.Skip();
            break;
        case NumericKeyAction::Consume:
            event.Skip(false);
            break;
        case NumericKeyAction::Reject:
            if (!wxValidator::IsSilent()) wxBell();
            event.Skip(false);
            break;
    }
}

#include "gui/numeric_keys.h"

#include <algorithm>

#include "gui/control_owner.h"
#include "gui/keys.h"

namespace {

// Number texts this long or longer are not re-formatted after a change.
constexpr size_t kFormatLimit = 30;

bool IsDigitKey(int key) {
    return (key >= '0' && key <= '9') || (key >= EntryKeyNumpad0 && key <= EntryKeyNumpad9);
}

bool IsMinusKey(int key) {
    return key == EntryKeyMinus || key == EntryKeySubtract || key == EntryKeyNumpadSubtract;
}

bool IsCommaKey(int key) {
    return key == ',' || key == '.' || key == EntryKeyDecimal || key == EntryKeyNumpadDecimal;
}

// The keys that type a decimal comma; "." is also the thousands dot.
bool IsDecimalCommaKey(int key) {
    return key == ',' || key == EntryKeyDecimal || key == EntryKeyNumpadDecimal;
}

// Digits after a decimal comma in a text.
bool HasDecimalDigits(const std::string& text) {
    const size_t comma = text.find(',');
    return comma != std::string::npos && text.find_first_of("0123456789", comma + 1) != std::string::npos;
}

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// Printable in the Windows-1252 code page, whatever the process locale.
bool IsPrintable(int key) {
    return (key >= 32 && key <= 126) ||
           (key >= 128 && key <= 255 && key != 129 && key != 141 && key != 143 && key != 144 && key != 157);
}

CNumericOutcome Reject(EntryNotice notice = EntryNotice::None) {
    CNumericOutcome outcome;
    outcome.action = NumericKeyAction::Reject;
    outcome.notice = notice;
    return outcome;
}

// Signs that a number's editing form takes as part of a number.
bool IsNumberSign(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == ' ';
}

// A decimal comma or a digit after it in an entry for whole numbers: the
// digits that follow are left out as well, and the entry says so, so that
// cents never count as euros and the person sees that none were taken.
CNumericOutcome LeaveOutDecimals(NumericKeyAction action) {
    CNumericOutcome outcome;
    outcome.action = action;
    outcome.dropsDecimals = true;
    outcome.notice = EntryNotice::DecimalsLeftOut;
    return outcome;
}

// The sign toggled as the minus keys do it. Where no negative is allowed
// the key is refused, and the entry says so: a beep alone goes unheard on
// many desktops, and "-5000" then looked like 5.000 accepted as typed.
CNumericOutcome ToggleSign(const CNumericEntry& entry) {
    if (!entry.negativeAllowed) return Reject(EntryNotice::NegativeRefused);
    CNumericOutcome outcome;
    outcome.action = NumericKeyAction::Consume;
    outcome.setText = true;
    outcome.armTimer = true;
    if (entry.text == "-") {
        outcome.markModified = true;
    } else if (entry.text.empty() || entry.text == "0") {
        outcome.text = "-";
    } else {
        outcome.text = entry.text[0] == '-' ? entry.text.substr(1) : "-" + entry.text;
        if (entry.owner) entry.owner->FormatEditing(outcome.text);
        outcome.markModified = true;
    }
    outcome.caret = static_cast<int>(outcome.text.size());
    return outcome;
}

}  // namespace

bool IsEditingKey(int key) {
    if (key == GuiKeyBack || key == EntryKeyControlV || key == GuiKeyDelete || key == EntryKeyInsert) return true;
    if (key == EntryKeyNumpadInsert || key == EntryKeyNumpadDelete) return true;
    if (key >= EntryKeyMultiply && key <= EntryKeyDivide) return true;
    if (key >= EntryKeyNumpadMultiply && key <= EntryKeyNumpadDivide) return true;
    return IsPrintable(key) || IsDigitKey(key);
}

CNumericOutcome NumericKeyDown(const CNumericEntry& entry, int key) {
    const int length = static_cast<int>(entry.text.size());
    const int caret = entry.caret;
    if (!entry.hasSelection && length >= 2 && caret > 0 && caret < length) {
        CNumericOutcome outcome;
        if (key == GuiKeyBack && IsSeparator(entry.text[caret - 1])) {
            outcome.caretBefore = caret - 1;
            return outcome;
        }
        if ((key == GuiKeyDelete || key == EntryKeyNumpadDelete) && IsSeparator(entry.text[caret])) {
            outcome.caretBefore = caret + 1;
            return outcome;
        }
        if ((key == ',' || key == '.') && entry.text[caret] == key) {
            outcome.caretBefore = caret + 1;
            return outcome;
        }
    }
    if (IsMinusKey(key)) return ToggleSign(entry);
    return CNumericOutcome();
}

CNumericOutcome NumericChar(const CNumericEntry& entry, int key, int modifiers) {
    CNumericOutcome outcome;
    // Number-pad digits are digits; every other code above 300 is a
    // special key that the native control handles.
    if (IsDigitKey(key)) {
        if (modifiers & ModifierControl) return Reject();
        if (entry.droppingDecimals) return LeaveOutDecimals(NumericKeyAction::Consume);
        if (entry.hasSelection || !entry.owner || entry.owner->CheckDigitCounts(entry.text, entry.caret))
            return outcome;
        return Reject(EntryNotice::NoMoreDigits);
    }
    if (IsCommaKey(key)) {
        if (modifiers & ModifierControl) return Reject();
        const bool decimals = entry.owner && entry.owner->GetDecimals() > 0;
        if (!decimals && entry.owner && IsDecimalCommaKey(key)) return LeaveOutDecimals(NumericKeyAction::Reject);
        // A thousands dot in a whole number: the entry puts its dots itself.
        if (!decimals) return Reject();
        if (entry.text.empty() || entry.text.find(',') != std::string::npos) return Reject(EntryNotice::CommaRefused);
        const size_t at = std::min(static_cast<size_t>(std::max(entry.caret, 0)), entry.text.size());
        outcome.action = NumericKeyAction::Consume;
        outcome.setText = true;
        outcome.text = entry.text;
        outcome.text.insert(at, 1, ',');
        outcome.caret = static_cast<int>(at) + 1;
        outcome.markModified = true;
        outcome.armTimer = true;
        return outcome;
    }
    if (key == kEntryOtherCharacter) return Reject(EntryNotice::DigitsOnly);
    if (key < 32 || key == GuiKeyDelete || key > 300) return outcome;
    if (modifiers & ModifierControl) return Reject();
    if (key == ' ' && (modifiers & ModifierAlt)) return outcome;
    return Reject(EntryNotice::DigitsOnly);
}

CNumericOutcome NumericTextUpdated(const CNumericEntry& entry) {
    CNumericOutcome outcome;
    if (entry.text == "-" || entry.text.size() >= kFormatLimit || !entry.owner) return outcome;
    std::string formatted = entry.text;
    entry.owner->FormatEditing(formatted);
    if (formatted == entry.text) return outcome;
    const int oldLength = static_cast<int>(entry.text.size());
    const int newLength = static_cast<int>(formatted.size());
    outcome.action = NumericKeyAction::Consume;
    outcome.setText = true;
    outcome.caret = std::clamp(entry.caret + newLength - oldLength, 0, newLength);
    outcome.text = std::move(formatted);
    outcome.markModified = true;
    outcome.armTimer = true;
    if (entry.owner->GetDecimals() <= 0 && HasDecimalDigits(entry.text)) {
        outcome.notice = EntryNotice::DecimalsLeftOut;
    } else if (!std::all_of(entry.text.begin(), entry.text.end(), IsNumberSign)) {
        outcome.notice = EntryNotice::DigitsOnly;
    }
    return outcome;
}

CNumericOutcome CountChar(bool droppingDecimals, int key, int modifiers) {
    if (modifiers & ModifierControl) return CNumericOutcome();
    if (IsCommaKey(key)) return LeaveOutDecimals(NumericKeyAction::Reject);
    if (droppingDecimals && IsDigitKey(key)) return LeaveOutDecimals(NumericKeyAction::Consume);
    return CNumericOutcome();
}

CNumericOutcome DigitsChar(int key, int modifiers) {
    if ((modifiers & ModifierControl) || IsDigitKey(key)) return CNumericOutcome();
    if (key == kEntryOtherCharacter) return Reject(EntryNotice::DigitsOnly);
    if (key < 32 || key == GuiKeyDelete || key > 300) return CNumericOutcome();
    return Reject(EntryNotice::DigitsOnly);
}

void CDecimalsLeftOut::Follow(const CNumericOutcome& outcome, const std::string& text, long caret) {
    m_caret = outcome.dropsDecimals ? caret : -1;
    m_text = outcome.dropsDecimals ? text : std::string();
}

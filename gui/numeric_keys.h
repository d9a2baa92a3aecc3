// The key rules of the text and number entries, kept apart from the
// toolkit: which typed keys restart a value entry's idle commit, and how the
// number and count entries treat key-downs, characters and changes of their
// text (pastes: gui/pasted_figure.h). The toolkit layer feeds in what the
// entry holds and carries the outcome out.
#pragma once

#include <string>

class CControlOwner;

// Key codes the rules name beyond gui/keys.h; they are the toolkit's own
// codes (the toolkit layer checks them at compile time).
enum EntryKey : int {
    EntryKeyControlV = 22,  // the character code of Control+V
    EntryKeyMinus = '-',
    EntryKeyInsert = 322,
    EntryKeyNumpad0 = 324,
    EntryKeyNumpad9 = 333,
    EntryKeyMultiply = 334,
    EntryKeySubtract = 337,
    EntryKeyDecimal = 338,
    EntryKeyDivide = 339,
    EntryKeyNumpadInsert = 384,
    EntryKeyNumpadDelete = 385,
    EntryKeyNumpadMultiply = 387,
    EntryKeyNumpadSubtract = 390,
    EntryKeyNumpadDecimal = 391,
    EntryKeyNumpadDivide = 392,
};
// A typed character that has no code of its own in the toolkit's key codes
// (outside Latin-1); the number entries refuse it.
constexpr int kEntryOtherCharacter = -1;

// Whether a character event edits the text, so that a value entry's idle
// commit starts again; every other key stops it.
bool IsEditingKey(int key);

// What a number entry holds when a key or a change arrives.
struct CNumericEntry {
    std::string text;
    int caret = 0;
    bool hasSelection = false;
    bool negativeAllowed = false;
    // The digits typed now follow a decimal comma that an entry for whole
    // numbers refused, with nothing else typed or moved since.
    bool droppingDecimals = false;
    // The entry's owner view (digit limits, editing form); may be null.
    CControlOwner* owner = nullptr;
};

// What the entry shows the person beside itself after a key or a change.
enum class EntryNotice {
    None,
    // Digits after a decimal comma were left out of a whole number.
    DecimalsLeftOut,
    // A minus sign was refused where no negative number is allowed.
    NegativeRefused,
    // A letter or another sign that is no digit was refused or left out.
    DigitsOnly,
    // A digit was refused: the number has no room for more.
    NoMoreDigits,
    // A decimal comma was refused: there is one already, or no digit yet.
    CommaRefused,
    // A paste held no digit; the entry stays as it was.
    NothingPasted,
    // A pasted figure has more digits than the entry takes; the entry stays
    // as it was.
    TooManyDigits,
    // A paste held more than one figure (spreadsheet cells); the first was
    // taken.
    FirstFigureOnly,
    // A pasted figure had more decimals than the entry takes.
    DecimalsCut,
    // A pasted sign that is neither a letter nor a digit was left out.
    LettersAndDigitsOnly,
};

enum class NumericKeyAction {
    PassOn,   // the key goes on to the native control
    Consume,  // the key stops here, silently
    Reject,   // the key stops here with the beep
};

struct CNumericOutcome {
    NumericKeyAction action = NumericKeyAction::PassOn;
    // Where the caret goes before the key goes on; -1 leaves it.
    int caretBefore = -1;
    // The entry's text becomes `text` with the caret at `caret`.
    bool setText = false;
    std::string text;
    int caret = 0;
    // The native modified flag is set (after the text is set).
    bool markModified = false;
    bool armTimer = false;
    // The digits typed next are left out as well (see droppingDecimals).
    bool dropsDecimals = false;
    EntryNotice notice = EntryNotice::None;
};

// Key-down: the caret steps over a thousands dot or the comma for
// Backspace, Delete, "," and ".", and the minus keys toggle the sign (or
// are refused, and told, where no negative is allowed).
CNumericOutcome NumericKeyDown(const CNumericEntry& entry, int key);
// Character: digits within the owner's limits, one decimal comma (typed
// as "," or "."), control characters; everything else beeps, and the entry
// says why (a shortcut with Control only beeps). In an entry for whole
// numbers a decimal comma beeps, and the digits typed right after it are
// left out, never added to the whole number; the entry says so.
CNumericOutcome NumericChar(const CNumericEntry& entry, int key, int modifiers);
// After every change of the text: the owner's editing form, with the caret
// moved by the change of length. PassOn when the text is already in form.
// Digits after a decimal comma (a paste) that the form leaves out of a
// whole number are told, and so are letters and other signs it leaves out.
CNumericOutcome NumericTextUpdated(const CNumericEntry& entry);

// Character in a count entry. A count takes digits only and shows no
// thousands dots, so "," and "." both type a decimal comma there: it beeps,
// and the digits typed right after it are left out, never added to the
// count; the entry says so. Every other key goes on to the digits filter.
CNumericOutcome CountChar(bool droppingDecimals, int key, int modifiers);
// Character in an entry that takes digits only (a count, a date, a citizen
// service number, a PIN): any other typed sign beeps and the entry says so.
// Control keys, special keys and shortcuts with Control go on to the
// entry's own filter.
CNumericOutcome DigitsChar(int key, int modifiers);

// Where an entry stood when it began to leave out the digits typed after a
// refused decimal comma: only while its text and caret stay as they were do
// further digits follow that comma. Another key, a click that moves the
// caret, a change of the text or the focus leaving ends it.
class CDecimalsLeftOut {
public:
    // After a character: an outcome that leaves decimals out begins (or
    // goes on) here; any other outcome ends it.
    void Follow(const CNumericOutcome& outcome, const std::string& text, long caret);
    void End() { Follow(CNumericOutcome(), std::string(), 0); }
    bool Continues(const std::string& text, long caret) const {
        return m_caret >= 0 && caret == m_caret && text == m_text;
    }

private:
    std::string m_text;
    long m_caret = -1;
};

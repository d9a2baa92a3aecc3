// The views of input fields: each kind creates its entry control with the
// kind's lengths, width and character class, and turns the field's stored
// text into what the control shows and back.
#pragma once

#include <string>

#include "screens/elements/input_text_forms.h"
#include "screens/elements/view.h"

// The entry kinds, one per creation operation.
enum InputKind : int {
    InputKindText,
    InputKindSofi,
    InputKindMultiLine,
    InputKindPassword,
    InputKindPincode,
    InputKindAmount,
    InputKindValueDisplay,
    InputKindBalance,
    InputKindFactor,
    InputKindCount,
    InputKindPercent,
    InputKindDate,
    InputKindDayMonth,
};

class CInputView : public CCaptionedView {
public:
    CInputView(CScreenElement* element, InputKind kind);

    InputKind GetKind() const { return m_kind; }
    void SetMinLength(int n) { m_minLength = n; }
    int GetMinLength() const { return m_minLength; }
    void SetWidth(int n) { m_width = n; }
    int GetWidth() const { return m_width; }
    void SetCharClass(int n) { m_charClass = n; }
    int GetCharClass() const { return m_charClass; }
    void SetMaxLength(int n) { m_maxLength = n; }
    int GetMaxLength() const { return m_maxLength; }
    void SetNegativeAllowed(bool allowed) { m_negativeAllowed = allowed; }
    bool IsNegativeAllowed() const { return m_negativeAllowed; }
    // Kept only by the numeric kinds, and only above 0.
    void SetDecimals(int n);
    int GetDecimals() override { return m_decimals; }
    void SetLeftPart(bool left) { m_leftPart = left; }
    bool IsLeftPart() const { return m_leftPart; }
    void SetLines(int n) { m_lines = n; }
    int GetLines() const { return m_lines; }
    // Amount, factor, balance part, percentage and value display.
    bool IsNumeric() const;
    // Password and PIN: their text is never kept outside the control.
    bool IsSecret() const;
    int GetIntegerDigits() override { return m_integerDigits; }
    // The sizes of the numeric kinds from the maximum length, decimals,
    // sign and width.
    void ComputeLayout();
    // The kind's sizes as the control would get them, for printing (once).
    void PrepareForPrint();

    // The field's value, shown through SetCaption (never expanded).
    void RefreshCaption() override;
    // Shows the text in the kind's form: numbers in their editing form in
    // the current view and their display form elsewhere; the other kinds
    // in their display form unless the view is current.
    void SetCaption(const std::string& text) override;
    // A secret kind reads its control without keeping a copy.
    std::string GetCaption() override;
    void ShowFormatted(std::string& text) override;
    void ToStoredText(std::string& text) override;
    void FormatEditing(std::string& text) override;
    bool CheckDigitCounts(const std::string& text, int caret) override;
    // The bound field's currency code for the money kinds.
    std::string GetCurrencyCode() override;
    // A value display takes the focus only while the input display flag is set.
    bool CanFocus() override;
    // A value display whose number did not fit its field.
    bool IsOverflow() override;
    // A balance part runs its element's click.
    bool OnActivate() override;

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    // The kind's fixed sizes and derived defaults.
    void ApplyDefaults();
    // How the numeric kinds read and write their text.
    NumberForm GetNumberForm(bool editing) const;

    InputKind m_kind;
    int m_integerDigits = 0;
    int m_minLength = 0;
    int m_width = 0;
    int m_charClass = 0;
    int m_maxLength = 0;
    bool m_negativeAllowed = false;
    int m_decimals = 0;
    bool m_leftPart = false;
    int m_lines = 0;
    bool m_defaultsApplied = false;
};

// Whether value displays take the focus (a screen reader reads them); set
// from the display settings, off in a fresh process.
void SetInputDisplayFlag(bool on);
bool GetInputDisplayFlag();

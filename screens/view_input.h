// The views of input fields: each kind creates its entry control with the
// kind's lengths, width and character class.
#pragma once

#include "screens/view.h"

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
    bool IsNumeric() const;
    int GetIntegerDigits() override { return m_integerDigits; }
    // The field's value shown in the control (never expanded).
    void RefreshCaption() override;
    // The sizes of the numeric kinds from the maximum length, decimals,
    // sign and width.
    void ComputeLayout();

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    // The kind's fixed sizes and derived defaults.
    void ApplyDefaults();

    int m_integerDigits = 0;
    InputKind m_kind;
    int m_minLength = 0;
    int m_width = 0;
    int m_charClass = 0;
    int m_maxLength = 0;
    bool m_negativeAllowed = false;
    int m_decimals = 0;
    bool m_leftPart = false;
    int m_lines = 0;
};

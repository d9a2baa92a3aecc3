// Input fields: the plain text field and its twelve further kinds, plus the
// value display. Each kind's view creates the matching entry control and
// keeps the kind's settings (width, lengths, character class, decimals); the
// element checks a typed text and stores it into the document.
#pragma once

#include <string>

#include "screens/elements/element.h"

class CInputView;

class CInputElement : public CScreenElement {
public:
    CInputElement();
    ~CInputElement() override;

    // Kept by the view.
    void SetDecimals(int decimals) override;
    void SetMaxLength(int maxLength) override;
    void SetCharClass(int charClass) override;
    void SetWidth(int width) override;

    // The common check (fits the maximum length, the value reference
    // accepts it, the parent's check), then the kind's own check; null
    // checks the control's text in its stored form.
    bool ValidateText(const std::string* text) override;
    // Filters, cuts, checks and stores the control's text; a filtered or
    // cut text waits in the control, with its notice queued, for the next
    // commit.
    bool StoreText() override;
    // True for an empty text, no limit, or a text within the limit; else,
    // with a buffer, the first part that fits is put there.
    bool CheckMaxLength(const std::string& text, std::string* buffer);
    // The bound field in its display form; counts as bound, and as filled
    // with a value. PINs and passwords never print.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

    CInputView* GetInputView() const;

protected:
    // For the kinds: they make their own view.
    explicit CInputElement(std::unique_ptr<CInputView> view);
};

class CSofiInputElement : public CInputElement {
public:
    CSofiInputElement();
};

class CMultiLineInputElement : public CInputElement {
public:
    // lines 0: not given.
    explicit CMultiLineInputElement(int lines);
};

class CPasswordInputElement : public CInputElement {
public:
    CPasswordInputElement();
};

class CPincodeInputElement : public CInputElement {
public:
    CPincodeInputElement();
};

class CDateInputElement : public CInputElement {
public:
    CDateInputElement();
    // A click is not passed on.
    bool OnChildChanged(CScreenElement* /*child*/) override { return true; }
};

class CDayMonthInputElement : public CInputElement {
public:
    CDayMonthInputElement();
    bool OnChildChanged(CScreenElement* /*child*/) override { return true; }
};

class CAmountInputElement : public CInputElement {
public:
    explicit CAmountInputElement(bool negativeAllowed);
};

class CFactorInputElement : public CInputElement {
public:
    explicit CFactorInputElement(bool negativeAllowed);
};

// One of the two parts of a distribution.
class CBalanceInputElement : public CInputElement {
public:
    explicit CBalanceInputElement(bool leftPart);
    // Registers the part with its distribution, then creates the control.
    bool CreateControls() override;
    // Both rebalance the distribution: a click adds one to this part.
    bool OnClick() override;
    bool StoreText() override;
};

class CCountInputElement : public CInputElement {
public:
    CCountInputElement();
};

class CPercentInputElement : public CInputElement {
public:
    CPercentInputElement();
};

// A read-only amount shown from a field or rule.
class CValueDisplayElement : public CInputElement {
public:
    CValueDisplayElement();
};

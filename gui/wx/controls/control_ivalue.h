// The amount and factor entries (right-aligned numbers with a decimal
// comma; amounts with the currency picture left of the field) and the
// balance entry, an amount part of a distribution. All commit 1000 ms after
// the last editing key.
#pragma once

#include "gui/wx/controls/control_itext_numeric.h"

enum class ValueForm { Amount, Factor };

class WxControlIValue : public WxNumericIText {
public:
    WxControlIValue(ValueForm form, bool negativeAllowed);

    // The right-aligned entry with the amount tool tip (while tool tips
    // are on).
    bool CreateAmount(CControlOwner* owner, int maxLength, int columns, long style);
    // CreateAmount, then the factor tool tip.
    bool CreateFactor(CControlOwner* owner, int maxLength, int columns, long style);

    ValueForm GetForm() const { return m_form; }
    bool IsNegativeAllowed() const override { return m_negativeAllowed; }
    bool TakesMoney() const override { return m_form == ValueForm::Amount; }
    bool IsValueControl() override { return true; }
    // The text entry's label, then a repaint so the pictures follow.
    void SetLabel(const std::string& text) override;
    // Extended to the left by the currency margin.
    wxRect GetFrameRect() override;
    void DrawFrame(wxDC& dc) override;

protected:
    // Moved right for the currency picture and wider than a text entry.
    void ComputeSize(wxPoint& position, wxSize& size, int columns, int rows) override;

private:
    ValueForm m_form;
    bool m_negativeAllowed;

    wxDECLARE_CLASS(WxControlIValue);
};

class WxControlIBalance : public WxControlIValue {
public:
    WxControlIBalance();

    // Greyed natively: no read-only switch.
    void Enable() override { WxControlBase::Enable(); }
    void Disable() override { WxControlBase::Disable(); }
    // Hidden without repainting the frame area.
    void Hide() override { WxControlBase::Hide(); }

private:
    void* m_reserved = nullptr;

    wxDECLARE_CLASS(WxControlIBalance);
};

/*
 * Makes the entry views for the different input kinds: text, numbers, money, dates, codes and
 * secrets. Their sizes come from the script, from the bound field reference or from fixed per-kind
 * sizes. ApplyDefaults settles the sizes, and CreateControl runs it before choosing the GUI
 * factory for the kind. Captions pass between three forms: stored, display and editing. The
 * current view shows the editing form, and the other views show the display form. Password and
 * pincode texts go straight into the control, and the view keeps no copy of them.
 */
#include "screens/elements/view_input.h"

#include <algorithm>
#include <string_view>

#include "core/value/wipe.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element.h"
#include "screens/elements/field_reference.h"

namespace {

// Only value displays read this: without it they never take the focus.
bool g_inputDisplayFlag = false;

// Fixed sizes of the kinds that do not take them from the script.
struct FixedSize {
    // These sizes replace whatever the script gave. A date, for example, takes exactly 8
    // characters in 10 columns.
    int minLength;
    int maxLength;
    int width;
};
constexpr FixedSize kSofiSize{8, 9, 11};
constexpr FixedSize kPasswordSize{5, 8, 8};
constexpr FixedSize kPincodeSize{5, 5, 5};
constexpr FixedSize kDateSize{8, 8, 10};
constexpr FixedSize kDayMonthSize{4, 4, 5};

// The character class set on every pincode entry.
constexpr int kDigitCharClass = 4;
// A balance part without a given maximum length.
constexpr int kBalanceMinLength = 1;
constexpr int kBalanceMaxLength = 11;
constexpr int kBalanceIntegerDigits = 9;

// The most digits whose thousands dots still fit the length.
int DigitsWithDots(int length) {
    // Shortens the digit count until digits plus one dot per three digits fits. For length 11: 11
    // needs 14 characters and 10 needs 13, but 9 needs 11, so the result is 9. A length of 0 or
    // less still gives 1.
    int digits = std::max(length, 0);
    while (digits > 1 && digits + (digits - 1) / 3 > length) --digits;
    return std::max(digits, 1);
}

}  // namespace

void SetInputDisplayFlag(bool on) {
    g_inputDisplayFlag = on;
}

bool GetInputDisplayFlag() {
    return g_inputDisplayFlag;
}

CInputView::CInputView(CScreenElement* element, InputKind kind) : CCaptionedView(element), m_kind(kind) {}

// These five kinds pass their text through the number forms.
bool CInputView::IsNumeric() const {
    switch (m_kind) {
        case InputKindAmount:
        case InputKindFactor:
        case InputKindBalance:
        case InputKindPercent:
        case InputKindValueDisplay:
            return true;
        default:
            return false;
    }
}

// Texts of these two kinds bypass the kept caption.
bool CInputView::IsSecret() const {
    return m_kind == InputKindPassword || m_kind == InputKindPincode;
}

void CInputView::SetDecimals(int n) {
    // Non-numeric kinds ignore the call, and so does a zero or negative count, so a number of
    // decimals from elsewhere is never lowered here.
    if (IsNumeric() && n > 0) m_decimals = n;
}

void CInputView::ComputeLayout() {
    // Maximum length, decimals, digit count and width all come back together from
    // ComputeNumericLayout, and are stored back as a set.
    const NumericLayout layout = ComputeNumericLayout(m_maxLength, m_decimals, m_width, m_negativeAllowed);
    m_maxLength = layout.maxLength;
    m_decimals = layout.decimals;
    m_integerDigits = layout.integerDigits;
    m_width = layout.width;
}

void CInputView::ApplyDefaults() {
    // Marked first, so PrepareForPrint knows the sizes are already settled.
    m_defaultsApplied = true;
    auto fixed = [this](const FixedSize& size) {
        m_minLength = size.minLength;
        m_maxLength = size.maxLength;
        m_width = size.width;
    };
    // The nearest ancestor bound to a field, if any, supplies lengths and currency.
    CFieldReference* bound = GetElement()->FindBoundAncestor();
    switch (m_kind) {
        case InputKindText:
            // A length from the script wins over the field's. Without either, the width is at
            // least 1.
            if (m_maxLength == 0 && bound) m_maxLength = bound->GetMaxLength();
            if (m_width == 0) m_width = std::max(1, m_maxLength);
            break;
        case InputKindSofi:
            fixed(kSofiSize);
            break;
        case InputKindMultiLine:
            // 3 lines of 40 columns allow 120 characters when no length is given.
            if (m_maxLength == 0) m_maxLength = m_lines * m_width;
            break;
        case InputKindPassword:
            // When the bound field has a positive maximum length, it replaces the fixed maximum.
            // The minimum length and the width stay fixed.
            fixed(kPasswordSize);
            // The member decides: the DigiD password takes up to 32.
            if (bound && bound->GetMaxLength() > 0) m_maxLength = bound->GetMaxLength();
            break;
        case InputKindPincode:
            fixed(kPincodeSize);
            m_charClass = kDigitCharClass;
            break;
        case InputKindDate:
            fixed(kDateSize);
            break;
        case InputKindDayMonth:
            fixed(kDayMonthSize);
            break;
        case InputKindCount:
            // One column more than the length when no width is given: 6 characters get 7 columns.
            if (m_width == 0) m_width = m_maxLength + 1;
            break;
        case InputKindAmount:
        case InputKindFactor:
            ComputeLayout();
            break;
        case InputKindValueDisplay:
            ComputeLayout();
            // The value display gains 2 characters over its computed layout. Negative values are
            // allowed only after the layout was computed.
            m_maxLength += 2;
            m_negativeAllowed = true;
            break;
        case InputKindPercent: {
            // Negative values are ruled out before the layout is computed, so the layout leaves no
            // room for a sign.
            m_negativeAllowed = false;
            const bool widthGiven = m_width > 0;
            ComputeLayout();
            // A given width of 6 becomes 7, and without one, a computed length of 6 also gives 7.
            m_width = widthGiven ? m_width + 1 : m_maxLength + 1;
            break;
        }
        case InputKindBalance:
            m_decimals = 0;
            // A balance never has decimals, whatever the script set.
            if (m_maxLength == 0) {
                m_minLength = kBalanceMinLength;
                m_maxLength = kBalanceMaxLength;
                m_integerDigits = kBalanceIntegerDigits;
            } else {
                // A given length still needs a digit limit, or no digit
                // could be typed.
                m_integerDigits = DigitsWithDots(m_maxLength);
            }
            break;
    }
}

// Settles the sizes for a view that never made a control, at most once.
void CInputView::PrepareForPrint() {
    if (!m_defaultsApplied) ApplyDefaults();
}

CControl* CInputView::CreateControl(CGuiSystem& gui) {
    // Sizes are settled before the factory call, because every factory takes them.
    ApplyDefaults();
    switch (m_kind) {
        case InputKindText:
            return gui.CreateTextEntry(this, m_maxLength, m_width, m_charClass);
        case InputKindSofi:
            return gui.CreateSoFiEntry(this, m_minLength, m_maxLength, m_width);
        case InputKindMultiLine:
            return gui.CreateMultiLineEntry(this, m_maxLength, m_width, m_lines);
        case InputKindPassword:
            return gui.CreatePasswordEntry(this, m_minLength, m_maxLength, m_width);
        case InputKindPincode:
            return gui.CreatePincodeEntry(this, m_minLength, m_maxLength, m_width);
        case InputKindAmount:
            return gui.CreateAmountEntry(this, m_maxLength, m_width, m_negativeAllowed);
        case InputKindValueDisplay:
            return gui.CreateValueField(this, m_maxLength, m_width);
        case InputKindBalance:
            return gui.CreateBalanceEntry(this, m_maxLength, m_width, m_leftPart);
        case InputKindFactor:
            return gui.CreateFactorEntry(this, m_maxLength, m_width, m_negativeAllowed);
        case InputKindCount:
            return gui.CreateNumberEntry(this, m_maxLength, m_width);
        case InputKindPercent:
            return gui.CreatePercentEntry(this, m_maxLength, m_width);
        case InputKindDate:
            return gui.CreateDateEntry(this, m_minLength, m_maxLength, m_width);
        case InputKindDayMonth:
            return gui.CreateDayMonthEntry(this, m_minLength, m_maxLength, m_width);
    }
    // Reached only by a kind the switch does not list.
    return nullptr;
}

NumberForm CInputView::GetNumberForm(bool editing) const {
    NumberForm form;
    form.decimals = m_decimals;
    form.integerDigits = m_integerDigits;
    // While a value display without decimals is edited, its whole length may be digits.
    if (editing && m_kind == InputKindValueDisplay && m_decimals == 0) form.integerDigits = m_maxLength;
    return form;
}

void CInputView::RefreshCaption() {
    CFieldReference* bound = GetElement()->FindBoundAncestor();
    // Stays '0' without a bound field, so the text then goes through this view's own SetCaption.
    char type = '0';
    // A copy: the reference's text lives in a shared buffer.
    std::string text = bound ? std::string(std::string_view(bound->GetText(&type))) : std::string();
    // A value display may show a text rule: number forms are for numbers.
    if (IsNumeric() && type != 'w' && type != 'a' && type != '0')
        CCaptionedView::SetCaption(text);
    else
        SetCaption(text);
    // The local copy is wiped after it has been handed on.
    WipeText(text);
}

void CInputView::SetCaption(const std::string& text) {
    // The current view is being typed in, so it shows the editing form. The others show the
    // display form.
    const bool current = GetCurrentView() == this;
    std::string shown = text;
    if (IsNumeric()) {
        if (current) {
            FormatEditing(shown);
        } else {
            // A numeric text is brought to its stored form first, so display formatting starts
            // from one form whatever arrived.
            ToStoredText(shown);
            ShowFormatted(shown);
        }
    } else if (!current) {
        ShowFormatted(shown);
    }
    // A non-numeric current view shows its text unchanged.
    if (IsSecret()) {
        // Straight into the control; no copy stays with the view.
        if (CControl* control = GetControl()) control->SetLabel(shown);
        // Secrets return before CCaptionedView::SetCaption, so neither a kept copy nor the
        // template changes.
        WipeText(shown);
        return;
    }
    CCaptionedView::SetCaption(shown);
}

std::string CInputView::GetCaption() {
    // Secrets have no kept copy: without a control the caption is empty.
    if (IsSecret()) {
        CControl* control = GetControl();
        return control ? control->GetLabel() : std::string();
    }
    return CCaptionedView::GetCaption();
}

void CInputView::ShowFormatted(std::string& text) {
    // An empty field shows empty, whatever its kind.
    if (text.empty()) return;
    // Numbers format with the non-editing form, so decimals and digit count come from the view as
    // laid out.
    if (IsNumeric()) {
        text = NumberDisplayForm(text, GetNumberForm(false));
        return;
    }
    switch (m_kind) {
        case InputKindSofi:
            text = SofiDisplayForm(text);
            break;
        case InputKindDate:
            text = DateDisplayForm(text);
            break;
        case InputKindDayMonth:
            text = DayMonthDisplayForm(text);
            break;
        default:
            break;
    }
}

// Reverses ShowFormatted kind by kind. Empty text and kinds without a form stay unchanged.
void CInputView::ToStoredText(std::string& text) {
    if (text.empty()) return;
    if (IsNumeric()) {
        text = NumberStoredForm(text, GetNumberForm(false));
        return;
    }
    switch (m_kind) {
        case InputKindSofi:
            text = SofiStoredForm(text);
            break;
        case InputKindDate:
            text = DateStoredForm(text);
            break;
        case InputKindDayMonth:
            text = DayMonthStoredForm(text);
            break;
        default:
            break;
    }
}

void CInputView::FormatEditing(std::string& text) {
    // Only numeric kinds have an editing form. Other texts stay as they are.
    if (IsNumeric()) text = NumberEditingForm(text, GetNumberForm(true));
}

bool CInputView::CheckDigitCounts(const std::string& text, int caret) {
    // Checks the text with the caret position against the view's digit count and decimals.
    return DigitFits(text, caret, m_integerDigits, m_decimals);
}

std::string CInputView::GetCurrencyCode() {
    switch (m_kind) {
        case InputKindAmount:
        case InputKindFactor:
        case InputKindBalance:
        case InputKindValueDisplay:
            // Money kinds take the bound field's currency. Without a bound field they fall back to
            // the base code.
            if (CFieldReference* bound = GetElement()->FindBoundAncestor()) return bound->GetCurrencyCode();
            break;
        default:
            break;
    }
    return CCaptionedView::GetCurrencyCode();
}

bool CInputView::CanFocus() {
    // A value display takes the focus only while the input display flag is on.
    if (m_kind == InputKindValueDisplay && !g_inputDisplayFlag) return false;
    return CCaptionedView::CanFocus();
}

bool CInputView::IsOverflow() {
    // Only a value display asks its control. Every other kind reports no overflow.
    if (m_kind != InputKindValueDisplay) return false;
    CControl* control = GetControl();
    return control && control->IsOverflow();
}

bool CInputView::OnActivate() {
    // Activating a balance runs its element's click, and the result of that click is returned.
    if (m_kind == InputKindBalance) return GetElement()->OnClick();
    return CCaptionedView::OnActivate();
}

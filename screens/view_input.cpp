/*
 * Input views turn their kind and the sizes the script set into one entry control. CreateControl
 * first runs ApplyDefaults: the fixed kinds overwrite lengths and width with their own, text,
 * multi-line and count fill in what was left at 0, and the numeric kinds derive their sizes in
 * ComputeLayout. It then calls the GUI system's creation operation for the kind with these fields,
 * so every setter must run before CreateControl. RefreshCaption later shows the bound field's
 * value, formatted, as the control's caption.
 */
#include "screens/view_input.h"

#include <algorithm>

#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/element.h"
#include "screens/field_reference.h"

namespace {

// Fixed sizes of the kinds that do not take them from the script.
struct FixedSize {
    int minLength;
    int maxLength;
    int width;
};
// Each entry is minimum length, maximum length and width.
constexpr FixedSize kSofiSize{8, 9, 11};
constexpr FixedSize kPasswordSize{5, 8, 8};
constexpr FixedSize kPincodeSize{5, 5, 5};
constexpr FixedSize kDateSize{8, 8, 10};
constexpr FixedSize kDayMonthSize{4, 4, 5};

// Pincode entries always get this class, replacing any SetCharClass.
constexpr int kDigitCharClass = 4;
// A balance part without a given maximum length.
constexpr int kBalanceMaxLength = 11;
// Used only together with kBalanceMaxLength when no maximum length was set.
constexpr int kBalanceIntegerDigits = 9;

}  // namespace

CInputView::CInputView(CScreenElement* element, InputKind kind) : CCaptionedView(element), m_kind(kind) {}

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

// Zero and negative counts are ignored, so this setter cannot bring decimals back to 0.
void CInputView::SetDecimals(int n) {
    if (IsNumeric() && n > 0) m_decimals = n;
}

// Example: no maximum, no sign, 2 decimals gives room 13, maxLength 8, 8 integer digits, length
// 8+3+0+2=13 and width 11, unless a wider width was set.
void CInputView::ComputeLayout() {
    const int sign = m_negativeAllowed ? 1 : 0;
    const int room = 13 - sign;
    // A given maximum bounds the integer digits, capped at the room; without one, 8.
    int maxLength = m_maxLength > 0 ? std::min(m_maxLength, room) : 8;
    // At most room-1 decimals, so integerRoom never drops below 1.
    m_decimals = std::min(m_decimals, room - 1);
    const int integerRoom = room - m_decimals;
    m_integerDigits = std::max(1, std::min(maxLength, integerRoom));
    // One character for the comma when there are decimals, one for the sign, and one dot per full
    // group of three after the first: 8 digits need 2 dots.
    maxLength = m_integerDigits + (m_decimals > 0 ? m_decimals + 1 : 0) + sign + (m_integerDigits - 1) / 3;
    m_maxLength = maxLength;
    int width = m_integerDigits + m_decimals + 1;
    if (width < 9) width = 9;
    // A width set by the script is kept when it is wider.
    m_width = std::max(width, m_width);
}

void CInputView::ApplyDefaults() {
    auto fixed = [this](const FixedSize& size) {
        m_minLength = size.minLength;
        m_maxLength = size.maxLength;
        m_width = size.width;
    };
    switch (m_kind) {
        case InputKindText:
            // A text entry without a length takes the bound field's, and its width follows that
            // length, at least 1.
            if (m_maxLength == 0)
                if (CFieldReference* bound = GetElement()->FindBoundAncestor()) m_maxLength = bound->GetMaxLength();
            if (m_width == 0) m_width = std::max(1, m_maxLength);
            break;
        case InputKindSofi:
            fixed(kSofiSize);
            break;
        case InputKindMultiLine:
            // Stays 0 when either lines or width is 0.
            if (m_maxLength == 0) m_maxLength = m_lines * m_width;
            break;
        case InputKindPassword:
            fixed(kPasswordSize);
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
            if (m_width == 0) m_width = m_maxLength + 1;
            break;
        case InputKindAmount:
        case InputKindFactor:
            ComputeLayout();
            break;
        case InputKindValueDisplay:
            ComputeLayout();
            // The sign is allowed only after the layout, so no room was kept for it unless it was
            // already allowed; the two extra characters come on top.
            m_maxLength += 2;
            m_negativeAllowed = true;
            break;
        case InputKindPercent:
            m_negativeAllowed = false;
            {
                // Read before ComputeLayout, which can raise m_width to at least 9: a given width
                // of 5 ends as 10.
                const bool widthGiven = m_width > 0;
                ComputeLayout();
                m_width = widthGiven ? m_width + 1 : m_maxLength + 1;
            }
            break;
        case InputKindBalance:
            // Balance skips ComputeLayout; a maximum length that was set keeps m_integerDigits as
            // it was.
            m_decimals = 0;
            if (m_maxLength == 0) {
                m_minLength = 1;
                m_maxLength = kBalanceMaxLength;
                m_integerDigits = kBalanceIntegerDigits;
            }
            break;
    }
}

CControl* CInputView::CreateControl(CGuiSystem& gui) {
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
    // Reached only for a kind value outside the enumerators.
    return nullptr;
}

void CInputView::RefreshCaption() {
    // Without a bound ancestor the caption is the formatted empty text.
    CFieldReference* bound = GetElement()->FindBoundAncestor();
    // A copy: the reference's text lives in a shared buffer. It is a value
    // and is never expanded.
    std::string text = bound ? bound->GetText() : std::string();
    ShowFormatted(text);
    SetCaption(text);
}

#include "screens/elements/element_input.h"

#include <algorithm>

#include "core/text/message_queue.h"
#include "core/text/text_services.h"
#include "core/value/wipe.h"
#include "gui/control.h"
#include "gui/gui_system.h"
#include "screens/elements/element_group.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/view_input.h"

namespace {

// Message numbers of the kinds' checks.
constexpr int kSofiMessage = 1000;
constexpr int kNumberMessage = 1013;
// A value display whose number does not fit: two texts, one message.
constexpr int kOverflowMessage = 2410;
constexpr int kOverflowHint = 2411;

// The longest text a commit looks at, with room for its end.
constexpr size_t kStoreBuffer = 256;

const char kFilteredNotice[] =
    "De waarde is aangepast, omdat deze een of meer karakters bevatte die niet ondersteund worden.\n"
    "U kunt bijvoorbeeld geen karakters met accenten (diakritische karakters) gebruiken.\n"
    "U kunt deze bijvoorbeeld vervangen door dezelfde karakters zonder accent.";
const char kCutNotice[] = "De waarde is aangepast, omdat deze meer karakters bevatte dan is toegestaan.";
const char kNoNegativeNotice[] = "Hier kunt u geen negatief getal invullen. Vul het getal in zonder minteken.";

void QueueNumbered(int number, CScreenElement* subject) {
    QueueMessage(MessageKindError, NumberedMessageText(number), subject);
}

// A typed or pasted minus in a number field that takes no negatives is
// kept up to here so that it is refused aloud, never stored thrown away.
// Queues the notice and answers true when the text is refused.
bool RefusesNegative(const CInputView* view, const std::string* text, CScreenElement* subject) {
    if (view->IsNegativeAllowed() || text->empty() || text->front() != '-') return false;
    QueueMessage(MessageKindError, kNoNegativeNotice, subject);
    return true;
}

// Wipes a plain copy of a typed text when it goes out of scope: a PIN or a
// password passes through it on its way into the document.
class CWipeOnExit {
public:
    explicit CWipeOnExit(std::string& text) : m_text(text) {}
    ~CWipeOnExit() { WipeText(m_text); }
    CWipeOnExit(const CWipeOnExit&) = delete;
    CWipeOnExit& operator=(const CWipeOnExit&) = delete;

private:
    std::string& m_text;
};

// The control's text in the form that is stored (no dots in a citizen
// service number, no thousands dots, no dashes in dates).
std::string ReadTypedText(CInputView* view) {
    std::string text = view->GetCaption();
    view->ToStoredText(text);
    return text;
}

}  // namespace

CInputElement::CInputElement() : CInputElement(std::make_unique<CInputView>(this, InputKindText)) {}

CInputElement::CInputElement(std::unique_ptr<CInputView> view) {
    SetView(std::move(view));
}

CInputElement::~CInputElement() = default;

CInputView* CInputElement::GetInputView() const {
    return static_cast<CInputView*>(GetOwnView());
}

void CInputElement::SetDecimals(int decimals) {
    GetInputView()->SetDecimals(decimals);
}

void CInputElement::SetMaxLength(int maxLength) {
    GetInputView()->SetMaxLength(maxLength);
}

void CInputElement::SetCharClass(int charClass) {
    GetInputView()->SetCharClass(charClass);
}

void CInputElement::SetWidth(int width) {
    GetInputView()->SetWidth(width);
}

bool CInputElement::CheckMaxLength(const std::string& text, std::string* buffer) {
    const int maxLength = GetInputView()->GetMaxLength();
    if (text.empty() || maxLength <= 0 || text.size() <= static_cast<size_t>(maxLength)) return true;
    if (buffer) *buffer = text.substr(0, std::min(static_cast<size_t>(maxLength), kStoreBuffer - 1));
    return false;
}

bool CInputElement::ValidateText(const std::string* text) {
    CInputView* view = GetInputView();
    std::string own;
    CWipeOnExit wipeOwn(own);
    const std::string* checked = text;
    if (!checked) {
        own = ReadTypedText(view);
        checked = &own;
    }
    if (!CheckMaxLength(*checked, nullptr)) return false;
    if (CFieldReference* reference = GetValueReference())
        if (!reference->ValidateText(checked, this)) return false;
    if (GetParent() && !GetParent()->ValidateText(text)) return false;

    // The kinds' own checks. The money kinds add their message only when
    // nothing else told the user yet.
    const bool queued = PendingMessageCount() > 0;
    switch (view->GetKind()) {
        case InputKindSofi:
            if (IsNumberText(checked)) return true;
            QueueNumbered(kSofiMessage, this);
            return false;
        case InputKindPincode:
            if (IsDigitsOnly(checked)) return true;
            QueueNumbered(kNumberMessage, this);
            return false;
        case InputKindAmount:
        case InputKindFactor:
            if (RefusesNegative(view, checked, this)) return false;
            if (IsNumberText(checked) && IsAmountInRange(checked)) return true;
            if (!queued) QueueNumbered(kNumberMessage, this);
            return false;
        case InputKindBalance:
            if (IsNumberText(checked)) return true;
            if (!queued) QueueNumbered(kNumberMessage, this);
            return false;
        case InputKindValueDisplay:
            if (!IsNumberText(checked)) {
                if (!queued) QueueNumbered(kNumberMessage, this);
                return false;
            }
            if (view->IsOverflow()) {
                QueueMessageTexts(MessageKindError, MessageButtonsDefault, std::string(),
                                  {kOverflowMessage, kOverflowHint});
                return false;
            }
            return true;
        case InputKindCount:
        case InputKindPercent:
            if (RefusesNegative(view, checked, this)) return false;
            if (IsNumberText(checked)) return true;
            QueueNumbered(kNumberMessage, this);
            return false;
        default:
            return true;
    }
}

bool CInputElement::StoreText() {
    CInputView* view = GetInputView();
    std::string text = ReadTypedText(view);
    CWipeOnExit wipeText(text);
    const int maxLength = view->GetMaxLength();
    std::string adjusted = text;
    CWipeOnExit wipeAdjusted(adjusted);
    const char* notice = nullptr;
    CGuiSystem* gui = GetGuiSystem();
    // Letters the control's text could not hold as typed count as filtered.
    CControl* control = view->GetControl();
    int filtered = control ? control->CountAdjustedCharacters() : 0;
    if (gui) filtered += gui->FilterCharacters(adjusted, view->GetKind() == InputKindMultiLine);
    if (filtered > 0) {
        notice = kFilteredNotice;
        // The filter's buffer holds the maximum length, at most 256.
        const size_t room = std::min(maxLength > 0 ? static_cast<size_t>(maxLength) : kStoreBuffer, kStoreBuffer);
        if (adjusted.size() > room) adjusted.resize(room);
    } else if (CheckMaxLength(text, &adjusted)) {
        if (!ValidateText(&text)) return false;
        const bool stored = StoreThroughReference(text, true);
        if (!stored && IsLiveView(view)) view->RefreshCaption();
        return stored;
    } else {
        notice = kCutNotice;
    }
    // The adjusted text waits in the control for the next commit: showing
    // it is no edit to the control, so it is marked as one.
    QueueMessage(MessageKindError, notice, this);
    view->SetCaption(adjusted);
    if (control) control->SetModified(true);
    return false;
}

// ---- The kinds.

namespace {

std::unique_ptr<CInputView> MakeView(CScreenElement* element, InputKind kind) {
    return std::make_unique<CInputView>(element, kind);
}

}  // namespace

CSofiInputElement::CSofiInputElement() : CInputElement(MakeView(this, InputKindSofi)) {}

CMultiLineInputElement::CMultiLineInputElement(int lines) : CInputElement(MakeView(this, InputKindMultiLine)) {
    GetInputView()->SetLines(lines);
}

CPasswordInputElement::CPasswordInputElement() : CInputElement(MakeView(this, InputKindPassword)) {}

CPincodeInputElement::CPincodeInputElement() : CInputElement(MakeView(this, InputKindPincode)) {}

CDateInputElement::CDateInputElement() : CInputElement(MakeView(this, InputKindDate)) {}

CDayMonthInputElement::CDayMonthInputElement() : CInputElement(MakeView(this, InputKindDayMonth)) {}

CAmountInputElement::CAmountInputElement(bool negativeAllowed) : CInputElement(MakeView(this, InputKindAmount)) {
    GetInputView()->SetNegativeAllowed(negativeAllowed);
}

CFactorInputElement::CFactorInputElement(bool negativeAllowed) : CInputElement(MakeView(this, InputKindFactor)) {
    GetInputView()->SetNegativeAllowed(negativeAllowed);
}

CBalanceInputElement::CBalanceInputElement(bool leftPart) : CInputElement(MakeView(this, InputKindBalance)) {
    GetInputView()->SetLeftPart(leftPart);
}

bool CBalanceInputElement::CreateControls() {
    for (CScreenElement* up = GetParent(); up; up = up->GetParent()) {
        auto* group = dynamic_cast<CBalanceGroupElement*>(up);
        if (!group) continue;
        // Controls made again register nothing twice.
        if (group->GetFirstPart() != this && group->GetSecondPart() != this) group->RegisterPart(this);
        break;
    }
    return CInputElement::CreateControls();
}

namespace {

// The distribution the part registered with; null outside one.
CBalanceGroupElement* DistributionOf(CScreenElement* part) {
    for (CScreenElement* up = part->GetParent(); up; up = up->GetParent())
        if (auto* group = dynamic_cast<CBalanceGroupElement*>(up))
            return group->GetFirstPart() == part || group->GetSecondPart() == part ? group : nullptr;
    return nullptr;
}

}  // namespace

bool CBalanceInputElement::OnClick() {
    CBalanceGroupElement* group = DistributionOf(this);
    return group ? group->Rebalance(this, true) : CInputElement::OnClick();
}

bool CBalanceInputElement::StoreText() {
    CBalanceGroupElement* group = DistributionOf(this);
    return group && group->GetFirstPart() && group->GetSecondPart() ? group->Rebalance(this, false)
                                                                    : CInputElement::StoreText();
}

CCountInputElement::CCountInputElement() : CInputElement(MakeView(this, InputKindCount)) {}

CPercentInputElement::CPercentInputElement() : CInputElement(MakeView(this, InputKindPercent)) {}

CValueDisplayElement::CValueDisplayElement() : CInputElement(MakeView(this, InputKindValueDisplay)) {}

/*
 * Checks citizen numbers with the eleven-test and guards sNr with it: ValidateMember refuses an
 * invalid new value and queues message 1000 before the base check runs. The text rule and the
 * saved-state rule read sNr back; the free functions offer the same test and a zero-padding
 * helper.
 */
#include "core/doc/citizen_number.h"

#include "core/doc/document_context.h"
#include "core/node/change_journal.h"
#include "core/text/message_queue.h"
#include "core/text/text_services.h"

QV_BEGIN_MEMBERS(CSoFi)
    QV_MEMBER(sNr, SavedField)
    QV_MEMBER(TXTNr, Rule)
    QV_MEMBER(VISIsOpgeslagen, Rule)
QV_END_MEMBERS

namespace {

constexpr size_t kSofiLength = 9;
constexpr int kInvalidSofiMessage = 1000;

bool IsInValidSofiRange(long long number) {
    // Accepts 10000000 to 699999999 and 780000000 to 799999999, so a nine-character text with one
    // leading zero passes only when its value still has eight digits.
    return (number > 9999999LL && number < 700000000LL) || (number > 779999999LL && number <= 799999999LL);
}

bool HasValidCheckDigit(std::string_view digits) {
    int sum = 0;
    // Weights 9 down to 2 on the first eight digits; e.g. 123456782 sums 9+16+21+24+25+24+21+16 =
    // 156, and 156 % 11 = 2 matches the last digit. A remainder of 10 never matches a digit.
    for (size_t i = 0; i < 8; ++i) sum += static_cast<int>(9 - i) * (digits[i] - '0');
    return sum % 11 == digits[8] - '0';
}

long long DigitsValue(std::string_view digits) {
    long long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

bool IsValidSofiNumber(std::string_view text) {
    if (text.size() != kSofiLength || !IsAllDigits(text)) return false;
    return IsInValidSofiRange(DigitsValue(text)) && HasValidCheckDigit(text);
}

bool PadNumberTo10Digits(const CValue& value, std::string& out) {
    if (value.IsEmpty()) return false;
    out = value.ToText();
    // E.g. "12345" becomes "0000012345"; a text of 10 or more characters is left as it is.
    if (out.size() <= kSofiLength) out.insert(0, 10 - out.size(), '0');
    return true;
}

void CSoFi::CreateChildren() {}

bool CSoFi::IsValidNumberRange(long long number) {
    return IsInValidSofiRange(number);
}

bool CSoFi::ValidateMember(MemberOperation member, const CValue& value, CScreenElement* subject) {
    // Other members and an empty sNr go straight to the base check, so emptying the number is not
    // refused here.
    if (member != &MemberThunk<CSoFi, &CSoFi::sNr> || value.IsEmpty()) {
        return CDataNode::ValidateMember(member, value, subject);
    }
    const std::string text = value.ToText();
    // The same test as IsValidSofiNumber, but the range goes through the virtual
    // IsValidNumberRange, so a derived node can change the accepted ranges.
    const bool valid = text.size() == kSofiLength && IsAllDigits(text) && IsValidNumberRange(DigitsValue(text)) &&
                       HasValidCheckDigit(text);
    if (!valid) {
        QueueMessage(MessageKindError, NumberedMessageText(kInvalidSofiMessage), subject);
        return false;
    }
    return CDataNode::ValidateMember(member, value, subject);
}

bool CSoFi::IsFilled() {
    if (!IsActive()) return false;
    CValue number;
    return !sNr(number).IsEmpty();
}

CValue& CSoFi::TXTNr(CValue& result, const CValue&, bool, bool) {
    CValue number;
    sNr(number);
    if (number.IsEmpty()) return result = CValue::OfKind(ValueKind::String);
    CDocumentContext* context = GetDocumentContext();
    if (!context) return result = CValue::FromText(number.text);
    return result = CValue::FromText(context->FormatAmountText(std::string(number.text), 'S', std::string()));
}

CValue& CSoFi::VISIsOpgeslagen(CValue& result, const CValue&, bool, bool) {
    CValue number;
    if (!IsActive() || sNr(number).IsEmpty()) return result = CValue::FromBool(false);
    const int member = MemberIndexOf(&MemberThunk<CSoFi, &CSoFi::sNr>);
    return result = CValue::FromBool(!CChangeJournal::HasChanged(Index(), member, false));
}

// Field placeholders: a document value read by its path and formatted by a
// format letter, with an optional format text for the number letters.
//
// Letters: "S" citizen service number, "a" number with thousands dots,
// "d" date dd-mm-yyyy, "f" number printed with the format text, "m" the
// month of a day-month-year text, "p" percentage (the number times 100),
// "w" currency and amount; any other letter leaves the text as it is.
#include <algorithm>

#include "core/env/environment.h"
#include "core/node/node_path.h"
#include "core/value/value.h"
#include "gui/gui_system.h"
#include "screens/elements/field_reference.h"
#include "screens/templates/text_format.h"
#include "screens/templates/text_template.h"

namespace {

constexpr size_t kPlaceholderRoom = 255;
constexpr size_t kValueLength = 254;
constexpr size_t kAmountLength = 30;
constexpr size_t kSymbolLength = 3;
const char kEuroCode[] = "EUR";
const char kDefaultAmountFormat[] = "%.0f";
const char kDefaultPercentFormat[] = "%.4g";

// The field a placeholder names, read the way screens read it.
struct FieldText {
    std::string text;
    char letter = '0';
    std::string currencyCode = kEuroCode;
    char currencySign = 'e';
};

FieldText ReadField(std::string_view path) {
    int base = -1;
    if (CFieldRegistry* registry = GetCurrentRegistry()) base = registry->GetCurrentRecord();
    // Without an element there is no bound ancestor: "." starts at the
    // current record as well.
    if (!path.empty() && path.front() == '.') path.remove_prefix(1);

    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, base, kind);
    if (kind == PathKind::Nothing || node < 0) {
        node = -1;
        member = -1;
        kind = PathKind::Nothing;
    }
    if (kind == PathKind::Node) member = -1;

    CFieldReference reference(nullptr, ReferenceKindValue, node, member, static_cast<int>(kind));
    FieldText field;
    field.text = reference.GetText(&field.letter).substr(0, kValueLength);
    const std::string code = reference.GetCurrencyCode();
    const std::string sign = reference.GetCurrencyLetter();
    if (!code.empty()) field.currencyCode = code;
    if (!sign.empty()) field.currencySign = sign.front();
    return field;
}

std::string CurrencySymbol() {
    if (!HasEnvironment()) return std::string();
    return GetEnvironment()->GetCurrencySymbol().substr(0, kSymbolLength);
}

std::string CurrencyText(std::string_view code, char sign) {
    const bool euro = code == kEuroCode;
    switch (GetCurrencyMode()) {
        case 0:
            return euro ? CurrencySymbol() : std::string(code);
        case 1:
            return euro ? CurrencySymbol() : std::string(1, sign);
        case 3:
            return std::string(code);
        default:
            return std::string(1, sign);
    }
}

// The text's number printed with the format text, or with the fallback
// when the format text is absent or not of the accepted form.
std::string PrintNumber(const std::string& text, double factor, std::string_view format, const char* fallback) {
    const double value = TextToNumber(text, true) * factor;
    std::string printed;
    if (!PrintTemplateNumber(value, format, printed)) PrintTemplateNumber(value, fallback, printed);
    return printed;
}

// Printed texts stay within the room they were given.
void KeepWithin(std::string& text, size_t room) {
    if (text.size() > room) text.resize(room);
}

}  // namespace

std::string ExpandFieldPlaceholder(std::string_view placeholder, int width) {
    std::string_view body = placeholder;
    if (!body.empty() && body.front() == '<') body.remove_prefix(1);
    if (!body.empty() && body.back() == '>') body.remove_suffix(1);

    char letter = 0;
    std::string_view format;
    if (!body.empty() && body.front() == '~') {
        body.remove_prefix(1);
        if (!body.empty()) {
            letter = body.front();
            body.remove_prefix(1);
        }
        const size_t close = body.find('~');
        format = body.substr(0, close);
        body = close == std::string_view::npos ? std::string_view() : body.substr(close + 1);
    }

    FieldText field = ReadField(body);
    if (field.letter != 'w' && letter != 'w') {
        field.currencyCode = kEuroCode;
        field.currencySign = 'e';
    }
    const size_t room = std::min(kPlaceholderRoom, static_cast<size_t>(std::max(width, 0)));
    FormatFieldValue(field.text, room, letter ? letter : field.letter, format, field.currencyCode, field.currencySign);
    KeepWithin(field.text, kPlaceholderRoom);
    if (CGuiSystem* gui = GetGuiSystem()) gui->ShortenText(field.text, width);
    return field.text;
}

bool FormatFieldValue(std::string& text, size_t room, char letter, std::string_view format,
                      std::string_view currencyCode, char currencySign) {
    if (room == 0) return false;
    switch (letter) {
        case 'S':
            text = FormatSofiNumber(text);
            break;
        case 'a':
            text = FormatNumberText(text);
            break;
        case 'd':
            text = FormatDateText(text);
            break;
        case 'f':
            if (text.empty()) break;
            if (IsTemplateNumberFormat(format)) PrintTemplateNumber(TextToNumber(text, true), format, text);
            CTextTemplate::InsertThousandsDots(text);
            KeepWithin(text, room);
            break;
        case 'm':
            text = text.size() > 2 ? text.substr(2, 2) : std::string();
            break;
        case 'p':
            if (text.empty()) break;
            text = PrintNumber(text, 100.0, format, kDefaultPercentFormat);
            if (!IsTemplateNumberFormat(format)) text += '%';
            KeepWithin(text, room);
            break;
        case 'w': {
            std::string amount;
            if (!text.empty()) {
                amount = PrintNumber(text, 1.0, format, kDefaultAmountFormat);
                CTextTemplate::InsertThousandsDots(amount);
                amount.resize(std::min(amount.size(), kAmountLength));
            }
            text = CurrencyText(currencyCode, currencySign) + ' ' + amount;
            KeepWithin(text, room);
            break;
        }
        default:
            break;
    }
    return true;
}

void CTextTemplate::InsertThousandsDots(std::string& text) {
    const size_t comma = text.rfind(',');
    const std::string decimals = comma == std::string::npos ? std::string() : text.substr(comma);
    std::string whole = text.substr(0, comma);
    // The sign goes by the whole number: -0,5 keeps it though its integer
    // part alone is zero.
    const size_t first = whole.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && whole[first] == '-';
    if (negative) whole.erase(first, 1);
    whole = FormatNumberText(whole);
    if (negative && text.find_first_of("123456789") != std::string::npos) whole.insert(0, 1, '-');
    text = whole + decimals;
}

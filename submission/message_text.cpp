/*
 * Transliterates Windows-1252 text into the message's character set through a 256-entry table
 * built at compile time from ranges. FormatValueForMessage picks a format by value kind and then
 * passes the result through the same table.
 */
#include "submission/message_text.h"

#include <array>

#include "core/value/wipe.h"

namespace {

struct CharRange {
    int first;
    int last;
    char to;  // 0: unchanged
};

// Windows-1252 byte -> message character. Ø/ø become the digit 0, not O.
constexpr CharRange kRanges[] = {
    {0, 32, ' '},    {33, 34, 0},     {35, 36, ' '},   {37, 63, 0},     {64, 64, ' '},    {65, 90, 0},
    {91, 95, ' '},   {96, 96, '\''},  {97, 122, 0},    {123, 144, ' '}, {145, 146, '\''}, {147, 191, ' '},
    {192, 197, 'A'}, {198, 199, ' '}, {200, 203, 'E'}, {204, 207, 'I'}, {208, 208, 'D'},  {209, 209, 'N'},
    {210, 214, 'O'}, {215, 215, 'X'}, {216, 216, '0'}, {217, 220, 'U'}, {221, 221, 'Y'},  {222, 223, ' '},
    {224, 229, 'a'}, {230, 231, ' '}, {232, 235, 'e'}, {236, 239, 'i'}, {240, 241, ' '},  {242, 246, 'o'},
    {247, 247, ' '}, {248, 248, '0'}, {249, 252, 'u'}, {253, 253, 'y'}, {254, 254, ' '},  {255, 255, 'y'},
};

// The ranges run without a gap from 0 to 255, so every byte gets an entry; a zero target keeps the
// byte itself: é (233) becomes e, # (35) becomes a space, and A stays A.
constexpr std::array<char, 256> BuildCharMap() {
    std::array<char, 256> map{};
    for (const CharRange& range : kRanges)
        for (int c = range.first; c <= range.last; ++c) map[c] = range.to != 0 ? range.to : static_cast<char>(c);
    return map;
}

constexpr std::array<char, 256> kCharMap = BuildCharMap();

}  // namespace

char MessageCharMap(unsigned char c) {
    return kCharMap[c];
}

char* SanitizeMessageText(char* text) {
    if (text == nullptr) return nullptr;
    // The loop stops at the terminating NUL; the string overloads below instead turn an embedded
    // NUL byte into a space.
    for (char* p = text; *p != '\0'; ++p) *p = MessageCharMap(static_cast<unsigned char>(*p));
    return text;
}

std::string& SanitizeMessageText(std::string& text) {
    for (char& c : text) c = MessageCharMap(static_cast<unsigned char>(c));
    return text;
}

CSecretText& SanitizeMessageText(CSecretText& text) {
    for (char& c : text) c = MessageCharMap(static_cast<unsigned char>(c));
    return text;
}

void DateToIsoText(std::string& text) {
    // Only the first eight characters are used and anything after them is dropped: "31122009"
    // gives "2009-12-31".
    if (text.size() < 8) return;
    const std::string dmy = text.substr(0, 8);
    text.assign(dmy, 4, 4);
    text += '-';
    text.append(dmy, 2, 2);
    text += '-';
    text.append(dmy, 0, 2);
}

bool FormatValueForMessage(const CValue& value, CSecretText& out) {
    out.clear();
    if (value.IsEmpty()) return false;
    // A String goes straight into wiped storage with no temporary; other kinds are formatted into
    // a plain string that is wiped after copying. Only Strings are checked against the length
    // limit.
    if (value.kind == ValueKind::String) {
        // Copied only into wiped storage.
        if (value.text.size() > kMaxMessageValueLength) return false;
        out = value.text;
        SanitizeMessageText(out);
        return true;
    }
    std::string formatted;
    switch (value.kind) {
        case ValueKind::Number:
            value.Format("N", formatted);
            break;
        case ValueKind::Date:
            value.Format(nullptr, formatted);
            DateToIsoText(formatted);
            break;
        case ValueKind::DayMonth:
            value.Format("DDMM", formatted);
            break;
        default:
            value.Format(nullptr, formatted);
            break;
    }
    out = formatted;
    WipeText(formatted);
    SanitizeMessageText(out);
    return true;
}

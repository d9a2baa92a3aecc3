#include "gui/wx/look/wx_text.h"

#include "core/util/windows1252.h"
#include "core/value/wipe.h"
#include "platform/plain_letters.h"

namespace {

// A byte the code page leaves undefined shows as the replacement character.
wchar_t CharacterOf(unsigned char byte) {
    if (IsUndefinedWindows1252Byte(byte)) return 0xFFFD;
    return static_cast<wchar_t>(Windows1252CodePoint(byte));
}

char ByteOf(wxUniChar character) {
    char byte = '?';
    return Windows1252Byte(character.GetValue(), byte) ? byte : '?';
}

}  // namespace

wxString ToWxString(const std::string& text) {
    return ToWxString(std::string_view(text));
}

wxString ToWxString(std::string_view text) {
    wxString result;
    result.reserve(text.size());
    for (const char byte : text) result += wxUniChar(CharacterOf(static_cast<unsigned char>(byte)));
    return result;
}

wxString ToWxString(const char* text) {
    return text ? ToWxString(std::string(text)) : wxString();
}

std::string FromWxString(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (const wxUniChar character : text) result += ByteOf(character);
    return result;
}

CSecretText SecretFromTypedWxString(const wxString& text, int& adjusted) {
    adjusted = 0;
    CSecretText result;
    result.reserve(text.length());
    for (const wxUniChar character : text) {
        char byte = 0;
        if (Windows1252Byte(character.GetValue(), byte)) {
            result.push_back(byte);
            continue;
        }
        ++adjusted;
        for (const char letter : PlainLettersOf(character.GetValue())) result.push_back(letter);
    }
    return result;
}

void WipeWxString(wxString& text) {
    // The characters live in one buffer of the string's own; growing to
    // the capacity makes all of it reachable without moving it.
    text.resize(text.capacity());
    WipeBytes(const_cast<wxStringCharType*>(text.wx_str()), text.length() * sizeof(wxStringCharType));
    text.clear();
}

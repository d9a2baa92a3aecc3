#include "platform/plain_letters.h"

#include <iconv.h>
#include <locale.h>

namespace {

// The transliteration tables belong to the locale's character type: the
// toolkit's locale may have none (plain "C"), so the conversion runs under
// C.UTF-8, or the process locale when that does not exist.
class CTransliteration {
public:
    CTransliteration() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
    ~CTransliteration() {
        if (m_locale) freelocale(m_locale);
    }
    CTransliteration(const CTransliteration&) = delete;
    CTransliteration& operator=(const CTransliteration&) = delete;

    std::string Convert(const std::string& utf8) const {
        const locale_t previous = m_locale ? uselocale(m_locale) : static_cast<locale_t>(nullptr);
        std::string result;
        const iconv_t conversion = iconv_open("WINDOWS-1252//TRANSLIT", "UTF-8");
        if (conversion != reinterpret_cast<iconv_t>(-1)) {
            char in[8] = {};
            utf8.copy(in, sizeof in - 1);
            char out[16] = {};
            char* from = in;
            size_t left = utf8.size();
            char* to = out;
            size_t room = sizeof out;
            if (iconv(conversion, &from, &left, &to, &room) != static_cast<size_t>(-1) && left == 0)
                result.assign(out, to);
            iconv_close(conversion);
        }
        if (m_locale) uselocale(previous);
        return result;
    }

private:
    locale_t m_locale;
};

std::string Utf8Of(char32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string PlainLettersOf(char32_t codePoint) {
    // Surrogates and what lies beyond Unicode are no characters.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::string();
    static const CTransliteration transliteration;
    std::string letters = transliteration.Convert(Utf8Of(codePoint));
    // "?" is what the transliteration gives a character it does not know.
    for (const char byte : letters)
        if (byte == '?' || IsControl(static_cast<unsigned char>(byte))) return std::string();
    return letters;
}

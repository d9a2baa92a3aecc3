#include "submission/digest/md5_hex_digest.h"

#include <string>

#include "core/value/wipe.h"
#include "submission/digest/md5.h"

CValue Md5HexDigest(const CValue& value) {
    CValue result = CValue::OfKind(ValueKind::String);
    if (value.IsEmpty()) return result;

    // A String's default text is its own text: digested where it lies, so
    // the PIN is not copied at all.
    CMd5 md5;
    if (value.kind == ValueKind::String) {
        md5.Update(value.text.data(), value.text.size());
    } else {
        std::string text = value.ToText();
        md5.Update(text.data(), text.size());
        WipeText(text);
    }
    unsigned char digest[16];
    md5.Final(digest);

    static const char kHex[] = "0123456789abcdef";
    result.text.resize(2 * sizeof digest);
    for (std::size_t i = 0; i < sizeof digest; ++i) {
        result.text[2 * i] = kHex[digest[i] >> 4];
        result.text[2 * i + 1] = kHex[digest[i] & 15];
    }
    WipeBytes(digest, sizeof digest);
    return result;
}

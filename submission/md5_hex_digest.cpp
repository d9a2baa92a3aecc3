/*
 * Hashes a value's text, such as a PIN, with MD5 and answers the digest as 32 lowercase hex digits
 * in a String value, wiping the plain text, the hasher and the hex copy once used.
 */
#include "submission/md5_hex_digest.h"

#include "core/value/wipe.h"
#include "submission/md5.h"

CValue Md5HexDigest(const CValue& value) {
    if (value.IsEmpty()) return CValue::OfKind(ValueKind::String);

    std::string text = value.ToText();
    CMd5 md5;
    md5.Update(text.data(), text.size());
    unsigned char digest[16];
    md5.Final(digest);
    md5.Wipe();
    WipeText(text);  // a PIN: not left behind in freed memory

    static const char kHex[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (int i = 0; i < 16; ++i) {
        // High nibble first: byte 167 gives "a7".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 15];
    }
    CValue result = CValue::OfKind(ValueKind::String);
    result.text = hex;
    WipeText(hex);
    return result;
}

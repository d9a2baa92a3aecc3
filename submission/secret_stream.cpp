/*
 * Sends each byte a stream writes straight into the target CSecretText: single characters through
 * overflow and runs through xsputn, with no buffer in between.
 */
#include "submission/secret_stream.h"

CSecretStreamBuf::int_type CSecretStreamBuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    m_target.push_back(traits_type::to_char_type(c));
    return c;
}

std::streamsize CSecretStreamBuf::xsputn(const char* bytes, std::streamsize count) {
    if (count > 0) m_target.append(bytes, static_cast<CSecretText::size_type>(count));
    return count;
}

// An output stream whose bytes go straight into a CSecretText, so a text
// holding secrets is never copied into a buffer that is freed unwiped.
#pragma once

#include <ostream>
#include <streambuf>

#include "core/value/secret_text.h"

class CSecretStreamBuf : public std::streambuf {
public:
    explicit CSecretStreamBuf(CSecretText& target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    CSecretText& m_target;
};

class CSecretOStream : public std::ostream {
public:
    explicit CSecretOStream(CSecretText& target) : std::ostream(nullptr), m_buffer(target) { rdbuf(&m_buffer); }

private:
    CSecretStreamBuf m_buffer;
};

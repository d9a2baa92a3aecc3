/*
 * Implements the out-of-line members of CSecretText. Each buffer holds capacity bytes plus a NUL:
 * NewBuffer zero-fills everything past the copied text, FreeBuffer wipes the whole buffer before
 * deleting it, and the members that shorten or replace the text wipe the bytes they give up, so
 * the bytes from size through capacity stay zero. A larger buffer is built and filled before the
 * old one is wiped, and copies into the same buffer use memmove, because the source text may lie
 * inside it. Grow at least doubles the capacity.
 */
#include "core/value/secret_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/value/wipe.h"

namespace {

// Wipes a whole buffer (its NUL included) and frees it.
void FreeBuffer(char* bytes, std::size_t capacity) {
    if (!bytes) return;
    WipeBytes(bytes, capacity + 1);
    delete[] bytes;
}

// A buffer of `capacity` bytes plus the NUL, holding `bytes` (`length` of
// them) and zeros after them.
char* NewBuffer(std::size_t capacity, const char* bytes, std::size_t length) {
    char* buffer = new char[capacity + 1];
    if (length > 0) std::memcpy(buffer, bytes, length);
    std::memset(buffer + length, 0, capacity + 1 - length);
    return buffer;
}

}  // namespace

CSecretText::CSecretText(const char* text) {
    assign(std::string_view(text));
}

CSecretText::CSecretText(std::string_view text) {
    assign(text);
}

CSecretText& CSecretText::TakeBuffer(CSecretText& other) noexcept {
    // Self-move must return early, or the buffer would be wiped and freed and then taken back.
    if (this == &other) return *this;
    FreeBuffer(m_bytes, m_capacity);
    m_bytes = std::exchange(other.m_bytes, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

CSecretText& CSecretText::operator=(std::string_view text) {
    assign(text);
    return *this;
}

CSecretText& CSecretText::operator=(const char* text) {
    assign(std::string_view(text));
    return *this;
}

CSecretText& CSecretText::operator=(const std::string& text) {
    assign(text.data(), text.size());
    return *this;
}

char* CSecretText::data() {
    // Without a buffer nothing may be written, not even the NUL.
    static char none = '\0';
    return m_bytes ? m_bytes : &none;
}

void CSecretText::clear() {
    // Bytes past m_size are already zero, so wiping m_size bytes leaves the whole buffer zero.
    if (m_bytes) WipeBytes(m_bytes, m_size);
    m_size = 0;
}

void CSecretText::Replace(const char* text, size_type length) {
    if (length > m_capacity) {
        // A fresh buffer: the text may lie inside the old one.
        char* bytes = NewBuffer(length, text, length);
        FreeBuffer(m_bytes, m_capacity);
        m_bytes = bytes;
        m_capacity = length;
    } else if (length > 0) {
        // memmove, not memcpy, since the text may be part of this buffer.
        std::memmove(m_bytes, text, length);
    }
    // Wiping the cut-off tail keeps the bytes past the new size zero.
    if (length < m_size) WipeBytes(m_bytes + length, m_size - length);
    m_size = length;
}

void CSecretText::resize(size_type length, char fill) {
    if (length <= m_size) {
        if (length < m_size) WipeBytes(m_bytes + length, m_size - length);
        m_size = length;
        return;
    }
    Grow(length);
    std::memset(m_bytes + m_size, fill, length - m_size);
    m_size = length;
}

void CSecretText::reserve(size_type capacity) {
    if (capacity > m_capacity) Reallocate(capacity);
}

void CSecretText::push_back(char c) {
    Grow(m_size + 1);
    // The byte after it is still zero, so the text stays NUL-terminated.
    m_bytes[m_size++] = c;
}

CSecretText& CSecretText::append(const char* text, size_type length) {
    if (length == 0) return *this;
    if (m_size + length > m_capacity) {
        // The text may lie inside the buffer that is about to go.
        CSecretText joined;
        // Size 5, capacity 8, appending 6 bytes gives max(11, 16) = 16.
        joined.Reallocate(std::max(m_size + length, 2 * m_capacity));
        std::memcpy(joined.m_bytes, data(), m_size);
        std::memcpy(joined.m_bytes + m_size, text, length);
        joined.m_size = m_size + length;
        *this = std::move(joined);
        return *this;
    }
    std::memmove(m_bytes + m_size, text, length);
    m_size += length;
    return *this;
}

void CSecretText::release() {
    FreeBuffer(m_bytes, m_capacity);
    m_bytes = nullptr;
    m_size = 0;
    m_capacity = 0;
}

std::string CSecretText::substr(size_type pos, size_type count) const {
    // string_view::substr throws std::out_of_range when pos exceeds the size.
    return std::string(std::string_view(*this).substr(pos, count));
}

void CSecretText::Reallocate(size_type capacity) {
    char* bytes = NewBuffer(capacity, m_bytes, m_size);
    FreeBuffer(m_bytes, m_capacity);
    m_bytes = bytes;
    m_capacity = capacity;
}

void CSecretText::Grow(size_type length) {
    // From no buffer, pushing single characters gives capacities 1, 2, 4, 8.
    if (length > m_capacity) Reallocate(std::max(length, 2 * m_capacity));
}

bool operator==(const CSecretText& a, const CSecretText& b) {
    // Compared through string_view, so embedded NULs count, while the const char* forms stop at
    // their first NUL.
    return std::string_view(a) == std::string_view(b);
}

bool operator==(const CSecretText& a, std::string_view b) {
    return std::string_view(a) == b;
}

bool operator==(std::string_view a, const CSecretText& b) {
    return a == std::string_view(b);
}

bool operator==(const CSecretText& a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

bool operator==(const char* a, const CSecretText& b) {
    return std::string_view(a) == std::string_view(b);
}

bool operator!=(const CSecretText& a, const CSecretText& b) {
    return !(a == b);
}

bool operator!=(const CSecretText& a, std::string_view b) {
    return !(a == b);
}

bool operator!=(std::string_view a, const CSecretText& b) {
    return !(a == b);
}

bool operator!=(const CSecretText& a, const char* b) {
    return !(a == b);
}

bool operator!=(const char* a, const CSecretText& b) {
    return !(a == b);
}

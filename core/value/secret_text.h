// Text whose bytes are wiped whenever they are given up. Every value's text
// is kept in one: a PIN, a PIN digest or a DigiD account reaches the model
// as an ordinary String value, so no copy of any value may leave its bytes
// behind. The bytes always live in a heap buffer of their own (no inline
// buffer that a move or destruction would leave as it was), and every assign,
// move, resize and destruction clears the buffer over its whole capacity
// before the buffer is freed or reused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CSecretText {
public:
    using value_type = char;
    using size_type = std::size_t;
    static constexpr size_type npos = std::string_view::npos;

    CSecretText() noexcept = default;
    CSecretText(const char* text);
    explicit CSecretText(std::string_view text);
    // The empty text, which most values hold, costs no call: copies, moves and
    // destruction check for it inline.
    CSecretText(const CSecretText& other) {
        if (!other.empty()) assign(other.data(), other.size());
    }
    // Takes the buffer; the other text is left empty, without a buffer.
    CSecretText(CSecretText&& other) noexcept
        : m_bytes(other.m_bytes), m_size(other.m_size), m_capacity(other.m_capacity) {
        other.m_bytes = nullptr;
        other.m_size = 0;
        other.m_capacity = 0;
    }
    ~CSecretText() {
        if (m_bytes) release();
    }

    CSecretText& operator=(const CSecretText& other) {
        if (this != &other) assign(other.data(), other.size());
        return *this;
    }
    CSecretText& operator=(CSecretText&& other) noexcept {
        // Two texts without a buffer (the usual case) have nothing to move.
        if (!m_bytes && !other.m_bytes) return *this;
        return TakeBuffer(other);
    }
    CSecretText& operator=(std::string_view text);
    CSecretText& operator=(const char* text);
    CSecretText& operator=(const std::string& text);

    size_type size() const { return m_size; }
    size_type length() const { return m_size; }
    size_type capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }

    // Always NUL-terminated.
    const char* data() const { return m_bytes ? m_bytes : ""; }
    char* data();
    const char* c_str() const { return data(); }
    char& operator[](size_type i) { return m_bytes[i]; }
    const char& operator[](size_type i) const { return m_bytes[i]; }
    char* begin() { return data(); }
    char* end() { return data() + m_size; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + m_size; }

    // Wipes the bytes; the buffer stays for reuse.
    void clear();
    void assign(const char* text, size_type length) {
        if (length > 0 || m_size > 0) Replace(text, length);
    }
    void assign(std::string_view text) { assign(text.data(), text.size()); }
    // A shorter text wipes the bytes cut off; a longer one fills with `fill`.
    void resize(size_type length, char fill = '\0');
    void reserve(size_type capacity);
    void push_back(char c);
    CSecretText& append(const char* text, size_type length);
    CSecretText& append(std::string_view text) { return append(text.data(), text.size()); }
    CSecretText& operator+=(std::string_view text) { return append(text); }
    CSecretText& operator+=(const char* text) { return append(std::string_view(text)); }
    CSecretText& operator+=(char c) {
        push_back(c);
        return *this;
    }
    // Wipes and frees the buffer.
    void release();

    // A copy of part of the text in ordinary, unwiped storage.
    std::string substr(size_type pos = 0, size_type count = npos) const;

    operator std::string_view() const { return std::string_view(data(), m_size); }
    // A copy in ordinary, unwiped storage: never for a secret.
    explicit operator std::string() const { return std::string(data(), m_size); }

private:
    // The move assignment's work: wipes and frees this buffer, takes the
    // other's.
    CSecretText& TakeBuffer(CSecretText& other) noexcept;
    // assign's work.
    void Replace(const char* text, size_type length);
    // Moves the bytes into a new buffer of `capacity` bytes (plus the NUL),
    // wiping and freeing the old one.
    void Reallocate(size_type capacity);
    // Room for `length` bytes, growing geometrically; keeps the bytes.
    void Grow(size_type length);

    // Bytes from m_size up to and including m_capacity are always zero.
    char* m_bytes = nullptr;
    size_type m_size = 0;
    size_type m_capacity = 0;
};

// Byte-wise equality with another text, a string or a NUL-terminated text.
bool operator==(const CSecretText& a, const CSecretText& b);
bool operator==(const CSecretText& a, std::string_view b);
bool operator==(std::string_view a, const CSecretText& b);
bool operator==(const CSecretText& a, const char* b);
bool operator==(const char* a, const CSecretText& b);
bool operator!=(const CSecretText& a, const CSecretText& b);
bool operator!=(const CSecretText& a, std::string_view b);
bool operator!=(std::string_view a, const CSecretText& b);
bool operator!=(const CSecretText& a, const char* b);
bool operator!=(const char* a, const CSecretText& b);

// One owned text, empty until something is assigned. Used for the texts
// that descriptors and the environment build piece by piece.
#pragma once

#include <string>

class COwnedString {
public:
    COwnedString() = default;
    explicit COwnedString(std::string text) : m_text(std::move(text)) {}

    // Assigning the holder's own text leaves it unchanged.
    void Assign(const std::string& text) { m_text = text; }
    void Append(const std::string& text) { m_text += text; }
    // Appends the number as "%04d".
    void AppendYear(int year);
    // ASCII letters only: these texts are file names and codes, and the
    // result must not depend on the process locale.
    void ToLower();
    void Free() {
        m_text.clear();
        m_text.shrink_to_fit();
    }

    const std::string& Get() const { return m_text; }
    const char* CStr() const { return m_text.c_str(); }
    bool IsEmpty() const { return m_text.empty(); }

private:
    std::string m_text;
};

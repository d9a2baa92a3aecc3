/*
 * Splits a text, or an archive item loaded through the registered text services, into tokens one
 * NextToken call at a time. Each call skips white space and comments, dispatches on the first
 * character to a reader, and leaves the code in m_token and the text in m_text. m_intValue and
 * m_realValue are set only when a number is read, so they keep the last number's value across
 * other tokens. m_line counts newlines as they are passed, for diagnostics.
 */
#include "core/text/tokenizer.h"

#include <charconv>
#include <cstring>

#include "core/text/text_services.h"

namespace {

// Character classes of the C locale, independent of the process locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsWordChar(char c) {
    // Also accepts '!' and '#', so "#define" and "!x" are read as one word each.
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '!' || c == '#';
}

struct Keyword {
    const char* word;
    int code;
};

constexpr Keyword kKeywords[] = {
    {"if", TokenIf},          {"const", TokenConst},  {"int", TokenIntKeyword},   {"#define", TokenDefine},
    {"#ifndef", TokenIfndef}, {"#endif", TokenEndif}, {"#include", TokenInclude}, {"loop", TokenLoop},
};

// Like the C library's integer conversion: optional sign, leading digits,
// 0 without any; saturated to the 32-bit range instead of overflowing.
int32_t TextToInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamped once past 2147483648 so long digit runs cannot overflow; "-99999999999" gives
        // -2147483648 and "99999999999" gives 2147483647 below.
        if (value > INT64_C(2147483648)) {
            value = INT64_C(2147483648);
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT32_MAX) {
        value = INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// Decimal conversion with a "." whatever the process locale; stops at the
// first character that does not continue the number ("1.2.3" gives 1.2).
double TextToReal(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    // Both signs are stripped first; a text without digits after them, such as "-.", fails the
    // conversion and gives 0.0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (std::from_chars(first, last, value, std::chars_format::fixed).ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

bool CTokenizer::OpenText(const char* text) {
    Close();
    // A null text opens an empty source; opening never fails.
    m_source = text != nullptr ? text : "";
    return true;
}

bool CTokenizer::OpenText(const std::string& text) {
    return OpenText(text.c_str());
}

bool CTokenizer::OpenItem(const char* itemName, const char* sectionId) {
    // Closed first, so a failed open leaves an empty tokenizer.
    Close();
    CTextServices* services = GetTextServices();
    std::string text;
    if (services == nullptr || itemName == nullptr || !services->LoadItemText(itemName, sectionId, text)) {
        return false;
    }
    OpenText(text);
    // Set after OpenText, whose Close would clear it.
    m_itemName = itemName;
    return true;
}

void CTokenizer::Close() {
    m_source.clear();
    m_source.shrink_to_fit();
    m_itemName.clear();
    m_pos = 0;
    // Lines count from 1; TokenEnd stands as the current token of a closed tokenizer.
    m_line = 1;
    m_token = TokenEnd;
    m_text.clear();
}

int CTokenizer::LookupKeyword(const char* word) {
    if (word == nullptr) {
        return TokenIdentifier;
    }
    for (const Keyword& keyword : kKeywords) {
        // Exact, case-sensitive match: "If" or "DEFINE" are identifiers.
        if (std::strcmp(keyword.word, word) == 0) {
            return keyword.code;
        }
    }
    return TokenIdentifier;
}

char CTokenizer::Peek(size_t ahead) const {
    size_t at = m_pos + ahead;
    // '\0' past the end, which matches none of the tests that use it.
    return at < m_source.size() ? m_source[at] : '\0';
}

void CTokenizer::SkipWhiteSpace() {
    while (!AtEnd() && IsSpace(m_source[m_pos])) {
        if (m_source[m_pos] == '\n') {
            ++m_line;
        }
        ++m_pos;
    }
}

void CTokenizer::SkipLineComment() {
    while (!AtEnd() && m_source[m_pos] != '\n') {
        ++m_pos;
    }
    if (!AtEnd()) {
        // The newline is consumed here, so it is counted here rather than by SkipWhiteSpace.
        ++m_pos;
        ++m_line;
    }
}

void CTokenizer::SkipBlockComment() {
    m_pos += 2;
    while (!AtEnd()) {
        if (m_source[m_pos] == '*' && Peek(1) == '/') {
            m_pos += 2;
            return;
        }
        if (m_source[m_pos] == '\n') {
            ++m_line;
        }
        ++m_pos;
    }
}

void CTokenizer::AppendText(char c) {
    // Past kMaxTokenText characters the rest is dropped, while reading still advances past the
    // whole token.
    if (m_text.size() < kMaxTokenText) {
        m_text.push_back(c);
    }
}

int CTokenizer::Answer(int code) {
    m_token = code;
    return code;
}

int CTokenizer::NextToken() {
    // Alternates skipping white space and comments until neither comes next.
    for (;;) {
        SkipWhiteSpace();
        if (Peek() != '/') {
            break;
        }
        if (Peek(1) == '/') {
            if (m_keepSlashes) {
                // In slash-keeping mode only the two slashes go, and the rest of the line is
                // tokenized.
                m_pos += 2;
            } else {
                SkipLineComment();
            }
        } else if (Peek(1) == '*') {
            SkipBlockComment();
        } else {
            break;
        }
    }

    if (AtEnd()) {
        m_text.clear();
        return Answer(TokenEnd);
    }

    const char c = m_source[m_pos];
    if (c == '"') {
        return ReadString();
    }
    if (c == '\'') {
        return ReadCharLiteral();
    }
    // A sign always starts a number: "- 5" gives TokenInt 0 for the lone "-", then TokenInt 5.
    if (IsDigit(c) || c == '-' || c == '+') {
        return ReadNumber();
    }
    // A '!' not followed by '=' falls through to ReadWord.
    if (c == '!' && Peek(1) == '=') {
        m_pos += 2;
        m_text = "!=";
        return Answer(TokenNotEqual);
    }
    if (c == '=' || c == '>' || c == '<') {
        m_text.assign(1, c);
        ++m_pos;
        const bool withEqual = Peek() == '=';
        if (withEqual) {
            m_text.push_back('=');
            ++m_pos;
        }
        if (c == '=') {
            return Answer(withEqual ? TokenEqualEqual : TokenAssign);
        }
        if (c == '>') {
            return Answer(withEqual ? TokenGreaterEqual : TokenGreater);
        }
        return Answer(withEqual ? TokenLessEqual : TokenLess);
    }
    if (c == '&') {
        m_text = "&";
        ++m_pos;
        // The next character, whatever it is, joins the token: "&&" and "&x" are both
        // TokenAmpersand.
        if (!AtEnd()) {
            m_text.push_back(m_source[m_pos++]);
        }
        return Answer(TokenAmpersand);
    }
    if (c == '{' || c == '}' || c == ';') {
        m_text.assign(1, c);
        ++m_pos;
        return Answer(c == '{' ? TokenOpenBrace : c == '}' ? TokenCloseBrace : TokenSemicolon);
    }
    if (IsLetter(c) || c == '!' || c == '#') {
        return ReadWord();
    }
    // Any other character is its own token; its code is the unsigned byte,
    // so that no byte can be mistaken for an identifier (-1). A "/" that
    // starts no comment lands here too.
    ++m_pos;
    return Answer(static_cast<unsigned char>(c));
}

int CTokenizer::ReadString() {
    m_text.clear();
    // Steps over the opening quote; the text excludes both quotes.
    ++m_pos;
    while (!AtEnd()) {
        char c = m_source[m_pos++];
        if (c == '"') {
            return Answer(TokenString);
        }
        if (c == '\\') {
            const char next = Peek();
            // A backslash before a quote or a backslash gives that character, so an escaped quote
            // does not end the string; any other escape, such as one before 't', keeps the
            // backslash and then reads the 't'.
            if (next == '"' || next == '\\') {
                c = next;
                ++m_pos;
            } else if (next == 'n') {
                c = '\n';
                ++m_pos;
            } else if (next == 'r') {
                c = '\r';
                ++m_pos;
            }
            // Any other escape keeps the backslash; the next character is
            // read as it stands.
        } else if (c == '\n') {
            // Only raw newlines count lines; an escaped 'n' does not.
            ++m_line;
        }
        AppendText(c);
    }
    // Unterminated at the end of the source: the text read so far.
    return Answer(TokenString);
}

int CTokenizer::ReadCharLiteral() {
    m_text.clear();
    ++m_pos;
    // No escapes here: the literal ends at the next quote, and an unterminated one runs to the
    // end.
    while (!AtEnd()) {
        const char c = m_source[m_pos++];
        if (c == '\'') {
            return Answer(TokenCharLiteral);
        }
        if (c == '\n') {
            ++m_line;
        }
        AppendText(c);
    }
    return Answer(TokenCharLiteral);
}

int CTokenizer::ReadNumber() {
    m_text.clear();
    AppendText(m_source[m_pos++]);
    bool hasPoint = false;
    bool pointAllowed = true;  // directly after the first character or a digit
    while (!AtEnd()) {
        const char c = m_source[m_pos];
        if (IsDigit(c)) {
            pointAllowed = true;
        } else if (c == '.' && pointAllowed) {
            hasPoint = true;
            pointAllowed = false;
        } else {
            break;
        }
        AppendText(c);
        ++m_pos;
    }
    if (hasPoint) {
        m_realValue = TextToReal(m_text);
        return Answer(TokenReal);
    }
    m_intValue = TextToInt(m_text);
    return Answer(TokenInt);
}

int CTokenizer::ReadWord() {
    m_text.clear();
    // Digits and '_' continue a word but cannot start one: a leading digit starts a number and a
    // leading '_' is its own character token.
    while (!AtEnd() && IsWordChar(m_source[m_pos])) {
        AppendText(m_source[m_pos++]);
    }
    return Answer(LookupKeyword(m_text.c_str()));
}

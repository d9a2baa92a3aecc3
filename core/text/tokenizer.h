// C-like tokenizer over a text or an archive item: the numbered messages,
// the task list's companion lists and the screen scripts are read with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Codes answered by CTokenizer::NextToken. Any other value is the code of a
// single character (0..255) that forms a token of its own.
enum TokenCode : int32_t {
    TokenEnd = 0,
    TokenIdentifier = -1,
    TokenString = 10000,
    TokenCharLiteral = 10001,
    TokenInt = 10010,
    TokenReal = 10012,
    TokenNotEqual = 10020,      // !=
    TokenEqualEqual = 10021,    // ==
    TokenAssign = 10022,        // =
    TokenGreater = 10023,       // >
    TokenGreaterEqual = 10024,  // >=
    TokenLess = 10025,          // <
    TokenLessEqual = 10026,     // <=
    TokenAmpersand = 10027,     // & and the character after it
    TokenOpenBrace = 10050,
    TokenCloseBrace = 10051,
    TokenSemicolon = 10052,
    TokenIf = 10060,
    TokenConst = 10061,
    TokenIntKeyword = 10062,
    TokenDefine = 10063,
    TokenIfndef = 10064,
    TokenEndif = 10065,
    TokenInclude = 10066,
    TokenLoop = 10100,
};

class CTokenizer {
public:
    // Longest token text kept; longer words, numbers and literals are cut.
    static constexpr size_t kMaxTokenText = 512;

    CTokenizer() = default;
    ~CTokenizer() = default;
    CTokenizer(const CTokenizer&) = delete;
    CTokenizer& operator=(const CTokenizer&) = delete;

    // Reads a private copy of the text (up to a NUL byte), from line 1.
    bool OpenText(const char* text);
    bool OpenText(const std::string& text);
    // Reads a private copy of an archive item through the registered text
    // services; false (nothing opened) when the item does not exist.
    bool OpenItem(const char* itemName, const char* sectionId);
    void Close();

    int NextToken();
    int Token() const { return m_token; }
    const char* TokenText() const { return m_text.c_str(); }
    int32_t IntValue() const { return m_intValue; }
    double RealValue() const { return m_realValue; }
    int Line() const { return m_line; }
    const char* ItemName() const { return m_itemName.c_str(); }

    // While set, "//" is skipped instead of starting a line comment, so that
    // a text written behind "//" is read as a token.
    void KeepSlashes() { m_keepSlashes = true; }
    void DropKeepSlashes() { m_keepSlashes = false; }

    // The keyword's code, or TokenIdentifier when the word is no keyword.
    static int LookupKeyword(const char* word);

private:
    bool AtEnd() const { return m_pos >= m_source.size(); }
    char Peek(size_t ahead = 0) const;
    void SkipWhiteSpace();
    void SkipLineComment();
    void SkipBlockComment();
    void AppendText(char c);
    int ReadString();
    int ReadCharLiteral();
    int ReadNumber();
    int ReadWord();
    int Answer(int code);

    int m_token = TokenEnd;
    int m_line = 1;
    bool m_keepSlashes = false;
    std::string m_text;
    int32_t m_intValue = 0;
    double m_realValue = 0.0;
    std::string m_source;
    size_t m_pos = 0;
    std::string m_itemName;
};

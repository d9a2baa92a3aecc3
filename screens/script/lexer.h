// The scanner of the screen script language: turns a script text into the
// tokens of lexer_tokens.h. Longest match wins, and between matches of equal
// length the earlier pattern. Keeps a one-level include, the read position
// the grammar's #for loop rewinds to, and the macros that label items for
// screen readers. One lexer serves every parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CScreenScriptLexer {
public:
    CScreenScriptLexer() = default;
    CScreenScriptLexer(const CScreenScriptLexer&) = delete;
    CScreenScriptLexer& operator=(const CScreenScriptLexer&) = delete;

    // Starts on a new main text (a copy): no include, line 1, no pending
    // macro, normal state.
    void SetInput(const std::string& text);
    // The next token number (0 at the end); its value is read below.
    int NextToken();
    // Text value of the last token (names, strings, brackets, macros).
    const std::string& GetText() const { return m_text; }
    // Number value of the last token (NUMBER, HEX, TEXTID, CHAR, FF, ##).
    int32_t GetNumber() const { return m_number; }
    // Line of the last token in the text it came from, from 1.
    int GetTokenLine() const { return m_tokenLine; }

    // Opens an included text (a copy); false when one is open already.
    bool PushInclude(const std::string& text, const std::string& name);
    // Drops the rest of the open include; nothing without one.
    void LeaveInclude();
    bool IsInInclude() const { return m_inInclude; }
    // The name given to PushInclude while the include is open.
    const std::string& GetIncludeName() const { return m_includeName; }
    // Read position in the text being read (the include while one is open).
    size_t GetPosition() const;
    // Clamped to the end of that text; the line count moves with it.
    void SetPosition(size_t position);

    // The value of the first macro of that name, or null.
    const std::string* FindMacro(const std::string& name) const;
    // A macro reference's text made into its label: commas give blanks,
    // quoted texts themselves, numbers the values of those macros. Empty
    // texts and texts of 512 characters or more are kept as they are.
    std::string ExpandMacro(const std::string& text) const;
    void ClearMacros();
    // Defines a macro as a script definition would (tests and tools).
    void AddMacro(const std::string& name, const std::string& value) { m_macros.emplace_back(name, value); }

    // The share of the main text read so far, in percent; 0 without one.
    int ProgressPercent() const;
    // Back to a fresh lexer.
    void Reset();

private:
    enum class State { Normal, BlockComment, LineComment };

    const std::string& Source() const { return m_inInclude ? m_include : m_main; }
    size_t& Cursor() { return m_inInclude ? m_includePos : m_mainPos; }
    // The character ahead of the read position, 0 past the end.
    int Peek(size_t ahead = 0) const;
    // Consumes n characters, counting newlines.
    void Advance(size_t n);
    // Closes the include at its end; false at the end of the main text.
    bool ContinueAfterEnd();
    bool SkipComment();
    // Match lengths of the patterns at the read position (0: no match).
    size_t MatchDelimited(char open, char close) const;
    size_t MatchMacroDefinition() const;
    size_t MatchMacroReference() const;
    size_t MatchChar() const;
    size_t MatchHex() const;
    size_t MatchRun(bool (*member)(int)) const;
    int ScanWord();
    int ScanDigits();
    int ScanHash();
    int ScanDollar();
    // Sets the text value from n characters at the read position + skip.
    void TakeText(size_t skip, size_t n);
    bool IsScreenReaderMode() const;

    std::string m_main;
    size_t m_mainPos = 0;
    std::string m_include;
    size_t m_includePos = 0;
    std::string m_includeName;
    bool m_inInclude = false;
    int m_line = 0;
    int m_savedLine = 0;
    int m_tokenLine = 1;
    State m_state = State::Normal;

    std::string m_text;
    int32_t m_number = 0;

    std::vector<std::pair<std::string, std::string>> m_macros;
    bool m_macroPending = false;
    std::string m_pendingMacro;
};

// The one lexer of the program.
CScreenScriptLexer& GetScreenScriptLexer();
// The share of the script being parsed that has been read (print progress).
int ScriptProgressPercent();

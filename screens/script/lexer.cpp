/*
 * Turns screen script text into tokens for the grammar: NextToken skips blanks and comments and
 * answers one token code, leaving its text in m_text and any value in m_number. Reading runs over
 * the main text and at most one include at a time; when the include ends, reading goes back to the
 * main text where it stopped, and the main line count is restored. In screen-reader mode, macro
 * definitions are collected as name and text pairs, and ExpandMacro later puts them into labels.
 * GetPosition and SetPosition let a caller rewind without breaking the line count, and one lexer
 * reached through GetScreenScriptLexer is shared by all callers.
 */
#include "screens/script/lexer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/text/tokenizer.h"
#include "gui/gui_system.h"
#include "screens/script/lexer_tokens.h"

namespace {

// Longest macro text that is expanded.
constexpr size_t kMaxMacroText = 512;

// A word and the token it yields; lookups compare whole words exactly and with case, so "Taak" is
// a name, not the keyword.
struct Keyword {
    const char* word;
    int token;
};

// The language's words; a longer run of name characters is a name.
const Keyword kKeywords[] = {
    {"taak", ScriptTokenTaak},
    {"periode", ScriptTokenPeriode},
    {"verdeling", ScriptTokenVerdeling},
    {"keuzelijst", ScriptTokenKeuzelijst},
    {"keuzegroep", ScriptTokenKeuzegroep},
    {"titel", ScriptTokenTitel},
    {"rubriek", ScriptTokenRubriek},
    {"hotspot", ScriptTokenHotspot},
    {"help", ScriptTokenHelp},
    {"lijn", ScriptTokenLijn},
    {"pijl", ScriptTokenPijl},
    {"separator", ScriptTokenSeparator},
    {"ibedrag", ScriptTokenIbedrag},
    {"ifactor", ScriptTokenIfactor},
    {"iverdeell", ScriptTokenIverdeell},
    {"iverdeelr", ScriptTokenIverdeelr},
    {"iaantal", ScriptTokenIaantal},
    {"iperc", ScriptTokenIperc},
    {"itekst", ScriptTokenItekst},
    {"isofi", ScriptTokenIsofi},
    {"idatum", ScriptTokenIdatum},
    {"idagmnd", ScriptTokenIdagmnd},
    {"imulti", ScriptTokenImulti},
    {"ipincode", ScriptTokenIpincode},
    {"icheck", ScriptTokenIcheck},
    {"iwachtwoord", ScriptTokenIwachtwoord},
    {"bedrag", ScriptTokenBedrag},
    {"bitmap", ScriptTokenBitmap},
    {"alnum", ScriptTokenAlnum},
    {"alpha", ScriptTokenAlpha},
    {"ascii", ScriptTokenAscii},
    {"digit", ScriptTokenDigit},
    {"lower", ScriptTokenLower},
    {"upper", ScriptTokenUpper},
    {"popup", ScriptTokenPopup},
    {"links", ScriptTokenLinks},
    {"rechts", ScriptTokenRechts},
    {"plus", ScriptTokenPlus},
    {"toggle", ScriptTokenToggle},
    {"context", ScriptTokenContext},
    {"ok", ScriptTokenOk},
    {"verder", ScriptTokenVerder},
    {"afsluiten", ScriptTokenAfsluiten},
    {"annuleren", ScriptTokenAnnuleren},
    {"save", ScriptTokenSave},
    {"nosave", ScriptTokenSave},
    {"toelichting", ScriptTokenToelichting},
    {"calculator", ScriptTokenCalculator},
    {"afdrukken", ScriptTokenAfdrukken},
    {"bestanden", ScriptTokenBestanden},
    {"verzenden", ScriptTokenVerzenden},
    {"error", ScriptTokenError},
    {"warning", ScriptTokenWarning},
    {"info", ScriptTokenInfo},
    {"click", ScriptTokenClick},
    {"setfocus", ScriptTokenSetfocus},
    {"killfocus", ScriptTokenKillfocus},
    {"sokay", ScriptTokenSokay},
    {"sinit", ScriptTokenSinit},
    {"scancel", ScriptTokenScancel},
    {"sleave", ScriptTokenSleave},
    {"ssave", ScriptTokenSsave},
    {"sinfo", ScriptTokenSinfo},
    {"printheader", ScriptTokenPrintheader},
    {"printfooter", ScriptTokenPrintfooter},
    {"FF", ScriptTokenFF},
    {"ralign", ScriptTokenRalign},
    {"bold", ScriptTokenBold},
    {"horizontaal", ScriptTokenHorizontaal},
    {"verticaal", ScriptTokenVerticaal},
    {"wit", ScriptTokenWit},
    {"lpaars", ScriptTokenLpaars},
    {"paars", ScriptTokenPaars},
    {"dpaars", ScriptTokenDpaars},
    {"year", ScriptTokenYear},
};

// The "#" words, longest first so a longer word wins.
const Keyword kHashWords[] = {
    {"#include", ScriptTokenInclude}, {"#next", ScriptTokenNext},  {"#for", ScriptTokenFor},
    {"#to", ScriptTokenTo},           {"##", ScriptTokenHashHash},
};

// Letters, digits and underscore only; bytes of 0x80 and above are never name characters, so
// NextToken skips them.
bool IsNameChar(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(int c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only valid after IsHexDigit: OR-ing 0x20 lowercases a letter, so 'F' becomes 'f' and gives 15.
int HexValue(int c) {
    if (IsDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// Linear search of kKeywords; "save" and "nosave" both give ScriptTokenSave, and any word not
// listed gives ScriptTokenIdent.
int LookupKeyword(std::string_view word) {
    for (const Keyword& keyword : kKeywords)
        if (word == keyword.word) return keyword.token;
    return ScriptTokenIdent;
}

}  // namespace

// Starts a new text at its first line, outside any include and comment, and drops a half-read
// macro definition; macros collected so far stay, and only Reset or ClearMacros drop them.
void CScreenScriptLexer::SetInput(const std::string& text) {
    m_main = text;
    m_mainPos = 0;
    m_include.clear();
    m_includePos = 0;
    m_includeName.clear();
    m_inInclude = false;
    m_line = 0;
    m_savedLine = 0;
    m_tokenLine = 1;
    m_state = State::Normal;
    m_macroPending = false;
    m_pendingMacro.clear();
}

void CScreenScriptLexer::Reset() {
    SetInput(std::string());
    m_text.clear();
    m_number = 0;
    m_macros.clear();
}

// Characters come back as unsigned values so bytes of 0x80 and above are not negative; past the
// end the answer is 0, which callers tell apart from a real NUL byte by comparing the position
// with the size.
int CScreenScriptLexer::Peek(size_t ahead) const {
    const std::string& source = Source();
    const size_t pos = (m_inInclude ? m_includePos : m_mainPos) + ahead;
    return pos < source.size() ? static_cast<unsigned char>(source[pos]) : 0;
}

// Every step that goes through the text goes through here, so m_line counts each newline passed;
// the count stops at the end of the text.
void CScreenScriptLexer::Advance(size_t n) {
    const std::string& source = Source();
    size_t& pos = Cursor();
    for (size_t i = 0; i < n && pos < source.size(); ++i, ++pos)
        if (source[pos] == '\n') ++m_line;
}

bool CScreenScriptLexer::ContinueAfterEnd() {
    if (!m_inInclude) return false;
    LeaveInclude();
    return true;
}

// Only one level: a second include while one is open is refused. The include counts its own lines
// from 0, and the main line count is kept for LeaveInclude to restore.
bool CScreenScriptLexer::PushInclude(const std::string& text, const std::string& name) {
    if (m_inInclude) return false;
    m_include = text;
    m_includePos = 0;
    m_includeName = name;
    m_inInclude = true;
    m_savedLine = m_line;
    m_line = 0;
    return true;
}

// The main cursor was never moved, so reading resumes in the main text right after the point where
// the include was pushed.
void CScreenScriptLexer::LeaveInclude() {
    if (!m_inInclude) return;
    m_inInclude = false;
    m_include.clear();
    m_includePos = 0;
    m_includeName.clear();
    m_line = m_savedLine;
}

size_t CScreenScriptLexer::GetPosition() const {
    return m_inInclude ? m_includePos : m_mainPos;
}

// Moving forward goes through Advance so the newlines passed are counted; a position beyond the
// end is clamped to it.
void CScreenScriptLexer::SetPosition(size_t position) {
    const std::string& source = Source();
    size_t& pos = Cursor();
    position = std::min(position, source.size());
    if (position >= pos) {
        Advance(position - pos);
        return;
    }
    // A rewind reads those lines again: errors after a #for loop name the
    // line they stand on.
    m_line -= static_cast<int>(std::count(source.begin() + position, source.begin() + pos, '\n'));
    pos = position;
}

int CScreenScriptLexer::ProgressPercent() const {
    if (m_main.empty()) return 0;
    // Truncation after subtracting 0.5 keeps the answer below 100: at the end of a 200-byte text,
    // 200 * 100 / 200 - 0.5 = 99.5 gives 99.
    return static_cast<int>(static_cast<double>(m_mainPos) * 100.0 / static_cast<double>(m_main.size()) - 0.5);
}

bool CScreenScriptLexer::IsScreenReaderMode() const {
    // Without a GUI system the lexer reads as if screen-reader mode were off, so macros are
    // neither collected nor returned.
    CGuiSystem* gui = GetGuiSystem();
    return gui && gui->IsScreenReaderMode();
}

// Reads from the current position, so it must come before the Advance that consumes the same
// characters.
void CScreenScriptLexer::TakeText(size_t skip, size_t n) {
    const std::string& source = Source();
    m_text.assign(source, GetPosition() + skip, n);
}

// Returns false when the text ends inside the comment; the state is kept, so a comment left open
// at an include's end goes on in the main text.
bool CScreenScriptLexer::SkipComment() {
    // Comments end at "*/" or at the newline; both may be past an include's
    // end, where the main text goes on in the same state.
    while (GetPosition() < Source().size()) {
        if (m_state == State::BlockComment) {
            if (Peek() == '*' && Peek(1) == '/') {
                Advance(2);
                m_state = State::Normal;
                return true;
            }
        } else if (Peek() == '\n') {
            Advance(1);
            m_state = State::Normal;
            return true;
        }
        Advance(1);
    }
    return false;
}

// open, any characters but close and newline, close.
size_t CScreenScriptLexer::MatchDelimited(char open, char close) const {
    // The answer is the full length with both delimiters, so "<ab>" gives 4 and the content is the
    // 2 characters between them.
    if (Peek() != static_cast<unsigned char>(open)) return 0;
    for (size_t i = 1;; ++i) {
        const int c = Peek(i);
        if (c == static_cast<unsigned char>(close)) return i + 1;
        if (c == '\n' || (c == 0 && GetPosition() + i >= Source().size())) return 0;
    }
}

// "$", digits, "$=".
size_t CScreenScriptLexer::MatchMacroDefinition() const {
    // The digit run may be empty. "$12$=" gives 5, and ScanDollar takes the name as the 5 - 3 = 2
    // characters after "$".
    size_t i = 1;
    while (IsDigit(Peek(i))) ++i;
    return Peek(i) == '$' && Peek(i + 1) == '=' ? i + 2 : 0;
}

// "$", one or more digits, commas or quoted texts, "$".
size_t CScreenScriptLexer::MatchMacroReference() const {
    // A quoted part that is not closed before a newline or the end stops the scan, and the match
    // then fails unless a "$" follows right there; "$1,\"x\"$" gives 7.
    size_t i = 1;
    for (;;) {
        const int c = Peek(i);
        if (IsDigit(c) || c == ',') {
            ++i;
        } else if (c == '"') {
            size_t j = i + 1;
            while (Peek(j) != '"' && Peek(j) != '\n' && GetPosition() + j < Source().size()) ++j;
            if (Peek(j) != '"') break;
            i = j + 1;
        } else {
            break;
        }
    }
    return i > 1 && Peek(i) == '$' ? i + 1 : 0;
}

// A quote, one character that is no quote (a newline too), a quote.
size_t CScreenScriptLexer::MatchChar() const {
    auto isQuote = [](int c) {
        return c == '\'' || c == '"';
    };
    // Either quote may open or close, so 'a" matches too; at least three characters must remain.
    if (!isQuote(Peek()) || GetPosition() + 2 >= Source().size()) return 0;
    return !isQuote(Peek(1)) && isQuote(Peek(2)) ? 3 : 0;
}

// At least one hex digit must follow "0x"; the length includes the prefix, so "0x1f" gives 4.
size_t CScreenScriptLexer::MatchHex() const {
    if (Peek() != '0' || (Peek(1) != 'x' && Peek(1) != 'X') || !IsHexDigit(Peek(2))) return 0;
    size_t i = 3;
    while (IsHexDigit(Peek(i))) ++i;
    return i;
}

size_t CScreenScriptLexer::MatchRun(bool (*member)(int)) const {
    size_t i = 0;
    while (member(Peek(i))) ++i;
    return i;
}

// Numbers, hexadecimal numbers and names that begin with a digit.
int CScreenScriptLexer::ScanDigits() {
    const size_t digits = MatchRun(IsDigit);
    const size_t hex = MatchHex();
    const size_t name = MatchRun(IsNameChar);
    // The longest reading wins: "12ab" has a name run of 4 against 2 digits and is a word, "0x1f"
    // ties its name run at 4 and stays hexadecimal, and "0x1fg" becomes a word.
    if (name > digits && name > hex) return ScanWord();
    if (hex > digits) {
        uint64_t value = 0;
        for (size_t i = 2; i < hex; ++i)
            value = std::min<uint64_t>(value * 16 + static_cast<uint64_t>(HexValue(Peek(i))), 0xFFFFFFFFu);
        TakeText(0, hex);
        m_number = static_cast<int32_t>(static_cast<uint32_t>(value));
        Advance(hex);
        return ScriptTokenHex;
    }
    int64_t value = 0;
    for (size_t i = 0; i < digits; ++i)
        value = std::min<int64_t>(value * 10 + (Peek(i) - '0'), std::numeric_limits<int32_t>::max());
    TakeText(0, digits);
    m_number = static_cast<int32_t>(value);
    Advance(digits);
    return ScriptTokenNumber;
}

// Keywords, explanation indexes ("t" and four digits) and names.
int CScreenScriptLexer::ScanWord() {
    const size_t n = MatchRun(IsNameChar);
    TakeText(0, n);
    Advance(n);
    int token = LookupKeyword(m_text);
    // Only five characters count: "t0012" gives ScriptTokenTextId with number 12, while "t001" and
    // "t00123" stay names.
    if (token == ScriptTokenIdent && n == 5 && m_text[0] == 't' && IsDigit(m_text[1]) && IsDigit(m_text[2]) &&
        IsDigit(m_text[3]) && IsDigit(m_text[4])) {
        m_number = std::atoi(m_text.c_str() + 1);
        return ScriptTokenTextId;
    }
    // The token code itself is passed in m_number, as "##" does in ScanHash.
    if (token == ScriptTokenFF) m_number = ScriptTokenFF;
    return token;
}

// "##", "#include", "#for", "#to", "#next"; any other "#" is skipped (0).
int CScreenScriptLexer::ScanHash() {
    // Each word matches as a prefix, with no check on what follows, so "#tofoo" gives "#to" and
    // then the name "foo".
    for (const Keyword& word : kHashWords) {
        const size_t n = std::strlen(word.word);
        size_t i = 0;
        while (i < n && Peek(i) == static_cast<unsigned char>(word.word[i])) ++i;
        if (i == n) {
            TakeText(0, n);
            Advance(n);
            if (word.token == ScriptTokenHashHash) m_number = ScriptTokenHashHash;
            return word.token;
        }
    }
    Advance(1);
    return ScriptTokenEnd;
}

// Macro definitions and references: tokens only in screen-reader mode;
// anything else skips the "$" (0).
int CScreenScriptLexer::ScanDollar() {
    // "$12$=" also matches as the reference "$12$" of length 4; the definition is longer and wins.
    const size_t definition = MatchMacroDefinition();
    const size_t reference = MatchMacroReference();
    if (definition == 0 && reference == 0) {
        Advance(1);
        return ScriptTokenEnd;
    }
    const bool screenReader = IsScreenReaderMode();
    if (definition >= reference) {
        if (screenReader) {
            // The name waits in m_pendingMacro until the next string token completes the pair;
            // outside screen-reader mode the definition is skipped and its string is read as a
            // plain string.
            m_pendingMacro.assign(Source(), GetPosition() + 1, definition - 3);
            m_macroPending = true;
        }
        Advance(definition);
        return ScriptTokenEnd;
    }
    // The text between the two "$" signs, for example 1,"x", is what ExpandMacro takes later.
    if (screenReader) TakeText(1, reference - 2);
    Advance(reference);
    return screenReader ? ScriptTokenMacro : ScriptTokenEnd;
}

int CScreenScriptLexer::NextToken() {
    for (;;) {
        // At the end of an include the main text goes on; only the main text's end answers
        // ScriptTokenEnd.
        if (GetPosition() >= Source().size()) {
            if (!ContinueAfterEnd()) return ScriptTokenEnd;
            continue;
        }
        if (m_state != State::Normal) {
            SkipComment();
            continue;
        }
        // A token's line is 1-based, while m_line counts the newlines passed so far.
        m_tokenLine = m_line + 1;
        m_number = 0;
        const int c = Peek();
        int token = ScriptTokenEnd;
        switch (c) {
            case '/':
                if (Peek(1) == '*' || Peek(1) == '/') {
                    m_state = Peek(1) == '*' ? State::BlockComment : State::LineComment;
                    Advance(2);
                    continue;
                }
                Advance(1);
                return ScriptTokenSlash;
            case '\t':
            case '\r':
            case ' ':
            case '\n':
                Advance(1);
                continue;
            case '<':
            case '[': {
                const size_t n = MatchDelimited(static_cast<char>(c), c == '<' ? '>' : ']');
                if (n == 0) {
                    // Unterminated: only the opening character goes.
                    Advance(1);
                    // An unterminated "<" is returned as the plain character code, while an
                    // unterminated "[" is dropped.
                    if (c == '<') return '<';
                    continue;
                }
                TakeText(1, n - 2);
                Advance(n);
                return c == '<' ? ScriptTokenAngle : ScriptTokenBracket;
            }
            case '"':
            case '\'': {
                // A single quote never opens a string, and a double quote that is not closed on
                // its line can still be a character token, such as a quote, a newline and a quote,
                // which gives number 10.
                const size_t n = c == '"' ? MatchDelimited('"', '"') : 0;
                if (n > 0) {
                    TakeText(1, n - 2);
                    Advance(n);
                    // The first string after a definition read in screen-reader mode becomes that
                    // macro's text.
                    if (m_macroPending) {
                        m_macros.emplace_back(m_pendingMacro, m_text);
                        m_macroPending = false;
                    }
                    return ScriptTokenString;
                }
                if (MatchChar() == 3) {
                    TakeText(1, 1);
                    m_number = static_cast<unsigned char>(m_text[0]);
                    Advance(3);
                    return ScriptTokenChar;
                }
                Advance(1);
                continue;
            }
            case '$':
                token = ScanDollar();
                if (token != ScriptTokenEnd) return token;
                continue;
            case '#':
                token = ScanHash();
                if (token != ScriptTokenEnd) return token;
                continue;
            case '-': {
                size_t n = 1;
                // "-", "-." and "-.." give three different tokens; a longer run of dots leaves the
                // rest to the next call.
                if (Peek(1) == '.') n = Peek(2) == '.' ? 3 : 2;
                Advance(n);
                return n == 1 ? ScriptTokenDash : n == 2 ? ScriptTokenDashDot : ScriptTokenDashDotDot;
            }
            case '.':
                Advance(1);
                return ScriptTokenDot;
            case '+':
                Advance(1);
                return ScriptTokenPlusSign;
            case '*':
                Advance(1);
                return ScriptTokenStar;
            case '=':
            case '@':
            case ':':
            case ',':
            case '(':
            case ')':
            case '{':
            case '}':
            case '>':
            case '!':
                Advance(1);
                // These characters are their own token codes.
                return c;
            default:
                break;
        }
        if (IsDigit(c)) return ScanDigits();
        if (IsNameChar(c)) return ScanWord();
        // Any other character is skipped silently.
        Advance(1);
    }
}

const std::string* CScreenScriptLexer::FindMacro(const std::string& name) const {
    // The first pair with the name wins, so a later definition of the same name is not found.
    for (const auto& [macroName, value] : m_macros)
        if (macroName == name) return &value;
    return nullptr;
}

std::string CScreenScriptLexer::ExpandMacro(const std::string& text) const {
    // Empty texts and texts of 512 characters or more are returned as they are.
    if (text.empty() || text.size() >= kMaxMacroText) return text;
    CTokenizer tokenizer;
    if (!tokenizer.OpenText(text)) return text;
    std::string result;
    for (int token = tokenizer.NextToken(); token != TokenEnd; token = tokenizer.NextToken()) {
        // A comma becomes a space, a string is copied, and a number is replaced by the macro of
        // that name, or by nothing when the macro is unknown or empty; with macro 12 as "Total",
        // 12,"x" gives "Total x".
        if (token == ',') {
            result += ' ';
        } else if (token == TokenString) {
            result += tokenizer.TokenText();
        } else if (token == TokenInt) {
            const std::string* value = FindMacro(tokenizer.TokenText());
            if (value && !value->empty()) result += *value;
        }
    }
    return result;
}

void CScreenScriptLexer::ClearMacros() {
    m_macros.clear();
    m_macroPending = false;
    m_pendingMacro.clear();
}

CScreenScriptLexer& GetScreenScriptLexer() {
    // Created on first use and shared by every caller, so the parse and ScriptProgressPercent see
    // the same cursor.
    static CScreenScriptLexer lexer;
    return lexer;
}

int ScriptProgressPercent() {
    return GetScreenScriptLexer().ProgressPercent();
}

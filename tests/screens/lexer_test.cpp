// The screen script scanner: token streams of small texts as tables.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/display_settings.h"
#include "screens/script/lexer.h"
#include "screens/script/lexer_tokens.h"
#include "screens/script/parser.h"
#include "support/fake_gui_system.h"

namespace {

using Token = std::pair<int, std::string>;
using Tokens = std::vector<Token>;

// The value a test looks at: the text of text tokens, the number of the
// others that carry one, nothing for the rest.
std::string ValueOf(int token, const CScreenScriptLexer& lexer) {
    switch (token) {
        case ScriptTokenIdent:
        case ScriptTokenBracket:
        case ScriptTokenAngle:
        case ScriptTokenString:
        case ScriptTokenMacro:
            return lexer.GetText();
        case ScriptTokenNumber:
        case ScriptTokenHex:
        case ScriptTokenTextId:
        case ScriptTokenChar:
            return std::to_string(lexer.GetNumber());
        default:
            return std::string();
    }
}

Tokens Scan(const std::string& text) {
    CScreenScriptLexer lexer;
    lexer.SetInput(text);
    Tokens tokens;
    for (int token = lexer.NextToken(); token != ScriptTokenEnd; token = lexer.NextToken()) {
        tokens.emplace_back(token, ValueOf(token, lexer));
        if (tokens.size() > 100) break;
    }
    return tokens;
}

struct ScanCase {
    const char* text;
    Tokens tokens;
};

class LexerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetScreenScriptParserForTesting(); }
    void TearDown() override { GetDisplaySettings().SetScreenReaderMode(false); }
};

}  // namespace

TEST_F(LexerTest, TokenStreams) {
    const ScanCase cases[] = {
        // Explanation indexes are "t" and exactly four digits.
        {"t1234 t123 t12345 T1234 t1234a",
         {{ScriptTokenTextId, "1234"},
          {ScriptTokenIdent, "t123"},
          {ScriptTokenIdent, "t12345"},
          {ScriptTokenIdent, "T1234"},
          {ScriptTokenIdent, "t1234a"}}},
        // Keywords stand alone; longer runs and other cases are names.
        {"save nosave savex taak taakx FF FFx ff",
         {{ScriptTokenSave, ""},
          {ScriptTokenSave, ""},
          {ScriptTokenIdent, "savex"},
          {ScriptTokenTaak, ""},
          {ScriptTokenIdent, "taakx"},
          {ScriptTokenFF, ""},
          {ScriptTokenIdent, "FFx"},
          {ScriptTokenIdent, "ff"}}},
        // Angle and bracket texts end at the first closing character.
        {"<a>b>", {{ScriptTokenAngle, "a"}, {ScriptTokenIdent, "b"}, {'>', ""}}},
        {"[a]b]", {{ScriptTokenBracket, "a"}, {ScriptTokenIdent, "b"}}},
        // No escapes: the string ends at the quote after the backslash.
        {"\"a\\\"b", {{ScriptTokenString, "a\\"}, {ScriptTokenIdent, "b"}}},
        // Characters between quotes; two characters are no character.
        {"'x' \"y' 'ab'", {{ScriptTokenChar, "120"}, {ScriptTokenChar, "121"}, {ScriptTokenIdent, "ab"}}},
        {"\"a\"", {{ScriptTokenString, "a"}}},
        {"'\n'", {{ScriptTokenChar, "10"}}},
        // Operators: longest first.
        {"-... - -. + / * .",
         {{ScriptTokenDashDotDot, ""},
          {ScriptTokenDot, ""},
          {ScriptTokenDash, ""},
          {ScriptTokenDashDot, ""},
          {ScriptTokenPlusSign, ""},
          {ScriptTokenSlash, ""},
          {ScriptTokenStar, ""},
          {ScriptTokenDot, ""}}},
        // "#" words end at once; a lone "#" is skipped.
        {"##x #include5 #for #to #next # #x",
         {{ScriptTokenHashHash, ""},
          {ScriptTokenIdent, "x"},
          {ScriptTokenInclude, ""},
          {ScriptTokenNumber, "5"},
          {ScriptTokenFor, ""},
          {ScriptTokenTo, ""},
          {ScriptTokenNext, ""},
          {ScriptTokenIdent, "x"}}},
        // Numbers, hexadecimal numbers and names made of digits.
        {"42 0x1F 0X1f 12a 0xg 0x1g",
         {{ScriptTokenNumber, "42"},
          {ScriptTokenHex, "31"},
          {ScriptTokenHex, "31"},
          {ScriptTokenIdent, "12a"},
          {ScriptTokenIdent, "0xg"},
          {ScriptTokenIdent, "0x1g"}}},
        // Beyond 32 bits the values stop at the largest instead of wrapping.
        {"99999999999 4294967296 0x123456789 0xFFFFFFFF",
         {{ScriptTokenNumber, "2147483647"},
          {ScriptTokenNumber, "2147483647"},
          {ScriptTokenHex, "-1"},
          {ScriptTokenHex, "-1"}}},
        // Comments, including one that runs to the end.
        {"a /* b\n c */ d // e f\ng /* h", {{ScriptTokenIdent, "a"}, {ScriptTokenIdent, "d"}, {ScriptTokenIdent, "g"}}},
        // Unterminated texts: only the opening character goes ("<" alone is
        // a token no rule accepts).
        {"\"abc\ndef", {{ScriptTokenIdent, "abc"}, {ScriptTokenIdent, "def"}}},
        {"[abc\n]", {{ScriptTokenIdent, "abc"}}},
        {"<abc\n>", {{'<', ""}, {ScriptTokenIdent, "abc"}, {'>', ""}}},
        // Single characters and skipped ones.
        {"= @ : , ( ) { } ! ; % & ? \\ ^ ` | ~ \x80 \xE9",
         {{'=', ""}, {'@', ""}, {':', ""}, {',', ""}, {'(', ""}, {')', ""}, {'{', ""}, {'}', ""}, {'!', ""}}},
        // Without screen-reader mode macros are skipped.
        {"$1$= \"Naam\" $1$ $1,\"x\"$", {{ScriptTokenString, "Naam"}}},
        {"", {}},
    };
    for (const ScanCase& c : cases) EXPECT_EQ(Scan(c.text), c.tokens) << "text: " << c.text;
}

TEST_F(LexerTest, MacrosInScreenReaderMode) {
    FakeGuiSystem gui;
    GetDisplaySettings().SetScreenReaderMode(true);
    CScreenScriptLexer lexer;
    lexer.SetInput("$1$= \"Naam\" $$= \"leeg\" $2$=\"Adres\" $1,2$ $\"x\",1$ $$");
    std::vector<Token> tokens;
    for (int token = lexer.NextToken(); token != ScriptTokenEnd; token = lexer.NextToken())
        tokens.emplace_back(token, ValueOf(token, lexer));
    EXPECT_EQ(tokens, (Tokens{{ScriptTokenString, "Naam"},
                              {ScriptTokenString, "leeg"},
                              {ScriptTokenString, "Adres"},
                              {ScriptTokenMacro, "1,2"},
                              {ScriptTokenMacro, "\"x\",1"}}));
    ASSERT_NE(lexer.FindMacro("1"), nullptr);
    EXPECT_EQ(*lexer.FindMacro("1"), "Naam");
    ASSERT_NE(lexer.FindMacro(""), nullptr);
    EXPECT_EQ(*lexer.FindMacro(""), "leeg");
    EXPECT_EQ(lexer.ExpandMacro("1,2"), "Naam Adres");
    EXPECT_EQ(lexer.ExpandMacro("\"x\",1"), "x Naam");
    // Unknown macros give nothing; long texts stay as they are.
    EXPECT_EQ(lexer.ExpandMacro("7,1"), " Naam");
    const std::string longText(512, '1');
    EXPECT_EQ(lexer.ExpandMacro(longText), longText);
    lexer.ClearMacros();
    EXPECT_EQ(lexer.FindMacro("1"), nullptr);
}

TEST_F(LexerTest, IncludesPositionsAndLines) {
    CScreenScriptLexer lexer;
    lexer.SetInput("a\nb c\nd");
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "b");
    EXPECT_EQ(lexer.GetTokenLine(), 2);
    const size_t afterB = lexer.GetPosition();

    // An include is read first; at its end the main text goes on with its
    // own line count. A second include while one is open is refused.
    ASSERT_TRUE(lexer.PushInclude("x\n\ny", "INC.SCR"));
    EXPECT_FALSE(lexer.PushInclude("z", "OTHER.SCR"));
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "x");
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "y");
    EXPECT_EQ(lexer.GetTokenLine(), 3);
    EXPECT_TRUE(lexer.IsInInclude());
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "c");
    EXPECT_EQ(lexer.GetTokenLine(), 2);
    EXPECT_FALSE(lexer.IsInInclude());

    // Rewinding reads the same text again.
    lexer.SetPosition(afterB);
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "c");

    // Leaving an include drops its rest.
    ASSERT_TRUE(lexer.PushInclude("p q", "INC.SCR"));
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    lexer.LeaveInclude();
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "d");
    EXPECT_EQ(lexer.GetTokenLine(), 3);

    // A rewind over a newline takes the line count back with it.
    lexer.SetPosition(afterB);
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.NextToken(), ScriptTokenIdent);
    EXPECT_EQ(lexer.GetText(), "d");
    EXPECT_EQ(lexer.GetTokenLine(), 3);
    EXPECT_EQ(lexer.NextToken(), ScriptTokenEnd);
}

TEST_F(LexerTest, ProgressIsTheShareOfTheMainTextRead) {
    CScreenScriptLexer lexer;
    EXPECT_EQ(lexer.ProgressPercent(), 0);
    lexer.SetInput("abcd efgh ijkl mnop");
    lexer.NextToken();
    lexer.NextToken();
    EXPECT_EQ(lexer.ProgressPercent(), 46);  // 9 of 19 characters, less a half
    while (lexer.NextToken() != ScriptTokenEnd) {}
    EXPECT_EQ(lexer.ProgressPercent(), 99);
}

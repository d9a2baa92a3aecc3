/*
 * Feeds texts to CTokenizer and checks the code, text and values of each token it returns.
 * OpenText or OpenItem sets the source, and each NextToken call reads one token until TokenEnd.
 * TokenText, IntValue, RealValue and Line then describe the token just read. KeepSlashes and
 * DropKeepSlashes switch whether // starts a comment, so a caller brackets the tokens it wants to
 * read behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/tokenizer.h"
#include "support/in_memory_text_services.h"

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

// Every token up to End; single-character tokens keep an empty text here.
Tokens ReadAll(const std::string& source) {
    CTokenizer tokenizer;
    tokenizer.OpenText(source);
    Tokens tokens;
    for (int code = tokenizer.NextToken(); code != TokenEnd; code = tokenizer.NextToken()) {
        // Codes below zero or from TokenString up carry their own text. A lower code is the
        // character itself, read unsigned, as the 0xE9 case shows.
        const bool ownText = code < 0 || code >= TokenString;
        tokens.emplace_back(code, ownText ? tokenizer.TokenText() : "");
        // Stops after 101 tokens, so a tokenizer that never reaches TokenEnd fails the comparison
        // instead of looping forever.
        if (tokens.size() > 100) {
            break;
        }
    }
    return tokens;
}

struct TokenCase {
    const char* name;
    std::string source;
    Tokens expected;
};

TEST(Tokenizer, TokensOfEachKind) {
    // Less obvious cases: a lone minus or plus is an integer, and 1.2.3 stays one real while 1..2
    // splits into 1., a '.' and 2. A string keeps the tab escape's backslash, and a character
    // literal ends at the next quote. An underscore cannot start a word though ! can, and
    // unterminated strings and block comments run to the end of the text.
    const TokenCase cases[] = {
        {"message definition",
         "#define MSG_A 1000 \"x\"",
         {{TokenDefine, "#define"}, {TokenIdentifier, "MSG_A"}, {TokenInt, "1000"}, {TokenString, "x"}}},
        {"keywords",
         "if const int #ifndef #endif #include loop",
         {{TokenIf, "if"},
          {TokenConst, "const"},
          {TokenIntKeyword, "int"},
          {TokenIfndef, "#ifndef"},
          {TokenEndif, "#endif"},
          {TokenInclude, "#include"},
          {TokenLoop, "loop"}}},
        {"keywords are case-sensitive", "IF Loop", {{TokenIdentifier, "IF"}, {TokenIdentifier, "Loop"}}},
        {"word characters", "a_b!c#1 !x", {{TokenIdentifier, "a_b!c#1"}, {TokenIdentifier, "!x"}}},
        {"operators",
         "!= == = > >= < <= &x { } ;",
         {{TokenNotEqual, "!="},
          {TokenEqualEqual, "=="},
          {TokenAssign, "="},
          {TokenGreater, ">"},
          {TokenGreaterEqual, ">="},
          {TokenLess, "<"},
          {TokenLessEqual, "<="},
          {TokenAmpersand, "&x"},
          {TokenOpenBrace, "{"},
          {TokenCloseBrace, "}"},
          {TokenSemicolon, ";"}}},
        {"operator ends at the next character",
         "a=b<=c",
         {{TokenIdentifier, "a"},
          {TokenAssign, "="},
          {TokenIdentifier, "b"},
          {TokenLessEqual, "<="},
          {TokenIdentifier, "c"}}},
        {"numbers",
         "12 -3 +4 - + 1.5 -.5 3. 1.2.3 1..2",
         {{TokenInt, "12"},
          {TokenInt, "-3"},
          {TokenInt, "+4"},
          {TokenInt, "-"},
          {TokenInt, "+"},
          {TokenReal, "1.5"},
          {TokenReal, "-.5"},
          {TokenReal, "3."},
          {TokenReal, "1.2.3"},
          {TokenReal, "1."},
          {'.', ""},
          {TokenInt, "2"}}},
        {"number ends at a letter", "12ab", {{TokenInt, "12"}, {TokenIdentifier, "ab"}}},
        {"string escapes", "\"a\\\"b\\\\c\\nd\\re\\tf\"", {{TokenString, "a\"b\\c\nd\re\\tf"}}},
        {"character literal has no escapes", "'a\\'", {{TokenCharLiteral, "a\\"}}},
        {"comments of both kinds",
         "a // one \"x\"\nb /* two\n three */ c /**/d",
         {{TokenIdentifier, "a"}, {TokenIdentifier, "b"}, {TokenIdentifier, "c"}, {TokenIdentifier, "d"}}},
        {"unterminated block comment", "a /* b", {{TokenIdentifier, "a"}}},
        {"unterminated string", "\"abc", {{TokenString, "abc"}}},
        {"other characters", "/ _a ( \xE9", {{'/', ""}, {'_', ""}, {TokenIdentifier, "a"}, {'(', ""}, {0xE9, ""}}},
        {"CR LF line ends", "a\r\n\r\nb", {{TokenIdentifier, "a"}, {TokenIdentifier, "b"}}},
        {"text ends at a NUL", std::string("a\0b", 3), {{TokenIdentifier, "a"}}},
    };
    for (const TokenCase& c : cases) {
        EXPECT_EQ(ReadAll(c.source), c.expected) << c.name;
    }
}

TEST(Tokenizer, NumberValues) {
    CTokenizer t;
    // Worked through: a lone + reads as 0, 1.2.3 gives 1.2, and 99999999999 is held at 2147483647,
    // the largest int.
    t.OpenText("1.5 7 -12 + 1.2.3 99999999999 -.25");
    EXPECT_EQ(t.NextToken(), TokenReal);
    EXPECT_DOUBLE_EQ(t.RealValue(), 1.5);
    // A Real leaves the integer value alone; the next number is an Int again.
    EXPECT_EQ(t.NextToken(), TokenInt);
    EXPECT_EQ(t.IntValue(), 7);
    t.NextToken();
    EXPECT_EQ(t.IntValue(), -12);
    t.NextToken();
    EXPECT_EQ(t.IntValue(), 0);
    t.NextToken();
    EXPECT_DOUBLE_EQ(t.RealValue(), 1.2);
    t.NextToken();
    EXPECT_EQ(t.IntValue(), 2147483647);
    t.NextToken();
    EXPECT_DOUBLE_EQ(t.RealValue(), -0.25);
}

TEST(Tokenizer, LineNumbers) {
    CTokenizer t;
    t.OpenText("a\n// note\n/* x\ny */ b\r\n\"s\nt\" c");
    t.NextToken();
    EXPECT_EQ(t.Line(), 1);
    t.NextToken();
    EXPECT_EQ(t.Line(), 4);
    t.NextToken();
    t.NextToken();
    EXPECT_STREQ(t.TokenText(), "c");
    EXPECT_EQ(t.Line(), 6);
}

TEST(Tokenizer, KeepSlashesReadsTextBehindSlashes) {
    CTokenizer t;
    // After DropKeepSlashes the second // is a comment again, so the token after the string is 2
    // on the next line.
    t.OpenText("1 //\"tekst\" // comment\n2");
    EXPECT_EQ(t.NextToken(), TokenInt);
    t.KeepSlashes();
    EXPECT_EQ(t.NextToken(), TokenString);
    EXPECT_STREQ(t.TokenText(), "tekst");
    t.DropKeepSlashes();
    EXPECT_EQ(t.NextToken(), TokenInt);
    EXPECT_EQ(t.IntValue(), 2);
}

TEST(Tokenizer, LongTokensAreCut) {
    // Text is cut at kMaxTokenText, but the rest of each long token is still consumed. So the
    // third token is next rather than leftover characters.
    const std::string word(600, 'w');
    CTokenizer t;
    t.OpenText(word + " \"" + std::string(700, 's') + "\" next");
    EXPECT_EQ(t.NextToken(), TokenIdentifier);
    EXPECT_EQ(std::string(t.TokenText()), word.substr(0, CTokenizer::kMaxTokenText));
    EXPECT_EQ(t.NextToken(), TokenString);
    EXPECT_EQ(std::string(t.TokenText()).size(), CTokenizer::kMaxTokenText);
    EXPECT_EQ(t.NextToken(), TokenIdentifier);
    EXPECT_STREQ(t.TokenText(), "next");
}

TEST(Tokenizer, OpenItemReadsACopyOfTheItem) {
    CInMemoryTextServices services;
    services.SetItem("SCR", "LIJST.TXT", "taak { }");
    CTokenizer t;
    EXPECT_FALSE(t.OpenItem("ONBEKEND", "SCR"));
    EXPECT_EQ(t.NextToken(), TokenEnd);
    // The item is found under a lower-case name while ItemName keeps the caller's spelling. The
    // text is copied when the item is opened, so the later change does not reach the tokens.
    ASSERT_TRUE(t.OpenItem("lijst.txt", "SCR"));
    services.SetItem("SCR", "LIJST.TXT", "changed");
    EXPECT_STREQ(t.ItemName(), "lijst.txt");
    EXPECT_EQ(t.NextToken(), TokenIdentifier);
    EXPECT_STREQ(t.TokenText(), "taak");
    EXPECT_EQ(t.NextToken(), TokenOpenBrace);
}

TEST(Tokenizer, WithoutTextServicesNoItemOpens) {
    CTokenizer t;
    // No CInMemoryTextServices object exists in this test, so there is nothing for OpenItem to
    // read from.
    EXPECT_FALSE(t.OpenItem("MELDING.H", "MLD"));
}

}  // namespace

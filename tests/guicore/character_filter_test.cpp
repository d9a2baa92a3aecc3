// The characters a typed text may not bring into the document, as the GUI
// system filters them before an input element stores the text.
#include <gtest/gtest.h>

#include <string>

#include "gui/character_filter.h"

namespace {

// changed counts removed or replaced characters: a single-line "\r\n" becomes one space yet counts
// 2, while in multi-line text "\r\n" and a lone "\r" each become "\n" and count 1.
TEST(CharacterFilterTest, ControlCharactersGoAndGapsStay) {
    struct Case {
        const char* what;
        std::string typed;
        bool multiLine;
        std::string kept;
        int changed;
    } const cases[] = {
        {"plain text", "Dvor\xE1klaan 12", false, "Dvor\xE1klaan 12", 0},
        {"euro sign and typographic quotes", "\x80 12 \x93ja\x94", false, "\x80 12 \x93ja\x94", 0},
        {"a pasted escape", "J.\x1BP.", false, "J.P.", 1},
        {"an escape sequence", "Jan\x1B[2JJansen", false, "Jan[2JJansen", 1},
        {"bell, delete and a NUL", std::string{'a', '\x07', 'b', '\x7F', 'c', '\0', 'd'}, false, "abcd", 3},
        {"a tab between words", "Jan\tJansen", false, "Jan Jansen", 1},
        {"a line break in one line", "Dorpsstraat\r\n12", false, "Dorpsstraat 12", 2},
        {"line breaks of a multi-line text", "eerste\nregel\r\ntwee\rdrie", true, "eerste\nregel\ntwee\ndrie", 2},
        {"bytes the code page leaves without a character", std::string{'a', '\x81', 'b', '\x9D'}, false, "ab", 2},
    };
    // Each case filters its own copy, since the filter changes the text in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.typed;
        EXPECT_EQ(FilterUnsupportedCharacters(text, c.multiLine), c.changed);
        EXPECT_EQ(text, c.kept);
    }
}

}  // namespace

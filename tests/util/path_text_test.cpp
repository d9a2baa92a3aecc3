#include "core/util/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A name typed in the program's Windows-1252 becomes the file system's
// UTF-8, and a path found on disk shows in Windows-1252; what the code page
// cannot show, and a name that is no UTF-8, shows as "?" without taking the
// rest of the path with it.
TEST(PathText, NamesCrossBetweenTextsAndTheFileSystem) {
    const struct {
        const char* what;
        std::string text;
        std::string path;
    } both[] = {
        {"plain", "/home/jan/aanvraag.txt", "/home/jan/aanvraag.txt"},
        {"letters with accents", "aanvraag \xD6zt\xFCrk caf\xE9", "aanvraag \u00D6zt\u00FCrk caf\u00E9"},
        {"the high block", "\x80 \x8A\x9C", "\u20AC \u0160\u0153"},
        {"a folder named zo\xEB", "/home/zo\xEB/Documents", "/home/zo\u00EB/Documents"},
    };
    for (const auto& c : both) {
        EXPECT_EQ(c.path, PathFromText(c.text)) << c.what;
        EXPECT_EQ(c.text, TextFromPath(c.path)) << c.what;
    }
    const struct {
        const char* what;
        std::string path;
        std::string shown;
    } shownOnly[] = {
        {"letters without a Windows-1252 form", "/home/\u0141\u00F3d\u017A/x",
         "/home/?\xF3"
         "d?/x"},
        {"a character beyond the basic plane", "/tmp/\U0001F600.pdf", "/tmp/?.pdf"},
        {"a name in Latin-1, no UTF-8", "/tmp/caf\xE9/x", "/tmp/caf?/x"},
        {"a cut sequence at the end", "/tmp/\xC3", "/tmp/?"},
    };
    for (const auto& c : shownOnly) EXPECT_EQ(c.shown, TextFromPath(c.path)) << c.what;
}

}  // namespace

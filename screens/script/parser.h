// Parsing a screen script into a page: a screen page, the task list page or
// a print job. A failed parse keeps what was built and leaves its reason as
// the last script error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CPageBase;

// Parses the whole text into target; rows: 1 for content pages and print
// layouts, 0 for the task list. False without text or target, on a syntax
// error and when the parse stops early; everything built stays in target.
bool ParseScript(const char* text, CPageBase* target, bool rows);
// Loads a copy of the item of that section through the text services and
// parses it; false when the item cannot be loaded.
bool ParseScriptItem(const std::string& itemName, const std::string& sectionId, CPageBase* target, bool rows);
// Stops a running parse at its next token; frees the loops and the macros.
void AbortScriptParse();
// The loop-variable substitution of the running parse.
std::string ExpandHashNames(const std::string& text);

// Why the last parse failed.
struct ScriptError {
    // The item being read: the include's name, else the script's.
    std::string item;
    // Line in that item, from 1.
    int line = 0;
    std::string text;
};
// Empty text when the last parse succeeded.
const ScriptError& GetLastScriptError();

// A screen statement the last parse read, in script order. A page takes
// its help topic from its first screen; the others keep theirs only here.
struct ScriptScreen {
    // The include's name, else the script's.
    std::string item;
    // The screen's TEXTID; 0 without one.
    int32_t explanationIndex = 0;
};
const std::vector<ScriptScreen>& GetLastScriptScreens();

// The parser and lexer as a fresh process has them.
void ResetScreenScriptParserForTesting();

// The characters a typed text may not bring into the document: control
// characters (a pasted Escape or bell would reach the text print raw, where
// they drive the terminal that shows it) and the five bytes the Windows-1252
// code page leaves without a character.
#pragma once

#include <string>

// Leaves them out of the text, in place. A tab, and a line break in a text
// of one line, become a space; a multi-line text keeps its line breaks
// ("\n"). Answers how many characters were left out or replaced.
int FilterUnsupportedCharacters(std::string& text, bool multiLine);

// The words a toolkit window shows a person: titles, captions, tab names,
// list and choice items, tool tips and help texts, tool bar tips and status
// texts of the window and everything in it, hidden tabs included.
#pragma once

#include <string>
#include <vector>

class wxWindow;

// Every such text (UTF-8), a mnemonic's "&" taken out.
std::vector<std::string> WindowTexts(wxWindow* top);

// Each English word of the texts that a Dutch program does not show (Close,
// Print, Contents, Search, Index, Page, Zoom...), with the text it is in.
std::vector<std::string> EnglishWordsIn(const std::vector<std::string>& texts);

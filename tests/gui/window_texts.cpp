/*
 * WindowTexts walks a window and all its descendants depth first, the window's own texts before
 * its children's, and passes each text through Add, which drops a mnemonic's "&" and any text that
 * ends up empty. A window that is several kinds at once (a book, an item list, a tool bar, a
 * status bar) gives the texts of each kind. EnglishWordsIn works on that list alone: it cuts each
 * text into runs of letters, lowercases them and reports every run found in its fixed word set,
 * once per occurrence.
 */
#include "window_texts.h"

#include <cctype>
#include <set>

#include <wx/bookctrl.h>
#include <wx/ctrlsub.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/window.h>

namespace {

// A doubled "&&" is a literal ampersand, so it is parked as "\x01" while the single mnemonic marks
// go, then put back: "Save && &Quit" becomes "Save & Quit".
void Add(std::vector<std::string>& texts, const wxString& text) {
    wxString shown = text;
    shown.Replace("&&", "\x01");
    shown.Replace("&", "");
    shown.Replace("\x01", "&");
    if (!shown.empty()) texts.push_back(shown.utf8_string());
}

void Collect(wxWindow* window, std::vector<std::string>& texts) {
    Add(texts, window->GetLabel());
    Add(texts, window->GetToolTipText());
    Add(texts, window->GetHelpText());
    // Page texts are read from the book itself, so the name of a tab that is not on show is
    // collected too.
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        for (size_t i = 0; i < book->GetPageCount(); ++i) Add(texts, book->GetPageText(i));
    }
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window)) {
        for (unsigned i = 0; i < items->GetCount(); ++i) Add(texts, items->GetString(i));
    }
    if (auto* tools = dynamic_cast<wxToolBar*>(window)) {
        for (size_t i = 0; i < tools->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
            Add(texts, tool->GetLabel());
            Add(texts, tool->GetShortHelp());
            Add(texts, tool->GetLongHelp());
        }
    }
    if (auto* status = dynamic_cast<wxStatusBar*>(window)) {
        for (int i = 0; i < status->GetFieldsCount(); ++i) Add(texts, status->GetStatusText(i));
    }
    // The recursion gives the parent's texts first, then each child's subtree in GetChildren
    // order.
    for (wxWindow* child : window->GetChildren()) Collect(child, texts);
}

}  // namespace

// A null window yields an empty list.
std::vector<std::string> WindowTexts(wxWindow* top) {
    std::vector<std::string> texts;
    if (top) Collect(top, texts);
    return texts;
}

std::vector<std::string> EnglishWordsIn(const std::vector<std::string>& texts) {
    // Words that are not Dutch as well ("of", "in" are).
    static const std::set<std::string> english = {
        "back",      "bookmarks", "books",   "cancel",   "case",     "connecting", "done",     "loading",
        "close",     "contents",  "display", "displays", "error",    "find",       "first",    "font",
        "forward",   "found",     "go",      "help",     "hide",     "index",      "last",     "matches",
        "next",      "options",   "page",    "preview",  "previous", "print",      "printing", "search",
        "searching", "sensitive", "show",    "size",     "whole",    "words",      "zoom",
    };
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        std::string word;
        // The loop runs one step past the end, reading a space there, so the last word is checked
        // as well: "Print Preview" gives "print" and then "preview".
        for (size_t i = 0; i <= text.size(); ++i) {
            const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
            if (std::isalpha(c)) {
                word.push_back(static_cast<char>(std::tolower(c)));
                continue;
            }
            // Any byte isalpha rejects ends a word, so an empty or non-matching run is simply
            // cleared.
            if (english.count(word)) found.push_back(word + " in \"" + text + "\"");
            word.clear();
        }
    }
    return found;
}

/*
 * Reads the numbered message texts from an archive item through a tokenizer, following its
 * "#include" lines recursively before its own "#define" entries, and keeps the newest text for
 * each number. Each grammar problem is recorded as "item(line): problem" and parsing continues
 * with the token it has. m_openItems holds the chain of items being parsed so that cycles and too
 * deep nesting are refused.
 */
#include "core/text/numbered_messages.h"

#include <cstring>

#include "core/text/tokenizer.h"

const char kMessageNotFoundText[] = "Foutmelding(of ~bestand) niet gevonden.";

namespace {

constexpr char kMessagesSection[] = "MLD";
constexpr char kMessagesItem[] = "MELDING.H";

// Archive item names are matched without regard to case.
std::string UpperCase(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// An included file names its item by the part after the last "/".
std::string IncludedItemName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

}  // namespace

MeldingenList::MeldingenList() {
    Parse(kMessagesItem);
}

const char* MeldingenList::Lookup(int number, bool* found) const {
    auto it = m_texts.find(number);
    if (found != nullptr) {
        *found = it != m_texts.end();
    }
    if (it != m_texts.end()) {
        return it->second.c_str();
    }
    // A missing number still answers the fallback message's text when that is defined, with found
    // left false.
    it = m_texts.find(kFallbackMessage);
    return it != m_texts.end() ? it->second.c_str() : kMessageNotFoundText;
}

void MeldingenList::Report(const std::string& itemName, int line, const std::string& problem) {
    m_diagnostics.push_back(itemName + "(" + std::to_string(line) + "): " + problem);
}

void MeldingenList::Parse(const std::string& itemName) {
    CTokenizer tokens;
    if (!tokens.OpenItem(itemName.c_str(), kMessagesSection)) {
        if (!m_openItems.empty()) {
            Report(m_openItems.back(), 0, "included item " + itemName + " not found");
        }
        return;
    }
    // Pushed upper-cased so the cycle check below ignores case.
    m_openItems.push_back(UpperCase(itemName));

    // Include guard: "#ifndef" name "#define" name.
    if (tokens.NextToken() != TokenIfndef) {
        Report(itemName, tokens.Line(), "expected #ifndef");
    }
    // Skips the guard's name without checking its token.
    tokens.NextToken();
    if (tokens.NextToken() != TokenDefine) {
        Report(itemName, tokens.Line(), "expected #define after #ifndef");
    }
    tokens.NextToken();

    int token = tokens.NextToken();
    while (token == TokenInclude) {
        if (tokens.NextToken() != TokenString) {
            Report(itemName, tokens.Line(), "expected a file name after #include");
        }
        const std::string included = IncludedItemName(tokens.TokenText());
        bool cycle = false;
        for (const std::string& open : m_openItems) {
            cycle = cycle || open == UpperCase(included);
        }
        if (cycle) {
            Report(itemName, tokens.Line(), "#include of " + included + " includes itself");
        } else if (static_cast<int>(m_openItems.size()) > kMaxIncludeDepth) {
            Report(itemName, tokens.Line(), "#include of " + included + " nested too deeply");
        } else {
            // Includes are parsed before this item's own entries, so an including item's
            // definition of a number replaces the included one.
            Parse(included);
        }
        token = tokens.NextToken();
    }

    // Anything between the includes and the first entry is passed over.
    while (token != TokenDefine && token != TokenEnd) {
        token = tokens.NextToken();
    }

    // Each entry: "#define" MSG_name number "text"; a wrong token is taken
    // as it is (its text, or the last integer value read).
    while (token == TokenDefine) {
        if (tokens.NextToken() != TokenIdentifier || std::strncmp(tokens.TokenText(), "MSG_", 4) != 0) {
            Report(itemName, tokens.Line(), "expected a name beginning with MSG_");
        }
        if (tokens.NextToken() != TokenInt) {
            Report(itemName, tokens.Line(), "expected a message number");
        }
        const int number = tokens.IntValue();
        // Only the text token is read between KeepSlashes and DropKeepSlashes, so the following
        // tokens are read in the usual mode again.
        tokens.KeepSlashes();
        const int textToken = tokens.NextToken();
        tokens.DropKeepSlashes();
        if (textToken != TokenString) {
            Report(itemName, tokens.Line(), "expected the text of message " + std::to_string(number));
        }
        m_texts[number] = tokens.TokenText();
        token = tokens.NextToken();
    }

    m_openItems.pop_back();
}

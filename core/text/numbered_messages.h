// The numbered message texts, read once from the item "MELDING.H" (and the
// items it includes) of the messages archive.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Answered when neither the asked number nor the fallback message exists.
extern const char kMessageNotFoundText[];

class MeldingenList {
public:
    // Answered in place of a number that is not defined.
    static constexpr int kFallbackMessage = 4100;
    // Items may include items up to this depth; deeper includes are refused.
    static constexpr int kMaxIncludeDepth = 8;

    // Parses "MELDING.H" of section "MLD" through the registered text services.
    MeldingenList();
    MeldingenList(const MeldingenList&) = delete;
    MeldingenList& operator=(const MeldingenList&) = delete;

    // The newest definition of the number (found = true); otherwise the
    // fallback message's text, or kMessageNotFoundText (found = false).
    const char* Lookup(int number, bool* found = nullptr) const;

    size_t Count() const { return m_texts.size(); }

    // Grammar problems met while parsing. They are never shown to the user;
    // parsing goes on past each of them.
    const std::vector<std::string>& Diagnostics() const { return m_diagnostics; }

private:
    void Parse(const std::string& itemName);
    void Report(const std::string& itemName, int line, const std::string& problem);

    // A later definition of a number replaces the earlier one.
    std::unordered_map<int, std::string> m_texts;
    std::vector<std::string> m_diagnostics;
    // Items being parsed, outermost first, to refuse include cycles.
    std::vector<std::string> m_openItems;
};

/*
 * Keeps archive items and numbered messages in maps, and puts itself in place of the current text
 * services while it lives, putting the previous ones back when destroyed. A lookup reaches the
 * replaced services only after PassOnMissing. Otherwise a missing message gets the fallback
 * message, or the fixed not-found text when that is missing too.
 */
#include "in_memory_text_services.h"

#include "core/text/numbered_messages.h"

namespace {

// Upper-cases ASCII letters only, so SetItem("Sec", "name", ...) and a lookup of ("SEC", "NAME")
// both use the key "SEC/NAME".
std::string ItemKey(const std::string& sectionId, const std::string& itemName) {
    std::string key = sectionId + "/" + itemName;
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

}  // namespace

CInMemoryTextServices::CInMemoryTextServices() : m_previous(SetTextServices(this)) {}

CInMemoryTextServices::~CInMemoryTextServices() {
    SetTextServices(m_previous);
}

void CInMemoryTextServices::SetItem(const std::string& sectionId, const std::string& itemName,
                                    const std::string& text) {
    m_items[ItemKey(sectionId, itemName)] = text;
}

void CInMemoryTextServices::SetMessage(int number, const std::string& text) {
    m_messages[number] = text;
}

bool CInMemoryTextServices::LoadItemText(const char* itemName, const char* sectionId, std::string& text) {
    // A null name or section is read as an empty string, so it matches an item stored under empty
    // names.
    auto it = m_items.find(ItemKey(sectionId != nullptr ? sectionId : "", itemName != nullptr ? itemName : ""));
    if (it == m_items.end()) {
        return m_passOn && m_previous != nullptr && m_previous->LoadItemText(itemName, sectionId, text);
    }
    text = it->second;
    return true;
}

const char* CInMemoryTextServices::MessageText(int number, bool* found) {
    auto it = m_messages.find(number);
    if (it == m_messages.end() && m_passOn && m_previous != nullptr) {
        // When the call is passed on, the previous services set found, not this code.
        return m_previous->MessageText(number, found);
    }
    if (found != nullptr) {
        *found = it != m_messages.end();
    }
    if (it == m_messages.end()) {
        it = m_messages.find(MeldingenList::kFallbackMessage);
    }
    return it != m_messages.end() ? it->second.c_str() : kMessageNotFoundText;
}

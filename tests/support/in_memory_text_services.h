// Text services for tests: archive items and numbered messages held in
// memory. It registers itself while it lives.
#pragma once

#include <map>
#include <string>

#include "core/text/text_services.h"

class CInMemoryTextServices : public CTextServices {
public:
    CInMemoryTextServices();
    ~CInMemoryTextServices() override;
    CInMemoryTextServices(const CInMemoryTextServices&) = delete;
    CInMemoryTextServices& operator=(const CInMemoryTextServices&) = delete;

    // Item names are matched without regard to case, as in the archives.
    void SetItem(const std::string& sectionId, const std::string& itemName, const std::string& text);
    void SetMessage(int number, const std::string& text);
    // What it does not hold comes from the services it replaced (the
    // program's archives) instead of being missing.
    void PassOnMissing() { m_passOn = true; }

    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override;
    // Missing numbers fall back to message 4100, then to the fixed text.
    const char* MessageText(int number, bool* found = nullptr) override;

private:
    CTextServices* m_previous;
    std::map<std::string, std::string> m_items;  // "SECTION/NAME" -> text
    std::map<int, std::string> m_messages;
    bool m_passOn = false;
};

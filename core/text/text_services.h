// What the text module needs from the program environment: archive items and
// numbered message texts. The environment registers itself while it exists;
// tests register a fake.
#pragma once

#include <string>

class CTextServices {
public:
    virtual ~CTextServices() = default;

    // Copies the text of the item of that section into text; false when the
    // section is not open or holds no such item.
    virtual bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) = 0;

    // The text of a numbered message, with the fallbacks of the message list;
    // found (when given) tells whether the number itself was found.
    virtual const char* MessageText(int number, bool* found = nullptr) = 0;
};

// Registers the services (null to remove them); answers the previous ones.
CTextServices* SetTextServices(CTextServices* services);
CTextServices* GetTextServices();

// The text of a numbered message through the registered services; without
// services the message list's fixed not-found text.
const char* NumberedMessageText(int number, bool* found = nullptr);

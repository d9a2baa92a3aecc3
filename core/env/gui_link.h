// What the environment asks of the windowing layer. The GUI system registers
// itself here when it is created and removes itself when it goes; without it
// the answers below are the neutral ones (no keys held, no version text).
#pragma once

#include <string>

class CGuiLink {
public:
    virtual ~CGuiLink() = default;

    // The one-character euro sign of the display font (Windows-1252 bytes).
    virtual std::string GetEuroSign() = 0;
    // The toolkit's operating-system and toolkit description for the version
    // line.
    virtual std::string GetVersionText() = 0;
    // Key-modifier word kept while a function key is handled: 1 Shift,
    // 2 Control, 4 Alt; 0 outside.
    virtual int GetKeyModifiers() = 0;
    // Whether the key (1 Shift, 2 Control, 3 Alt) is held now.
    virtual bool IsModifierKeyDown(int key) = 0;
};

// Registers the link (null to remove it); answers the previous one.
CGuiLink* SetGuiLink(CGuiLink* link);
CGuiLink* GetGuiLink();

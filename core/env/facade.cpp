#include "core/env/environment.h"

#include <unistd.h>

#include "core/env/gui_link.h"
#include "core/env/template_link.h"

char GetPathSeparator() {
    return '/';
}

bool FileExists(const std::string& path) {
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

bool AreKeysHeld(int key) {
    CGuiLink* gui = GetGuiLink();
    if (!gui) return false;
    // Key numbers 1, 2, 3 stand for the modifier bits 1, 2, 4; the key number
    // itself is no mask (3 would match Shift and Control).
    static constexpr int kModifierBit[] = {0, 1, 2, 4};
    const int bit = (key >= 1 && key <= 3) ? kModifierBit[key] : 0;
    return gui->IsModifierKeyDown(key) || (gui->GetKeyModifiers() & bit) != 0;
}

bool CProgramEnvironment::HasPlaceholders(const std::string& text) const {
    return !text.empty() && text.find("@@") != std::string::npos;
}

bool CProgramEnvironment::ExpandText(std::string& text, size_t maxLength, bool showCurrencySymbol) {
    CTemplateLink* templates = GetTemplateLink();
    if (!templates) return false;  // nothing expanded
    // Without the symbol the currency shows as its code, for this call only.
    static constexpr int kCurrencyCodeMode = 3;
    const int mode = templates->GetCurrencyMode();
    if (!showCurrencySymbol) templates->SetCurrencyMode(kCurrencyCodeMode);
    const bool fits = templates->ExpandPlaceholders(text, maxLength);
    templates->SetCurrencyMode(mode);
    return fits;
}

std::string CProgramEnvironment::FormatAmountText(const std::string& value, char letter, const std::string& format) {
    std::string text = value;
    // Room for any amount text the formatter writes.
    static constexpr size_t kRoom = 255;
    if (CTemplateLink* templates = GetTemplateLink()) templates->FormatFieldValue(text, kRoom, letter, format);
    return text;
}

std::string CProgramEnvironment::GetCurrencySymbol() {
    CGuiLink* gui = GetGuiLink();
    return gui ? gui->GetEuroSign() : std::string();
}

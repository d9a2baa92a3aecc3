/*
 * Chooses the instruction-toggle tool tip, looking up numbered messages only when the environment
 * has loaded its message list.
 */
#include "gui/instruction_hint.h"

#include "core/env/environment.h"
#include "core/text/text_services.h"

namespace {

bool LookUpMessage(int number, std::string& text) {
    bool found = false;
    const char* message = NumberedMessageText(number, &found);
    // A message counts only when it is reported found and its text is non-null.
    if (!found || !message) return false;
    text = message;
    return true;
}

}  // namespace

std::string InstructionHint(bool shown) {
    const bool loaded = HasEnvironment() && GetEnvironment()->HasMessageList();
    return InstructionHint(shown, loaded ? LookUpMessage : nullptr);
}

std::string InstructionHint(bool shown, bool (*lookup)(int number, std::string& text)) {
    if (!lookup) return shown ? "Toelichting verbergen" : "Toelichting weergeven";
    // A number the messages lack gives no hint, never the list's stand-in.
    std::string text;
    return lookup(shown ? 2511 : 2510, text) ? text : std::string();
}

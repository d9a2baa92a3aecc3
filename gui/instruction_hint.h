// The tool tip of the instruction toggle beside a field: what a click on it
// does, from the numbered messages once they are loaded.
#pragma once

#include <string>

// Message 2511 while the explanation is shown, 2510 while it is not; empty
// when the messages are loaded but lack the number. Before the messages are
// loaded, "Toelichting verbergen" or "Toelichting weergeven".
std::string InstructionHint(bool shown);
// The same with the message lookup given (number -> text, false when not
// defined), or without one (null: the messages are not loaded).
std::string InstructionHint(bool shown, bool (*lookup)(int number, std::string& text));

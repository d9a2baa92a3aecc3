// A short note just under an entry, in the tool tips' colours, that tells
// the person what became of keys the entry did not take as typed: many
// desktops make no sound, and a refused key's beep alone goes unnoticed.
// The note never takes the focus. It goes after a few seconds, as soon as
// the entry loses the focus, with the entry, and at a click on it (it may
// stand over the next question).
#pragma once

#include <string>

class wxWindow;

// Shows the text under the entry (above it where the screen has no room
// below). There is one note: shown for another entry, it moves here.
void ShowEntryNotice(wxWindow* entry, const std::string& text);
// The note's text while it shows, else empty.
std::string ShownEntryNotice();

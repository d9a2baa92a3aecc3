// Handing the keyboard from a window of the program that closes to the
// window the person goes on in. A window manager hands it over only once it
// has seen the closing window go, whenever it gets to that; keys typed
// meanwhile went nowhere, and the program's own focus waited for it.
#pragma once

class wxTopLevelWindow;

// Gives the keyboard to the shown top-level window at once, through the X
// server, at the time of the person's last key or click (the one that
// closes the other window). Does nothing where the X server is not the
// display.
void HandKeyboardTo(wxTopLevelWindow* window);

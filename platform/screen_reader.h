// Whether a screen reader is in use.
#pragma once

// The environment variable QV_SCREEN_READER decides when it is "1" (yes)
// or "0" (no); otherwise yes only when the desktop has its screen reader
// switched on (GNOME's screen-reader-enabled).
bool IsScreenReaderRunning();

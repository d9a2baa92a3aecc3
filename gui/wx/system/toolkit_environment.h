// Environment settings the toolkit reads once, while it starts: made
// before it starts, each only where the user's environment is silent, and
// taken back afterwards so that programs started later get the user's own.
// And the language of the dialogs the platform builds for the toolkit.
#pragma once

// Sets GDK_GL=disable when GDK_GL is not set. GDK otherwise loads the
// OpenGL drivers while it opens the display, which costs about half of a
// window's start and memory, and the program draws nothing with OpenGL.
void PrepareToolkitEnvironment();
// Removes what PrepareToolkitEnvironment set; the toolkit has read it.
void RestoreUserEnvironment();

// Makes the platform's own dialogs (printer, file and font dialogs) speak
// Dutch, whatever language the desktop uses, when the machine has a Dutch
// locale: the process's message and character locales become Dutch, and a
// language list the user set (LANGUAGE, which the platform's translations
// read at every text and which outranks the locale) gets Dutch in front;
// that list stays for the programs started later. Number texts keep the
// "C" locale. False, and nothing changed, without a Dutch locale.
bool UseDutchPlatformTexts();

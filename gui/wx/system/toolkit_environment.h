// Environment settings the toolkit reads once, while it starts: made
// before it starts, each only where the user's environment is silent, and
// taken back afterwards so that programs started later get the user's own.
#pragma once

// Sets GDK_GL=disable when GDK_GL is not set. GDK otherwise loads the
// OpenGL drivers while it opens the display, which costs about half of a
// window's start and memory, and the program draws nothing with OpenGL.
void PrepareToolkitEnvironment();
// Removes what PrepareToolkitEnvironment set; the toolkit has read it.
void RestoreUserEnvironment();

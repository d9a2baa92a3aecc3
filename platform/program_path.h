// Where the running program file lies (the command line's own path on the
// other platform).
#pragma once

#include <string>

// Full path of the program file, from /proc/self/exe; empty when it cannot
// be read.
std::string ProgramFilePath();

// The folder of the program file with its trailing separator; "./" when the
// path names no folder.
std::string ProgramFolder();

// Tests run from a test binary; they give the program path to pretend.
// An empty text returns to the real one.
void SetProgramFilePathOverride(const std::string& path);

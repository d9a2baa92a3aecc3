// Starting other programs: always by absolute path with an argument
// vector, never through a shell.
#pragma once

#include <string>
#include <vector>

// Starts the program and does not wait for it. It runs on its own: in a
// session of its own, reaped by the system, with none of this process's
// open files except standard input, output and error. False when the path
// is not an executable file or the start failed.
bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments);

// Runs the program and waits at most timeoutMs for it to end; a program
// still running then is killed. Its standard output goes to output (at most
// 64 KiB) when that is given; standard input and error are /dev/null.
// Answers its exit code, or -1 when it could not run, was killed or did not
// end normally.
int RunProgram(const std::string& path, const std::vector<std::string>& arguments, std::string* output, int timeoutMs);

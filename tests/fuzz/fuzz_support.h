// What the fuzz harnesses share: a scratch folder of the process, the input
// as a file in it, and the product started headless on a copy of the
// build's component files, as the program starts it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The input's bytes as text.
std::string Text(const uint8_t* data, size_t size);

// This process's scratch folder (made on first use, removed at exit),
// ending with "/".
const std::string& ScratchFolder();
// Replaces the file at path by one holding the bytes.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
// The same for that name in the scratch folder; answers the path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);

// Starts the product once per process: the form's environment on a scratch
// program folder holding the build's component files, its archives and
// amounts loaded and a document made, a recording GUI system standing in
// for the windows, home in the scratch folder. Aborts when it cannot, since
// a harness without it tests nothing.
void StartProduct();
// A fresh document, as after "new", so that one input leaves nothing for
// the next.
void ResetDocument();
// Drops the messages one input queued and what the recording GUI system
// kept of it, so that a long run does not grow.
void EndInput();

}  // namespace fuzz

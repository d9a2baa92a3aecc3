// Random bytes from the system's random source, for secrets.
#pragma once

#include <cstddef>
#include <string>

// Fills the buffer; false (buffer wiped) when the source failed.
bool SystemRandomBytes(void* buffer, std::size_t size);
// Appends `bytes` random bytes to hex as lower-case hexadecimal digits
// (two per byte); false (hex untouched) when the source failed.
bool AppendSystemRandomHex(std::size_t bytes, std::string& hex);

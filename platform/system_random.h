// Random bytes from the system's random source, for secrets.
#pragma once

#include <cstddef>

// Fills the buffer; false (buffer wiped) when the source failed.
bool SystemRandomBytes(void* buffer, std::size_t size);

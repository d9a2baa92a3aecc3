// Overwriting secrets (PINs, DigiD user names and passwords, their digests)
// before their storage is freed or reused. WipeBytes is the one primitive;
// CSecretText, the text of every value, wipes itself through it.
#pragma once

#include <cstddef>
#include <string>

#include "core/value/value.h"

// Zeroes the bytes in a way the compiler may not leave out.
void WipeBytes(void* bytes, std::size_t length);

// Zeroes the text's whole buffer (its capacity, not only its length), then
// empties it.
void WipeText(std::string& text);

// Wipes a value's text; other kinds hold no secrets.
void WipeValue(CValue& value);

// Overwriting secrets (PINs, DigiD user names and passwords, their digests)
// before their storage is freed or reused.
#pragma once

#include <string>

#include "core/value/value.h"

// Zeroes every byte of the text, then empties it.
void WipeText(std::string& text);

// Wipes a String value's text; other kinds hold no secrets.
void WipeValue(CValue& value);

#pragma once

#include "core/value/value.h"

// The identity digest of a PIN: the MD5 of the value's default text, as 32
// lower-case hexadecimal digits in a String. An empty value gives the empty
// String.
CValue Md5HexDigest(const CValue& value);

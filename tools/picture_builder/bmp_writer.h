// Windows BMP encoding of a picture: uncompressed, bottom-up rows padded to
// four bytes, the flavour every BMP reader takes.
#pragma once

#include <string>

#include "tools/picture_builder/picture.h"

// The file's bytes: 8 bits per pixel with the picture's palette, or 24 bits
// per pixel (blue, green, red).
std::string EncodeBmp(const Picture& picture);

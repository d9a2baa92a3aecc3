// The readable picture sources of data/pictures.
//
// A source is a list of lines; blank lines and lines beginning with "#" are
// ignored (outside pixel blocks). In order:
//   size <width> <height>          required first
//   bits 8 | 24                    file flavour, 8 (palettised) by default
//   palette <entries>              8-bit palette length (declared colours
//                                  first, the rest repeat the first colour)
//   colour <key> #RRGGBB           one per palette colour; <key> is one
//                                  printable character; the first colour is
//                                  the starting colour of every pixel
// then drawing commands, in painting order, each naming a colour by key:
//   fill <key>
//   rect <key> <x> <y> <width> <height>
//   ellipse <key> <x> <y> <width> <height>
//   polygon <key> <x1> <y1> <x2> <y2> <x3> <y3> ...
//   line <key> <width> <x1> <y1> <x2> <y2>
//   text <key> <x> <y> <scale> <text to the end of the line>
//   rows <x> <y>                   a pixel block: the following lines, one
//   ...                            key per pixel, all of one length, up to a
//   end                            line "end"
#pragma once

#include <string>

#include "tools/picture_builder/picture.h"

struct PictureSourceError {
    int line = 0;
    std::string reason;
};

// Draws the picture a source describes. False with the line and reason of
// the first fault.
bool ParsePictureSource(const std::string& text, Picture& picture, PictureSourceError& error);

// The picture shown for a currency without a picture of its own: the code's
// three capital letters in a 3x5 glyph font on a 7x11 grid, as a two-colour
// XPM image.
#pragma once

#include <string>
#include <vector>

// The picture item of a currency: "munt_" + the code in lower case + ".bmp".
std::string CurrencyPictureName(const std::string& code);
// The 11 rows of 7 characters ("1" lit, "0" unlit) for a code of exactly
// three characters; empty for any other length. A character that is not a
// capital A to Z leaves its area unlit.
std::vector<std::string> CurrencyGlyphRows(const std::string& code);
// The XPM lines: header "7 11 2 1", the colour lines "0 c <key>" and
// "1 c <foreground>" (HTML colour texts), then the rows; empty for a code
// that is not three characters long.
std::vector<std::string> CurrencyPictureXpm(const std::string& code, const std::string& keyColour,
                                            const std::string& foregroundColour);

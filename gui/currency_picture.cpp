/*
 * Names and draws the picture of a currency code. The code's letters are stamped from a 3x5 glyph
 * table into a 7x11 grid of '0' and '1' characters. CurrencyPictureXpm then puts an XPM header and
 * two colour lines before those rows.
 */
#include "gui/currency_picture.h"

#include <cctype>

namespace {

// Five rows of three pixels per capital letter, "1" lit.
constexpr const char* kGlyphs[26] = {
    "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111", "111100110100100",
    "011100101101011", "101101111101101", "111010010010111", "001001001101010", "101101110101101", "100100100100111",
    "101111111101101", "101111101101101", "010101101101010", "110101110100100", "010101101111011", "110101110101101",
    "011100111001110", "111010010010010", "101101101101111", "101101101101010", "101101111111101", "101101010101101",
    "101101010010010", "111001010100111",
};

constexpr int kColumns = 7;
constexpr int kRows = 11;

// Top-left corner of each letter's 3x5 area.
struct Area {
    int column;
    int row;
};
// The first two letters sit side by side on rows 0 to 4, in columns 0 to 2 and 4 to 6. The third
// sits centred below, in columns 2 to 4 on rows 6 to 10.
constexpr Area kAreas[3] = {{0, 0}, {4, 0}, {2, 6}};

}  // namespace

std::string CurrencyPictureName(const std::string& code) {
    std::string name = "munt_";
    // Each byte is lower-cased, so "EUR" gives "munt_eur.bmp".
    for (char c : code) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".bmp";
}

std::vector<std::string> CurrencyGlyphRows(const std::string& code) {
    if (code.size() != 3) return {};
    std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
    for (int letter = 0; letter < 3; ++letter) {
        const char c = code[letter];
        // Lower-case letters and any other characters leave their area unlit.
        if (c < 'A' || c > 'Z') continue;
        const char* glyph = kGlyphs[c - 'A'];
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Each glyph is read row by row, three characters per row: pixel (x, y) is glyph[y
                // * 3 + x].
                rows[kAreas[letter].row + y][kAreas[letter].column + x] = glyph[y * 3 + x];
            }
        }
    }
    return rows;
}

std::vector<std::string> CurrencyPictureXpm(const std::string& code, const std::string& keyColour,
                                            const std::string& foregroundColour) {
    std::vector<std::string> rows = CurrencyGlyphRows(code);
    if (rows.empty()) return {};
    // The header gives width 7, height 11, 2 colours and 1 character per pixel, which matches the
    // '0' and '1' rows.
    std::vector<std::string> lines = {"7 11 2 1", "0 c " + keyColour, "1 c " + foregroundColour};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

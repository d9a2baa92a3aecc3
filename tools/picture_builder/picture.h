// A palettised picture as the picture builder draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PictureColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const PictureColour& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

struct Picture {
    int width = 0;
    int height = 0;
    // 8: palettised file; 24: true-colour file.
    int bitsPerPixel = 8;
    // Palette entries written to an 8-bit file; entries beyond the declared
    // colours repeat the first colour.
    int paletteSize = 0;
    std::vector<PictureColour> colours;
    // One palette index per pixel, row by row from the top.
    std::vector<uint8_t> pixels;

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Sets a pixel; points outside the picture are clipped.
    void Set(int x, int y, uint8_t index) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = index;
    }
};

/*
 * Serialises a Picture into the bytes of a BMP file: a 14-byte file header, a 40-byte info header,
 * an optional palette and then the pixel rows. Row stride, image size and pixel offset are
 * computed first, so the headers can be written before any pixel. With 8 bits per pixel each
 * palette index is written as one byte. Otherwise each index is looked up in colours and written
 * as three bytes.
 */
#include "tools/picture_builder/bmp_writer.h"

#include <cstdint>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

uint32_t RowStride(const Picture& picture) {
    const uint32_t bytes = static_cast<uint32_t>(picture.width) * (picture.bitsPerPixel / 8);
    // Rounds the row length up to a multiple of four: a 5-pixel 24-bit row has 15 bytes and a
    // stride of 16.
    return (bytes + 3) & ~3u;
}

}  // namespace

std::string EncodeBmp(const Picture& picture) {
    const bool palettised = picture.bitsPerPixel == 8;
    const uint32_t paletteEntries = palettised ? static_cast<uint32_t>(picture.paletteSize) : 0;
    const uint32_t stride = RowStride(picture);
    const uint32_t imageSize = stride * static_cast<uint32_t>(picture.height);
    // Each palette entry takes four bytes, so a 16-entry palette puts the pixels at 14 + 40 + 64 =
    // 118.
    const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;

    std::string out;
    out.reserve(pixelOffset + imageSize);
    out += "BM";
    Put32(out, pixelOffset + imageSize);
    Put32(out, 0);  // reserved
    Put32(out, pixelOffset);

    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<uint32_t>(picture.width));
    Put32(out, static_cast<uint32_t>(picture.height));  // positive: bottom-up rows
    Put16(out, 1);                                      // planes
    Put16(out, static_cast<uint32_t>(picture.bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, paletteEntries);
    Put32(out, 0);  // every colour counts

    for (uint32_t i = 0; i < paletteEntries; ++i) {
        const PictureColour& colour = picture.colours[i < picture.colours.size() ? i : 0];
        out += static_cast<char>(colour.blue);
        out += static_cast<char>(colour.green);
        out += static_cast<char>(colour.red);
        out += '\0';
    }

    // The last picture row goes first, because the positive height written above declares
    // bottom-up rows.
    for (int y = picture.height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t index = picture.At(x, y);
            if (palettised) {
                out += static_cast<char>(index);
            } else {
                const PictureColour& colour = picture.colours[index];
                out += static_cast<char>(colour.blue);
                out += static_cast<char>(colour.green);
                out += static_cast<char>(colour.red);
            }
        }
        // Padding is measured from rowStart, so each row is padded to exactly stride bytes
        // whatever precedes it.
        out.append(stride - (out.size() - rowStart), '\0');
    }
    return out;
}

/*
 * Holds the picture steps that need no toolkit: choosing the shown size, reading an uncompressed
 * 24-bit BMP into an RGB buffer, and recolouring that buffer to two colours with a transparency
 * mask from a key colour. CPixelImage keeps rows top-down at three bytes a pixel, and At and Set
 * index it directly, so callers keep x and y inside width and height. RecolourPicture runs before
 * PictureMask, since the mask marks the pixels still of the key colour afterwards.
 */
#include "gui/picture_processing.h"

#include <cstddef>

#include "gui/display_settings.h"

CPictureSize TargetPictureSize(CPictureSize image, int width, int height) {
    const bool byWidth = width > 0;
    const bool byHeight = height > 0;
    if (byWidth && byHeight) return {width, height};
    // Integer division truncates: a 200x100 image asked for width 50 gets height 100*50/200 = 25.
    // A zero-width image keeps its own height.
    if (byWidth) return {width, image.width > 0 ? image.height * width / image.width : image.height};
    if (byHeight) return {image.height > 0 ? image.width * height / image.height : image.width, height};
    return {ScaleLength(image.width), ScaleLength(image.height)};
}

CColour CPixelImage::At(int x, int y) const {
    // Widening to size_t before multiplying keeps large images from int overflow; with width 4,
    // pixel (1,2) starts at byte (2*4+1)*3 = 27.
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return CColour::Rgb(rgb[at], rgb[at + 1], rgb[at + 2]);
}

void CPixelImage::Set(int x, int y, const CColour& colour) {
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    rgb[at] = colour.red;
    rgb[at + 1] = colour.green;
    rgb[at + 2] = colour.blue;
}

bool RecolourPicture(CPixelImage& image, const CColour& key, const CColour& foreground, const CColour& replacement) {
    if (!key.valid || !foreground.valid) return false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Any pixel that differs from the key in any channel becomes foreground; key pixels
            // change only when a valid replacement is given.
            if (!image.At(x, y).SameRgb(key)) {
                image.Set(x, y, foreground);
            } else if (replacement.valid) {
                image.Set(x, y, replacement);
            }
        }
    }
    return true;
}

std::vector<bool> PictureMask(const CPixelImage& image, const CColour& key) {
    if (!key.valid) return {};
    std::vector<bool> mask(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            mask[static_cast<size_t>(y) * image.width + x] = image.At(x, y).SameRgb(key);
    }
    return mask;
}

namespace {

// BMP header fields are little-endian, so the first byte is the lowest.
uint32_t Read32(const std::string& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

uint16_t Read16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

bool ReadTrueColourBmp(const std::string& bytes, CPixelImage& image) {
    constexpr size_t kHeadersSize = 14 + 40;
    constexpr int kLargestSide = 1 << 15;
    if (bytes.size() < kHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const uint32_t pixelOffset = Read32(bytes, 10);
    const uint32_t infoSize = Read32(bytes, 14);
    const auto width = static_cast<int32_t>(Read32(bytes, 18));
    const auto signedHeight = static_cast<int32_t>(Read32(bytes, 22));
    // Offsets 26, 28 and 30 are planes, bits per pixel and compression; only one plane, 24 bits
    // and no compression pass.
    if (infoSize < 40 || Read16(bytes, 26) != 1 || Read16(bytes, 28) != 24 || Read32(bytes, 30) != 0) return false;
    // The range is checked before the sign is dropped: the most negative
    // height has no positive counterpart.
    if (width <= 0 || width > kLargestSide || signedHeight == 0 || signedHeight < -kLargestSide ||
        signedHeight > kLargestSide)
        return false;
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    // Rows are padded to a multiple of four bytes: width 5 gives 15+3 = 18, masked down to 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    // The offset is checked against the size first, so the subtraction cannot wrap.
    if (pixelOffset < 14 + infoSize || pixelOffset > bytes.size() ||
        bytes.size() - pixelOffset < stride * static_cast<size_t>(height))
        return false;

    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // A positive height stores the bottom row first.
        const int fileRow = signedHeight > 0 ? height - 1 - y : y;
        const char* in = bytes.data() + pixelOffset + stride * static_cast<size_t>(fileRow);
        uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            // The file stores each pixel blue, green, red; the bytes are swapped into RGB order.
            out[0] = static_cast<uint8_t>(in[2]);
            out[1] = static_cast<uint8_t>(in[1]);
            out[2] = static_cast<uint8_t>(in[0]);
        }
    }
    return true;
}

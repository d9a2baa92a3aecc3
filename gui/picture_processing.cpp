#include "gui/picture_processing.h"

#include <cstddef>

#include "gui/display_settings.h"

CPictureSize TargetPictureSize(CPictureSize image, int width, int height) {
    const bool byWidth = width > 0;
    const bool byHeight = height > 0;
    if (byWidth && byHeight) return {width, height};
    if (byWidth) return {width, image.width > 0 ? image.height * width / image.width : image.height};
    if (byHeight) return {image.height > 0 ? image.width * height / image.height : image.width, height};
    return {ScaleLength(image.width), ScaleLength(image.height)};
}

CColour CPixelImage::At(int x, int y) const {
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

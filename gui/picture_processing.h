// The toolkit-free steps of loading a picture: the pixels of a true-colour
// BMP file, its target size and its recolouring into two colours with a
// mask from the key colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/colour.h"

struct CPictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const CPictureSize& other) const { return width == other.width && height == other.height; }
};

// The size a picture of `image` size is shown in for a requested width and
// height (0 or less: not requested): only a width keeps the aspect ratio,
// neither scales both sides with ScaleLength, only a height keeps the
// aspect ratio, both are used as given.
CPictureSize TargetPictureSize(CPictureSize image, int width, int height);

// An image as rows of RGB pixels.
struct CPixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width x height x 3

    CColour At(int x, int y) const;
    void Set(int x, int y, const CColour& colour);
};

// Recolours in place when both the key colour and the foreground are valid:
// pixels of exactly the key colour keep it (or take the replacement when it
// is valid), every other pixel takes the foreground. Answers whether the
// image was recoloured.
bool RecolourPicture(CPixelImage& image, const CColour& key, const CColour& foreground, const CColour& replacement);

// The mask, taken after recolouring: true where the pixel has exactly the
// key colour (made transparent). Empty when the key colour is invalid. Key
// pixels that took a replacement colour are no longer transparent.
std::vector<bool> PictureMask(const CPixelImage& image, const CColour& key);

// The pixels of an uncompressed 24-bit BMP file (rows bottom-up or
// top-down); false for any other kind or a file cut short, which the
// toolkit's own reader then takes. The toolkit's reader costs hundreds of
// instructions a pixel, which a start picture pays at every start.
bool ReadTrueColourBmp(const std::string& bytes, CPixelImage& image);

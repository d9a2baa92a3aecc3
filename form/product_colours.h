// The product's colours of the windowing layer's colour slots, set once
// when the product environment is created.
#pragma once

#include <cstddef>
#include <cstdint>

struct CProductColour {
    int slot;
    uint32_t rgb;  // 0xRRGGBB
};

// In the order they are set.
extern const CProductColour kProductColours[];
extern const size_t kProductColourCount;

// How the colours reach the windowing layer; the program installs it before
// the environment starts. Without one the colours are not set.
using ProductColourSetter = void (*)(int slot, uint32_t rgb);
void SetProductColourSetter(ProductColourSetter setter);
void ApplyProductColours();

// PNG files of four-colour pictures, through libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // colour 0 to 3, one byte a pixel, row by row
};

// The RGB of each colour: black, light cyan, light magenta, white.
extern const std::uint8_t PaletteRgb[4][3];

// Returns an empty string on success, otherwise the reason.
std::string writePng(const std::string& path, const IndexedImage& image);
// Reads a PNG whose every pixel is opaque and one of the four colours.
std::string readPng(const std::string& path, IndexedImage& image);

}  // namespace platform

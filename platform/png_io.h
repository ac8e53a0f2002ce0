// PNG files of four-colour pictures, through libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/palette.h"

namespace platform {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // colour 0 to 3, one byte a pixel, row by row
};


// Returns an empty string on success, otherwise the reason.
std::string writePng(const std::string& path, const IndexedImage& image);
// Reads a PNG whose every pixel is opaque and one of the four colours.
std::string readPng(const std::string& path, IndexedImage& image);

}  // namespace platform

// PNG files of four-colour pictures, through libpng.
#pragma once
#include <cstddef>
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


// Each returns an empty string on success, otherwise the reason.
std::string encodePng(const IndexedImage& image, std::string& bytes);
// Writes as platform::writeReplacing does: never a cut file.
std::string writePng(const std::string& path, const IndexedImage& image);
// Reads a PNG (a regular file, of 8 or 16 bits a channel) whose every pixel
// is opaque and one of the four colours, and that holds at most maxPixels
// (checked before the pixels are decoded).
std::string readPng(const std::string& path, IndexedImage& image, std::size_t maxPixels = 1u << 20);

}  // namespace platform

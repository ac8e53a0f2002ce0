// Our own 8x8 font: one glyph for each byte, eight rows of eight pixels,
// the top row first, the leftmost pixel in bit 7.
#pragma once
#include <cstdint>

namespace platform {
const std::uint8_t* fontGlyph(std::uint8_t code);
}

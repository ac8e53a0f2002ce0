// The colours the player sees: the graphics screen's four and the text
// console's sixteen. Every front end and the PNG writer take them from here.
#pragma once
#include <cstdint>

namespace platform {

// Graphics, palette 1 of the adapter: black, light cyan, light magenta, white.
inline constexpr std::uint8_t PaletteRgb[4][3] = {
    {0x00, 0x00, 0x00}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}};

// The text console's sixteen colours as 0xAARRGGBB.
inline constexpr std::uint32_t TextPalette[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// A graphics colour (0 to 3) as 0xAARRGGBB.
constexpr std::uint32_t screenArgb(int index) {
    const std::uint8_t* rgb = PaletteRgb[index & 3];
    return 0xFF000000u | (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
}

}  // namespace platform

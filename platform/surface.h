// The 320x200 four-colour graphics screen, kept in memory. The window shows
// it; the headless game only keeps it. All drawing of the game goes through
// these operations, with the adapter's rules: colours above 3 draw as 3, a
// block whose right edge passes the screen or with a negative corner is not
// put, rows below the screen are cut.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

enum class FillStyle { Solid, CloseDot };

class Surface {
public:
    Surface();

    int maxX() const { return ScreenWidth - 1; }
    int maxY() const { return ScreenHeight - 1; }

    void setBackground(int colour) { background_ = clampColour(colour); }
    void setColour(int colour) { colour_ = clampColour(colour); }
    int colour() const { return colour_; }
    void setFill(FillStyle style, int colour) { fillStyle_ = style; fillColour_ = clampColour(colour); }
    FillStyle fillStyle() const { return fillStyle_; }
    int fillColour() const { return fillColour_; }

    // The whole screen in the background colour; the position goes to (0, 0).
    void clear();
    // Filled bar with the fill style and colour, corners inclusive.
    void bar(int x1, int y1, int x2, int y2);
    // One-pixel rectangle in the drawing colour.
    void rectangle(int x1, int y1, int x2, int y2);
    void putPixel(int x, int y, int colour);
    std::uint8_t pixel(int x, int y) const;

    void moveTo(int x, int y) { x_ = x; y_ = y; }
    int x() const { return x_; }
    int y() const { return y_; }
    // Text at the current position in the 8x8 font, drawing colour; only the
    // letters' own pixels are set; the position moves right by 8 a character.
    void outText(std::string_view text);
    void outTextAt(int x, int y, std::string_view text);
    int textWidth(std::string_view text) const { return static_cast<int>(text.size()) * 8; }

    // Image blocks: two 16-bit little-endian words (width - 1, height - 1),
    // then the rows, ceil(width / 4) bytes each, four pixels a byte, the
    // leftmost in the high bits.
    static std::size_t imageSize(int x1, int y1, int x2, int y2);
    std::vector<std::uint8_t> getImage(int x1, int y1, int x2, int y2) const;
    // Returns false when the rules above refuse the block (nothing drawn).
    bool putImage(int x, int y, const std::uint8_t* block, std::size_t size);

    // One byte a pixel (0 to 3), row by row.
    const std::uint8_t* pixels() const { return pixels_.data(); }
    // Grows with every change, so that a window redraws only when needed.
    std::uint64_t version() const { return version_; }

    static int clampColour(int colour) { return colour < 0 ? 0 : (colour > 3 ? 3 : colour); }

private:
    void set(int x, int y, int colour) {
        if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
            pixels_[static_cast<std::size_t>(y) * ScreenWidth + x] = static_cast<std::uint8_t>(colour);
    }
    std::array<std::uint8_t, ScreenWidth * ScreenHeight> pixels_{};
    int background_ = 0;
    int colour_ = 3;
    FillStyle fillStyle_ = FillStyle::Solid;
    int fillColour_ = 3;
    int x_ = 0;
    int y_ = 0;
    std::uint64_t version_ = 0;
};

// The dotted fill: rows 0x88, 0x00, 0x22, 0x00 repeated, aligned to the screen.
bool closeDotSet(int x, int y);

Surface& screen();

}  // namespace platform

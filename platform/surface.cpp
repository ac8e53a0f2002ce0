/*
 * Draws by writing colour numbers into one array, a byte per pixel. Apart from clear(), which
 * fills the array directly, drawing goes through set(), which drops pixels off the screen but
 * stores the colour as given, so colours must be brought into 0 to 3 beforehand. Each drawing
 * operation that is not refused raises version_ once at its end, even if no pixel changed. Text
 * starts at the position left by moveTo() or by earlier text, and getImage() and putImage() carry
 * areas as packed blocks.
 */
#include "platform/surface.h"

#include <algorithm>

#include "cds/format.h"
#include "platform/font.h"

namespace platform {

Surface::Surface() = default;

bool closeDotSet(int x, int y) {
    static const std::uint8_t rows[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
    // Bit 7 is the leftmost dot: 0x88 sets x = 0 and 4 of every eight, 0x22 sets x = 2 and 6. The
    // masks repeat the pattern from the screen's corner, so touching bars join without a seam.
    return (rows[y & 7] >> (7 - (x & 7))) & 1;
}

void Surface::clear() {
    pixels_.fill(static_cast<std::uint8_t>(background_));
    x_ = 0;
    y_ = 0;
    ++version_;
}

void Surface::bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clipping must follow the swaps. A bar wholly off the screen ends with its first edge past
    // its last, and the loops draw nothing.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, maxX());
    y2 = std::min(y2, maxY());
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int c = fillColour_;
            // The dotted fill leaves the background colour between its dots.
            if (fillStyle_ == FillStyle::CloseDot && !closeDotSet(x, y)) c = background_;
            set(x, y, c);
        }
    ++version_;
}

void Surface::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int x = x1; x <= x2; ++x) {
        set(x, y1, colour_);
        set(x, y2, colour_);
    }
    for (int y = y1; y <= y2; ++y) {
        set(x1, y, colour_);
        set(x2, y, colour_);
    }
    ++version_;
}

void Surface::putPixel(int x, int y, int colour) {
    set(x, y, clampColour(colour));
    ++version_;
}

std::uint8_t Surface::pixel(int x, int y) const {
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return 0;
    return pixels_[static_cast<std::size_t>(y) * ScreenWidth + x];
}

void Surface::outText(std::string_view text) {
    for (unsigned char c : text) {
        const std::uint8_t* glyph = fontGlyph(c);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if ((glyph[row] >> (7 - col)) & 1) set(x_ + col, y_ + row, colour_);
        // Moves on even past the right edge: text does not wrap, its hidden part is just dropped.
        x_ += 8;
    }
    ++version_;
}

void Surface::outTextAt(int x, int y, std::string_view text) {
    moveTo(x, y);
    outText(text);
}

std::size_t Surface::imageSize(int x1, int y1, int x2, int y2) {
    int w = std::abs(x2 - x1) + 1;
    int h = std::abs(y2 - y1) + 1;
    return 6 + static_cast<std::size_t>(h) * 2 * ((w + 7) / 8);
}

std::vector<std::uint8_t> Surface::getImage(int x1, int y1, int x2, int y2) const {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int w = x2 - x1 + 1;
    int h = y2 - y1 + 1;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(pixel(x1 + x, y1 + y));
    // The picture format's block, with the padding that the adapter's
    // blocks carry past their rows.
    std::vector<std::uint8_t> block = cds::packBlock(w, h, pixels);
    // Only ever lengthens: 9 by 10 pixels pack into 4 + 10 * 3 = 34 bytes, and imageSize() gives 6
    // + 10 * 4 = 46, so 12 zeros follow.
    block.resize(imageSize(x1, y1, x2, y2), 0);
    return block;
}

bool Surface::putImage(int x, int y, const std::uint8_t* block, std::size_t size) {
    if (size < 4) return false;
    int w = (block[0] | (block[1] << 8)) + 1;
    int h = (block[2] | (block[3] << 8)) + 1;
    // The adapter's rule: a block that would pass the right edge, or with a
    // negative corner, is not drawn at all; rows below the screen are cut.
    if (x < 0 || y < 0 || x + w - 1 > maxX()) return false;
    // Rows lie packed without padding, so the extra bytes from getImage() stay at the end, unread.
    int rowBytes = (w + 3) / 4;
    for (int row = 0; row < h && y + row <= maxY(); ++row) {
        std::size_t rowStart = 4 + static_cast<std::size_t>(row) * rowBytes;
        if (rowStart + rowBytes > size) break;  // never read past the block
        for (int col = 0; col < w; ++col) {
            // Column 5 is in the row's byte 1, shifted right by 4. Colour 0 is drawn too, covering
            // what was there.
            int v = (block[rowStart + col / 4] >> (6 - 2 * (col % 4))) & 3;
            set(x + col, y + row, v);
        }
    }
    ++version_;
    return true;
}

Surface& screen() {
    static Surface theScreen;
    return theScreen;
}

}  // namespace platform

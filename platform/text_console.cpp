/*
 * Keeps a grid of coloured character cells and a cursor that wraps at the right edge and scrolls
 * the grid at the bottom. Changes to the cells raise version_, so a viewer can tell when to
 * redraw.
 */
#include "platform/text_console.h"

namespace platform {

void TextConsole::clear() {
    for (Cell& c : cells_) c = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    column_ = 0;
    row_ = 0;
    ++version_;
}

void TextConsole::scroll() {
    // Goes from the top down, so that each row is copied up before it is overwritten.
    for (int r = 1; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) cells_[(r - 1) * Columns + c] = cells_[r * Columns + c];
    for (int c = 0; c < Columns; ++c)
        cells_[(Rows - 1) * Columns + c] = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    row_ = Rows - 1;
}

void TextConsole::newLine() {
    column_ = 0;
    if (++row_ >= Rows) scroll();
    ++version_;
}

void TextConsole::write(std::string_view text) {
    for (unsigned char ch : text) {
        // The wrap waits for the next character: after 80 of them column_ rests at 80, still on
        // the same row.
        if (column_ >= Columns) newLine();
        cells_[row_ * Columns + column_] = Cell{ch, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
        ++column_;
    }
    ++version_;
}

void TextConsole::backspace() {
    // A line that wrapped is erased back into the row above.
    if (column_ == 0) {
        if (row_ == 0) return;
        --row_;
        column_ = Columns;
    }
    --column_;
    cells_[row_ * Columns + column_] = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    ++version_;
}

TextConsole& console() {
    static TextConsole theConsole;
    return theConsole;
}

}  // namespace platform

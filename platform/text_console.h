// The 80x25 text screen behind the fake DOS prompt. The window shows it in
// the 8x8 font while text mode is on; the headless game only keeps it.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

class TextConsole {
public:
    static constexpr int Columns = 80;
    static constexpr int Rows = 25;
    struct Cell { std::uint8_t code = ' '; std::uint8_t colour = 7; std::uint8_t background = 0; };

    void setColours(int background, int foreground) { background_ = background; foreground_ = foreground; }
    void clear();
    void write(std::string_view text);  // no line end
    void newLine();
    void backspace();                   // erases the character left of the cursor
    const Cell& cell(int column, int row) const { return cells_[row * Columns + column]; }
    int cursorColumn() const { return column_; }
    int cursorRow() const { return row_; }
    std::uint64_t version() const { return version_; }

private:
    void scroll();
    std::array<Cell, Columns * Rows> cells_{};
    int column_ = 0;
    int row_ = 0;
    int background_ = 0;
    int foreground_ = 7;
    std::uint64_t version_ = 0;
};

TextConsole& console();

}  // namespace platform

#include "screen/menu.h"

#include "core/transcript.h"
#include "screen/layout.h"

using platform::screen;

namespace {
// The picture area, inside the frame.
constexpr int Left = 75, Top = 2, Right = 317, Bottom = 150;

// Menu text is drawn at once; the front ends that read the screen aloud
// hear it as a note.
void menuText(int x, int y, int colour, const std::string& text) {
    screen().setColour(colour);
    screen().outTextAt(x, y, text);
    transcript::textAt(x, y, text, false);
}
}  // namespace

MenuCover::MenuCover()
    : area_(screen().getImage(Left, Top, Right, Bottom)),
      colour_(screen().colour()),
      x_(screen().x()),
      y_(screen().y()),
      fillColour_(screen().fillColour()),
      fillStyle_(screen().fillStyle()) {
    transcript::screenAside();
}

MenuCover::~MenuCover() {
    screen().putImage(Left, Top, area_.data(), area_.size());
    screen().setColour(colour_);
    screen().setFill(fillStyle_, fillColour_);
    screen().moveTo(x_, y_);
    transcript::screenBack();
}

void drawMenuPage(const std::string& title, const std::vector<MenuLine>& lines) {
    fillSolid(Left, Top, Right, Bottom, Black);
    screen().setColour(White);
    screen().rectangle(Left + 2, Top + 2, Right - 2, Bottom - 2);
    const int centre = (Left + Right + 1) / 2;
    menuText(centre - screen().textWidth(title) / 2, Top + 8, LightCyan, title);
    screen().setColour(LightMagenta);
    screen().rectangle(Left + 8, Top + 19, Right - 8, Top + 19);
    int y = Top + 26;
    for (const MenuLine& line : lines) {
        menuText(Left + 6, y, line.colour, line.text);
        y += 11;
    }
}

void drawQuestionScreen(const std::vector<std::string>& lines) {
    clearScreen();
    int y = 100 - static_cast<int>(lines.size()) * 6;
    for (const std::string& line : lines) {
        menuText(160 - screen().textWidth(line) / 2, y, White, line);
        y += 12;
    }
}

/*
 * Draws the menu's pages and questions, and keeps what lay under them. A MenuCover made before a
 * page is drawn saves the pixels, the pen and the fill, and its destructor puts them back, so it
 * must live as long as the page is up, and nested covers must end in reverse order. The page
 * functions centre each title by the width of its translated text, and send text both to the
 * screen and to the transcript.
 */
#include "screen/menu.h"

#include "core/language.h"
#include "core/transcript.h"
#include "screen/layout.h"

using platform::screen;

namespace {
// The picture area, inside the frame.
constexpr int Left = 75, Top = 2, Right = 317, Bottom = 150;
constexpr int ScreenRight = 319, ScreenBottom = 199;

// Menu text is drawn at once; the front ends that read the screen aloud
// hear it as a note.
void menuText(int x, int y, int colour, const std::string& french) {
    const std::string text = shown(french);
    screen().setColour(colour);
    screen().outTextAt(x, y, text);
    transcript::textAt(x, y, text, false);
}

// A page's line: drawn as it is, heard as its words say.
void menuLine(int x, int y, const MenuLine& line) {
    screen().setColour(line.colour);
    screen().outTextAt(x, y, shown(line.text));
    if (line.continues) return;
    const std::string heard = shown(line.words.empty() ? line.text : line.words);
    transcript::textAt(x, y, heard, false);
}
}  // namespace

// The members are filled before the body runs, so the pixels are saved before the transcript hears
// of the change. PictureArea keeps only the inside of the frame; a page from drawScreenPage or
// drawQuestionScreen draws beyond it and needs WholeScreen.
MenuCover::MenuCover(Area area)
    : which_(area),
      area_(area == WholeScreen ? screen().getImage(0, 0, ScreenRight, ScreenBottom)
                                : screen().getImage(Left, Top, Right, Bottom)),
      colour_(screen().colour()),
      x_(screen().x()),
      y_(screen().y()),
      fillColour_(screen().fillColour()),
      fillStyle_(screen().fillStyle()) {
    transcript::screenAside();
}

// Runs also when an exception unwinds past the cover, so each screenAside gets its screenBack on
// that way out too.
MenuCover::~MenuCover() {
    if (which_ == WholeScreen) screen().putImage(0, 0, area_.data(), area_.size());
    else screen().putImage(Left, Top, area_.data(), area_.size());
    screen().setColour(colour_);
    screen().setFill(fillStyle_, fillColour_);
    screen().moveTo(x_, y_);
    transcript::screenBack();
}

void drawMenuPage(const std::string& title, const std::vector<MenuLine>& lines) {
    transcript::menuPage(title);
    fillSolid(Left, Top, Right, Bottom, Black);
    screen().setColour(White);
    screen().rectangle(Left + 2, Top + 2, Right - 2, Bottom - 2);
    // (75 + 317 + 1) / 2 = 196, so a title 40 pixels wide starts at 176.
    const int centre = (Left + Right + 1) / 2;
    menuText(centre - screen().textWidth(shown(title)) / 2, Top + 8, LightCyan, title);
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
    // Takes off half of the 12 rows that each line uses: four lines start at 100 - 24 = 76 and
    // fill the rows up to 124. Empty lines count too.
    int y = 100 - static_cast<int>(lines.size()) * 6;
    for (const std::string& line : lines) {
        menuText(160 - screen().textWidth(shown(line)) / 2, y, White, line);
        y += 12;
    }
}

void drawScreenPage(const std::string& title, const std::vector<MenuLine>& lines, const std::string& footer) {
    fillSolid(0, 0, ScreenRight, ScreenBottom, Black);
    screen().setColour(White);
    screen().rectangle(1, 1, ScreenRight - 1, ScreenBottom - 1);
    menuText(160 - screen().textWidth(shown(title)) / 2, 6, LightCyan, title);
    screen().setColour(LightMagenta);
    screen().rectangle(8, 17, ScreenRight - 8, 17);
    int y = 23;
    for (const MenuLine& line : lines) {
        // Rows run 23, 33 and so on to 173, which makes 16 lines; later ones are neither drawn nor
        // heard, and the footer keeps its room.
        if (y > ScreenBottom - 24) break;
        menuLine(8, y, line);
        y += 10;
    }
    menuText(160 - screen().textWidth(shown(footer)) / 2, ScreenBottom - 12, LightMagenta, footer);
}

std::vector<std::string> wrapWords(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        // Blanks in a row give empty words, so they shrink to a single one.
        if (word.empty()) continue;
        // The 1 is the joining blank: at width 5, "ab cd ef" gives "ab cd" (2 + 1 + 2) and "ef". A
        // word longer than width is not cut but gets a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

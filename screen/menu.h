// The game menu's pages, drawn over the picture area in the game's font.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

// While one lives, the picture area and the pen are kept; when it goes they
// are put back exactly, as the map puts back the room.
class MenuCover {
public:
    enum Area { PictureArea, WholeScreen };
    explicit MenuCover(Area area = PictureArea);
    ~MenuCover();
    MenuCover(const MenuCover&) = delete;
    MenuCover& operator=(const MenuCover&) = delete;

private:
    Area which_;
    std::vector<std::uint8_t> area_;
    int colour_, x_, y_, fillColour_;
    platform::FillStyle fillStyle_;
};

struct MenuLine {
    std::string text;
    int colour;
    // What the front ends that speak hear for this line (empty: its text);
    // a line cut from the one above says nothing of its own.
    std::string words = "";
    bool continues = false;
};
// One page of the menu: the title, then the lines, in the picture area.
void drawMenuPage(const std::string& title, const std::vector<MenuLine>& lines);
// A question on a screen of its own: the lines centred, one under another.
void drawQuestionScreen(const std::vector<std::string>& lines);
// A page over the whole screen: the title, the lines, and a footer at the
// bottom, for texts that need more room than the picture area.
void drawScreenPage(const std::string& title, const std::vector<MenuLine>& lines, const std::string& footer);
// The text cut into lines of at most width characters, at blanks.
std::vector<std::string> wrapWords(const std::string& text, std::size_t width);

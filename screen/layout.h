// The fixed screen: the panel, the compass, the picture frame, the prompt
// and the two message lines that the game prints letter by letter.
#pragma once
#include <string_view>

// Colours of the four-colour screen.
constexpr int Black = 0;
constexpr int LightCyan = 1;
constexpr int LightMagenta = 2;
constexpr int White = 3;

// The first row below the picture frame: the prompt and the message lines.
constexpr int MessageAreaTop = 154;

void drawFixedLayout();
void showExits(std::string_view letters);
// Line 1 wipes both message lines first; line 2 prints over line 2. Both
// print the text in the game's language, as drawTextNow does.
void printLine(int line, std::string_view text);
// Text drawn at once (credits, riddles), in the current drawing colour.
void drawTextNow(int x, int y, std::string_view text);
// Solid and dotted fills of a rectangle, corners inclusive.
void fillSolid(int x1, int y1, int x2, int y2, int colour);
void fillCloseDot(int x1, int y1, int x2, int y2, int colour);
void clearScreen();
// The prompt "Et maintenant ?" at (0, 155).
void drawPrompt();
// The prompt's words in the game's language.
std::string_view promptText();

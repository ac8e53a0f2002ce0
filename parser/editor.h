// The line editor on the graphics screen.
#pragma once
#include <string_view>

bool isTypedCharacter(unsigned char c);
// Reads one line into typedLine and logs it; Esc opens the game menu when
// menuOpens.
void lineEditor(bool menuOpens);

// The line editor on the graphics screen and the command read of every room.
#pragma once
#include <string_view>

bool isTypedCharacter(unsigned char c);
void lineEditor();
void readCommand();

// Start-up, the main loop and the small helpers that every room uses.
#pragma once
#include "core/game_exit.h"
#include "core/keys.h"

void startGraphics();
void runRoom();
// The whole game from the title screens to the closing pictures.
void playGame(bool skipTitles);

// Start-up and the main loop: room after room until the game ends.
#pragma once
#include "core/game_exit.h"
#include "core/keys.h"

struct Snapshot;

void startGraphics();
// The room the player stands in, from its entry (or its prompt, when one
// comes back) until the player leaves it or the game ends.
void playCurrentRoom();

struct GameStart {
    bool skipTitles = false;           // a start state: straight to its room
    bool offerResume = false;          // ask first whether to go on with slot 0
    bool askLanguage = false;          // the window, by hand, and no language chosen yet: ask it first
    const Snapshot* from = nullptr;    // a loaded save: straight to its prompt
};
// The whole game from the title screens to the closing pictures.
void playGame(const GameStart& start);
inline void playGame(bool skipTitles) { playGame(GameStart{skipTitles}); }

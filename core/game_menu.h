// The game menu's two doors into the story, filled in by the shell: Esc
// where the player may step out of the game for a moment, and the command
// prompt, where the game keeps its undo points and the automatic save.
#pragma once
#include "core/state.h"

enum class MenuFrom {
    Prompt,     // the line editor, the typed line kept
    EndScreen,  // a game-over, prison, fall or knock-out screen waiting
};

inline void (*openGameMenu)(MenuFrom from) = nullptr;
inline void (*reachedPrompt)() = nullptr;
inline void (*leftPrompt)() = nullptr;

// Waits for a key where Esc opens the menu; the menu's own keys are not
// the awaited key.
void waitKeyOrMenu();

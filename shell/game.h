// Start-up, the main loop and the small helpers that every room uses.
#pragma once
#include <string>

// Waits for one key and discards it.
void waitKey();
// Reads one key byte (blocking); the game ends when the key file runs out
// while the game is still on.
int readKeyByte();
int readKeyUpper();
// Console colours of the fake DOS prompt.
void setTextColours(int background, int foreground);
void startGraphics();
void runRoom();
// The whole game from the title screens to the closing pictures.
void playGame(bool skipTitles);

// Ends the game at once with an exit status (a file error, a missing room).
struct GameExit {
    int status;
    std::string reason;   // the transcript's END reason
    std::string message;  // the line for standard error, may be empty
};

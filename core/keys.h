// Reading the player's keys, as every layer above the machine does.
#pragma once

// Waits for one key and discards it.
void waitKey();
// Reads one key byte (blocking); the game ends when the key file runs out
// while the game is still on.
int readKeyByte();
int readKeyUpper();

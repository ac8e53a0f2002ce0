// Reading the player's keys, as every layer above the machine does.
#pragma once

// Waits for one key and discards it: the "press a key" in the middle of a
// message. While the message area is on screen a small marker says so.
void waitKey();
// The same wait, giving back the key.
int waitKeyByte();
// Reads the answer to a question (O/N): keys typed ahead of it do not count.
int readAnswerKey();
// Reads one key byte (blocking); the game ends when the key file runs out
// while the game is still on.
int readKeyByte();
int readKeyUpper();

// The marker of a key wait is drawn (off with --no-marker).
inline bool keyWaitMarker = true;
// The game's layout, with its message area, is on screen (not a title or a
// closing picture).
inline bool messageAreaShown = false;

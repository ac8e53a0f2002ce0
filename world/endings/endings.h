// The game-over screens, the knock-out screen and the winning room: they
// show their lines and end the game (or lead on to the padded room).
#pragma once
void fallScreen();
void deathScreen();
void prisonScreen();
void knockOutScreen();
void pendulumGold();

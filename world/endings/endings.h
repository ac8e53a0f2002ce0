// The game-over screens, the knock-out screen and the winning room.
#pragma once
void room4();
void room10();
void room20();
void room48();
void room62();

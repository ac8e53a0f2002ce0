// The town and the rooms that punish: the avenue, aunt Leopoldine's house,
// the punishment room and the padded room.
#pragma once
#include <span>

#include "world/room.h"

extern const RoomDescription avenue;
extern const RoomDescription auntHouse;  // aunt Leopoldine's house
void punishmentRoom();
void paddedRoom();

// A psychiatrist's riddle: up to four lines (empty ones are not drawn) and
// the canonical word that answers it ("vide": nothing typed can).
struct Riddle {
    const char* lines[4];
    const char* answer;
};
// Riddles 1 to 20.
const Riddle& riddle(int number);


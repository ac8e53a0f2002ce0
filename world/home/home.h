// The player's home: the living room, the vestibule, the office with its
// desk drawer, and the two pages of the letter with its annex.
#pragma once
#include <span>

#include "world/room.h"

extern const RoomDescription livingRoom;  // where the game starts
extern const RoomDescription vestibule;
extern const RoomDescription office;
extern const RoomDescription drawer;  // the office desk drawer
extern const RoomDescription letterFirstPage;
extern const RoomDescription letterSecondPage;
extern const RoomDescription annex;

// The envelope, the letter and the annex answer alike in the living room,
// the vestibule and the office; true when the command was one of them.
bool letterCommands(const Command& command);
// The annex comes out of the opened envelope (the icon, the reply, the flag).
void takeAnnex();

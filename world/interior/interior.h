// The African interior: forest, river banks, plain, village, Musonda's hut,
// hills, elephants' cemetery and the treasure hall.
#pragma once
#include "world/room.h"
#include <string_view>

extern const RoomDescription forest;
extern const RoomDescription bankOfImpatience;  // the river bank, awaited with impatience
extern const RoomDescription bankOfGreed;       // the river bank, awaited with greed
extern const RoomDescription plain;             // near a vast plain
extern const RoomDescription village;           // the Bakili village
extern const RoomDescription musondaHut;
extern const RoomDescription hills;
extern const RoomDescription elephantsCemetery;
extern const RoomDescription treasureHall;

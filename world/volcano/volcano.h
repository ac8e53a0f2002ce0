// The volcano with its galleries and Musonda, the valley and the lake.
#pragma once
#include "world/room.h"

extern const RoomDescription volcanoFoot;   // the foot of the volcano
extern const RoomDescription caveEntrance;  // the entrance of the cave
extern const RoomDescription galleries;
extern const RoomDescription beforeMusonda;
extern const RoomDescription craterRim;     // the rim of the crater
extern const RoomDescription valley;
extern const RoomDescription lakeFront;     // in front of a lake
extern const RoomDescription behindLake;

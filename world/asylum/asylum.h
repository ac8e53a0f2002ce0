// The asylum where the uncle lived: the gate and the cellar, the grounds,
// the hall, the director's office, the uncle's room, the balcony and the roof.
#pragma once
#include <initializer_list>
#include <string_view>

#include "world/room.h"

extern const RoomDescription asylumFront;  // in front of the asylum
extern const RoomDescription darkCellar;
void litCellar();                          // the cellar by candlelight
extern const RoomDescription park;
extern const RoomDescription asylumExit;   // in front of the exit
extern const RoomDescription greenhouse;
extern const RoomDescription meadow;       // the cow's meadow
extern const RoomDescription asylumHall;
extern const RoomDescription directorsOffice;
extern const RoomDescription uncleRoom;
extern const RoomDescription balcony;
extern const RoomDescription roof;

// True when the command heard is one of the given commands.
bool commandIsOneOf(const Command& heard, std::initializer_list<std::string_view> commands);

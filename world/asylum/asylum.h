// The asylum where the uncle lived: the gate and the cellar, the grounds,
// the hall, the director's office, the uncle's room, the balcony and the roof.
#pragma once
#include <initializer_list>
#include <string_view>

#include "world/room.h"

void room31();  // in front of the asylum
void room53();  // the dark cellar
void room47();  // the cellar by candlelight
void room61();  // the park
void room22();  // in front of the exit
void room50();  // the greenhouse
void room45();  // the cow's meadow
void room43();  // the hall
void room1();   // the director's office
void room30();  // the uncle's room
void room56();  // the balcony
void room15();  // the roof

// True when commandText is one of the given commands.
bool commandIsOneOf(std::initializer_list<std::string_view> commands);

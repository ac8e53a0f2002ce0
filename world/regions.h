// Each region's rooms, for the room table.
#pragma once
#include <span>

#include "world/room.h"

// Each function returns a view and not a copy, so the rows behind it must outlive the call.
std::span<const RoomEntry> homeRooms();
std::span<const RoomEntry> townRooms();
std::span<const RoomEntry> airportRooms();
std::span<const RoomEntry> asylumRooms();
std::span<const RoomEntry> mbazaRooms();
std::span<const RoomEntry> interiorRooms();
std::span<const RoomEntry> volcanoRooms();
std::span<const RoomEntry> endingRooms();

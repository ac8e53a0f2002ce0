// Each region's rooms, for the room table.
#pragma once
#include <span>

#include "core/language.h"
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

// Each region's texts in English, keyed by the French.
std::span<const Translation> homeEnglish();
std::span<const Translation> townEnglish();
std::span<const Translation> airportEnglish();
std::span<const Translation> asylumEnglish();
std::span<const Translation> mbazaEnglish();
std::span<const Translation> interiorEnglish();
std::span<const Translation> volcanoEnglish();
std::span<const Translation> endingsEnglish();
// The commands that every room answers alike.
std::span<const Translation> everywhereEnglish();

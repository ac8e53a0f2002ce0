// Each region's rooms: the routine of a room number, or null.
#pragma once
#include "world/room.h"

RoomRoutine homeRoom(int number);
RoomRoutine townRoom(int number);
RoomRoutine airportRoom(int number);
RoomRoutine asylumRoom(int number);
RoomRoutine mbazaRoom(int number);
RoomRoutine interiorRoom(int number);
RoomRoutine volcanoRoom(int number);

// The rooms of this region, by number.
#include "world/airport/airport.h"
#include "world/regions.h"

RoomRoutine airportRoom(int number) {
    switch (number) {
    case 0: return room0;
    case 6: return room6;
    case 7: return room7;
    case 8: return room8;
    case 9: return room9;
    case 14: return room14;
    case 24: return room24;
    default: return nullptr;
    }
}

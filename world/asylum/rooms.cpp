// The rooms of this region, by number.
#include "world/asylum/asylum.h"
#include "world/regions.h"

RoomRoutine asylumRoom(int number) {
    switch (number) {
    case 1: return room1;
    case 15: return room15;
    case 22: return room22;
    case 30: return room30;
    case 31: return room31;
    case 43: return room43;
    case 45: return room45;
    case 47: return room47;
    case 50: return room50;
    case 53: return room53;
    case 56: return room56;
    case 61: return room61;
    default: return nullptr;
    }
}

bool commandIsOneOf(std::initializer_list<std::string_view> commands) {
    for (std::string_view command : commands)
        if (commandText == command) return true;
    return false;
}

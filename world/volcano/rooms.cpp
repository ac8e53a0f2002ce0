// The rooms of this region, by number.
#include "world/regions.h"
#include "world/volcano/volcano.h"

RoomRoutine volcanoRoom(int number) {
    switch (number) {
    case 28: return room28;
    case 46: return room46;
    case 37: return room37;
    case 52: return room52;
    case 60: return room60;
    case 51: return room51;
    case 16: return room16;
    case 21: return room21;
    default: return nullptr;
    }
}

// The rooms of this region, by number.
#include "world/interior/interior.h"
#include "world/regions.h"

RoomRoutine interiorRoom(int number) {
    switch (number) {
    case 26: return room26;
    case 25: return room25;
    case 32: return room32;
    case 19: return room19;
    case 57: return room57;
    case 49: return room49;
    case 42: return room42;
    case 17: return room17;
    case 27: return room27;
    default: return nullptr;
    }
}

// The rooms of this region, by number.
#include "world/mbaza/mbaza.h"
#include "world/regions.h"

RoomRoutine mbazaRoom(int number) {
    switch (number) {
    case 2: return room2;
    case 5: return room5;
    case 11: return room11;
    case 12: return room12;
    case 13: return room13;
    case 33: return room33;
    case 34: return room34;
    case 36: return room36;
    case 40: return room40;
    case 59: return room59;
    default: return nullptr;
    }
}

// The rooms of this region, by number.
#include "world/home/home.h"
#include "world/regions.h"

RoomRoutine homeRoom(int number) {
    switch (number) {
    case 3: return room3;
    case 18: return room18;
    case 29: return room29;
    case 35: return room35;
    case 41: return room41;
    case 44: return room44;
    case 54: return room54;
    default: return nullptr;
    }
}

std::span<const Flavour> homeFlavours(int room) {
    switch (room) {
    case 3: return drawerFlavours();
    case 18: return officeFlavours();
    case 29: return firstPageFlavours();
    case 41: return annexFlavours();
    case 44: return livingRoomFlavours();
    case 54: return vestibuleFlavours();
    default: return {};
    }
}

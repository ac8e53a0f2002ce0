// The rooms of this region, by number.
#include "world/home/home.h"
#include "world/regions.h"

std::span<const RoomEntry> homeRooms() {
    static const RoomEntry rooms[] = {
        {LivingRoom, &livingRoom},
        {Vestibule, &vestibule},
        {Office, &office},
        {Drawer, &drawer},
        {LetterFirstPage, &letterFirstPage},
        {LetterSecondPage, &letterSecondPage},
        {Annex, &annex},
    };
    return rooms;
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

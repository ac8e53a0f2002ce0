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
    case Drawer: return drawerFlavours();
    case Office: return officeFlavours();
    case LetterFirstPage: return firstPageFlavours();
    case Annex: return annexFlavours();
    case LivingRoom: return livingRoomFlavours();
    case Vestibule: return vestibuleFlavours();
    default: return {};
    }
}

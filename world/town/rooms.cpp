// The rooms of this region, by number.
#include "world/regions.h"
#include "world/town/town.h"

std::span<const RoomEntry> townRooms() {
    static const RoomEntry rooms[] = {
        {Avenue, &avenue},
        {AuntHouse, &auntHouse},
        {PunishmentRoom, punishmentRoom},
        {PaddedRoom, paddedRoom},
    };
    return rooms;
}

std::span<const Flavour> townFlavours(int room) {
    switch (room) {
    case Avenue: return avenueFlavours();
    case AuntHouse: return auntFlavours();
    default: return {};
    }
}

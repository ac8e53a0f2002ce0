// The rooms of this region, by number.
#include "world/regions.h"
#include "world/town/town.h"

std::span<const RoomEntry> townRooms() {
    static constexpr RoomEntry rooms[] = {
        {Avenue, &avenue},
        {AuntHouse, &auntHouse},
        {PunishmentRoom, punishmentRoom},
        {PaddedRoom, paddedRoom},
    };
    return rooms;
}

// The rooms of this region, by number.
#include "world/regions.h"
#include "world/volcano/volcano.h"

std::span<const RoomEntry> volcanoRooms() {
    // The returned span does not own its rows, so the table must be static; a local array would be
    // gone when the function returns.
    static constexpr RoomEntry rooms[] = {
        {VolcanoFoot, &volcanoFoot},
        {CaveEntrance, &caveEntrance},
        {Galleries, &galleries},
        {BeforeMusonda, &beforeMusonda},
        {CraterRim, &craterRim},
        {Valley, &valley},
        {LakeFront, &lakeFront},
        {BehindLake, &behindLake},
    };
    return rooms;
}

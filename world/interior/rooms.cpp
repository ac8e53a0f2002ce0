// The rooms of this region, by number.
#include "world/interior/interior.h"
#include "world/regions.h"

// Pairs each place of the interior with its description and returns the table as a span, which
// stays valid because the array is static.
std::span<const RoomEntry> interiorRooms() {
    static constexpr RoomEntry rooms[] = {
        {Forest, &forest},
        {BankOfImpatience, &bankOfImpatience},
        {BankOfGreed, &bankOfGreed},
        {Plain, &plain},
        {Village, &village},
        {MusondaHut, &musondaHut},
        {Hills, &hills},
        {ElephantsCemetery, &elephantsCemetery},
        {TreasureHall, &treasureHall},
    };
    return rooms;
}

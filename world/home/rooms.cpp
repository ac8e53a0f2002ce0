// The rooms of this region, by number.
#include "world/home/home.h"
#include "world/regions.h"

// Pairs each room number of the home with its description; the table is static, so the returned
// span outlives the call.
std::span<const RoomEntry> homeRooms() {
    static constexpr RoomEntry rooms[] = {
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

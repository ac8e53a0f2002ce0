// The rooms of this region, by number.
#include "world/asylum/asylum.h"
#include "world/regions.h"

// Lists the region's rooms by pairing each place with its description; the table is static because
// the returned span only points at it.
std::span<const RoomEntry> asylumRooms() {
    static constexpr RoomEntry rooms[] = {
        {DirectorsOffice, &directorsOffice},
        {Roof, &roof},
        {AsylumExit, &asylumExit},
        {UncleRoom, &uncleRoom},
        {AsylumFront, &asylumFront},
        {AsylumHall, &asylumHall},
        {Meadow, &meadow},
        {LitCellar, litCellar},
        {Greenhouse, &greenhouse},
        {DarkCellar, &darkCellar},
        {Balcony, &balcony},
        {Park, &park},
    };
    return rooms;
}

// Compares the whole of commandText exactly, so no partial match counts, and an empty list gives
// false.
bool commandIsOneOf(std::initializer_list<std::string_view> commands) {
    for (std::string_view command : commands)
        if (commandText == command) return true;
    return false;
}

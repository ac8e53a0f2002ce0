// The rooms of this region, by number.
#include "world/airport/airport.h"
#include "world/regions.h"

// The table is static because the returned span points into it; a span over an ordinary local
// array would dangle after the return.
std::span<const RoomEntry> airportRooms() {
    static constexpr RoomEntry rooms[] = {
        {AirportHall, &airportHall},
        {Flight, &flight},
        {CustomsOffice, &customsOffice},
        {TelephoneBooth, &telephoneBooth},
        {Toilets, &toilets},
        {PhotoBooth, &photoBooth},
        {LuggageSearch, luggageSearch},
    };
    return rooms;
}

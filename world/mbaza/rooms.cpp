// The rooms of this region, by number.
#include "world/mbaza/mbaza.h"
#include "world/regions.h"

// The table is static, so the returned span stays valid after the call. roomRoutine finds no
// routine for a place that no region lists.
std::span<const RoomEntry> mbazaRooms() {
    static constexpr RoomEntry rooms[] = {
        {Makina, &makina},
        {Airfield, &airfield},
        {MbazaTown, &mbazaTown},
        {Bush, &bush},
        {MapilliRiver, &mapilliRiver},
        {TwengaYe, &twengaYe},
        {MbazaPort, &mbazaPort},
        {Falls, &falls},
        {UncleLetter, &uncleLetter},
        {UncleHouse, &uncleHouse},
    };
    return rooms;
}

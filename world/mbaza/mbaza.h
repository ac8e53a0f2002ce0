// Mbaza and the Mapilli river: the airfield, the town, the bush, the Twenga Ye
// quarter, the uncle's house and his letter, the port, the river, the falls
// and MAKINA.
#pragma once
#include <cstddef>

#include "world/room.h"

extern const RoomDescription airfield;
extern const RoomDescription mbazaTown;
extern const RoomDescription bush;
extern const RoomDescription twengaYe;     // the Twenga Ye quarter
extern const RoomDescription uncleHouse;
extern const RoomDescription uncleLetter;  // the letter Isidore lends
extern const RoomDescription mbazaPort;
extern const RoomDescription mapilliRiver;
extern const RoomDescription falls;
extern const RoomDescription makina;

// A boat command answered by the state of the boat: its rows are tried from
// the top and the first whose condition holds (a null condition always does)
// prints its reply (nothing when reply1 is empty) and then runs its effect.
struct BoatRow {
    bool (*holds)() = nullptr;
    const char* reply1 = "";
    const char* reply2 = "";
    void (*effect)() = nullptr;
};
struct BoatCommand {
    const char* keys[3] = {};  // the commands that mean it, unused places null
    BoatRow rows[5] = {};      // the last row used has a null condition
};
bool tryBoatCommand(const Command& heard, const BoatCommand& command);
template <std::size_t N>
bool tryBoatCommands(const Command& heard, const BoatCommand (&table)[N]) {
    for (const BoatCommand& command : table)
        if (tryBoatCommand(heard, command)) return true;
    return false;
}

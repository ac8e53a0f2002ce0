#include "world/room.h"

#include "world/endings/endings.h"
#include "world/regions.h"

bool tryCommand(std::string_view command, std::string_view reply1, std::string_view reply2) {
    if (commandText != command) return false;
    printLine(1, reply1);
    if (!reply2.empty()) printLine(2, reply2);
    return true;
}

bool tryMove(std::string_view letters, int room) {
    if (commandText != letters) return false;
    if (letters == "N" || letters == "S" || letters == "O" || letters == "E") currentRoom = static_cast<Byte>(room);
    return true;
}

void sendToEndScreen(int screen, std::string_view line1, std::string_view line2) {
    endLine1 = line1;
    endLine2 = line2;
    currentRoom = static_cast<Byte>(screen);
}

RoomRoutine roomRoutine(int number) {
    switch (number) {
    case 4: return room4;
    case 10: return room10;
    case 20: return room20;
    case 48: return room48;
    case 62: return room62;
    default: break;
    }
    for (auto region : {homeRoom, townRoom, airportRoom, asylumRoom, mbazaRoom, interiorRoom, volcanoRoom})
        if (RoomRoutine routine = region(number)) return routine;
    return nullptr;
}

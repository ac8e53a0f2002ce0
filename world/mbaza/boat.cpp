// What the rooms of this region share: the death screen and the boat's tables.
#include "world/mbaza/mbaza.h"

bool tryBoatCommand(const Command& heard, const BoatCommand& command) {
    bool named = false;
    for (const char* key : command.keys)
        if (key != nullptr && heard.text == key) named = true;
    if (!named) return false;
    for (const BoatRow& row : command.rows) {
        if (row.holds != nullptr && !row.holds()) continue;
        if (*row.reply1 != '\0') printLine(1, row.reply1);
        if (*row.reply2 != '\0') printLine(2, row.reply2);
        if (row.effect != nullptr) row.effect();
        break;
    }
    return true;
}

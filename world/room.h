// What every room routine uses: the game state, the screen, the command read,
// and the two helpers with which rooms answer commands and move the player.
#pragma once
#include <cstddef>
#include <string_view>

#include "parser/editor.h"
#include "parser/globals.h"
#include "parser/movement.h"
#include "screen/inventory.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/state.h"

// If commandText is command: prints reply1 on line 1 and reply2 (when not
// empty) on line 2, and returns true.
bool tryCommand(std::string_view command, std::string_view reply1, std::string_view reply2 = "");
// If commandText is letters (a direction): currentRoom := room; returns true.
bool tryMove(std::string_view letters, int room);

// A room's loop runs while this holds.
inline bool stillIn(int room) { return currentRoom == room && !gameOver; }

// A table of flavour rows: fixed answers that change nothing.
struct Flavour {
    const char* command;
    const char* reply1;
    const char* reply2 = "";
};
// Tries each row with tryCommand; true when one matched.
template <std::size_t N>
bool tryFlavours(const Flavour (&rows)[N]) {
    for (const Flavour& row : rows)
        if (tryCommand(row.command, row.reply1, row.reply2)) return true;
    return false;
}

// The end screens. The room that sends the player to one stores its two
// lines first: dieWith for death, jailWith for prison, fallWith for the fall
// in front of the asylum, knockOut for the knock-out that leads on to the
// padded room.
void sendToEndScreen(int screen, std::string_view line1, std::string_view line2);
inline void dieWith(std::string_view line1, std::string_view line2) { sendToEndScreen(10, line1, line2); }
inline void jailWith(std::string_view line1, std::string_view line2) { sendToEndScreen(20, line1, line2); }
inline void fallWith(std::string_view line1, std::string_view line2) { sendToEndScreen(4, line1, line2); }
inline void knockOut(std::string_view line1, std::string_view line2) { sendToEndScreen(48, line1, line2); }

using RoomRoutine = void (*)();
// The routine of a room number, or null when none exists.
RoomRoutine roomRoutine(int number);

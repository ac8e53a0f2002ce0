// What every room routine uses: the game state, the screen, the command read,
// and the room protocol: a room's description, its exits, its flavour rows
// and the rows of its own commands, and the one loop that plays them.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parser/editor.h"
#include "parser/replies.h"
#include "screen/inventory.h"
#include "screen/layout.h"
#include "screen/picture.h"
#include "core/game_exit.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/state.h"
#include "world/everywhere.h"

// If commandText is command: prints reply1 on line 1 and reply2 (when not
// empty) on line 2, and returns true.
bool tryCommand(std::string_view command, std::string_view reply1, std::string_view reply2 = "");
// If commandText is letters (a direction): currentRoom := room; returns true.
bool tryMove(std::string_view letters, Place room);

// A table of flavour rows: fixed answers that change nothing.
struct Flavour {
    const char* command;
    const char* reply1;
    const char* reply2 = "";
};
// Tries each row with tryCommand; true when one matched.
bool tryFlavours(std::span<const Flavour> rows);

// One of a room's own commands: what calls it, a command's text or a verb
// with any noun ("VERB *"), and what it does; the row takes the command.
struct Answer {
    const char* when[6];
    void (*run)();
};
// Runs the first row that the command calls; false when none does.
bool answer(std::span<const Answer> rows, const Command& command);

// The end screens. The room that sends the player to one stores its two
// lines first: dieWith for death, jailWith for prison, fallWith for the fall
// in front of the asylum, knockOut for the knock-out that leads on to the
// padded room.
void sendToEndScreen(Place screen, std::string_view line1, std::string_view line2);
inline void dieWith(std::string_view line1, std::string_view line2) { sendToEndScreen(DeathScreen, line1, line2); }
inline void jailWith(std::string_view line1, std::string_view line2) { sendToEndScreen(PrisonScreen, line1, line2); }
inline void fallWith(std::string_view line1, std::string_view line2) { sendToEndScreen(FallScreen, line1, line2); }
inline void knockOut(std::string_view line1, std::string_view line2) { sendToEndScreen(KnockOutScreen, line1, line2); }

// One way out of a room: its letter in the compass and where it leads, from
// the same entry, so that what the compass shows and where the player goes
// cannot disagree.
struct Exit {
    char letter;
    Place to;
    // When the compass shows it (null: always).
    bool (*shown)() = nullptr;
    // A door with a condition: false when it answered and kept the player in.
    bool (*opens)() = nullptr;
};

// What a room is: its pictures, its compass, what it says on entry, its hint,
// and only the commands that are its own. One loop (runRoom) plays them all.
struct RoomDescription {
    Place place;
    // Drawn at the picture area's corner (null: the room draws its own).
    const char* background = nullptr;
    // The overlays that the state calls for, over the background.
    void (*overlays)() = nullptr;
    std::span<const Exit> exits = {};
    // One or two lines on entry; greet, when given, chooses them by state.
    const char* greeting1 = "";
    const char* greeting2 = "";
    void (*greet)() = nullptr;
    // The hint; chooseHint, when given, picks it from the state on entry, or
    // before every command when hintEachCommand is set.
    const char* hint = nullptr;
    void (*chooseHint)() = nullptr;
    bool hintEachCommand = false;
    // The room's own entry state (flags reset on entry, previousRoom).
    void (*entered)() = nullptr;
    // The room's own commands, after the moves: true when one answered.
    bool (*commands)(const Command& command) = nullptr;
    // Fixed answers, after its commands (before them when flavoursFirst).
    std::span<const Flavour> flavours = {};
    bool flavoursFirst = false;
};

// The compass string of the exits that the state shows.
std::string shownExits(std::span<const Exit> exits);
// The entry of a room: pictures, compass, greeting, hint, entry state.
void enterRoom(const RoomDescription& room);
// The command loop of the room protocol for one room.
void runRoom(const RoomDescription& room);

// Coming back to a prompt (a restored game): true once, when the room must
// skip its entry and go straight to its prompt. Every room routine asks it
// first.
bool resumingAtPrompt();

// After a restore the screen comes back as pixels: tells the front ends
// again which pictures are on it (the room's, the panel's) and its exits,
// changing neither the screen nor the state.
void retellScreen();

// A room number's routine: a described room run by the protocol, or a room
// that the protocol cannot say, with a routine of its own.
class RoomRoutine {
public:
    constexpr RoomRoutine() = default;
    constexpr RoomRoutine(void (*own)()) : own_(own) {}
    constexpr RoomRoutine(const RoomDescription* description) : description_(description) {}
    constexpr explicit operator bool() const { return own_ || description_; }
    void operator()() const {
        if (description_) runRoom(*description_);
        else own_();
    }
    const RoomDescription* description() const { return description_; }

private:
    void (*own_)() = nullptr;
    const RoomDescription* description_ = nullptr;
};

// A row of the room table.
struct RoomEntry {
    Place place;
    RoomRoutine routine;
};

// Every room of the game, region by region.
std::vector<RoomEntry> roomTable();
// The routine of a room number, or null when none exists.
RoomRoutine roomRoutine(int number);

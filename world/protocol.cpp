/*
 * Runs one room at a time: it draws the room, then answers the player's sentences until
 * currentRoom names another place or the game ends. Each sentence is offered to the exits first,
 * then to the room's commands and flavour rows, and the first to return true ends the turn.
 * Handlers move the player just by setting currentRoom. The regions' tables turn a place number
 * into the routine for that room. Retelling draws the current room again for the transcript, then
 * puts screen and state back.
 */
#include <vector>

#include "core/resume.h"
#include "core/transcript.h"
#include "platform/surface.h"
#include "world/everywhere.h"
#include "world/regions.h"
#include "world/room.h"

bool tryCommand(std::string_view command, std::string_view reply1, std::string_view reply2) {
    if (commandText != command) return false;
    printLine(1, reply1);
    if (!reply2.empty()) printLine(2, reply2);
    return true;
}

bool tryMove(std::string_view letters, Place room) {
    if (commandText != letters) return false;
    currentRoom = room;
    return true;
}

bool tryFlavours(std::span<const Flavour> rows) {
    for (const Flavour& row : rows)
        if (tryCommand(row.command, row.reply1, row.reply2)) return true;
    return false;
}

namespace {

// A row's text: the command's own, or "VERB *" for the verb with any noun.
bool calls(std::string_view when, const Command& command) {
    // For "QUITTER *", 9 characters less 2 leave "QUITTER", which is compared with the verb alone,
    // so the noun plays no part.
    if (when.ends_with(" *")) return command.verb == when.substr(0, when.size() - 2);
    return command.text == when;
}

}  // namespace

bool answer(std::span<const Answer> rows, const Command& command) {
    for (const Answer& row : rows)
        for (const char* when : row.when)
            if (when && calls(when, command)) {
                row.run();
                return true;
            }
    return false;
}

void sendToEndScreen(Place screen, std::string_view line1, std::string_view line2) {
    endLine1 = line1;
    endLine2 = line2;
    currentRoom = screen;
}

bool resumingAtPrompt() {
    // The flag works once: reading it clears it, so only the first room after a resume skips
    // enterRoom and its greeting.
    if (!resumeAtPrompt) return false;
    resumeAtPrompt = false;
    return true;
}

std::string shownExits(std::span<const Exit> exits) {
    std::string letters;
    for (const Exit& exit : exits)
        if (!exit.shown || exit.shown()) letters += exit.letter;
    return letters;
}

void enterRoom(const RoomDescription& room) {
    if (room.background) showPicture(room.background, PictureX, PictureY);
    // Overlays come before the exits because they may change state that an exit's shown condition
    // reads.
    if (room.overlays) room.overlays();
    showExits(shownExits(room.exits));
    if (room.greet) {
        room.greet();
    } else {
        printLine(1, room.greeting1);
        if (*room.greeting2) printLine(2, room.greeting2);
    }
    commandText = "";
    if (room.hint) hintText = room.hint;
    if (room.chooseHint && !room.hintEachCommand) room.chooseHint();
    if (room.entered) room.entered();
}

namespace {

// A direction among the room's exits: the move, or the door's own answer.
bool tryExits(std::span<const Exit> exits) {
    // Only a one-letter sentence counts as a direction. The shown condition is not consulted here;
    // a door refuses through opens, which has then given its own answer, so the sentence counts as
    // handled.
    for (const Exit& exit : exits) {
        if (commandText.size() != 1 || commandText[0] != exit.letter) continue;
        if (!exit.opens || exit.opens()) currentRoom = exit.to;
        return true;
    }
    return false;
}

}  // namespace

void runRoom(const RoomDescription& room) {
    if (!resumingAtPrompt()) enterRoom(room);
    while (currentRoom == room.place && !gameOver) {
        // A room that sets hintEachCommand must supply chooseHint, which is called here without a
        // test.
        if (room.hintEachCommand) room.chooseHint();
        const Command command = readCommand();
        if (commandText.empty() || gameOver) continue;
        if (tryExits(room.exits)) continue;
        if (room.flavoursFirst && tryFlavours(room.flavours)) continue;
        if (room.commands && room.commands(command)) continue;
        if (!room.flavoursFirst && tryFlavours(room.flavours)) continue;
        replyUnknown();
    }
}

namespace {

std::span<const RoomEntry> (*const regions[])() = {homeRooms,  townRooms,     airportRooms, asylumRooms,
                                                    mbazaRooms, interiorRooms, volcanoRooms, endingRooms};

}  // namespace

std::vector<RoomEntry> roomTable() {
    std::vector<RoomEntry> rows;
    for (auto region : regions)
        for (const RoomEntry& row : region()) rows.push_back(row);
    return rows;
}

void retellScreen() {
    auto& screen = platform::screen();
    // State and pixels are saved before anything is drawn. In the port with the engine running and
    // a full tank, drawPort sets boatFuelled to false, and loading this state makes it true again.
    const std::string state = gameStateJson();
    const std::vector<std::uint8_t> pixels = screen.getImage(0, 0, screen.maxX(), screen.maxY());
    const int colour = screen.colour(), x = screen.x(), y = screen.y(), fillColour = screen.fillColour();
    const platform::FillStyle fillStyle = screen.fillStyle();
    // The destructor ends the notes-only mode however the block is left, even by an exception.
    struct Quiet {
        Quiet() { transcript::notesOnly(true); }
        ~Quiet() { transcript::notesOnly(false); }
    };
    {
        Quiet quiet;
        if (const RoomDescription* room = roomRoutine(currentRoom).description()) {
            if (room->background) showPicture(room->background, PictureX, PictureY);
            // Overlays may settle the state as they draw (a tank used up on
            // arrival): the state is put back below.
            if (room->overlays) room->overlays();
        }
        redrawPanel();
    }
    screen.putImage(0, 0, pixels.data(), pixels.size());
    screen.setColour(colour);
    screen.setFill(fillStyle, fillColour);
    screen.moveTo(x, y);
    loadGameStateJson(state);
    if (hasSmallKey) noteSmallKey();
    transcript::exits(std::string(exitLetters));
}

RoomRoutine roomRoutine(int number) {
    for (auto region : regions)
        for (const RoomEntry& row : region())
            if (row.place == number) return row.routine;
    return {};
}

// What a front end may ask the game between two keys, for a page that keeps
// the player's files and tells where the player stands: the browser page
// calls these while the game waits for a key.
#include <string>

#include "core/language.h"
#include "core/state.h"
#include "screen/picture.h"
#include "platform/words/descriptions.h"
#include "shell/saves.h"
#include "world/room.h"

// The reason (the game's own line, in the game's language) why the save
// file at path would be refused by a load, or "" when it would load.
// Reading it changes nothing of the game.
extern "C" const char* borivel_check_save(const char* path) {
    static std::string reason;
    Snapshot snapshot;
    auto refused = saves::readFile(path, snapshot);
    reason = refused ? shown(refused->reply) : "";
    return reason.c_str();
}

// The words of the picture of the room where the player stands (UTF-8), or
// "" for a place that draws its own: after a load, an undo or a resume the
// screen comes back as pixels, and this says what they show.
extern "C" const char* borivel_room_words() {
    const RoomRoutine routine = roomRoutine(currentRoom);
    const RoomDescription* room = routine ? routine.description() : nullptr;
    if (!room || !room->background) return "";
    const platform::PictureWords* words = platform::findPictureWords(inEnglish() ? englishPictureName(room->background) : room->background);
    if (!words) return "";
    return inEnglish() && *words->english ? words->english : words->words;
}

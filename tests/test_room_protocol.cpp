// The room protocol, played in this process on every room of the table: a
// room come back to at its prompt (a restored game) draws and says nothing
// and keeps the state as it was, until the player types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_exit.h"
#include "core/resume.h"
#include "core/state.h"
#include "harness.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "shell/game.h"
#include "world/room.h"

namespace {

// Hears every event of the game; the keys are gone from the start, so the
// first key read ends the run.
class ListeningMachine : public platform::Machine {
public:
    ListeningMachine() : Machine(std::make_unique<platform::KeyFileSource>(), false) {}
    std::vector<std::string> events;
    void gameEvent(const platform::GameEvent& e) override { events.push_back(platform::transcriptLine(e)); }
};

// What a room's routine said before it first asked for a key.
std::vector<std::string> enterUntilTheFirstKey(const RoomEntry& row, bool resuming) {
    ListeningMachine machine;
    platform::setMachine(&machine);
    platform::setDataFolder(pictureFolder());
    resetGameState();
    startGraphics();
    currentRoom = row.place;
    previousRoom = Avenue;
    hintText = "AS LEFT";
    resumeAtPrompt = resuming;
    try {
        row.routine();
    } catch (const GameExit&) {
    }
    platform::setMachine(nullptr);
    return machine.events;
}

// The screens and the luggage search have no prompt to come back to.
bool hasAPrompt(Place place) {
    for (Place p : {FallScreen, DeathScreen, PrisonScreen, KnockOutScreen, PendulumGold, LuggageSearch})
        if (p == place) return false;
    return true;
}

}  // namespace

TEST(RoomProtocol, ARoomComeBackToAtItsPromptSkipsItsEntry) {
    for (const RoomEntry& row : roomTable()) {
        if (!hasAPrompt(row.place)) continue;
        std::vector<std::string> fresh = enterUntilTheFirstKey(row, false);
        bool greeted = false;
        for (const std::string& e : fresh) greeted |= e.rfind("1|", 0) == 0;
        EXPECT_TRUE(greeted) << "room " << int(row.place) << " says nothing on entry";

        std::vector<std::string> resumed = enterUntilTheFirstKey(row, true);
        for (const std::string& e : resumed)
            EXPECT_TRUE(e.rfind("P|", 0) != 0 && e.rfind("1|", 0) != 0 && e.rfind("2|", 0) != 0)
                << "room " << int(row.place) << " coming back: " << e;
        EXPECT_FALSE(resumeAtPrompt) << int(row.place);
        EXPECT_EQ(previousRoom, Avenue) << int(row.place);
        // The hint is the one left, unless the room chooses it before every command.
        const RoomDescription* room = row.routine.description();
        if (!room || !room->hintEachCommand) {
            EXPECT_EQ(hintText.str(), "AS LEFT") << int(row.place);
        }
    }
}

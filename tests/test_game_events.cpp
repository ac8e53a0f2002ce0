// What the front ends hear: typed events, played through the real game. An
// object taken comes after its icon; a bar over an icon says which picture
// it covered; the transcript file keeps the same lines as the events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_exit.h"
#include "core/game_menu.h"
#include "core/state.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/saves.h"
#include "tests/harness.h"

namespace {

using K = platform::GameEvent::Kind;

// Every event as its line, with what the machine adds: "covered by a bar",
// "again".
class Recorder : public platform::Machine {
public:
    explicit Recorder(std::unique_ptr<platform::KeySource> keys) : Machine(std::move(keys), false) {}
    std::vector<std::string> heard;

protected:
    // Keeps each event as its transcript line, in the order received. The suffixes go only on the
    // two kinds they concern, so a covered icon can read "G|i5201|28,3 under a bar".
    void gameEvent(const platform::GameEvent& e) override {
        std::string line = platform::transcriptLine(e);
        if (e.kind == K::Covered && e.underBar) line += " under a bar";
        if (e.kind == K::Picture && e.again) line += " again";
        heard.push_back(line);
    }
};

std::vector<std::string> playFromState(const std::string& state, const std::string& keys) {
    std::string error;
    auto source = platform::KeyFileSource::fromText(keys, error);
    EXPECT_TRUE(source) << error;
    Recorder machine(std::move(source));
    platform::setMachine(&machine);
    platform::setDataFolder(pictureFolder());
    // A fixed seed makes the random draws the same on each run.
    platform::seedRandom(1);
    // Comes before the load because the cases' JSON names only a few fields; the rest must not
    // keep values from the case before.
    resetGameState();
    saves::install();
    EXPECT_EQ(loadGameStateJson(state), "");
    try {
        playGame(true);
    } catch (const GameExit&) {
    }
    // The machine dies with this function, so the global pointer to it is cleared first, and the
    // hooks are emptied so that the next case starts without them.
    platform::setMachine(nullptr);
    saves::forgetHistory();
    openGameMenu = nullptr;
    reachedPrompt = leftPrompt = nullptr;
    return machine.heard;
}

// Other lines may come between the expected ones, but their order must hold: heard A, X, B
// satisfies A, B and not B, A. Each heard line matches one expected line at most, so a line
// expected twice must be heard twice. An empty list is always satisfied.
bool inOrder(const std::vector<std::string>& heard, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const std::string& l : heard)
        if (at < expected.size() && l == expected[at]) ++at;
    return at == expected.size();
}

std::string dump(const std::vector<std::string>& heard) {
    std::string out;
    for (const std::string& l : heard) out += l + "\n";
    return out;
}

}  // namespace

TEST(GameEvents, ObjectsComeAndGoAndCoveredPicturesAreNamed) {
    struct Case {
        const char* what;
        const char* state;
        const char* keys;
        std::vector<std::string> expected;
    } cases[] = {
        {"the knife taken: its icon, then the object", R"({"currentRoom":44})", "VOIR FAUTEUIL\nPRENDRE COUTEAU\n",
         {">PRENDRE COUTEAU", "P|i0701|55,130", "I|+i0701", "1|FEE A LOOZAAANE..."}},
        {"the rope hooked to the railing leaves the panel under a bar",
         R"({"currentRoom":56,"hasRope":true,"objectCount":1})", "METTRE CORDE\n",
         {">METTRE CORDE", "F|55,105,68,126", "I|-I2303"}},
        {"a phial taken and broken: its icon goes under a bar",
         R"({"currentRoom":49})", "PRENDRE PREMIERE\nCASSER PREMIERE\n",
         {"P|i5201|28,3", "I|+i5201", ">CASSER PREMIERE", "G|i5201|28,3 under a bar", "F|28,3,38,18"}},
        {"the menu draws a page with its title", R"({"currentRoom":44})", "{ESC}{ESC}\\\n",
         {"M|menu", "MP|MENU DU JEU"}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this turn of the loop, including those raised
        // inside playFromState().
        SCOPED_TRACE(c.what);
        std::vector<std::string> heard = playFromState(c.state, c.keys);
        EXPECT_TRUE(inOrder(heard, c.expected)) << dump(heard);
    }
}

// The games of the blind players who won with no hint sheet, only the
// game's own help: one with the screens, one with words alone, one in
// English. Each must still win as they played it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

std::string readPlayer(const std::string& name) {
    std::ifstream in(std::string(BORIVEL_SOURCE_DIR) + "/tests/keys/players/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Players, TheBlindPlayersGamesStillWin) {
    const struct {
        const char* file;
        std::vector<std::string> args;
        bool inWords;
    } players[] = {
        {"screens.keys", {}, false},
        {"words.txt", {"--text"}, true},
        {"screens-en.keys", {"--lang", "en"}, false},
    };
    for (const auto& player : players) {
        PlayOptions options;
        options.seed = 7;
        options.args = player.args;
        if (player.inWords) {
            options.headless = false;
            options.keysAsInput = true;
        }
        PlayResult run = play(readPlayer(player.file), options);
        EXPECT_EQ(run.status, 0) << player.file << ": " << run.errors;
        ASSERT_FALSE(run.lines.empty()) << player.file;
        EXPECT_EQ(run.lines.back().rfind("END|won|", 0), 0u) << player.file << ": " << run.lines.back();
    }
}

// The save file itself: what it keeps, the files it refuses, and the file
// of the first version, which every later version must still load.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/save_file.h"
#include "core/state.h"
#include "platform/surface.h"
#include "tests/harness.h"
#include "world/room.h"

namespace {

// Prefix for the fixture and key files, so that they are found through the source folder the build
// passes in.
const std::string sourceFolder = BORIVEL_SOURCE_DIR;

// Binary mode keeps each byte as stored, which the checksum of a save depends on. A file that
// cannot be opened gives an empty string, not an error.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The room test handed to decodeSave: a room counts as existing only if it has a routine, so a
// save in room 39 is refused while one in room 54 loads.
bool placeExists(int room) { return static_cast<bool>(roomRoutine(room)); }

// A snapshot of a game in the vestibule with a few pixels drawn.
Snapshot vestibule() {
    // Start from the reset state, since withState searches for start values such as
    // "apologyStage": 0 in the text made here.
    resetToStart();
    currentRoom = 54;
    hasKnife = true;
    hintText = "FOUILLEZ";
    platform::screen().clear();
    platform::screen().putPixel(5, 7, 2);
    // The last pixel of a 320 by 200 screen; a picture cut short or shifted in the file would lose
    // it.
    platform::screen().putPixel(319, 199, 3);
    platform::setRandomState({3, 17});
    Snapshot s = takeSnapshot();
    // A fixed time replaces whatever takeSnapshot stored, so the saves built here do not vary with
    // the clock.
    s.savedAt = 1'700'000'000;
    return s;
}

// The same save with one line of its state replaced, checksum made anew.
std::string withState(const std::string& from, const std::string& to) {
    // The text in from must match the JSON exactly, spacing included, and only its first
    // occurrence is replaced. If it is absent, the EXPECT reports it and replace then throws.
    // Because encodeSave runs after the edit, the checksum matches the changed state, and the
    // refusal has to come from the check of the values, not from Corrupt.
    Snapshot s = vestibule();
    auto at = s.state.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    s.state.replace(at, from.size(), to);
    return encodeSave(s);
}

TEST(SaveFile, KeepsStateScreenAndRandomNumbers) {
    const Snapshot saved = vestibule();
    const std::string bytes = encodeSave(saved);
    // rfind with position 0 tests for a prefix: it can match only at the very start.
    EXPECT_EQ(bytes.rfind("BORIVEL SAVE " + std::to_string(SaveFormatVersion) + "\n", 0), 0u);

    // Wipe the live game, screen and random numbers, so that the checks after applySnapshot can be
    // met only by what the file held.
    resetToStart();
    platform::screen().clear();
    platform::setRandomState({9, 0});
    Snapshot read;
    // decodeSave returns the refusal, so an empty result means the save was accepted.
    ASSERT_FALSE(decodeSave(bytes, read, placeExists));
    EXPECT_EQ(read.room, 54);
    EXPECT_EQ(read.savedAt, saved.savedAt);
    // Reading alone changes nothing; applying puts everything back.
    EXPECT_FALSE(hasKnife);
    applySnapshot(read);
    EXPECT_TRUE(hasKnife);
    EXPECT_EQ(hintText, "FOUILLEZ");
    EXPECT_EQ(platform::screen().pixel(5, 7), 2);
    EXPECT_EQ(platform::screen().pixel(319, 199), 3);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(platform::randomState(), (platform::RandomState{3, 17}));
    EXPECT_EQ(gameStateJson(), saved.state);
    EXPECT_EQ(takeSnapshot().screen, saved.screen);
}

TEST(SaveFile, RefusesWhatItCannotTrustAndChangesNothing) {
    const std::string good = encodeSave(vestibule());
    std::string flipped = good;
    // Toggles one bit of the middle byte, well past the first line; length and version stay right,
    // so the expected answer is Corrupt.
    flipped[good.size() / 2] ^= 0x20;
    std::string newer = good;
    // 15 is the length of the first line with a one-digit version, line break included: "BORIVEL
    // SAVE 1\n".
    newer.replace(0, 15, "BORIVEL SAVE " + std::to_string(SaveFormatVersion + 1) + "\n");
    Snapshot hugeDraws = vestibule();
    hugeDraws.random.draws = 1'000'000'000'000ull;
    Snapshot smallScreen = vestibule();
    smallScreen.screen.resize(100);

    using K = SaveRefusal::Kind;
    // The kinds follow the layers of the file: first line, version, length, checksum, then the
    // values themselves. A row must be sound in the earlier layers to reach the one it tests,
    // which is why the value rows are encoded afresh.
    const struct {
        const char* name;
        std::string bytes;
        K kind;
    } cases[] = {
        {"empty", "", K::OtherFormat},
        {"a picture", readText(pictureFolder() + "/c0100.cds"), K::OtherFormat},
        {"a state file", "{\"currentRoom\": 44}", K::OtherFormat},
        {"no version", "BORIVEL SAVE x\n" + good.substr(15), K::OtherFormat},
        {"a newer format", newer, K::Newer},
        {"cut in the state", good.substr(0, 400), K::Truncated},
        {"cut in the screen", good.substr(0, good.size() - 100), K::Truncated},
        {"only the first line", "BORIVEL SAVE 1\n", K::Truncated},
        {"one bit changed", flipped, K::Corrupt},
        {"a room without routine", withState("\"currentRoom\": 54", "\"currentRoom\": 39"), K::OutOfRange},
        {"a room past the byte", withState("\"currentRoom\": 54", "\"currentRoom\": 300"), K::OutOfRange},
        {"a counter out of range", withState("\"apologyStage\": 0", "\"apologyStage\": 7"), K::OutOfRange},
        {"a riddle past the board's", withState("\"riddleAsked\": 0", "\"riddleAsked\": 21"), K::OutOfRange},
        {"a string too long", withState("\"FOUILLEZ\"", "\"" + std::string(41, 'A') + "\""), K::OutOfRange},
        {"a number where a flag is", withState("\"hasKnife\": true", "\"hasKnife\": 2"), K::OutOfRange},
        {"an unknown variable", withState("\"hasKnife\"", "\"hasSword\""), K::OutOfRange},
        {"broken JSON", withState("\"hasKnife\": true", "\"hasKnife\" true"), K::OutOfRange},
        {"random numbers drawn for ever", encodeSave(hugeDraws), K::OutOfRange},
        {"a screen too small", encodeSave(smallScreen), K::OutOfRange},
    };

    // A game unlike the saved one, in another room and with a candle, so that any value leaking
    // from a refused file would alter the JSON compared below.
    resetToStart();
    currentRoom = 18;
    hasCandle = true;
    const std::string before = gameStateJson();
    for (const auto& c : cases) {
        Snapshot out;
        // A room no save holds; it must still be there after the refusal, showing that out was not
        // partly filled.
        out.room = -1;
        auto why = decodeSave(c.bytes, out, placeExists);
        // ASSERT, because the next lines dereference why.
        ASSERT_TRUE(why) << c.name;
        EXPECT_EQ(why->kind, c.kind) << c.name << ": " << why->detail;
        // The reply is shown on the game's screen, where a line holds forty characters.
        EXPECT_LE(why->reply.size(), 40u) << c.name;
        EXPECT_EQ(out.room, -1) << c.name;
        EXPECT_EQ(gameStateJson(), before) << c.name;
    }
}

// The file of version 1, kept as it was written: a game in the vestibule,
// knife, glasses and matches taken. It loads, and the game is won from it.
TEST(SaveFile, TheFirstVersionsFileStillLoadsAndWins) {
    const std::string fixture = sourceFolder + "/tests/fixtures/save-v1.sav";
    Snapshot read;
    ASSERT_FALSE(decodeSave(readText(fixture), read, placeExists));
    EXPECT_EQ(read.room, 54);

    std::istringstream lines(readText(sourceFolder + "/tests/keys/win.keys"));
    std::string rest;
    bool after = false;
    // Collects the keys that follow PRENDRE POCHETTE. The flag is set after the append, so that
    // line itself is left out; the match is exact, and without it rest stays empty.
    for (std::string line; std::getline(lines, line);) {
        if (after) rest += line + "\n";
        after = after || line == "PRENDRE POCHETTE";
    }
    PlayOptions options;
    options.seed = 3;
    options.args = {"--load", fixture};
    PlayResult r = play(rest, options);
    EXPECT_TRUE(r.saw("M|loaded " + fixture)) << r.dump();
    EXPECT_EQ(r.end().rfind("END|won|", 0), 0u) << r.errors << r.dump();
}

// A load from the menu that is refused keeps the game at its prompt; from
// the command line it ends the run with a status and one line.
TEST(SaveFile, ARefusedLoadKeepsTheGameGoing) {
    std::string folder = freshFolder("refused");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the game runs.
    std::ofstream(folder + "/slot2.sav", std::ios::binary) << withState("\"apologyStage\": 0", "\"apologyStage\": 7");
    PlayOptions options;
    options.startState = R"({"currentRoom":44,"soundChoice":"N"})";
    options.args = {"--saves", folder};
    PlayResult r = play("VOIR FAUTEUIL\n{ESC}C2\\\nPRENDRE COUTEAU\n", options);
    // The order matters: the command after the refusal must still reach the prompt, and hasKnife
    // below proves it was carried out.
    EXPECT_TRUE(r.inOrder({"M|menu", "M|refused SAUVEGARDE INCOHERENTE, DESOLE...", "1|SAUVEGARDE INCOHERENTE, DESOLE...",
                           ">PRENDRE COUTEAU"}))
        << r.dump();
    EXPECT_TRUE(r.flag("hasKnife"));

    // A missing file and a folder both end with 2, a file that was read but refused with 100.
    const struct {
        std::string what;
        int status;
    } loads[] = {{folder + "/none.sav", 2}, {folder + "/slot2.sav", 100}, {folder, 2}};
    for (const auto& load : loads) {
        PlayResult l = play("", {.args = {"--load", load.what}});
        EXPECT_EQ(l.status, load.status) << load.what << "\n" << l.errors;
        EXPECT_EQ(std::count(l.errors.begin(), l.errors.end(), '\n'), 1) << l.errors;
    }
}

}  // namespace

// Saved games, the automatic slot and undo, played through the real game:
// undo from rooms and end screens, a save at each region of the winning game
// loaded and won, the resume question, and the files that are refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png_io.h"
#include "screen/layout.h"
#include "tests/harness.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string keysFolder = std::string(BORIVEL_SOURCE_DIR) + "/tests/keys/";

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The winning key file's seed: its riddle answer depends on it.
constexpr unsigned WinSeed = 3;

// The lines of win.keys up to and including the first that is `last`.
std::string winKeysUpTo(const std::string& last) {
    std::istringstream lines(readText(keysFolder + "win.keys"));
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        if (line == last) return out;
    }
    ADD_FAILURE() << "win.keys has no line '" << last << "'";
    return out;
}

// Pixels that differ between two screenshots in their first rows, or -1 if
// one is missing.
long pixelsApart(const std::string& a, const std::string& b, int rows = 200) {
    platform::IndexedImage one, two;
    if (!platform::readPng(a, one).empty() || !platform::readPng(b, two).empty()) return -1;
    if (one.pixels.size() != two.pixels.size()) return -1;
    long apart = 0;
    std::size_t end = std::min(one.pixels.size(), static_cast<std::size_t>(rows) * 320);
    for (std::size_t i = 0; i < end; ++i) apart += one.pixels[i] != two.pixels[i];
    return apart;
}

// An undo file: an optional start state or a stretch of win.keys, the keys
// that are kept, then after "# undo" the keys that the undos take back.
struct UndoFile {
    std::string startState, kept, undone;
};

UndoFile undoFile(const std::string& name) {
    UndoFile file;
    std::istringstream lines(readText(keysFolder + "saves/" + name));
    std::string* part = &file.kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# start: ", 0) == 0) file.startState = line.substr(9);
        if (line.rfind("# win.keys up to: ", 0) == 0) file.kept += winKeysUpTo(line.substr(18));
        if (line == "# undo") part = &file.undone;
        *part += line + "\n";
    }
    return file;
}

PlayResult playAt(const std::string& keys, const std::string& startState, std::vector<std::string> args = {}) {
    PlayOptions options;
    options.startState = startState;
    options.seed = WinSeed;
    options.screenshot = true;
    options.args = std::move(args);
    return play(keys, options);
}

// Each file is played twice: up to the prompt that the undos go back to,
// and on through the undone commands and the undos. Both runs stop at that
// prompt: state file and screen must be the same.
TEST(Undo, ComesBackToThePromptAsItWas) {
    for (const char* name : {"balcony.keys", "death.keys", "prison.keys", "fall.keys", "knockout.keys", "bell.keys",
                             "riddle.keys"}) {
        SCOPED_TRACE(name);
        UndoFile file = undoFile(name);
        PlayResult before = playAt(file.kept, file.startState);
        PlayResult after = playAt(file.kept + file.undone, file.startState);
        // Both stop because the keys ran out at a prompt of a game going on.
        EXPECT_EQ(before.status, KeysRanOut) << before.dump();
        EXPECT_EQ(after.status, KeysRanOut) << after.dump();
        EXPECT_TRUE(after.saw("M|undone")) << after.dump();
        EXPECT_FALSE(after.saw("M|refused RIEN A ANNULER...")) << after.dump();
        EXPECT_EQ(before.state, after.state);
        // The picture, the compass and the panel as they were; the message
        // line says what the menu did.
        EXPECT_EQ(pixelsApart(before.screenshotPath, after.screenshotPath, MessageAreaTop), 0);
        EXPECT_EQ(after.lines[after.lines.size() - 2], "1|DERNIERE COMMANDE ANNULEE...") << after.dump();
        // Nothing of the room's entry runs again when its prompt comes back.
        EXPECT_EQ(after.lines.back().rfind("END|", 0), 0u);
        EXPECT_NE(after.lines[after.lines.size() - 2].rfind("@ROOM", 0), 0u) << after.dump();
    }
}

// What a command leaves behind that no picture shows, the bell rung at the
// asylum gate and the wrong answers of a stay in the padded room, comes
// back with an undo and with a load.
TEST(Undo, BringsBackTheBellAndTheRiddlesAnswered) {
    struct Case {
        const char* file;
        const char* next;         // typed after the undo
        const char* afterUndo;    // the line it must bring
        const char* beforeSave;   // typed after the file's kept keys, then saved
        const char* afterLoad;    // what the next command brings after the load
    } cases[] = {
        {"bell.keys", "SONNER\n", "1|DRING...", "SONNER\n", "1|LE GARDIEN VOUS OUVRE LA PORTE..."},
        {"riddle.keys", "PATIENTER\nZZZ\n", "1|LA DOUCHE VA VOUS REMETTRE !", "", "1|LA DOUCHE VA VOUS REMETTRE !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UndoFile file = undoFile(c.file);
        PlayResult undone = playAt(file.kept + file.undone + c.next, file.startState);
        EXPECT_TRUE(undone.inOrder({"M|undone", c.afterUndo})) << undone.dump();

        std::string folder = freshFolder(std::string("hidden-") + c.file);
        PlayResult saved = playAt(file.kept + c.beforeSave + "{ESC}S1\\\n{ESC}Q\\\n", file.startState,
                                  {"--saves", folder});
        ASSERT_TRUE(saved.saw("M|saved 1")) << saved.dump();
        PlayResult loaded = playAt(c.next, "", {"--saves", folder, "--load", "1"});
        EXPECT_TRUE(loaded.inOrder({"M|loaded 1", c.afterLoad})) << loaded.dump();
    }
}

TEST(Undo, GoesNoFurtherBackThanTheStartOrALoad) {
    // At the first prompt there is nothing to undo; the game goes on there.
    PlayResult r = playAt("{ESC}A\\\nVOIR FAUTEUIL\n", R"({"currentRoom":44,"soundChoice":"N"})");
    EXPECT_TRUE(r.inOrder({"M|menu", "M|refused RIEN A ANNULER...", "1|RIEN A ANNULER...", ">VOIR FAUTEUIL"}))
        << r.dump();

    // After a load, the commands before it are out of reach.
    std::string folder = freshFolder("undo-load");
    PlayResult saved = playAt("VOIR FAUTEUIL\nVOIR COUPE\n{ESC}S1\\\n{ESC}Q\\\n", R"({"currentRoom":44})",
                              {"--saves", folder});
    ASSERT_TRUE(saved.saw("M|saved 1")) << saved.dump();
    PlayResult loaded = playAt("{ESC}A\\\n", "", {"--saves", folder, "--load", "1"});
    EXPECT_TRUE(loaded.inOrder({"M|loaded 1", "M|menu", "M|refused RIEN A ANNULER..."})) << loaded.dump();
}

// Over a hundred commands can be undone, one after the other.
TEST(Undo, GoesBackOverAHundredCommands) {
    std::string keys;
    for (int i = 0; i < 140; ++i) keys += i % 2 ? "VOIR TAPIS\n" : "VOIR PLAFOND\n";
    for (int i = 0; i < 140; ++i) keys += "{ESC}A\\\n";
    PlayResult r = playAt(keys, R"({"currentRoom":44,"soundChoice":"N"})");
    EXPECT_GE(r.count("M|undone"), 100) << r.dump();
    EXPECT_EQ(r.count("M|undone") + r.count("M|refused RIEN A ANNULER..."), 140);
}

// The menu closed with Esc changes nothing: the typed line is kept, the
// picture area comes back.
TEST(GameMenu, EscClosesItAndTheLineGoesOn) {
    const std::string start = R"({"currentRoom":44,"soundChoice":"N"})";
    PlayResult plain = playAt("VOIR FAUTEUIL\nVOIR COU\\\n", start);
    PlayResult menu = playAt("VOIR FAUTEUIL\nVOIR {ESC}C{ESC}{ESC}COU\\\n", start);
    EXPECT_EQ(menu.count("M|menu"), 1) << menu.dump();
    EXPECT_EQ(pixelsApart(plain.screenshotPath, menu.screenshotPath), 0);
    PlayResult typed = playAt("VOIR {ESC}{ESC}COUPE\n", start);
    EXPECT_TRUE(typed.saw(">VOIR COUPE")) << typed.dump();
}

// The menu's Q ends the game as QUITTER JEU does, and keeps the automatic
// slot; N then O starts again at the title screens.
TEST(GameMenu, QuitsAndStartsAgain) {
    std::string folder = freshFolder("menu-quit");
    PlayResult quit = playAt("VOIR FAUTEUIL\n{ESC}Q\\\n", R"({"currentRoom":44})", {"--saves", folder});
    EXPECT_EQ(quit.status, 0) << quit.dump();
    EXPECT_EQ(quit.end().rfind("END|over|", 0), 0u) << quit.dump();
    EXPECT_TRUE(quit.flag("gameOver"));
    EXPECT_TRUE(fs::exists(folder + "/slot0.sav"));

    PlayResult again = playAt("VOIR FAUTEUIL\n{ESC}NXNO" + titleKeys() + "VOIR COUPE\n", R"({"currentRoom":44})");
    EXPECT_TRUE(again.inOrder({">VOIR FAUTEUIL", "M|menu", "M|new", "P|c0100|0,0", "@ROOM 44", ">VOIR COUPE"}))
        << again.dump();
    EXPECT_EQ(again.count("M|new"), 1);
}

// The winning game, saved at the start of each part of the world and
// loaded in a new run, wins with the same transcript and the same state as
// the game played in one go.
TEST(SavedGames, ASaveAtEachRegionOfTheWinningGameLoadsAndWins) {
    const std::string all = readText(keysFolder + "win.keys");
    PlayResult whole = playAt(all, "");
    ASSERT_EQ(whole.end().rfind("END|won|", 0), 0u) << whole.dump();

    // The cuts: where win.keys starts a new part of its story (a lone "#").
    std::vector<std::size_t> cuts;
    for (std::size_t at = all.find("\n#\n# "); at != std::string::npos; at = all.find("\n#\n# ", at + 1))
        cuts.push_back(at + 3);
    ASSERT_GE(cuts.size(), 8u);
    cuts.erase(cuts.begin());  // the first is the title screens

    for (std::size_t cut : cuts) {
        std::string folder = freshFolder("region");
        std::string head = all.substr(0, cut), tail = all.substr(cut);
        SCOPED_TRACE(tail.substr(0, tail.find('\n', 3)));
        PlayResult first = playAt(head + "{ESC}S1\\\n{ESC}Q\\\n", "", {"--saves", folder});
        ASSERT_TRUE(first.saw("M|saved 1")) << first.dump();
        PlayResult second = playAt(tail, "", {"--saves", folder, "--load", "1"});
        ASSERT_EQ(second.end().rfind("END|won|", 0), 0u) << second.errors << second.dump();
        EXPECT_EQ(second.state, whole.state);
        // After the load the game says and draws what it did in one go.
        auto loaded = std::find(second.lines.begin(), second.lines.end(), "M|loaded 1");
        ASSERT_NE(loaded, second.lines.end());
        std::vector<std::string> rest(loaded + 1, second.lines.end() - 1);
        std::vector<std::string> same(whole.lines.end() - 1 - static_cast<long>(rest.size()), whole.lines.end() - 1);
        EXPECT_EQ(rest, same);
        // A won game clears the automatic slot.
        EXPECT_FALSE(fs::exists(folder + "/slot0.sav"));
        EXPECT_TRUE(fs::exists(folder + "/slot1.sav"));
    }
}

// A screenshot taken at a prompt, a save there, and the load in a new run:
// the same screen to the pixel, the same state file.
TEST(SavedGames, ALoadShowsTheScreenAsItWasSaved) {
    std::string folder = freshFolder("load-screen");
    std::string shot = folder + "/saved.png";
    PlayResult saved = playAt(winKeysUpTo("PRENDRE TALISMAN") + "{SHOT " + shot + "}{ESC}S4\\\n", "",
                              {"--saves", folder});
    ASSERT_TRUE(saved.saw("M|saved 4")) << saved.dump();
    PlayResult loaded = playAt("", "", {"--saves", folder, "--load", folder + "/slot4.sav"});
    EXPECT_TRUE(loaded.saw("M|loaded " + folder + "/slot4.sav")) << loaded.dump();
    EXPECT_FALSE(loaded.saw("P|c0100|0,0"));
    EXPECT_EQ(pixelsApart(shot, loaded.screenshotPath), 0);
    EXPECT_EQ(loaded.state, saved.state);
}

// The automatic slot is written at every prompt: the game stopped there
// comes back when the player answers O to the question, and not otherwise.
TEST(SavedGames, TheResumeQuestion) {
    std::string folder = freshFolder("resume");
    const std::string start = titleKeys() + "VOIR FAUTEUIL\nPRENDRE COUTEAU\n";
    PlayResult stopped = playAt(start, "", {"--saves", folder});
    ASSERT_EQ(stopped.status, KeysRanOut) << stopped.dump();

    PlayResult yes = playAt("O\\\n", "", {"--saves", folder});
    EXPECT_TRUE(yes.inOrder({"M|resume?", "M|resumed"})) << yes.dump();
    EXPECT_FALSE(yes.saw("P|c0100|0,0"));
    EXPECT_EQ(yes.state, stopped.state);
    EXPECT_EQ(pixelsApart(stopped.screenshotPath, yes.screenshotPath), 0);

    PlayResult no = playAt("N" + titleKeys() + "\n", "", {"--saves", folder});
    EXPECT_TRUE(no.inOrder({"M|resume?", "P|c0100|0,0", "@ROOM 44"})) << no.dump();
    EXPECT_FALSE(no.saw("M|resumed"));
    EXPECT_FALSE(no.flag("hasKnife"));

    // A damaged automatic slot is set aside, and nothing is asked.
    writeText(folder + "/slot0.sav", "BORIVEL SAVE 1\ngarbage");
    PlayResult damaged = playAt(titleKeys(), "", {"--saves", folder});
    EXPECT_FALSE(damaged.saw("M|resume?")) << damaged.dump();
    EXPECT_NE(damaged.errors.find("set aside"), std::string::npos) << damaged.errors;
    EXPECT_TRUE(fs::exists(folder + "/slot0.sav.refused"));
}

// A game killed between two commands (here while the tape plays, in real
// time) comes back at the last prompt it reached: the automatic slot is
// always whole.
TEST(SavedGames, AGameKilledBetweenTwoCommandsResumesAtTheLastPrompt) {
    const std::string start = R"({"currentRoom":44,"soundChoice":"N","cassetteInDeck":true,"cassetteFirstSide":true})";
    std::string folder = freshFolder("killed");
    writeText(folder + "/start.json", start);
    writeText(folder + "/keys.txt", "VOIR FAUTEUIL\nDEMARRER DECK\n" + std::string(12, '\n') + "PRENDRE COUTEAU\n");
    std::vector<std::string> args = {BORIVEL_BINARY, "--headless", "--clock", "real", "--keys", folder + "/keys.txt",
                                     "--data", pictureFolder(), "--saves", folder + "/saves",
                                     "--start-state", folder + "/start.json", "--transcript", folder + "/transcript.txt"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // Killed as soon as the tape has started: the prompt before it was the last.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (readText(folder + "/transcript.txt").find(">DEMARRER DECK\n1|") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        usleep(2000);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << readText(folder + "/transcript.txt");

    PlayResult stopped = playAt("VOIR FAUTEUIL\n", start);
    PlayResult resumed = playAt("O\\\n", "", {"--saves", folder + "/saves"});
    EXPECT_TRUE(resumed.inOrder({"M|resume?", "M|resumed"})) << resumed.dump() << resumed.errors;
    EXPECT_EQ(resumed.state, stopped.state);
    EXPECT_EQ(pixelsApart(stopped.screenshotPath, resumed.screenshotPath), 0);
}

// Without a save folder, or with one that cannot be written, the menu says
// so and the game goes on.
TEST(SavedGames, WithoutAFolderTheMenuSaysSo) {
    PlayResult r = playAt("{ESC}S1\\\n{ESC}C3\\\n", R"({"currentRoom":44})");
    EXPECT_EQ(r.count("M|refused PAS DE DOSSIER DE SAUVEGARDE..."), 2) << r.dump();
    PlayResult load = playAt("", "", {"--load", "1"});
    EXPECT_EQ(load.status, 64) << load.dump();

    // A folder that cannot be made: the reply, and the game goes on.
    std::string file = freshFolder("not-a-folder") + "/file";
    writeText(file, "");
    PlayResult unwritable = playAt("{ESC}S1\\\nVOIR FAUTEUIL\n", R"({"currentRoom":44})", {"--saves", file + "/saves"});
    EXPECT_TRUE(unwritable.inOrder({"M|refused IMPOSSIBLE D'ECRIRE LA SAUVEGARDE...", ">VOIR FAUTEUIL"}))
        << unwritable.dump();
    EXPECT_NE(unwritable.errors.find("automatic save"), std::string::npos) << unwritable.errors;
}

}  // namespace

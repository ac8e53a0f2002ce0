// The start-up, the end screens and the program's exits, played headless.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "harness.h"
#include "platform/png_io.h"

namespace {

// Pixels lie row by row: with a width of 320, (5, 2) is index 2 * 320 + 5 = 645. Nothing checks
// the bounds, so probes must lie inside the image.
int pixelAt(const platform::IndexedImage& image, int x, int y) { return image.pixels[y * image.width + x]; }

}  // namespace

TEST(TitleScreens, AnswersSetExtraPicturesAndClicks) {
    // The second and the last answer count in either case: A turns the extra pictures on, N the
    // sound off. The other keys tried, such as x, {F1} or {ENTER}, leave no extra pictures and
    // sound "O".
    struct Case { const char* second; const char* last; bool extra; const char* sound; } cases[] = {
        {"A", "N", true, "N"}, {"a", "n", true, "N"}, {"B", "O", false, "O"},
        {"x", "{ENTER}", false, "O"}, {"{F1}", "Z", false, "O"},
    };
    for (const Case& c : cases) {
        // Six lines of keys, of which the second and the fifth carry the answers. The row {"a",
        // "n"} gives x, a, x, x, n, x, each ending in a backslash.
        std::string keys = std::string("x\\\n") + c.second + "\\\nx\\\nx\\\n" + c.last + "\\\nx\\\n";
        PlayResult r = play(keys);
        EXPECT_EQ(r.flag("extraPictures"), c.extra) << keys;
        EXPECT_EQ(r.text("soundChoice"), c.sound) << keys;
        EXPECT_TRUE(r.inOrder({"P|c0100|0,0", "P|c0110|0,0", "P|c0120|0,0", "P|c0130|0,0", "P|c0140|0,0", "@ROOM 44"}))
            << r.dump();
    }
}

// The extra picture comes between the last title picture and room 44 and takes one more key, hence
// the x added to the title keys. Without the choice it must not appear at all.
TEST(TitleScreens, ExtraPictureBeforeTheFirstRoom) {
    PlayResult with = play(titleKeys(true) + "x\\\n");
    EXPECT_TRUE(with.inOrder({"P|c0140|0,0", "P|c0160|75,2", "@ROOM 44"})) << with.dump();
    PlayResult without = play(titleKeys(false));
    EXPECT_FALSE(without.saw("P|c0160|75,2"));
}

// A start state skips the title pictures even when it names no room; the game then begins in room
// 44.
TEST(TitleScreens, AStartStateWithoutARoomStartsAtHome) {
    PlayResult r = playFrom(R"({"hasKnife": true})", "VOIR\n");
    EXPECT_TRUE(r.inOrder({"@ROOM 44", ">VOIR"})) << r.dump();
    EXPECT_FALSE(r.saw("P|c0100|0,0"));
}

// A line of forty characters fills the screen's width (a longer one is cut
// where the game sets it: see the acid's death).
TEST(EndScreens, DeathShowsItsLinesAndTheClosingPicture) {
    PlayResult r = play("\n\n\n",
                        {.startState = R"({"currentRoom": 10, "endLine1": "0123456789012345678901234567890123456789", "endLine2": "ADIEU"})"});
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({"@ROOM 10", "1|0123456789012345678901234567890123456789", "P|c0400|1,1", "2|ADIEU",
                           "P|c0600|0,0"}))
        << r.dump();
    // This picture belongs to the winning end; a death closes with c0600 alone.
    EXPECT_FALSE(r.saw("P|C0650|0,0"));
    EXPECT_EQ(r.end().rfind("END|over|", 0), 0u);
}

TEST(EndScreens, PrisonLines) {
    PlayResult r = play("\n\n", {.startState = R"({"currentRoom": 20, "endLine1": "A", "endLine2": "B"})"});
    EXPECT_TRUE(r.inOrder({"1|A", "1|B", "2|BON SEJOUR...", "P|c0600|0,0"})) << r.dump();
}

TEST(EndScreens, PrisonCellPixels) {
    std::string path = freshFolder("cell") + "/cell.png";
    // The shot is taken after the first key, while the cell is still on the screen.
    PlayResult r = play("\n{SHOT " + path + "}\\\n\n",
                        {.startState = R"({"currentRoom": 20, "endLine1": "A", "endLine2": "B"})"});
    platform::IndexedImage image;
    // readPng returns an empty string on success and otherwise a message, which the failure then
    // prints.
    ASSERT_EQ(platform::readPng(path, image), "") << r.dump();
    // Most probes come in pairs on either side of an edge, so a shape moved by one pixel fails.
    // For example x 79 is lit and x 78 dark at y 6, and y 16 is lit at x 89 while y 17 is dark at
    // x 79.
    struct Probe { int x, y, colour; } probes[] = {
        {79, 6, 1}, {89, 16, 1}, {78, 6, 0}, {90, 6, 0}, {79, 5, 0}, {79, 17, 0},
        {315, 55, 0}, {318, 55, 0}, {314, 55, 1}, {200, 137, 0}, {200, 140, 0}, {200, 141, 1}, {200, 150, 1},
    };
    for (const Probe& p : probes) EXPECT_EQ(pixelAt(image, p.x, p.y), p.colour) << p.x << "," << p.y;
}

// A knock-out leads on to another room, 23, where the other end screens go to the closing picture
// c0600.
TEST(EndScreens, KnockOutLeadsToThePaddedRoom) {
    PlayResult r = play("\n\n", {.startState = R"({"currentRoom": 48, "endLine1": "A", "endLine2": "B"})"});
    EXPECT_TRUE(r.inOrder({"@ROOM 48", "1|A", "2|B", "@ROOM 23"})) << r.dump();
}

TEST(EndScreens, FallInFrontOfTheAsylum) {
    PlayResult r = play("\n\n", {.startState = R"({"currentRoom": 4, "endLine1": "A", "endLine2": "B"})"});
    EXPECT_TRUE(r.inOrder({"@ROOM 4", "1|A", "P|c0300|75,2", "2|B", "P|c0600|0,0"})) << r.dump();
    EXPECT_EQ(r.text("exitLetters"), "");
}

// The credits are compared with their padding: both T texts are 38 characters long, trailing
// blanks included. The two closing pictures must come in this order, c0600 before C0650.
TEST(EndScreens, WinningShowsTheCreditsAndBothClosingPictures) {
    PlayResult r = play("\n\n\n\n\n", {.startState = R"({"currentRoom": 62})"});
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_TRUE(r.inOrder({"P|c1550|75,2", "1|LA QUANTITE D'OR DANS LE BALANCIER",
                           "2|EQUIVAUT A CE PETIT TAS DE PIECES...", "1|TOUT EST A VOUS ... FELICITATIONS !",
                           "T|0,10|NOUS SOMMES FIERS DE VOUS QUI AVEZ    ",
                           "T|0,130|                      ORMEN ET ZOL    ", "P|c0600|0,0", "P|C0650|0,0"}))
        << r.dump();
    EXPECT_EQ(r.end().rfind("END|won|", 0), 0u);
    EXPECT_TRUE(r.flag("gameWon"));
}

// Worked through: "A B" is 10 + 40 + 10 = 60 ms. With sound it is 84, 24 more, so the blank adds
// its 8 ms like the two letters. Thirty digits and ten blanks make 300 + 400 = 700, so trailing
// blanks are paid for too.
TEST(PrintLine, PaceInVirtualMilliseconds) {
    // Letters take 10 ms, blanks 40, and each letter's click 8 more.
    struct Case { const char* sound; const char* line1; const char* line2; long ms; } cases[] = {
        {"N", "ABC", "", 30},
        {"N", "A B", "", 60},
        {"O", "A B", "", 84},
        {"N", "0123456789012345678901234567890123456789", "", 400},
        {"N", "012345678901234567890123456789          ", "", 700},
    };
    for (const Case& c : cases) {
        // The texts go into the JSON unescaped, so a row must not contain quotes or backslashes.
        std::string state = std::string(R"({"currentRoom": 4, "soundChoice": ")") + c.sound + R"(", "endLine1": ")" +
                            c.line1 + R"(", "endLine2": ")" + c.line2 + "\"}";
        PlayResult r = play("\n\n\n", {.startState = state});
        // The whole END line is compared, so the total must come from the printing alone; the
        // waits for a key add nothing to it.
        EXPECT_EQ(r.end(), "END|over|" + std::to_string(c.ms)) << state;
    }
}

TEST(Exits, StatusesAndMessages) {
    std::string empty = freshFolder("empty");
    std::string keysFile = freshFolder("keys") + "/k.txt";
    std::ofstream(keysFile) << "x\n";
    // Status 64 stands for a bad argument or start state, 2 for a missing picture, 3 for a missing
    // data folder, 98 for a room without routine. Room 70 passes as a value and fails on entry;
    // 300 is refused as a value. With two bad arguments only the first is reported, since one line
    // of errors is allowed.
    struct Case { std::vector<std::string> args; std::string startState; int status; const char* needle; } cases[] = {
        {{"--bogus"}, "", 64, "--bogus"},
        {{"--bogus", "--clock", "slow"}, "", 64, "--bogus"},
        {{"--seed"}, "", 64, "--seed needs a value"},
        {{"--clock", "slow"}, "", 64, "slow"},
        {{"--seed", "-3"}, "", 64, "-3"},
        {{"--data", empty}, "", 2, "c0100"},
        {{"--data", empty + "/nowhere"}, "", 3, "nowhere"},
        {{}, R"({"currentRoom": 39})", 98, "room 39"},
        {{}, R"({"currentRoom": 70})", 98, "room 70"},
        {{}, R"({"nosuchthing": 1})", 64, "nosuchthing"},
        {{}, R"({"currentRoom": 300})", 64, "currentRoom"},
        {{"--transcript", empty + "/no/such/t.txt"}, "", 64, "t.txt"},
    };
    for (const Case& c : cases) {
        PlayResult r = play("x\n", {.startState = c.startState, .args = c.args});
        EXPECT_EQ(r.status, c.status) << c.needle << "\n" << r.dump();
        EXPECT_NE(r.errors.find(c.needle), std::string::npos) << r.errors;
        EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
        // A command line refused before the game starts writes no file at
        // all; whatever else the status, the run leaves its END line and its state.
        const bool refusedCommandLine = c.status == 64 && c.startState.empty() && c.needle != std::string("t.txt");
        // An empty startState separates a bad argument from a bad state, as both give 64. The
        // transcript row is left out because its arguments are well formed and only the file
        // cannot be opened. std::string makes the comparison one of text, not of pointers.
        if (refusedCommandLine) {
            EXPECT_EQ(r.end(), "") << c.needle << "\n" << r.dump();
            EXPECT_EQ(r.state, "") << c.needle;
        } else {
            // With no transcript file there is no END line to look for, but the state is still
            // written.
            if (c.needle != std::string("t.txt")) {
                EXPECT_EQ(r.end(), "END|error " + std::to_string(c.status) + "|0") << c.needle << "\n" << r.dump();
            }
            // This flag is set in the start state, so finding it shows that a state was really
            // written.
            EXPECT_TRUE(r.flag("talismanCursed")) << c.needle << "\n" << r.state;
        }
    }
}

// An unknown key name and a missing key file are both errors with status 64. Running out of keys
// is kept apart, with its own status and END|exhausted, so a script that is too short is not taken
// for a broken one. When that happens in a room, the message names the room.
TEST(Exits, KeyFileProblems) {
    PlayResult unknown = play("{NOPE}\n");
    EXPECT_EQ(unknown.status, 64);
    EXPECT_NE(unknown.errors.find("{NOPE}"), std::string::npos);
    EXPECT_EQ(unknown.end(), "END|error 64|0");
    PlayResult missing = play("", {.args = {"--keys", "/nonexistent/keys.txt"}});
    EXPECT_EQ(missing.status, 64);
    EXPECT_EQ(missing.end(), "END|error 64|0");
    PlayResult exhausted = play("x\\\n");
    EXPECT_EQ(exhausted.status, KeysRanOut);
    EXPECT_EQ(exhausted.end(), "END|exhausted|0");
    PlayResult inRoom = play(titleKeys() + "VOIR\n");
    EXPECT_NE(inRoom.errors.find("room 44"), std::string::npos) << inRoom.errors;
}

TEST(Exits, MissingAndBrokenPictures) {
    std::string folder = freshFolder("broken");
    // Only the first two title pictures are supplied, so the start-up gets as far as the third and
    // fails there.
    for (const char* name : {"c0100.cds", "c0110.cds"}) std::filesystem::copy(pictureFolder() + "/" + name, folder + "/" + name);
    PlayResult missing = play(titleKeys(), {.data = folder});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("c0120.cds"), std::string::npos) << missing.errors;
    EXPECT_EQ(missing.end(), "END|error 2|0");
    // The game asks for c0120.cds yet finds this upper-case name, and the error quotes the name as
    // it is on disk. Present but unreadable gives 100, where missing gave 2.
    std::ofstream(folder + "/C0120.CDS", std::ios::binary) << "abc";  // odd length, other case
    PlayResult broken = play(titleKeys(), {.data = folder});
    EXPECT_EQ(broken.status, 100);
    EXPECT_NE(broken.errors.find("C0120.CDS"), std::string::npos) << broken.errors;
}

TEST(Exits, NoDisplayMeansNoGraphics) {
    std::string out = freshFolder("nodisplay") + "/out.txt";
    // env -u removes the variables that could lead to a display or choose a video driver. The two
    // output streams go to separate files, so each can be checked alone.
    int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(BORIVEL_BINARY) +
                              " --data " + pictureFolder() + " </dev/null >" + out + " 2>" + out + ".err")
                                 .c_str());
    // std::system returns a wait status; WEXITSTATUS takes the program's exit code out of it.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("CGA: ", 0), 0u) << line;
    std::ifstream err(out + ".err");
    // The parentheses around the first iterator keep this from being parsed as the declaration of
    // a function.
    std::string errors((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

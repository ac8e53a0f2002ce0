// Broken picture files, and the faults the fuzzers found, through the real
// binary: every broken file ends the game with its status and one message
// naming the file; a file the format allows is drawn by the adapter's rules.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/png_io.h"
#include "screen/picture.h"
#include "core/state.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The canonical file of a width x height picture of one colour.
Bytes solid(int width, int height, std::uint8_t colour) {
    return compressPicture(packBlock(width, height, Bytes(static_cast<std::size_t>(width) * height, colour)));
}

// Runs of one value, count bytes each.
Bytes runs(int records, std::uint8_t count, std::uint8_t value) {
    Bytes file;
    for (int i = 0; i < records; ++i) {
        file.push_back(count);
        file.push_back(value);
    }
    return file;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The header of a width x height block, as records.
Bytes header(int width, int height) {
    return {1, static_cast<std::uint8_t>((width - 1) & 0xFF), 1, static_cast<std::uint8_t>((width - 1) >> 8),
            1, static_cast<std::uint8_t>((height - 1) & 0xFF), 1, static_cast<std::uint8_t>((height - 1) >> 8)};
}

// A picture folder like the test one, with the first title picture replaced
// (or left out when file is empty and missing is set).
std::string folderWith(const std::string& fileName, const Bytes* file) {
    std::string folder = freshFolder("broken");
    for (const auto& entry : fs::directory_iterator(pictureFolder())) {
        std::string name = entry.path().filename().string();
        if (name == "c0100.cds") continue;
        fs::create_symlink(fs::absolute(entry.path()), folder + "/" + name);
    }
    if (file) {
        std::ofstream out(folder + "/" + fileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
    }
    return folder;
}

using Screen = platform::IndexedImage;
int at(const Screen& s, int x, int y) { return s.pixels[static_cast<std::size_t>(y) * s.width + x]; }
bool blank(const Screen& s) {
    for (std::uint8_t p : s.pixels)
        if (p) return false;
    return true;
}

}  // namespace

// The game shows the file as its first title picture at (0, 0) on a black
// screen; with no keys it then stops (KeysRanOut) with that screen.
TEST(BrokenPictures, EachFileHasItsOutcome) {
    Bytes tooLong = solid(320, 200, 1) + runs((16502 - static_cast<int>(solid(320, 200, 1).size())) / 2, 0, 0);
    Bytes width5 = header(5, 1) + Bytes{1, 0xFF, 1, 0xFF};
    struct Case {
        const char* what;
        Bytes file;
        int status;
        std::function<bool(const Screen&)> shows;  // for a drawn picture
    } cases[] = {
        {"empty", {}, 100, nullptr},
        {"odd length", Bytes{1, 3, 1}, 100, nullptr},
        {"over 16500 bytes", tooLong, 100, nullptr},
        {"expanding past 16500", header(320, 200) + runs(65, 255, 0x55), 100, nullptr},
        {"more rows than the data holds", header(320, 200) + runs(100, 80, 0xFF), 100, nullptr},
        {"no header at all", Bytes{3, 0}, 100, nullptr},
        {"0-count runs only", runs(20, 0, 0xFF), 100, nullptr},
        {"icon of width 1", solid(1, 10, 3), KeysRanOut,
         [](const Screen& s) { return at(s, 0, 0) == 3 && at(s, 0, 9) == 3 && at(s, 1, 0) == 0 && at(s, 0, 10) == 0; }},
        {"width 5: the bits past the width are not drawn", width5, KeysRanOut,
         [](const Screen& s) { return at(s, 4, 0) == 3 && at(s, 5, 0) == 0 && at(s, 7, 0) == 0; }},
        {"0-count runs among the records", runs(3, 0, 7) + header(2, 2) + runs(2, 0, 9) + Bytes{2, 0xAA}, KeysRanOut,
         [](const Screen& s) { return at(s, 0, 0) == 2 && at(s, 1, 1) == 2 && at(s, 2, 0) == 0; }},
        {"bytes after the rows", solid(2, 2, 1) + runs(50, 255, 0xFF), KeysRanOut,
         [](const Screen& s) { return at(s, 1, 1) == 1 && at(s, 2, 2) == 0; }},
        {"320 wide fills the row", solid(320, 2, 3), KeysRanOut, [](const Screen& s) { return at(s, 319, 1) == 3; }},
        {"321 wide, too wide for its place", solid(321, 2, 3), KeysRanOut, blank},
        {"taller than the screen: cut at the bottom row", solid(4, 300, 2), KeysRanOut,
         [](const Screen& s) { return at(s, 3, 199) == 2 && at(s, 4, 199) == 0; }},
        {"16500 bytes exactly", header(4, 16496) + runs(64, 255, 0x40) + Bytes{176, 0x40}, KeysRanOut,
         [](const Screen& s) { return at(s, 0, 199) == 1 && at(s, 1, 199) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayResult r = play("", {.data = folderWith("c0100.cds", &c.file), .screenshot = true});
        EXPECT_EQ(r.status, c.status) << r.dump();
        if (c.status == 100) {
            EXPECT_NE(r.errors.find("c0100.cds"), std::string::npos) << r.errors;
            EXPECT_EQ(r.end(), "END|error 100|0");
        } else {
            Screen screen;
            ASSERT_EQ(platform::readPng(r.screenshotPath, screen), "");
            EXPECT_TRUE(c.shows(screen));
        }
        EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
    }
}

TEST(BrokenPictures, FilesThatCannotBeRead) {
    PlayResult missing = play("", {.data = folderWith("c0100.cds", nullptr)});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.errors.find("c0100.cds"), std::string::npos) << missing.errors;

    std::string withFolder = folderWith("c0100.cds", nullptr);
    fs::create_directory(withFolder + "/C0100.CDS");
    PlayResult folder = play("", {.data = withFolder});
    EXPECT_EQ(folder.status, 5) << folder.dump();
    EXPECT_NE(folder.errors.find("C0100.CDS"), std::string::npos) << folder.errors;

    Bytes good = solid(2, 2, 1);
    std::string locked = folderWith("c0100.cds", &good);
    std::string path = locked + "/c0100.cds";
    chmod(path.c_str(), 0);
    if (access(path.c_str(), R_OK) != 0) {
        PlayResult unreadable = play("", {.data = locked});
        EXPECT_EQ(unreadable.status, 5) << unreadable.dump();
        EXPECT_NE(unreadable.errors.find("c0100.cds"), std::string::npos) << unreadable.errors;
        EXPECT_EQ(unreadable.end(), "END|error 5|0");
        return;
    }
    // Root reads the file anyway: run the game as the user nobody instead.
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "root reads any file, and there is no setpriv";
    fs::permissions(locked, fs::perms::all);
    std::string err = locked + "/../stderr-nobody.txt";
    std::string command = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups " BORIVEL_BINARY
                          " --headless --keys /dev/null --data " + locked + " 2>" + err;
    int status = std::system(command.c_str());
    std::ifstream in(err);
    std::string message((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(WEXITSTATUS(status), 5) << message;
    EXPECT_NE(message.find("c0100.cds"), std::string::npos) << message;
}

// Faults the fuzzers found, each kept as its input.
namespace {
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(BORIVEL_SOURCE_DIR) + "/tests/fixtures/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

// A number that is not a number ("nan") in a state file was converted to an
// integer before its range was checked: undefined behaviour, which the
// sanitizer build stops on. JSON has no such number: it is refused where it
// stands, as the reader refuses everything JSON does not allow.
TEST(StateReader, RefusesWhatJsonDoesNotAllow) {
    std::string nan = fixture("state-nan.json");
    ASSERT_FALSE(nan.empty());
    struct Case {
        std::string json;
        std::string error;  // "" when accepted
    } cases[] = {
        {nan, "bad value at offset 16"},
        {R"({"objectCount": -nan})", "bad value at offset 16"},
        {R"({"objectCount": 0x2c})", "expected '}' at offset 17"},
        {R"({"objectCount": +44})", "bad value at offset 16"},
        {R"({"objectCount": 044})", "expected '}' at offset 17"},
        {R"({"objectCount": 4.})", "bad number at offset 16"},
        {R"({"objectCount": 4e})", "bad number at offset 16"},
        {R"({"hasKnife": truex})", "bad value at offset 13"},
        {R"({"endLine1": "A\uZZZZ"})", "bad \\u escape at offset 15"},
        {R"({"endLine1": "\uDC00"})", "bad \\u escape at offset 14"},
        {R"({"endLine1": "\uD83D"})", "bad \\u escape at offset 14"},
        {R"({"endLine1": "\q"})", "bad escape at offset 14"},
        {"{\"endLine1\": \"A\tB\"}", "control character in a string at offset 15"},
        {"{\"endLine1\": \"\xC3\"}", "bad UTF-8 at offset 14"},
        {"{\"endLine1\": \"\xC0\x81\"}", "bad UTF-8 at offset 14"},
        {R"({"hasKnife": true, "hasKnife": false})", "\"hasKnife\" given twice at offset 19"},
        {R"({"endLine1": ")" + std::string(41, 'A') + "\"}", "wrong type or range for \"endLine1\" at offset 13"},
        {R"({"exitLetters": "NSEOX"})", "wrong type or range for \"exitLetters\" at offset 16"},
        {R"({"currentRoom": 256})", "wrong type or range for \"currentRoom\" at offset 16"},
        {R"({"nobody": 1})", "unknown variable \"nobody\" at offset 1"},
        {R"({"hasKnife": true} x)", "text after the object at offset 19"},
        {R"({} x)", "text after the object at offset 3"},
        // What JSON allows is read: escapes, a pair for one character, exponents.
        {R"({"endLine1": ")" + std::string(40, 'A') + "\"}", ""},
        {R"({"endLine1": "\u00e9\/\"\\\b\f\n\r\t\ud83d\ude00", "objectCount": -1.2e1, "previousRoom": 0})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        resetGameState();
        std::string error = loadGameStateJson(c.json);
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    resetGameState();
    ASSERT_EQ(loadGameStateJson(R"({"endLine1": "\u00e9T\u00c9"})"), "");
    EXPECT_EQ(endLine1.str(), "\x82T\x90");  // code page 437
}

// The opening walks the home, the avenue and the airport hall with every kind
// of key, and quits; the sanitizer build runs it too.
TEST(Reliability, LongOpeningQuitsCleanly) {
    PlayResult r = play(fixture("opening.keys"));
    EXPECT_EQ(r.status, 0) << r.dump();
    EXPECT_EQ(r.end().rfind("END|over|", 0), 0u) << r.end();
    EXPECT_TRUE(r.inOrder({"@ROOM 44", "@ROOM 54", "@ROOM 18", "@ROOM 3", "@ROOM 18", "@ROOM 29", "@ROOM 35",
                           "@ROOM 41", "@ROOM 38", "@ROOM 0", "@ROOM 9"}))
        << r.dump();
    EXPECT_TRUE(r.errors.empty()) << r.errors;
}

// A candle lit at the customs counter and thrown away in the search room
// goes out: the flame really drawn on the panel is erased with it (three of
// its pixels lie above the icon's bar), and in Africa the first move is not
// refused for a fire that is no longer there (the soak checks that the
// candle burns only while carried).
TEST(Reliability, ACandleLitAtTheCounterAndThrownAwayGoesOut) {
    std::string start = R"({"currentRoom": 7, "soundChoice": "N", "hasCandle": true, "hasMatches": true,
        "hasPassport": true, "hasTicket": true, "passportAccepted": true, "ticketAccepted": true, "hasBeard": false,
        "objectCount": 8})";
    // The candle is lit at the counter; in the search any key but O throws
    // away, and the Enters left over are empty lines on the plane; then the
    // flight lands and the player walks north.
    PlayResult r = play("ALLUMER BOUGIE\nALLER ARCHE\n" + std::string(12, '\n') + "ATTERRIR\nN\n",
                        {.startState = start, .screenshot = true});
    ASSERT_TRUE(r.saw("1|QUE DIEU VOUS ECLAIRE...")) << r.dump();
    EXPECT_FALSE(r.flag("candleLit")) << r.state;
    EXPECT_TRUE(r.inOrder({"1|FIAT LUX...", "@ROOM 24", "@ROOM 6", "@ROOM 5", ">N", "@ROOM 11"})) << r.dump();
    Screen screen;
    ASSERT_EQ(platform::readPng(r.screenshotPath, screen), "");
    for (auto [x, y] : {std::pair{25, 128}, {23, 129}, {27, 129}}) EXPECT_EQ(at(screen, x, y), 2) << x << "," << y;
}

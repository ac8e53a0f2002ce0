// The files around the game, through the real binaries: every way a file can
// fail, each a row with the status, the one line on standard error and what
// is left on disk. An output never destroys an input, a failed write is
// never a success, an input is read within its limit, a signal ends the game
// as a closed window does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/png_io.h"

namespace fs = std::filesystem;

namespace {

std::string text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string lastLine(const std::string& path) {
    std::string t = text(path);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    auto at = t.rfind('\n');
    return at == std::string::npos ? t : t.substr(at + 1);
}

// Checks of what a run left, each "" or what is wrong.
using Check = std::function<std::string(const std::string& dir)>;

Check all(std::vector<Check> checks) {
    return [checks](const std::string& dir) {
        for (const Check& c : checks)
            if (std::string wrong = c(dir); !wrong.empty()) return wrong;
        return std::string();
    };
}
Check ends(const std::string& file, const std::string& end) {
    return [=](const std::string& dir) {
        std::string last = lastLine(dir + "/" + file);
        return last.rfind(end, 0) == 0 ? "" : file + " ends with [" + last + "], not " + end;
    };
}
Check holds(const std::string& file, const std::string& expected) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file) == expected ? "" : file + " was changed";
    };
}
Check absent(const std::string& file) {
    return [=](const std::string& dir) { return fs::exists(dir + "/" + file) ? file + " was written" : ""; };
}
// A whole state file: the JSON object closed, every variable in it.
Check wholeState(const std::string& file) {
    return [=](const std::string& dir) {
        std::string t = text(dir + "/" + file);
        bool whole = t.rfind("{\n  \"currentRoom\"", 0) == 0 && t.find("\"exitLetters\"") != std::string::npos &&
                     t.size() > 2 && t.compare(t.size() - 2, 2, "}\n") == 0;
        return whole ? "" : file + " is not a whole state file: [" + t.substr(0, 60) + "]";
    };
}
Check wholeScreenshot(const std::string& file) {
    return [=](const std::string& dir) {
        platform::IndexedImage image;
        std::string error = platform::readPng(dir + "/" + file, image);
        if (!error.empty()) return error;
        return image.width == 320 && image.height == 200 ? "" : file + " is not the screen";
    };
}
// Only these names in the folder: nothing half-written was left beside them.
Check only(std::vector<std::string> names) {
    return [=](const std::string& dir) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name[0] == '.' && name.size() > 1 && name != ".err" && name != ".out") return name + " was left";
            if (name[0] != '.' && std::find(names.begin(), names.end(), name) == names.end()) return name + " was left";
        }
        return std::string();
    };
}
Check printed(const std::string& start) {
    return [=](const std::string& dir) {
        return text(dir + "/.out").rfind(start, 0) == 0 ? "" : "standard output: " + text(dir + "/.out").substr(0, 60);
    };
}
Check saw(const std::string& file, const std::string& line) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file).find("\n" + line + "\n") != std::string::npos ? "" : file + " lacks " + line;
    };
}

using Setup = std::function<bool(const std::string& dir)>;  // false: this machine cannot make the case

bool nothing(const std::string&) { return true; }

Setup files(std::vector<std::pair<std::string, std::string>> contents) {
    return [=](const std::string& dir) {
        for (const auto& [name, bytes] : contents) write(dir + "/" + name, bytes);
        return true;
    };
}

// A PNG of 84 bytes whose header declares width x height.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        std::string body = type + data;
        auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
    };
    std::string ihdr = be32(width) + be32(height) + std::string{8, 3, 0, 0, 0};
    std::string plte = std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    std::string idat = std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("PLTE", plte) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

struct Case {
    const char* what;
    Setup setup;
    // Run by sh in the case's folder: {B} the game, {T} cdstool, {P} the
    // pictures; quit.keys (written for every case) ends the game at once.
    std::string command;
    int status;
    std::string line;  // what the one line on standard error holds; "": no line at all
    Check left;
    std::string teardown = "";
};

std::string expand(std::string command) {
    const std::pair<std::string, std::string> names[] = {
        {"{B}", BORIVEL_BINARY}, {"{T}", CDSTOOL_BINARY}, {"{P}", pictureFolder()}};
    for (const auto& [from, to] : names)
        for (std::size_t at; (at = command.find(from)) != std::string::npos;) command.replace(at, from.size(), to);
    return command;
}

// Waits (at most 20 s) for a line in the transcript, or for the transcript
// to be opened when seen is empty, then sends the signal.
std::string signalWhen(const std::string& run, const std::string& seen, const char* signal,
                       const std::string& meanwhile = ":") {
    std::string ready = seen.empty() ? "[ -e t.txt ]" : "grep -q '" + seen + "' t.txt 2>/dev/null";
    return run + " & p=$!; " + meanwhile + "; i=0; while ! " + ready +
           " && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; kill -" + signal + " $p; wait $p";
}

const std::string Titles = "x\\\nx\\\nx\\\nx\\\nN\\\n";
const std::string Quit = Titles + "QUITTER JEU\n\n";

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}
const std::string Headless = "{B} --headless --data {P} --keys quit.keys";
const std::string Window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy {B} --data {P} --mute";

}  // namespace

TEST(ReliabilityFiles, EveryFileFailureHasItsStatusItsLineAndWhatIsLeft) {
    const std::string start = R"({"currentRoom": 44})";
    const Case cases[] = {
        // Every write is checked.
        {"a transcript on a full device", nothing,
         Headless + " --transcript /dev/full --state s.json --screenshot s.png", 64,
         "cannot write the transcript '/dev/full'", all({wholeState("s.json"), wholeScreenshot("s.png")})},
        {"a state file on a full device", nothing, Headless + " --transcript t.txt --state /dev/full", 64,
         "cannot write the state file '/dev/full'", ends("t.txt", "END|over|")},
        {"a screenshot on a full device", nothing, Headless + " --transcript t.txt --screenshot /dev/full", 64,
         "cannot write /dev/full", ends("t.txt", "END|over|")},
        {"a transcript that may be appended to but not emptied",
         [](const std::string& dir) {
             write(dir + "/t.txt", "older\n");
             return std::system(("chattr +a " + dir + "/t.txt 2>/dev/null").c_str()) == 0;
         },
         Headless + " --transcript t.txt --state s.json", 64, "cannot write the transcript 't.txt'",
         all({holds("t.txt", "older\n"), wholeState("s.json")}), "chattr -a t.txt"},
        {"a state file in a folder that does not exist", nothing,
         Headless + " --transcript t.txt --state none/s.json", 64, "cannot write 'none/s.json'",
         all({ends("t.txt", "END|error 64|"), absent("none")})},
        {"a state file that is a folder", [](const std::string& dir) { return fs::create_directory(dir + "/s.json"); },
         Headless + " --transcript t.txt --state s.json", 64, "cannot write 's.json': it is a folder",
         ends("t.txt", "END|error 64|")},
        // The old file is replaced by a new one: its other name keeps it whole.
        {"a state file written beside the old one and renamed",
         [](const std::string& dir) {
             write(dir + "/s.json", "older");
             fs::create_hard_link(dir + "/s.json", dir + "/kept.json");
             return true;
         },
         Headless + " --state s.json --screenshot s.png", 0, "",
         all({wholeState("s.json"), holds("kept.json", "older"), wholeScreenshot("s.png"),
              only({"quit.keys", "s.json", "kept.json", "s.png"})})},
        {"a state file through a link to a file not made yet",
         [](const std::string& dir) {
             fs::create_symlink("made.json", dir + "/s.json");
             return true;
         },
         Headless + " --state s.json", 0, "",
         [](const std::string& dir) {
             return fs::is_symlink(dir + "/s.json") ? wholeState("made.json")(dir) : "the link was replaced";
         }},
        {"a state file on standard output is written in place", nothing, Headless + " --state /dev/stdout", 0, "",
         printed("{\n  \"currentRoom\"")},

        // No output may be an input or another output.
        {"the transcript on the key file", nothing, Headless + " --transcript quit.keys --state s.json", 64,
         "the transcript 'quit.keys' is the key file 'quit.keys'", all({holds("quit.keys", Quit), absent("s.json")})},
        {"the transcript on a link to the key file",
         [](const std::string& dir) {
             fs::create_symlink("quit.keys", dir + "/link");
             return true;
         },
         Headless + " --transcript link", 64, "the transcript 'link' is the key file", holds("quit.keys", Quit)},
        {"the state file on the start state", files({{"start.json", start}}),
         Headless + " --start-state start.json --state start.json", 64,
         "the state file 'start.json' is the start state", holds("start.json", start)},
        {"the state file on the save to load", files({{"game.sav", "a save"}}),
         Headless + " --load game.sav --state game.sav", 64, "the state file 'game.sav' is the save 'game.sav'",
         holds("game.sav", "a save")},
        {"the screenshot on a picture of the picture folder",
         [](const std::string& dir) {
             fs::copy(pictureFolder(), dir + "/pictures");
             return true;
         },
         "{B} --headless --data pictures --keys quit.keys --screenshot pictures/c0100.cds", 64,
         "the screenshot 'pictures/c0100.cds' is a picture of the picture folder",
         [](const std::string& dir) {
             return text(dir + "/pictures/c0100.cds") == text(pictureFolder() + "/c0100.cds") ? "" : "the picture changed";
         }},
        {"three outputs on one file", nothing, Headless + " --transcript o --state o --screenshot o", 64,
         "the transcript 'o' is also the screenshot", absent("o")},
        {"two names for one output", nothing, Headless + " --transcript o --state ./o", 64,
         "the transcript 'o' is also the state file", absent("o")},

        // Every input has its limit.
        {"keys from a device that never ends", nothing, "{B} --headless --data {P} --keys /dev/zero --transcript t.txt",
         64, "cannot read the key file '/dev/zero': more than 16777216 bytes", ends("t.txt", "END|error 64|")},
        {"a key file over the limit",
         [](const std::string& dir) { return std::system(("truncate -s 17M " + dir + "/big.keys").c_str()) == 0; },
         "{B} --headless --data {P} --keys big.keys", 64, "cannot read the key file 'big.keys': more than", nullptr},
        {"a start state from a device that never ends", nothing, Headless + " --start-state /dev/zero", 64,
         "cannot read the start state '/dev/zero': more than 65536 bytes", nullptr},
        // Read in one pass: four million braces take no longer than four thousand.
        {"a line of four million braces", files({{"braces.keys", std::string(4000001, '{')}}),
         "{B} --headless --data {P} --keys braces.keys", 64, "key file 'braces.keys': line 1: '{' without '}'",
         nullptr},

        // A signal ends the game as a closed window does.
        // The pipe is held open by the shell, so the game waits for keys.
        {"SIGTERM while the keys are read from a pipe", [](const std::string& dir) {
             return std::system(("mkfifo " + dir + "/keys.fifo").c_str()) == 0;
         },
         signalWhen("{B} --headless --data {P} --keys keys.fifo --transcript t.txt --state s.json", "", "TERM", "exec 3>keys.fifo"), 0, "",
         all({ends("t.txt", "END|closed|"), wholeState("s.json")})},
        {"SIGINT in a game played in real time", files({{"long.keys", Titles + repeated("VOIR PLAFOND\n", 200)}}),
         signalWhen("{B} --headless --clock real --data {P} --keys long.keys --transcript t.txt --state s.json",
                    "P|c0100", "INT"),
         0, "", all({ends("t.txt", "END|closed|"), wholeState("s.json")})},
        {"SIGHUP in a window", nothing,
         signalWhen(Window + " --transcript t.txt --state s.json --screenshot s.png", "P|c0100", "HUP"), 0, "",
         all({ends("t.txt", "END|closed|"), wholeState("s.json"), wholeScreenshot("s.png")})},
        {"SIGQUIT in a window", nothing, signalWhen(Window + " --transcript t.txt --state s.json", "P|c0100", "QUIT"),
         0, "", all({ends("t.txt", "END|closed|"), wholeState("s.json")})},

        // A passphrase that cannot be typed is refused: the default word works.
        {"a passphrase longer than the prompt's line", files({{"dos.keys", Titles + "Q\nZEPHUKI\nQUITTER JEU\n\n"}}),
         "BORIVEL_PASSPHRASE=" + std::string(256, 'A') + " {B} --headless --data {P} --keys dos.keys --transcript t.txt", 0,
         "BORIVEL_PASSPHRASE is refused (it is longer than the prompt's 255 characters)",
         all({saw("t.txt", "C>ZEPHUKI"), saw("t.txt", ">QUITTER JEU")})},
        {"a passphrase holding a control character",
         files({{"dos.keys", Titles + "Q\nZEPHUKI\nQUITTER JEU\n\n"}}),
         "BORIVEL_PASSPHRASE=\"$(printf 'SESAME\\a')\" {B} --headless --data {P} --keys dos.keys --transcript t.txt", 0,
         "BORIVEL_PASSPHRASE is refused (it holds a control character)", saw("t.txt", "C>ZEPHUKI")},

        // One line means one: the libraries' own words stay off standard error.
        // (The display library keeps a block of its own for good when it
        // finds no display: the sanitizer build is told not to count it.)
        {"no display", nothing,
         "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER DISPLAY=:987 ASAN_OPTIONS=detect_leaks=0 "
         "{B} --data {P} --keys quit.keys",
         1,
         "the graphics could not be started", nullptr},
        {"no sound device", files({{"sound.keys", "x\\\nx\\\nx\\\nx\\\nO\\\nQUITTER JEU\n\n"}}),
         "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa {B} --data {P} --keys sound.keys --clock virtual",
         0, "", nullptr},

        // Smaller ones.
        {"an empty picture folder name", nothing, "{B} --headless --data '' --keys quit.keys", 64,
         "option --data needs a value, not an empty one", nullptr},
        {"an empty transcript name", nothing, Headless + " --transcript ''", 64,
         "option --transcript needs a value, not an empty one", nullptr},
        {"an empty start state name", nothing, Headless + " --start-state '' --state s.json", 64,
         "option --start-state needs a value, not an empty one", absent("s.json")},
        {"a picture folder that may not be read",
         [](const std::string& dir) {
             if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) return false;
             fs::create_directory(dir + "/locked");
             fs::permissions(dir, fs::perms::all);
             fs::permissions(dir + "/quit.keys", fs::perms::all);
             fs::permissions(dir + "/locked", fs::perms::none);
             return true;
         },
         "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups {B} --headless --data locked --keys quit.keys", 5,
         "locked/c0100.cds: access denied", nullptr, "chmod 755 locked"},
        {"a start state with a hexadecimal number", files({{"start.json", R"({"objectCount": 0x2c})"}}),
         Headless + " --start-state start.json", 64, "start state 'start.json': expected '}' at offset 17", nullptr},
        {"a start state naming a variable twice",
         files({{"start.json", R"({"hasKnife": true, "hasKnife": false})"}}), Headless + " --start-state start.json",
         64, "\"hasKnife\" given twice at offset 19", nullptr},

        // The picture tool: status 1 and one line for every failure, and
        // an output that is whole or not there.
        {"cdstool info on a folder", nothing, "{T} info .", 1, "cdstool: cannot read .: it is a folder", nullptr},
        {"cdstool decode from a folder", nothing, "{T} decode . out.png", 1, "cannot read .: it is a folder",
         absent("out.png")},
        {"cdstool info on a device that never ends", nothing, "{T} info /dev/zero", 1,
         "cannot read /dev/zero: more than 16500 bytes", nullptr},
        {"cdstool info on a file of 2 GB",
         [](const std::string& dir) { return std::system(("truncate -s 2G " + dir + "/big.cds").c_str()) == 0; },
         "{T} info big.cds", 1, "cannot read big.cds: more than 16500 bytes", nullptr, "rm -f big.cds"},
        {"cdstool encode of a PNG that declares 30000x30000", files({{"huge.png", pngDeclaring(30000, 30000)}}),
         "{T} encode huge.png out.cds", 1, "huge.png: a picture of 30000x30000 is too large", absent("out.cds")},
        {"cdstool encode to a full device", nothing,
         "{T} decode {P}/p2320.cds in.png && {T} encode in.png /dev/full", 1, "cannot write /dev/full", nullptr},
        {"cdstool decode to a full device", nothing, "{T} decode {P}/p2320.cds /dev/full", 1, "cannot write /dev/full",
         nullptr},
        {"cdstool: a failed encode keeps the old output",
         [](const std::string& dir) {
             platform::IndexedImage grey{2, 1, {0, 0}};
             if (!platform::writePng(dir + "/in.png", grey).empty()) return false;
             // A colour outside the four, written by hand in the palette.
             std::string png = text(dir + "/in.png");
             auto at = png.find("PLTE");
             png[at + 4] = 0x12;
             write(dir + "/in.png", png);
             write(dir + "/out.cds", "older");
             return true;
         },
         "{T} encode in.png out.cds", 1, "cdstool: ", all({holds("out.cds", "older"), only({"quit.keys", "in.png", "out.cds"})})},
        {"cdstool: a failed decode leaves nothing", files({{"odd.cds", "abc"}}), "{T} decode odd.cds out.png", 1,
         "odd.cds: the file has an odd length", absent("out.png")},
        {"cdstool without a command", nothing, "{T} bogus", 1, "usage: cdstool", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = freshFolder("files");
        write(dir + "/quit.keys", Quit);
        if (!c.setup(dir)) {
            std::cout << "[ skipped  ] " << c.what << ": this machine cannot make the case\n";
            continue;
        }
        std::string command = "cd '" + dir + "' && { " + expand(c.command) + "; } >.out 2>.err </dev/null";
        int raw = std::system(command.c_str());
        int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::string errors = text(dir + "/.err");
        EXPECT_EQ(status, c.status) << errors;
        if (c.line.empty()) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            EXPECT_NE(errors.find(c.line), std::string::npos) << errors;
        }
        if (c.left) {
            EXPECT_EQ(c.left(dir), "");
        }
        if (!c.teardown.empty()) std::system(("cd '" + dir + "' && " + c.teardown).c_str());
    }
}

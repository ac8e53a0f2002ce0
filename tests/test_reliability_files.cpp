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
#include <span>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/png_io.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so the text comes back byte for byte. A file that is missing or cannot be
// opened gives an empty string, not an error: the checks built on this cannot tell "not there"
// from "empty".
std::string text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Truncates what was there and writes through a link if the name is one. The stream closes when
// the function returns, so the bytes are out before the shell command of the case starts. It makes
// no folders: a caller writing into one has to create it first.
void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Drops a single closing newline before it looks for the last one: "a\nb\n" gives "b", while
// "a\n\n" gives an empty line. A text without any newline is returned whole, and a missing file
// gives "".
std::string lastLine(const std::string& path) {
    std::string t = text(path);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    auto at = t.rfind('\n');
    return at == std::string::npos ? t : t.substr(at + 1);
}

// Checks of what a run left, each "" or what is wrong.
using Check = std::function<std::string(const std::string& dir)>;

// Joins several checks into one. The list is captured by value, because the joined check runs long
// after the braces that built it are gone.
Check all(std::vector<Check> checks) {
    return [checks](const std::string& dir) {
        // In the order given, stopping at the first complaint, so a failing case reports one
        // reason even when later checks would fail too.
        for (const Check& c : checks)
            if (std::string wrong = c(dir); !wrong.empty()) return wrong;
        return std::string();
    };
}
// Compares just the start of the last line, so a row can write "END|over|" and leave open whatever
// follows the second bar. For a missing file the last line is empty, which fails for every prefix
// that is not empty.
Check ends(const std::string& file, const std::string& end) {
    return [=](const std::string& dir) {
        std::string last = lastLine(dir + "/" + file);
        // Searching backwards from position 0 can match at position 0 alone, which makes this a
        // "starts with" test.
        return last.rfind(end, 0) == 0 ? "" : file + " ends with [" + last + "], not " + end;
    };
}
// Byte for byte. Since a missing file reads as "", a deleted file is also reported as changed
// whenever the expected text is not empty.
Check holds(const std::string& file, const std::string& expected) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file) == expected ? "" : file + " was changed";
    };
}
// Works for folders as well as files, which the rows use for "none" and "saves". The existence
// test follows links, so a link whose target is missing counts as absent.
Check absent(const std::string& file) {
    return [=](const std::string& dir) { return fs::exists(dir + "/" + file) ? file + " was written" : ""; };
}
// A whole state file: the JSON object closed, every variable in it.
Check wholeState(const std::string& file) {
    // Looks at both ends of the file and at one variable in between, so a state cut off part way
    // fails on its missing tail even though its beginning is right.
    return [=](const std::string& dir) {
        std::string t = text(dir + "/" + file);
        // The tests run from left to right, and the length is tested before the subtraction: on a
        // shorter text t.size() - 2 would wrap to a huge position and compare would throw.
        bool whole = t.rfind("{\n  \"currentRoom\"", 0) == 0 && t.find("\"exitLetters\"") != std::string::npos &&
                     t.size() > 2 && t.compare(t.size() - 2, 2, "}\n") == 0;
        return whole ? "" : file + " is not a whole state file: [" + t.substr(0, 60) + "]";
    };
}
// Decodes the picture instead of looking at its first bytes, so a PNG broken off half way is
// reported with the reader's own message. The size is then compared with the 320x200 screen.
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
    // Takes the plain names the folder may hold, quit.keys included, since runCases writes it for
    // each case. A listed name that is not there is no error here: pair this with a check that
    // reads the file. The folder is not searched below its first level.
    return [=](const std::string& dir) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            // Dotted names are judged here and not looked up in the list, so adding one to names
            // has no effect. The two let through, .err and .out, are the redirected streams of the
            // command itself; another hidden file counts as a leftover.
            if (name[0] == '.' && name.size() > 1 && name != ".err" && name != ".out") return name + " was left";
            if (name[0] != '.' && std::find(names.begin(), names.end(), name) == names.end()) return name + " was left";
        }
        return std::string();
    };
}
// Standard output was redirected to .out in the case's folder by runCases. The start alone is
// compared, and at most 60 characters are quoted on failure to keep the message readable.
Check printed(const std::string& start) {
    return [=](const std::string& dir) {
        return text(dir + "/.out").rfind(start, 0) == 0 ? "" : "standard output: " + text(dir + "/.out").substr(0, 60);
    };
}
// Finds a whole line, by the newlines on both sides of it. So "M|menu" does not match inside
// "M|menu2", but neither is the first line of a file found, nor a last line that lacks its
// newline.
Check saw(const std::string& file, const std::string& line) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file).find("\n" + line + "\n") != std::string::npos ? "" : file + " lacks " + line;
    };
}

using Setup = std::function<bool(const std::string& dir)>;  // false: this machine cannot make the case

// The setup of a case that needs no more than the quit.keys each folder already has.
bool nothing(const std::string&) { return true; }

// Copies the names and bytes into the setup, so the row's braces need not outlive the table entry.
Setup files(std::vector<std::pair<std::string, std::string>> contents) {
    return [=](const std::string& dir) {
        for (const auto& [name, bytes] : contents) {
            // Lets a row name a file such as "saves/slot0.sav" without making the folder itself.
            // For a plain name the parent is the case's folder, which exists, and the call does
            // nothing.
            fs::create_directories(fs::path(dir + "/" + name).parent_path());
            write(dir + "/" + name, bytes);
        }
        return true;
    };
}

// The pieces of a PNG written by hand: a number as its four bytes, and a
// chunk with its length and check sum.
std::string be32(std::uint32_t v) {
    // Most significant byte first, as PNG stores its numbers. The casts keep the low eight bits of
    // each shift: 30000 is 0x7530 and becomes 00 00 75 30.
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The check sum covers the type and the data but not the length, and the length counts the
    // data alone. An IHDR of 13 bytes therefore says 13 and takes 4 + 4 + 13 + 4 = 25 bytes in the
    // file.
    std::string body = type + data;
    auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
}

// A PNG of 84 bytes whose header declares width x height.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    // After the two sizes come a depth of 8 bits, colour type 3 (palette), and zeros for
    // compression, filter and interlace. The file's size does not depend on the numbers declared:
    // 8 for the signature, then chunks of 25, 18, 21 and 12 bytes, 84 in all.
    std::string ihdr = be32(width) + be32(height) + std::string{8, 3, 0, 0, 0};
    // The explicit count is needed: built from the literal alone, the string would stop at its
    // first zero byte and the palette would be empty. The picture data below has its count for the
    // same reason.
    std::string plte = std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    // Nine bytes, whatever size the header claims. With 30000x30000 declared they cannot hold the
    // 900 million pixels promised, so a reader that reserves room for the header's size pays for a
    // picture that never comes.
    std::string idat = std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("PLTE", plte) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

// One row of the tables below, filled by position: the order of the fields is the order of the
// values in each row. A new field belongs at the end with a default, as teardown has, or every row
// must change.
struct Case {
    const char* what;
    // Runs after quit.keys is written and before the command. Returning false skips the row with a
    // note instead of failing it, for what needs root, a special file system or a tool that may
    // not be installed.
    Setup setup;
    // Run by sh in the case's folder: {B} the game, {T} cdstool, {P} the
    // pictures; quit.keys (written for every case) ends the game at once.
    std::string command;
    // The exit status of the shell, which is that of the last command it ran. A game killed by a
    // signal it does not handle shows up as 128 plus the signal's number, so it cannot pass for a
    // clean 0.
    int status;
    std::string line;  // what the one line on standard error holds; "": no line at all
    // May be nullptr, when the status and the error line say all there is to check.
    Check left;
    // Run by sh in the case's folder after the checks, with its result ignored. It undoes what
    // would hinder a later clean-up, such as an append-only flag or a locked folder, and removes
    // the very large files.
    std::string teardown = "";
};

// Fills in the three short names just before the command runs. Other braces, such as {SHOT} or the
// shell's own groups, pass through untouched.
std::string expand(std::string command) {
    const std::pair<std::string, std::string> names[] = {
        {"{B}", BORIVEL_BINARY}, {"{T}", CDSTOOL_BINARY}, {"{P}", pictureFolder()}};
    // Each name is searched again from the start until none is left, so a replacement must not
    // contain the name it replaces or the loop would not end. The shell has by then moved into the
    // case's folder: a relative path put in here would be looked up there.
    for (const auto& [from, to] : names)
        for (std::size_t at; (at = command.find(from)) != std::string::npos;) command.replace(at, from.size(), to);
    return command;
}

// For signalWhen: the game (pid $p) has opened this file, and waits on it.
std::string opened(const std::string& file) {
    // The leading "?" tells signalWhen that this is a shell condition and not a line to look for.
    // It lists the descriptors Linux shows for the process and searches the link targets for the
    // name. The name is a grep pattern, so a dot in it matches any character.
    std::string ready = "?ls -l /proc/$p/fd 2>/dev/null | grep -q ";
    return ready += file;
}

// Waits (at most 20 s) for a line in the transcript, or for the condition
// ready when seen starts with "?", then sends the signal.
std::string signalWhen(const std::string& run, const std::string& seen, const char* signal,
                       const std::string& meanwhile = ":") {
    // A plain text is searched for in t.txt, so such a run has to be given --transcript t.txt. It
    // is a basic grep pattern, where the bar of "P|c0100" stands for itself. With "?" the rest is
    // used as the condition, which may be a pipeline, since the "!" in front negates all of it.
    std::string ready = seen.rfind('?', 0) == 0 ? seen.substr(1) : "grep -q '" + seen + "' t.txt 2>/dev/null";
    // For a pipeline $! is its last command, so the game has to stand last to get the signal.
    // After 400 waits of 0.05 s the signal is sent anyway, and the checks then show what was
    // lacking. A shell without job control starts background commands with SIGINT and SIGQUIT
    // ignored, so those rows pass only if the game sets its own handling. The final wait hands the
    // game's status to the shell.
    return run + " & p=$!; " + meanwhile + "; i=0; while ! " + ready +
           " && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; kill -" + signal + " $p; wait $p";
}

// The five lines that come before the first command in the key files below. The row about a
// missing sound device writes them out itself, with O in place of the N. The text game's rows give
// the same answers without the closing backslashes.
const std::string Titles = "x\\\nx\\\nx\\\nx\\\nN\\\n";
// Built from Titles when the program starts, so it has to stay below it: constants of one source
// file are set up in the order they are written.
const std::string Quit = Titles + "QUITTER JEU\n\n";

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}
// Left open at the end so that a row can append more options. Being a prefix, it can also follow
// another command, as in the rows that start it under flock.
const std::string Headless = "{B} --headless --data {P} --keys quit.keys";
// SDL's dummy drivers give a window and a sound device without a screen or a sound card. There is
// no --keys here and nobody types, so the game goes on until a signal ends it.
const std::string Window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy {B} --data {P} --mute";

// Runs each case in a folder of its own: its status, its one line on
// standard error (or none), and what it left.
void runCases(std::span<const Case> cases) {
    // The rows share no files: each gets a new folder, so they can be reordered, added or removed
    // freely. The checks do not stop the loop, and one run can report several failing rows.
    for (const Case& c : cases) {
        // Puts the row's description into each failure message below, which would otherwise show
        // just this loop.
        SCOPED_TRACE(c.what);
        std::string dir = freshFolder("files");
        // Written before the setup, because some setups copy this file or change its permissions.
        write(dir + "/quit.keys", Quit);
        // A skipped row goes straight on to the next one: neither its checks nor its teardown run,
        // so a setup that returns false should leave nothing that needs undoing.
        if (!c.setup(dir)) {
            std::cout << "[ skipped  ] " << c.what << ": this machine cannot make the case\n";
            continue;
        }
        // A window played from the keyboard saves in a folder of the case's
        // own, never in the home folder (nor in another case's).
        std::string command = "cd '" + dir + "' && export XDG_DATA_HOME='" + dir + "-data' && { " + expand(c.command) +
                              "; } >.out 2>.err </dev/null";
        // The braces around the row's command make the redirections cover all of it, background
        // parts and several commands included. Standard input is /dev/null unless the row
        // redirects it. The data folder has "-data" added to the case's name and so lies beside
        // the folder, where the check for leftover files does not see it.
        int raw = std::system(command.c_str());
        // system() returns a packed wait status, not the exit code. If the shell itself was ended
        // by a signal there is no exit code, and -1 matches no row.
        int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::string errors = text(dir + "/.err");
        EXPECT_EQ(status, c.status) << errors;
        // An empty line means silence, which also catches warnings from a run that succeeded.
        // Otherwise exactly one newline is wanted: a second message fails, and so does a message
        // without its newline.
        if (c.line.empty()) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            EXPECT_NE(errors.find(c.line), std::string::npos) << errors;
        }
        // A row with nullptr gives an empty std::function, and calling that would throw.
        if (c.left) {
            EXPECT_EQ(c.left(dir), "");
        }
        // Comes last so that the checks see the files just as the run left them.
        if (!c.teardown.empty()) std::system(("cd '" + dir + "' && " + c.teardown).c_str());
    }
}

}  // namespace

// Relative names in the rows are looked up in the case's own folder, because the shell changes
// into it before the command starts. That also makes the messages predictable: they quote the name
// as it was typed.
TEST(ReliabilityFiles, EveryFileFailureHasItsStatusItsLineAndWhatIsLeft) {
    // Kept in a variable because the same text is written as the input and compared again after
    // the run.
    const std::string start = R"({"currentRoom": 44})";
    // Writes to /dev/full fail for lack of space, so it stands in for a full disk. Those rows also
    // check the outputs that were not on the full device: one failed output must not cost the
    // player the others.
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
             // With the append-only flag the file can be opened to add to it but not to empty it.
             // Setting the flag needs privileges and a file system that knows it: where chattr
             // fails, the row is skipped. The teardown takes the flag off, since such a file
             // cannot be deleted either.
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
             // Both names lead to one file on disk. Writing in place would change the text seen
             // through kept.json as well; a new file renamed over s.json leaves kept.json with the
             // old bytes. The list of allowed names then shows that no temporary file stayed
             // behind.
             fs::create_hard_link(dir + "/s.json", dir + "/kept.json");
             return true;
         },
         Headless + " --state s.json --screenshot s.png", 0, "",
         all({wholeState("s.json"), holds("kept.json", "older"), wholeScreenshot("s.png"),
              only({"quit.keys", "s.json", "kept.json", "s.png"})})},
        {"a state file through a link to a file not made yet",
         [](const std::string& dir) {
             // The target is relative to the link's own folder and does not exist yet, so the game
             // has to create made.json by following the link.
             fs::create_symlink("made.json", dir + "/s.json");
             return true;
         },
         Headless + " --state s.json", 0, "",
         [](const std::string& dir) {
             // Renaming a new file onto the link's name would put a plain file in its place. The
             // link is tested first, because reading s.json would look right in both situations.
             return fs::is_symlink(dir + "/s.json") ? wholeState("made.json")(dir) : "the link was replaced";
         }},
        {"a state file on standard output is written in place", nothing, Headless + " --state /dev/stdout", 0, "",
         printed("{\n  \"currentRoom\"")},

        // No output may be an input or another output.
        {"the transcript on the key file", nothing, Headless + " --transcript quit.keys --state s.json", 64,
         "the transcript 'quit.keys' is the key file 'quit.keys'", all({holds("quit.keys", Quit), absent("s.json")})},
        {"the transcript on a link to the key file",
         [](const std::string& dir) {
             // The two names differ as text, so comparing paths as they are spelled would not
             // notice that the transcript would overwrite the keys.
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
             // The row works on a copy, so a failure would spoil that and not the pictures the
             // other tests use.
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
             // The game's open of the pipe waits for a writer, and the shell's "exec 3>" supplies
             // one and keeps it. Without it the game would meet the end of its keys, or never get
             // past the open, instead of waiting for a key when the signal comes.
             return std::system(("mkfifo " + dir + "/keys.fifo").c_str()) == 0;
         },
         signalWhen("{B} --headless --data {P} --keys keys.fifo --transcript t.txt --state s.json", opened("keys.fifo"),
                    "TERM", "exec 3>keys.fifo"),
         0, "",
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
             // Root can read a folder whatever its permissions say, so the game has to run as
             // another user, and only root may switch to one. Without root or setpriv the row is
             // skipped.
             if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) return false;
             fs::create_directory(dir + "/locked");
             // The user the game runs as does not own this folder. It has to be able to enter it
             // and read quit.keys, or the run would fail for the wrong reason; the folder locked
             // is then the one thing closed to it.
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
         "cannot read /dev/zero: it is not a regular file", nullptr},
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
             // Two pixels, both of colour 0, so the palette entry changed below is one the picture
             // really uses.
             platform::IndexedImage grey{2, 1, {0, 0}};
             if (!platform::writePng(dir + "/in.png", grey).empty()) return false;
             // A colour outside the four, written by hand in the palette.
             std::string png = text(dir + "/in.png");
             // Finds the chunk's type, four letters long, so at + 4 is the first byte of its data:
             // the red part of colour 0.
             auto at = png.find("PLTE");
             png[at + 4] = 0x12;
             write(dir + "/in.png", png);
             // Something for the failed encode to destroy. Afterwards the old bytes must still be
             // there, and no name may have been added beside them.
             write(dir + "/out.cds", "older");
             return true;
         },
         "{T} encode in.png out.cds", 1, "cdstool: ", all({holds("out.cds", "older"), only({"quit.keys", "in.png", "out.cds"})})},
        {"cdstool: a failed decode leaves nothing", files({{"odd.cds", "abc"}}), "{T} decode odd.cds out.png", 1,
         "odd.cds: the file has an odd length", absent("out.png")},
        {"cdstool without a command", nothing, "{T} bogus", 1, "usage: cdstool", nullptr},
    };
    runCases(cases);
}

namespace {

// The pictures, copied into the case's folder as pictures/.
bool copyPictures(const std::string& dir) {
    // Copies the files of the picture folder itself, without going into subfolders. The result and
    // the parameter are those of a Setup, so a row can name this function directly or call it from
    // a lambda.
    fs::copy(pictureFolder(), dir + "/pictures");
    return true;
}
// Compares the case's copy with the picture it was made from, so it makes sense only after
// copyPictures.
Check pictureKept(const std::string& name) {
    return [=](const std::string& dir) {
        return text(dir + "/pictures/" + name) == text(pictureFolder() + "/" + name) ? "" : name + " was changed";
    };
}
// Looks at the opening words alone: enough to tell a new save from the pipe, link or foreign text
// that stood in the slot before, but no proof that the rest is complete.
Check isSave(const std::string& file) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file).rfind("BORIVEL SAVE ", 0) == 0 ? "" : file + " is not a save";
    };
}
// No slot's temporary file is left in the save folder.
Check noTemporaries(const std::string& folder) {
    return [=](const std::string& dir) {
        // With the error code a folder that does not exist gives an empty walk instead of an
        // exception, and the check passes. The rows pair it with isSave on a slot of the same
        // folder, which fails if the folder is missing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir + "/" + folder, ec)) {
            std::string name = entry.path().filename().string();
            // Temporary files come in two shapes, "slot0.sav.new99999" and the hidden
            // ".slot0.sav.Xy12Zw". A save set aside, such as "slot0.sav.refused.1", fits neither
            // and is allowed to stay.
            if (name.find(".sav.new") != std::string::npos || name.rfind(".slot", 0) == 0) return name + " was left";
        }
        return std::string();
    };
}
// A missing file reads as empty and so holds nothing forbidden. Put a check that needs some
// content beside this one, as the echo row does with says.
Check lacks(const std::string& file, const std::string& bytes) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file).find(bytes) == std::string::npos ? "" : file + " holds what it should not";
    };
}
// Finds the bytes anywhere, in the middle of a line or on the first one, where saw wants a
// complete line with a newline before it.
Check says(const std::string& file, const std::string& bytes) {
    return [=](const std::string& dir) {
        return text(dir + "/" + file).find(bytes) != std::string::npos ? "" : file + " lacks " + bytes;
    };
}
// Asks the shell whether it can find the tool on its path; the result decides whether a row is run
// or skipped.
bool have(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0; }
// Makes a named pipe where a regular file is expected. The other setup runs first, and the pipe is
// not attempted if that one declines. Missing folders are made on the way, so "saves/slot0.sav"
// works in an empty case folder.
Setup fifo(const std::string& name, Setup before = nothing) {
    return [=](const std::string& dir) {
        return before(dir) && std::system(("mkdir -p \"$(dirname '" + dir + "/" + name + "')\" && mkfifo '" + dir + "/" +
                                           name + "'").c_str()) == 0;
    };
}

// A PNG of 16 bits a channel: a row of the four colours, twice.
std::string deepPng() {
    // The second and third colours have 0x55 in both bytes of their low channels and 0xFF in the
    // others, so keeping either byte of a 16-bit value gives the same 8-bit colour.
    const std::uint16_t colours[4][3] = {{0, 0, 0}, {0x5555, 0xFFFF, 0xFFFF}, {0xFFFF, 0x5555, 0xFFFF}, {0xFFFF, 0xFFFF, 0xFFFF}};
    std::string raw;
    for (int row = 0; row < 2; ++row) {
        // Each row of a PNG starts with a byte naming its filter, and 0 means the bytes follow as
        // they are. A row is then 1 + 4 x 3 x 2 = 25 bytes, and raw ends up with 50.
        raw += '\0';
        for (const auto& c : colours)
            for (std::uint16_t v : c) raw += {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
    }
    // Room for the worst case, since small data can grow when packed.
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    // Goes in as the room available and comes back as the bytes used. The resize after the call
    // cuts the string to that length, or the chunk would carry a tail of zero bytes.
    uLongf size = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    // 4 wide and 2 high, 16 bits a channel, colour type 2: the pixels carry their own red, green
    // and blue, so no palette chunk follows. The same bytes come out at each call, which lets a
    // row write this picture and later compare the file with a second copy.
    std::string ihdr = be32(4) + be32(2) + std::string{16, 2, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The X server of a case, on a display of its own; $d is its number.
const std::string WithX =
    "Xvfb -displayfd 4 -nolisten tcp 4>display 2>/dev/null & x=$!; i=0; while [ ! -s display ] && [ $i -lt 400 ]; "
    "do sleep 0.05; i=$((i+1)); done; d=$(cat display)";
// Has to follow WithX in the same shell, which waits until Xvfb has written its number to the file
// display and then sets $d. No key file is given, so the game is still running when the display is
// taken from it.
const std::string XGame = "DISPLAY=:$d SDL_AUDIODRIVER=dummy {B} --data {P} --mute --transcript t.txt --state s.json --screenshot s.png";
// Waits for the first title on the window, then does what ends the display.
std::string whenTheTitleIsUp(const std::string& then) {
    // Begins with "&" because it is appended directly to the game's command, which must not be
    // ended by a semicolon first. The game's status is saved in s at once: stopping the X server
    // comes next and would overwrite $?. That kill may find the server gone already, so its
    // complaint is discarded to keep standard error empty.
    return " & p=$!; i=0; while ! grep -q P.c0100 t.txt 2>/dev/null && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done; " +
           then + "; wait $p; s=$?; kill $x 2>/dev/null; exit $s";
}

// Many replies: more than a pipe holds, so that a reader that leaves early is seen.
const std::string ManyLines = repeated("AIDE\n", 3000);

}  // namespace

// The ways around the checks: other names for the same file, {SHOT}, the
// save folder, pipes and devices where a file is expected, outputs that go
// away, endless input, and the display lost.
TEST(ReliabilityFiles, NoPathStreamOrSignalDestroysAFileOrHangs) {
    const std::string start = R"({"currentRoom": 44})";
    // A key file that asks for a screenshot onto itself. The text is kept in a variable because
    // the row both writes it and checks that it survived.
    const std::string shotKeys = Titles + "{SHOT shot.keys}\\\nQUITTER JEU\n\n";
    // Some rows lean on the shell. With exec the game takes over the shell's process number, so a
    // name ending in $$ carries the game's own number. A pipeline reports the status of its last
    // command, here head, so the game's status is passed through the file status. And
    // "3<quit.keys" opens the key file for the game under a second name.
    const Case cases[] = {
        // The same file, by device and inode, whatever the path says.
        {"the transcript on the key file through /proc/self/cwd", nothing,
         Headless + " --transcript /proc/self/cwd/quit.keys --state s.json", 64,
         "the transcript '/proc/self/cwd/quit.keys' is the key file", all({holds("quit.keys", Quit), absent("s.json")})},
        {"the state file on the key file through /dev/fd", nothing, Headless + " --state /dev/fd/3 3<quit.keys", 64,
         "the state file '/dev/fd/3' is the key file", holds("quit.keys", Quit)},
        {"a {SHOT} on the key file being read", files({{"shot.keys", shotKeys}}),
         "{B} --headless --data {P} --keys shot.keys --state s.json", 64,
         "the screenshot of {SHOT} 'shot.keys' is the key file", all({holds("shot.keys", shotKeys), absent("s.json")})},
        {"a {SHOT} on a picture",
         [](const std::string& dir) {
             // The path inside {SHOT} is relative to the case's folder, like those on the command
             // line, and names the copied picture.
             write(dir + "/shot.keys", Titles + "{SHOT pictures/c0100.cds}\\\nQUITTER JEU\n\n");
             return copyPictures(dir);
         },
         "{B} --headless --data pictures --keys shot.keys", 64,
         "the screenshot of {SHOT} 'pictures/c0100.cds' is a picture of the picture folder", pictureKept("c0100.cds")},
        {"a {SHOT} on the state file", files({{"shot.keys", Titles + "{SHOT ./s.json}\\\nQUITTER JEU\n\n"}}),
         "{B} --headless --data {P} --keys shot.keys --state s.json", 64,
         "the state file 's.json' is also the screenshot of {SHOT} './s.json'", absent("s.json")},
        {"a {SHOT} into a folder that does not exist", files({{"shot.keys", Titles + "{SHOT none/x.png}\\\n"}}),
         "{B} --headless --data {P} --keys shot.keys --transcript t.txt", 64, "cannot write 'none/x.png' for {SHOT}",
         all({ends("t.txt", "END|error 64|"), absent("none")})},
        {"new outputs under /dev/shm", nothing,
         Headless + " --state /dev/shm/borivel-$$.json --screenshot /dev/shm/borivel-$$.png; s=$?; "
                    "mv /dev/shm/borivel-$$.json s.json; mv /dev/shm/borivel-$$.png s.png; exit $s",
         0, "", all({wholeState("s.json"), wholeScreenshot("s.png")})},
        {"a refused command line writes nothing: --transcript takes the next option for its file", copyPictures,
         "{B} --headless --keys quit.keys --transcript --data pictures --screenshot pictures/c0100.cds --state s.json",
         64, "unknown option 'pictures'", all({absent("--data"), absent("s.json"), pictureKept("c0100.cds")})},
        {"the state file on a slot of the save folder", nothing, Headless + " --saves saves --state saves/slot3.sav", 64,
         "the state file 'saves/slot3.sav' is a slot of the save folder", absent("saves")},
        {"the key file among the slots the game writes",
         [](const std::string& dir) { return fs::create_directory(dir + "/saves") && fs::copy_file(dir + "/quit.keys", dir + "/saves/slot0.sav"); },
         "{B} --headless --data {P} --keys saves/slot0.sav --saves saves", 64,
         "the key file 'saves/slot0.sav' is a slot of the save folder", holds("saves/slot0.sav", Quit)},
        {"a key file and a transcript beside the slots", files({{"saves/my.keys", Quit}}),
         "{B} --headless --data {P} --keys saves/my.keys --saves saves --transcript saves/t.txt", 0, "",
         all({holds("saves/my.keys", Quit), ends("saves/t.txt", "END|over|"), isSave("saves/slot0.sav")})},
        {"cdstool decode onto its own input", [](const std::string& dir) { return fs::copy_file(pictureFolder() + "/p2320.cds", dir + "/a.cds"); },
         "{T} decode a.cds ./a.cds", 1, "cdstool: ./a.cds is the same file as a.cds",
         holds("a.cds", text(pictureFolder() + "/p2320.cds"))},
        {"cdstool encode onto its own input through /proc/self/cwd", files({{"x.png", deepPng()}}),
         "{T} encode x.png /proc/self/cwd/x.png", 1, "is the same file as x.png", holds("x.png", deepPng())},

        // The save folder: a lock, exclusive temporary files, set-asides kept.
        {"a link planted at a temporary name of the slot is removed, never written through",
         files({{"victim.txt", "mine"}}),
         "mkdir saves && ln -s ../victim.txt saves/slot0.sav.new$$ && exec {B} --headless --data {P} --keys quit.keys "
         "--saves saves",
         0, "", all({holds("victim.txt", "mine"), isSave("saves/slot0.sav"), noTemporaries("saves")})},
        {"temporary files left by a killed game are removed",
         [](const std::string& dir) {
             // The folder first, since write does not make one. Then leftovers of both shapes for
             // slot 0 and one for slot 4, so the clean-up has to reach beyond a single slot and a
             // single pattern.
             fs::create_directory(dir + "/saves");
             write(dir + "/saves/slot0.sav.new99999", std::string(19000, 'x'));
             write(dir + "/saves/slot4.sav.new12", "x");
             write(dir + "/saves/.slot0.sav.Xy12Zw", std::string(19000, 'x'));
             return true;
         },
         Headless + " --saves saves", 0, "", all({isSave("saves/slot0.sav"), noTemporaries("saves")})},
        {"a second refused slot 0 keeps the first one set aside",
         files({{"saves/slot0.sav", "broken"}, {"saves/slot0.sav.refused", "newer"}}), Headless + " --saves saves", 0,
         "the automatic save was set aside as 'saves/slot0.sav.refused.1'",
         all({holds("saves/slot0.sav.refused", "newer"), holds("saves/slot0.sav.refused.1", "broken")})},
        {"a save folder that is a file", files({{"saves", "a file"}}), Headless + " --saves saves --transcript t.txt", 64,
         "the save folder 'saves' is not a folder", all({holds("saves", "a file"), ends("t.txt", "END|error 64|")})},
        {"a save folder held by another game",
         [](const std::string& dir) { return have("flock") && fs::create_directory(dir + "/saves"); },
         "flock saves/lock " + Headless + " --saves saves", 0, "another game is using the save folder 'saves'",
         absent("saves/slot0.sav")},
        {"a slot to load from a save folder held by another game",
         [](const std::string& dir) { return have("flock") && fs::create_directory(dir + "/saves"); },
         "flock saves/lock " + Headless + " --saves saves --load 1", 64, "the save folder 'saves' is in use by another game",
         nullptr},

        // A slot, a save and a picture are regular files: nothing else is opened.
        {"slot 0 is a pipe", fifo("saves/slot0.sav"), Headless + " --saves saves --transcript t.txt", 0,
         "it is not a regular file", all({ends("t.txt", "END|over|"), isSave("saves/slot0.sav")})},
        {"slot 0 is a link to a device that never ends",
         [](const std::string& dir) {
             fs::create_directory(dir + "/saves");
             // Reading through this link would go on for ever. The check after the run reads the
             // slot to its end too, so it relies on a regular file having taken the link's place.
             fs::create_symlink("/dev/zero", dir + "/saves/slot0.sav");
             return true;
         },
         Headless + " --saves saves", 0, "it is not a regular file", isSave("saves/slot0.sav")},
        {"a save from the menu into a slot that is a pipe",
         fifo("saves/slot2.sav", files({{"menu.keys", Titles + "{ESC}\\\nS\\\n2\\\nQUITTER JEU\n\n"}})),
         "{B} --headless --data {P} --keys menu.keys --saves saves --transcript t.txt", 0, "",
         all({saw("t.txt", "M|refused IMPOSSIBLE D'ECRIRE LA SAUVEGARDE..."), ends("t.txt", "END|over|")})},
        {"the slot list with a pipe for a slot",
         fifo("saves/slot3.sav", files({{"menu.keys", Titles + "{ESC}\\\nC\\\n{ESC}\\\n{ESC}\\\nQUITTER JEU\n\n"}})),
         "{B} --headless --data {P} --keys menu.keys --saves saves --transcript t.txt", 0, "",
         all({saw("t.txt", "M|menu"), ends("t.txt", "END|over|")})},
        {"a save to load that is a pipe", fifo("game.sav"), Headless + " --load game.sav", 2,
         "game.sav: it is not a regular file", nullptr},
        {"a save to load from a device that never ends", nothing, Headless + " --load /dev/zero", 2,
         "/dev/zero: it is not a regular file", nullptr},
        {"a save to load of 3 GB",
         [](const std::string& dir) { return std::system(("truncate -s 3G " + dir + "/big.sav").c_str()) == 0; },
         Headless + " --load big.sav", 100, "big.sav: more than 131072 bytes", nullptr, "rm -f big.sav"},
        {"a missing save to load", nothing, Headless + " --load none.sav", 2, "save 'none.sav': no such save", nullptr},
        {"a picture that is a pipe", [](const std::string& dir) {
             copyPictures(dir);
             // mkfifo refuses a name that exists, so the copied picture has to go before the pipe
             // can take its place. The other pictures stay, which leaves this one as the sole
             // reason to fail.
             fs::remove(dir + "/pictures/c0100.cds");
             return std::system(("mkfifo " + dir + "/pictures/c0100.cds").c_str()) == 0;
         },
         "{B} --headless --data pictures --keys quit.keys", 5, "c0100.cds: it is not a regular file", nullptr},
        {"cdstool info on a pipe", fifo("p.cds"), "{T} info p.cds", 1, "cannot read p.cds: it is not a regular file",
         nullptr},
        {"cdstool encode of a PNG of 16 bits a channel", files({{"deep.png", deepPng()}}),
         "{T} encode deep.png deep.cds && {T} info deep.cds", 0, "", printed("4x2 file=")},

        // A key file from a pipe that nobody writes to: the game waits for a
        // writer, as any reader of a pipe does, and a signal ends the wait.
        {"a key file from a pipe without a writer", fifo("keys.fifo"),
         signalWhen("{B} --headless --data {P} --keys keys.fifo --transcript t.txt", opened("keys.fifo"), "TERM"), 0,
         "", ends("t.txt", "END|closed|")},

        {"a transcript into a pipe whose reader comes later", fifo("t.fifo"),
         Headless + " --transcript t.fifo --state s.json & p=$!; cat t.fifo >t.txt; wait $p", 0, "",
         all({ends("t.txt", "END|over|"), wholeState("s.json")})},

        // Outputs that go away: status 64 and one line, the rest still written.
        {"the text game's output on a full device", files({{"in.txt", "x\nx\nx\nx\nN\nAIDE\n"}}),
         "{B} --text --data {P} --transcript t.txt --state s.json <in.txt >/dev/full", 64,
         "cannot write the standard output: No space left on device",
         all({ends("t.txt", "END|error 64|"), wholeState("s.json")})},
        {"the text game's output closed", files({{"in.txt", "x\nx\nx\nx\nN\nAIDE\n"}}),
         "{B} --text --data {P} --transcript t.txt --state s.json <in.txt >&-", 64, "cannot write the standard output",
         all({ends("t.txt", "END|error 64|"), wholeState("s.json")})},
        {"the text game's output into a reader that leaves", files({{"in.txt", "x\nx\nx\nx\nN\n" + ManyLines}}),
         "{ {B} --text --data {P} --transcript t.txt --state s.json <in.txt; echo $? >status; } | head -1 >/dev/null; "
         "exit $(cat status)",
         64, "cannot write the standard output: Broken pipe", all({ends("t.txt", "END|error 64|"), wholeState("s.json")})},
        {"the transcript on standard output into a reader that leaves", files({{"many.keys", Titles + ManyLines}}),
         "{ {B} --headless --data {P} --keys many.keys --transcript /dev/stdout --state s.json; echo $? >status; } | "
         "head -1 >/dev/null; exit $(cat status)",
         64, "cannot write the transcript '/dev/stdout': Broken pipe", wholeState("s.json")},

        // Endless input: read within a bound, and a signal still ends it.
        {"the text game on a line that never ends", files({{"in.txt", "x\nx\nx\nx\nN\n"}}),
         signalWhen("cat in.txt /dev/zero | {B} --text --data {P} --transcript t.txt --state s.json >/dev/null", "@ROOM",
                    "TERM"),
         0, "", all({ends("t.txt", "END|closed|"), wholeState("s.json")})},
        {"the text game on five million lines", files({{"in.txt", "x\nx\nx\nx\nN\n"}}),
         signalWhen("{ cat in.txt; yes '' | head -5000000; } | {B} --text --data {P} --transcript t.txt >/dev/null",
                    "@ROOM", "INT"),
         0, "", ends("t.txt", "END|closed|")},
        // The echo is what the game took, and no byte that a terminal obeys.
        {"the text game's echo holds no control character",
         files({{"in.txt", "\a\nx\nx\nx\nN\nvoir\a\x9b plafond\n\xc2\x9b\x1b[6n\nQUITTER JEU\n\n"}}),
         "{B} --text --data {P} <in.txt", 0, "",
         all({says(".out", "Et maintenant ? VOIR PLAFOND\n"), lacks(".out", "\a"), lacks(".out", "\x9b"),
              lacks(".out", "\x1b")})},

        // The display lost: the game ends as a closed window does.
        {"the X server goes away", [](const std::string&) { return have("Xvfb"); },
         WithX + "; " + XGame + whenTheTitleIsUp("kill $x"), 0, "",
         all({ends("t.txt", "END|closed|"), wholeState("s.json"), wholeScreenshot("s.png")})},
        {"xkill on the window", [](const std::string&) { return have("Xvfb") && have("xkill") && have("xwininfo"); },
         WithX + "; " + XGame +
             whenTheTitleIsUp("DISPLAY=:$d xkill -id $(DISPLAY=:$d xwininfo -root -tree | grep '\"BORIVEL\"' | "
                              "awk '{print $1}') >/dev/null"),
         0, "", all({ends("t.txt", "END|closed|"), wholeState("s.json"), wholeScreenshot("s.png")})},
    };
    // Hands over the whole table as a span, its length taken from the array, so a new row needs no
    // count to be updated.
    runCases(cases);
}

// The program's entry: options, the machine (window or headless), the game,
// and on every exit the transcript's last line, the state file and the
// screenshot.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "parser/globals.h"
#include "platform/files.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "shell/game.h"
#include "shell/state.h"
#include "shell/transcript.h"

#if __has_include("platform/sdl/window_machine.h")
#include "platform/sdl/window_machine.h"
#define BORIVEL_HAS_WINDOW 1
#endif

namespace {

struct Options {
    std::string data;
    bool headless = false;
    std::string clock;  // "", "real" or "virtual"
    std::string keys;
    bool keysGiven = false;
    std::string transcript;
    std::string screenshot;
    std::string state;
    std::string startState;
    bool seedGiven = false;
    std::uint32_t seed = 0;
    std::vector<std::string> windowArgs;
    std::string usage;  // the first usage error, reported once the outputs are known
};

const char* const Usage =
    "Usage: borivel [options]\n"
    "A graphical text adventure in French. With no options: the full game in a window.\n"
    "\n"
    "  --data DIR           the folder of the picture files (.cds)\n"
    "  --headless           no window and no sound; keys from --keys or standard input\n"
    "  --clock real|virtual delays in real time or only counted\n"
    "  --keys FILE          take the keys from FILE ('-' = standard input)\n"
    "  --transcript FILE    write every event of the game to FILE\n"
    "  --screenshot FILE    at exit, write the screen to FILE as PNG\n"
    "  --state FILE         at exit, write the game state to FILE as JSON\n"
    "  --start-state FILE   testing aid: start from the variables in FILE, titles skipped\n"
    "  --seed N             seed the random numbers with N\n"
    "  --help, --version\n";

const char* const Settings = "\nSetting: BORIVEL_PASSPHRASE, the word that ends the fake DOS prompt.\n";

// Options are read to the end even after a bad one, so that the run can
// still leave its transcript, state file and screenshot; the first error is
// the one reported.
std::string* usageSlot = nullptr;
void usageError(const std::string& message) {
    if (usageSlot && usageSlot->empty()) *usageSlot = message;
}

// A window option at argv[i] is checked here and kept for the window;
// false when it is no window option at all.
bool windowOption(int argc, char** argv, int& i, std::vector<std::string>& windowArgs) {
#ifdef BORIVEL_HAS_WINDOW
    std::vector<std::string> args(argv, argv + argc);
    std::size_t at = static_cast<std::size_t>(i);
    platform::WindowOptions ignored;
    std::string error;
    switch (platform::parseWindowOption(args, at, ignored, error)) {
    case platform::WindowOptionResult::NotMine: return false;
    case platform::WindowOptionResult::Bad:
        usageError(error);
        i = static_cast<int>(std::min(at, args.size() - 1));
        return true;
    case platform::WindowOptionResult::Taken: break;
    }
    for (std::size_t k = static_cast<std::size_t>(i); k <= at; ++k) windowArgs.push_back(args[k]);
    i = static_cast<int>(at);
    return true;
#else
    (void)argc, (void)argv, (void)i, (void)windowArgs;
    return false;
#endif
}


Options parseOptions(int argc, char** argv) {
    Options o;
    usageSlot = &o.usage;
    auto value = [&](int& i, const std::string& name) -> std::string {
        if (i + 1 >= argc) {
            usageError("option " + name + " needs a value");
            return {};
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::cout << Usage;
#ifdef BORIVEL_HAS_WINDOW
            std::cout << platform::WindowOptionsHelp;
#endif
            std::cout << Settings;
            std::exit(0);
        }
        if (a == "--version") { std::cout << "borivel " BORIVEL_VERSION "\n"; std::exit(0); }
        if (a == "--data") o.data = value(i, a);
        else if (a == "--headless") o.headless = true;
        else if (a == "--clock") {
            o.clock = value(i, a);
            if (o.clock != "real" && o.clock != "virtual") {
                usageError("--clock takes real or virtual, not '" + o.clock + "'");
                o.clock.clear();
            }
        } else if (a == "--keys") { o.keys = value(i, a); o.keysGiven = true; }
        else if (a == "--transcript") o.transcript = value(i, a);
        else if (a == "--screenshot") o.screenshot = value(i, a);
        else if (a == "--state") o.state = value(i, a);
        else if (a == "--start-state") o.startState = value(i, a);
        else if (a == "--seed") {
            std::string s = value(i, a);
            char* end = nullptr;
            unsigned long long n = std::strtoull(s.c_str(), &end, 10);
            if (s.empty() || *end || s[0] == '-' || n > 0xFFFFFFFFull) {
                usageError("--seed takes a number from 0 to 4294967295, not '" + s + "'");
                continue;
            }
            o.seed = static_cast<std::uint32_t>(n);
            o.seedGiven = true;
        }
        else if (!windowOption(argc, argv, i, o.windowArgs)) usageError("unknown option '" + a + "'");
    }
    usageSlot = nullptr;
    return o;
}

bool readWhole(const std::string& path, std::string& out) {
    if (path == "-") {
        out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

bool writable(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}

std::string executableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string findDataFolder(std::string& searched) {
    const std::string candidates[] = {".", executableFolder() + "/pictures", BORIVEL_INSTALL_PICTURES};
    for (const std::string& folder : candidates) {
        searched += (searched.empty() ? "" : ", ") + folder;
        if (!platform::findNoCase(folder, "c0100.cds").empty()) return folder;
    }
    return {};
}

platform::IndexedImage screenImage() {
    platform::IndexedImage image;
    image.width = platform::ScreenWidth;
    image.height = platform::ScreenHeight;
    image.pixels.assign(platform::screen().pixels(), platform::screen().pixels() + platform::ScreenWidth * platform::ScreenHeight);
    return image;
}

// A failure found before the game runs: status 64, one line naming the cause.
[[noreturn]] void usageFailure(const std::string& message) {
    throw GameExit{64, "error 64", "borivel: " + message + " (try --help)"};
}

// What every run leaves behind, whatever its status: the transcript's END
// line, the state file and the screenshot.
void writeExitFiles(const Options& options, const std::string& reason, long long delayMs) {
    if (!transcript::enabled() && !options.transcript.empty()) transcript::open(options.transcript);
    transcript::line("END|" + reason + "|" + std::to_string(delayMs));
    transcript::close();
    if (!options.state.empty()) {
        std::ofstream out(options.state, std::ios::binary | std::ios::trunc);
        out << gameStateJson();
    }
    if (!options.screenshot.empty()) {
        std::string error = platform::writePng(options.screenshot, screenImage());
        if (!error.empty()) std::cerr << "borivel: " << error << "\n";
    }
}

// Everything from the checks of the options to the closing pictures; a
// failure leaves by GameExit.
void run(Options& options, std::unique_ptr<platform::Machine>& machine) {
    picturePrefix.clear();
    resetGameState();
    if (!options.usage.empty()) usageFailure(options.usage);

    // Every output file is checked before the game starts, so that a long
    // session never ends in a file that cannot be written.
    for (const std::string* out : {&options.transcript, &options.screenshot, &options.state})
        if (!out->empty() && !writable(*out)) usageFailure("cannot write '" + *out + "'");
    if (!options.transcript.empty()) transcript::open(options.transcript);

    std::unique_ptr<platform::KeyFileSource> keys;
    if (options.keysGiven || options.headless) {
        std::string path = options.keysGiven ? options.keys : "-";
        std::string text, error;
        if (!readWhole(path, text)) usageFailure("cannot read the key file '" + path + "'");
        auto events = platform::parseKeyFile(text, error);
        if (!events) usageFailure("key file '" + path + "': " + error);
        keys = std::make_unique<platform::KeyFileSource>();
        keys->events = std::move(*events);
    }

    std::string startStateText;
    if (!options.startState.empty() && !readWhole(options.startState, startStateText))
        usageFailure("cannot read the start state '" + options.startState + "'");

    if (options.data.empty()) {
        std::string searched;
        options.data = findDataFolder(searched);
        if (options.data.empty())
            throw GameExit{2, "error 2", "borivel: no picture folder found (c0100.cds); searched: " + searched};
    }
    platform::setDataFolder(options.data == "." ? "" : options.data);

    bool realClock = options.clock.empty() ? !options.headless : options.clock == "real";
    if (options.headless) {
        machine = std::make_unique<platform::Machine>(std::move(keys), realClock);
    } else {
#ifdef BORIVEL_HAS_WINDOW
        std::string error;
        machine = makeWindowMachine(options.windowArgs, std::move(keys), realClock, error);
        if (!machine) {
            std::cout << "CGA: " << error << std::endl;
            throw GameExit{1, "error 1", "borivel: the graphics could not be started: " + error};
        }
#else
        std::cout << "CGA: this build has no window support; use --headless" << std::endl;
        throw GameExit{1, "error 1", "borivel: the graphics could not be started: no window support"};
#endif
    }
    platform::setMachine(machine.get());
    machine->onShot = [](const std::string& path) {
        std::string error = platform::writePng(path, screenImage());
        if (!error.empty()) throw GameExit{64, "error 64", "borivel: " + error};
    };

    platform::seedRandom(options.seedGiven ? options.seed
                                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    if (!options.startState.empty()) {
        // A start state that names no room starts where the game does.
        currentRoom = 44;
        std::string error = loadGameStateJson(startStateText);
        if (!error.empty()) throw GameExit{64, "error 64", "borivel: start state '" + options.startState + "': " + error};
    }
    playGame(!options.startState.empty());
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    if (const char* word = std::getenv("BORIVEL_PASSPHRASE"); word && *word) setPassphrase(word);

    std::unique_ptr<platform::Machine> machine;
    int status = 0;
    std::string reason;
    try {
        run(options, machine);
        reason = gameWon ? "won" : "over";
    } catch (const GameExit& e) {
        status = e.status;
        reason = e.reason;
        if (!e.message.empty()) std::cerr << e.message << "\n";
    } catch (const platform::WindowClosed&) {
        status = 0;
        reason = "closed";
    } catch (const std::bad_alloc&) {
        status = 203;
        reason = "error 203";
        std::cerr << "borivel: out of memory\n";
    }

    writeExitFiles(options, reason, machine ? machine->totalDelayMs() : 0);
    platform::setMachine(nullptr);
    return status;
}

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
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "parser/globals.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/saves.h"
#include "core/state.h"
#include "core/transcript.h"


namespace {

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

// Saves live only where the player plays by hand in the window, or where
// --saves puts them: tests and scripts never write into a home folder.
std::string chooseSaveFolder(const Options& options, const platform::FrontEnd& frontEnd) {
    if (options.savesGiven) return options.saves;
    if (frontEnd.option || options.keysGiven || frontEnd.keysFromStandardInput) return {};
    return saves::defaultFolder();
}

// --load N (a slot) or --load FILE; a save that cannot be had ends the run.
Snapshot loadFromCommandLine(const std::string& what) {
    const bool slot = what.size() == 1 && what[0] >= '0' && what[0] <= '9';
    if (slot && saves::folder().empty()) usageFailure("--load " + what + " needs a save folder (--saves DIR)");
    Snapshot snapshot;
    auto why = slot ? saves::readSlot(what[0] - '0', snapshot) : saves::readFile(what, snapshot);
    if (why) {
        const int status = why->kind == SaveRefusal::Missing || why->kind == SaveRefusal::Unreadable ? 2 : 100;
        throw GameExit{status, "error " + std::to_string(status), "borivel: save '" + what + "': " + why->detail};
    }
    transcript::line("M|loaded " + what);
    return snapshot;
}

// Everything from the checks of the options to the closing pictures; a
// failure leaves by GameExit.
void run(Options& options, std::unique_ptr<platform::Machine>& machine) {
    resetGameState();
    if (!options.usage.empty()) usageFailure(options.usage);
    keyWaitMarker = !options.noMarker;

    // Every output file is checked before the game starts, so that a long
    // session never ends in a file that cannot be written.
    for (const std::string* out : {&options.transcript, &options.screenshot, &options.state})
        if (!out->empty() && !writable(*out)) usageFailure("cannot write '" + *out + "'");
    if (!options.transcript.empty()) transcript::open(options.transcript);

    const platform::FrontEnd* chosen = platform::findFrontEnd(options.frontEnd);
    if (!chosen) {
        std::cout << "CGA: this build has no window support; use --headless" << std::endl;
        throw GameExit{1, "error 1", "borivel: the graphics could not be started: no window support"};
    }
    const platform::FrontEnd& frontEnd = *chosen;

    std::unique_ptr<platform::KeyFileSource> keys;
    if (options.keysGiven || frontEnd.keysFromStandardInput) {
        std::string path = options.keysGiven ? options.keys : "-";
        std::string text, error;
        if (!readWhole(path, text)) usageFailure("cannot read the key file '" + path + "'");
        auto events = platform::parseKeyFile(text, error);
        if (!events) usageFailure("key file '" + path + "': " + error);
        keys = std::make_unique<platform::KeyFileSource>();
        keys->events = std::move(*events);
    }

    std::string startStateText;
    if (!options.load.empty() && !options.startState.empty()) usageFailure("--load and --start-state exclude each other");
    saves::setFolder(chooseSaveFolder(options, frontEnd));
    if (!options.startState.empty() && !readWhole(options.startState, startStateText))
        usageFailure("cannot read the start state '" + options.startState + "'");

    if (options.data.empty()) {
        std::string searched;
        options.data = findDataFolder(searched);
        if (options.data.empty())
            throw GameExit{2, "error 2", "borivel: no picture folder found (c0100.cds); searched: " + searched};
    }
    platform::setDataFolder(options.data == "." ? "" : options.data);

    platform::FrontEndRequest request;
    request.keys = std::move(keys);
    request.realClock = options.clock.empty() ? frontEnd.realClockByDefault : options.clock == "real";
    request.args = options.frontEndArgs[frontEnd.name];
    std::string error;
    machine = frontEnd.make(request, error);
    if (!machine) {
        std::cout << "CGA: " << error << std::endl;
        throw GameExit{1, "error 1", "borivel: the graphics could not be started: " + error};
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
        currentRoom = LivingRoom;
        std::string error = loadGameStateJson(startStateText);
        if (!error.empty()) throw GameExit{64, "error 64", "borivel: start state '" + options.startState + "': " + error};
    }

    GameStart start;
    start.skipTitles = !options.startState.empty();
    std::optional<Snapshot> loaded;
    if (!options.load.empty()) loaded = loadFromCommandLine(options.load);
    start.from = loaded ? &*loaded : nullptr;
    start.offerResume = !saves::folder().empty() && !loaded && options.startState.empty();
    saves::install();
    playGame(start);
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

    saves::gameEnded(gameWon);
    writeExitFiles(options, reason, machine ? machine->totalDelayMs() : 0);
    platform::setMachine(nullptr);
    return status;
}

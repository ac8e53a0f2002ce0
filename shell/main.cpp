// The program's entry: options, the machine (window or headless), the game,
// and on every exit the transcript's last line, the state file and the
// screenshot.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "parser/globals.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/random.h"
#include "platform/stop.h"
#include "platform/surface.h"
#include "shell/game.h"
#include "shell/options.h"
#include "core/state.h"
#include "core/transcript.h"


namespace {

// What an input may hold at most. A key file of this size types for days;
// a state file takes a few kilobytes.
constexpr std::size_t KeyFileLimit = 16u << 20;
constexpr std::size_t StartStateLimit = 64u << 10;
// The fake DOS prompt reads lines of at most this many characters.
constexpr std::size_t PassphraseLimit = 255;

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

// The files a run reads and writes, by what they are for.
struct NamedFile {
    const char* what;
    const std::string* path;
};

// An output that is the same file as an input, or as another output, would
// destroy it (a transcript opened on the key file empties it before it is
// read): refused before anything is opened, and then nothing is written.
void refuseSharedFiles(Options& options) {
    std::vector<std::pair<std::string, std::string>> inputs;  // identity, description
    auto input = [&](const char* what, const std::string& path) {
        std::string id = path.empty() || path == "-" ? "" : platform::fileIdentity(path);
        if (!id.empty()) inputs.emplace_back(id, std::string(what) + " '" + path + "'");
    };
    if (options.keysGiven) input("the key file", options.keys);
    input("the start state", options.startState);
    std::string searched;
    std::string data = options.data.empty() ? findDataFolder(searched) : options.data;
    std::error_code ec;
    if (!data.empty())
        for (const auto& entry : std::filesystem::directory_iterator(data, ec))
            input("a picture of the picture folder", entry.path().string());

    const NamedFile outputs[] = {{"the transcript", &options.transcript},
                                 {"the screenshot", &options.screenshot},
                                 {"the state file", &options.state}};
    std::string clash;
    for (std::size_t i = 0; i < std::size(outputs) && clash.empty(); ++i) {
        const std::string& path = *outputs[i].path;
        if (path.empty()) continue;
        std::string id = platform::fileIdentity(path);
        if (id.empty()) continue;
        std::string what = std::string(outputs[i].what) + " '" + path + "'";
        for (const auto& [inputId, description] : inputs)
            if (id == inputId && clash.empty()) clash = what + " is " + description;
        for (std::size_t j = i + 1; j < std::size(outputs) && clash.empty(); ++j)
            if (!outputs[j].path->empty() && platform::fileIdentity(*outputs[j].path) == id)
                clash = what + " is also " + outputs[j].what;
    }
    if (clash.empty()) return;
    options.transcript.clear();
    options.screenshot.clear();
    options.state.clear();
    usageFailure(clash + ": each output needs a file of its own");
}

// Every output is checked before the game starts, so that a long session
// never ends in a file that cannot be written; one that fails is dropped, so
// that the exit does not try it again.
void checkOutputs(Options& options) {
    if (!options.transcript.empty() && !transcript::open(options.transcript)) {
        std::string path = options.transcript, reason = std::strerror(errno);
        options.transcript.clear();
        usageFailure("cannot write the transcript '" + path + "': " + reason);
    }
    for (std::string* out : {&options.screenshot, &options.state}) {
        if (out->empty()) continue;
        std::string error = platform::checkReplaceable(*out);
        if (error.empty()) continue;
        std::string path = *out;
        out->clear();
        usageFailure("cannot write '" + path + "': " + error);
    }
}

// An input read whole, within its limit; a failure is a usage error.
std::string readInput(const char* what, const std::string& path, std::size_t limit) {
    std::string text;
    std::string error = platform::readBounded(path, limit, text);
    if (platform::stopRequested()) throw platform::WindowClosed{};
    if (!error.empty()) usageFailure("cannot read " + std::string(what) + " '" + path + "': " + error);
    return text;
}

// What every run leaves behind, whatever its status: the transcript's END
// line, the state file and the screenshot. A file that cannot be written
// says so in one line, and a run that had not failed then fails with 64.
void writeExitFiles(const Options& options, bool transcriptTried, const std::string& reason, long long delayMs,
                    int& status) {
    auto failed = [&](const std::string& message) {
        std::cerr << message << "\n";
        if (status == 0) status = 64;
    };
    try {
        if (!transcriptTried && !options.transcript.empty() && !transcript::open(options.transcript))
            failed("borivel: cannot write the transcript '" + options.transcript + "': " + std::strerror(errno));
        transcript::line("END|" + reason + "|" + std::to_string(delayMs));
        if (!transcript::close()) failed("borivel: cannot write the transcript '" + options.transcript + "'");
    } catch (const GameExit& e) {
        failed(e.message);
    }
    if (!options.state.empty()) {
        std::string error = platform::writeReplacing(options.state, gameStateJson());
        if (!error.empty()) failed("borivel: cannot write the state file '" + options.state + "': " + error);
    }
    if (!options.screenshot.empty()) {
        std::string error = platform::writePng(options.screenshot, screenImage());
        if (!error.empty()) failed("borivel: " + error);
    }
}

// A passphrase that cannot be typed at the prompt would keep the player
// there for good: such a setting is refused and the default word kept.
void takePassphrase() {
    const char* word = std::getenv("BORIVEL_PASSPHRASE");
    if (!word || !*word) return;
    std::string text = word;
    bool control = std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 || c == 127;
    });
    if (control || platform::utf8ToCp437(text).size() > PassphraseLimit) {
        std::cerr << "borivel: BORIVEL_PASSPHRASE is refused ("
                  << (control ? "it holds a control character" : "it is longer than the prompt's 255 characters")
                  << "); the default word is used\n";
        return;
    }
    setPassphrase(text);
}

// Everything from the checks of the options to the closing pictures; a
// failure leaves by GameExit.
void run(Options& options, std::unique_ptr<platform::Machine>& machine, bool& transcriptTried) {
    resetGameState();
    refuseSharedFiles(options);
    if (!options.usage.empty()) usageFailure(options.usage);
    keyWaitMarker = !options.noMarker;
    transcriptTried = true;
    checkOutputs(options);

    const platform::FrontEnd* chosen = platform::findFrontEnd(options.frontEnd);
    if (!chosen) {
        std::cout << "CGA: this build has no window support; use --headless" << std::endl;
        throw GameExit{1, "error 1", "borivel: the graphics could not be started: no window support"};
    }
    const platform::FrontEnd& frontEnd = *chosen;

    std::unique_ptr<platform::KeyFileSource> keys;
    if (options.keysGiven || frontEnd.keysFromStandardInput) {
        std::string path = options.keysGiven ? options.keys : "-";
        std::string error;
        keys = platform::KeyFileSource::fromText(readInput("the key file", path, KeyFileLimit), error);
        if (!keys) usageFailure("key file '" + path + "': " + error);
    }

    std::string startStateText;
    if (!options.startState.empty())
        startStateText = readInput("the start state", options.startState, StartStateLimit);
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
        currentRoom = 44;
        std::string error = loadGameStateJson(startStateText);
        if (!error.empty()) throw GameExit{64, "error 64", "borivel: start state '" + options.startState + "': " + error};
    }
    playGame(!options.startState.empty());
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    platform::catchStopSignals();
    takePassphrase();

    std::unique_ptr<platform::Machine> machine;
    int status = 0;
    bool transcriptTried = false;
    std::string reason;
    try {
        run(options, machine, transcriptTried);
        reason = gameWon ? "won" : "over";
    } catch (const GameExit& e) {
        status = e.status;
        reason = e.reason;
        if (!e.message.empty()) std::cerr << e.message << "\n";
    } catch (const platform::WindowClosed&) {
        // A window closed, or a stop asked for by a signal.
        status = 0;
        reason = "closed";
    } catch (const std::bad_alloc&) {
        status = 203;
        reason = "error 203";
        std::cerr << "borivel: out of memory\n";
    }

    writeExitFiles(options, transcriptTried, reason, machine ? machine->totalDelayMs() : 0, status);
    platform::setMachine(nullptr);
    return status;
}

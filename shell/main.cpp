// The program's entry: options, the files checked, the machine (window or
// headless), the game, and on every exit the transcript's last line, the
// state file and the screenshot.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "parser/dos_prompt.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/keyfile.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/random.h"
#include "platform/stop.h"
#include "shell/game.h"
#include "shell/language_setting.h"
#include "shell/options.h"
#include "shell/run_files.h"
#include "shell/saves.h"
#include "core/language.h"
#include "core/state.h"
#include "core/transcript.h"
#include "world/everywhere.h"


namespace {

// The fake DOS prompt reads lines of at most this many characters.
constexpr std::size_t PassphraseLimit = 255;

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
    transcript::menu("loaded", what);
    return snapshot;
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
    if (!options.load.empty() && !options.startState.empty()) usageFailure("--load and --start-state exclude each other");
    saves::setFolder(chooseSaveFolder(options, frontEnd));
    if (!options.startState.empty())
        startStateText = readInput("the start state", options.startState, StartStateLimit);
    if (options.data.empty()) {
        std::string searched;
        options.data = findDataFolder(searched);
        if (options.data.empty())
            throw GameExit{2, "error 2", "borivel: no picture folder found (c0100.cds); searched: " + searched};
    }
    platform::setDataFolder(options.data == "." ? "" : options.data);

    // The window played by hand keeps the player's language for the next
    // start, and asks it when none was ever chosen; with --keys, --headless
    // or --text the game is French unless --lang says otherwise.
    std::string language = options.lang;
    // (The browser page keeps its own choice and passes --lang.)
    const bool byHand = std::string_view(frontEnd.name) == "window" && !options.keysGiven;
    if (byHand && language.empty()) language = languageSetting::read();
    else if (byHand) languageSetting::write(language);
    setGameLanguage(language == "en" ? Language::English : Language::French);

    platform::FrontEndRequest request;
    request.keys = std::move(keys);
    request.realClock = options.clock.empty() ? frontEnd.realClockByDefault : options.clock == "real";
    request.args = options.frontEndArgs[frontEnd.name];
    request.english = inEnglish();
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
        currentRoom = FirstRoom;
        std::string error = loadGameStateJson(startStateText);
        if (!error.empty()) throw GameExit{64, "error 64", "borivel: start state '" + options.startState + "': " + error};
    }

    GameStart start;
    start.skipTitles = !options.startState.empty();
    std::optional<Snapshot> loaded;
    if (!options.load.empty()) loaded = loadFromCommandLine(options.load);
    start.from = loaded ? &*loaded : nullptr;
    start.offerResume = !saves::folder().empty() && !loaded && options.startState.empty();
    start.askLanguage = byHand && language.empty() && !loaded && options.startState.empty();
    saves::install();
    playGame(start);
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

    saves::gameEnded(gameWon);
    writeExitFiles(options, transcriptTried, reason, machine ? machine->totalDelayMs() : 0, status);
    platform::setMachine(nullptr);
    return status;
}

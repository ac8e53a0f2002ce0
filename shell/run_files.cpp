#include "shell/run_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/png_io.h"
#include "platform/stop.h"
#include "platform/surface.h"
#include "core/game_exit.h"
#include "core/state.h"
#include "core/transcript.h"

namespace {

// The files a run reads and writes, by what they are for.
struct NamedFile {
    const char* what;
    const std::string* path;
};

std::string executableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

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
    bool slot = options.load.size() == 1 && options.load[0] >= '0' && options.load[0] <= '9';
    if (!slot) input("the save", options.load);
    auto folder = [&](const char* what, const std::string& path) {
        std::error_code ec;
        if (!path.empty())
            for (const auto& entry : std::filesystem::directory_iterator(path, ec)) input(what, entry.path().string());
    };
    std::string searched;
    folder("a picture of the picture folder", options.data.empty() ? findDataFolder(searched) : options.data);
    if (options.savesGiven) folder("a saved game", options.saves);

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
        transcript::end(reason, delayMs);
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

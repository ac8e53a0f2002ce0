#include "shell/run_files.h"

#include <unistd.h>

#include <algorithm>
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

[[noreturn]] void refuseCommandLine(Options& options, const std::string& message) {
    options.transcript.clear();
    options.screenshot.clear();
    options.state.clear();
    usageFailure(message);
}

namespace {

// A file of the run and the words that name it in a refusal.
struct Known {
    std::string id;
    std::string what;
    // An input that must not be among the slots, which the game writes: a
    // save to load may be one (loading it is the point).
    bool notASlot = false;
};

void add(std::vector<Known>& list, const std::string& what, const std::string& path, bool notASlot = false) {
    if (path.empty() || path == "-") return;
    std::string id = platform::fileIdentity(path);
    if (!id.empty()) list.push_back({id, what + " '" + path + "'", notASlot});
}

// What the run reads that it does not write: the key file, the start state,
// the save to load, the pictures.
std::vector<Known> inputsOf(const Options& options) {
    std::vector<Known> inputs;
    if (options.keysGiven) add(inputs, "the key file", options.keys, true);
    add(inputs, "the start state", options.startState, true);
    bool slot = options.load.size() == 1 && options.load[0] >= '0' && options.load[0] <= '9';
    if (!slot) add(inputs, "the save", options.load);
    std::string searched, pictures = options.data.empty() ? findDataFolder(searched) : options.data;
    std::error_code ec;
    if (!pictures.empty())
        for (const auto& entry : std::filesystem::directory_iterator(pictures, ec))
            add(inputs, "a picture of the picture folder", entry.path().string());
    return inputs;
}

// The save folder's own files, which the game both reads and writes: the
// slots, there or not yet, the lock, and what is there of the slots' set-aside
// and temporary files. Other files may share the folder.
std::vector<Known> saveFilesOf(const std::string& saveFolder) {
    std::vector<Known> files;
    if (saveFolder.empty()) return files;
    for (int n = 0; n <= 9; ++n) add(files, "a slot of the save folder", saveFolder + "/slot" + std::to_string(n) + ".sav");
    add(files, "the save folder's lock", saveFolder + "/lock");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("slot", 0) == 0 && name.find(".sav.") != std::string::npos)
            add(files, "a file of the save folder", entry.path().string());
    }
    return files;
}

std::vector<Known> outputsOf(const Options& options, const std::vector<std::string>& shots) {
    std::vector<Known> outputs;
    add(outputs, "the transcript", options.transcript);
    add(outputs, "the screenshot", options.screenshot);
    add(outputs, "the state file", options.state);
    // A {SHOT} may write one file again and again, under any of its names.
    std::vector<Known> shotFiles;
    for (const std::string& shot : shots) add(shotFiles, "the screenshot of {SHOT}", shot);
    for (auto shot = shotFiles.begin(); shot != shotFiles.end(); ++shot)
        if (std::none_of(shotFiles.begin(), shot, [&](const Known& k) { return k.id == shot->id; }))
            outputs.push_back(*shot);
    return outputs;
}

}  // namespace

// An output that is the same file as an input, or as another output, would
// destroy it (a transcript opened on the key file empties it before it is
// read): refused before anything is opened, and then nothing is written.
// The same file is the same device and inode, whatever path names it.
void refuseSharedFiles(Options& options, const std::string& saveFolder, const std::vector<std::string>& shots) {
    const std::vector<Known> inputs = inputsOf(options), saveFiles = saveFilesOf(saveFolder),
                             outputs = outputsOf(options, shots);
    auto find = [](const std::vector<Known>& list, const Known& file) {
        for (const Known& k : list)
            if (k.id == file.id) return k.what;
        return std::string();
    };
    std::string clash;
    for (std::size_t i = 0; i < outputs.size() && clash.empty(); ++i) {
        std::string same = find(inputs, outputs[i]);
        if (same.empty()) same = find(saveFiles, outputs[i]);
        if (!same.empty()) clash = outputs[i].what + " is " + same;
        for (std::size_t j = i + 1; j < outputs.size() && clash.empty(); ++j)
            if (outputs[j].id == outputs[i].id) clash = outputs[i].what + " is also " + outputs[j].what;
    }
    // The game's saves would overwrite a key file or a start state kept
    // in the save folder.
    for (const Known& input : inputs) {
        if (!input.notASlot || !clash.empty()) continue;
        if (std::string same = find(saveFiles, input); !same.empty()) clash = input.what + " is " + same;
    }
    if (!clash.empty()) refuseCommandLine(options, clash + ": each output needs a file of its own");
}

// Every output is checked before the game starts, so that a long session
// never ends in a file that cannot be written; one that fails is dropped, so
// that the exit does not try it again.
void checkOutputs(Options& options, const std::vector<std::string>& shots) {
    if (!options.transcript.empty() && !transcript::open(options.transcript)) {
        // A pipe whose reader never came, and a signal meanwhile.
        if (platform::stopRequested()) throw platform::WindowClosed{};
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
    for (const std::string& shot : shots) {
        std::string error = platform::checkReplaceable(shot);
        if (!error.empty()) usageFailure("cannot write '" + shot + "' for {SHOT}: " + error);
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

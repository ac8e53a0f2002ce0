// What saving costs: an undo point taken at a prompt, a save written to the
// disk (flushed) and read back, an undo put back, the size of a save file
// and of the undo history, and the whole winning game replayed headless
// with and without the automatic slot written at every prompt. Prints its
// figures; nothing fails on a slow machine.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/save_file.h"
#include "core/state.h"
#include "platform/surface.h"
#include "shell/saves.h"
#include "world/room.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Microseconds per run of body, over runs.
template <typename Body>
double microseconds(int runs, Body body) {
    auto t0 = Clock::now();
    for (int i = 0; i < runs; ++i) body();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / runs;
}

bool placeExists(int room) { return static_cast<bool>(roomRoutine(room)); }

// A screen with something on it, as a prompt shows one.
void drawSomething() {
    platform::Surface& s = platform::screen();
    s.clear();
    for (int y = 0; y < 200; y += 3) {
        s.setFill(platform::FillStyle::CloseDot, y % 4);
        s.bar(y % 50, y, 319 - y % 70, y + 2);
    }
}

double replayMs(const std::string& game, const std::string& data, const std::string& keys, const std::string& extra) {
    std::string command = "'" + game + "' --headless --seed 3 --data '" + data + "' --keys '" + keys + "' " + extra +
                          " >/dev/null 2>&1";
    auto t0 = Clock::now();
    int status = std::system(command.c_str());
    if (status != 0) std::cerr << "saves_bench: the replay ended with status " << status << "\n";
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: borivel_saves_bench GAME DATA WINKEYS\n";
        return 64;
    }
    resetToStart();
    currentRoom = 44;
    hintText = "PRENEZ VOTRE TEMPS";
    drawSomething();

    const int runs = 2000;
    Snapshot s;
    double take = microseconds(runs, [&] { s = takeSnapshot(); });
    std::string bytes;
    double encode = microseconds(runs, [&] { bytes = encodeSave(s); });
    Snapshot read;
    double decode = microseconds(runs, [&] { decodeSave(bytes, read, placeExists); });
    double undo = microseconds(runs, [&] { applySnapshot(s); });

    char folderName[] = "/tmp/borivel_saves_bench.XXXXXX";
    if (!mkdtemp(folderName)) return 1;
    saves::setFolder(folderName);
    const int fileRuns = 50;
    double save = microseconds(fileRuns, [&] { saves::writeSlot(1, s); });
    double load = microseconds(fileRuns, [&] { saves::readSlot(1, read); });

    std::printf("undo point (state and screen taken at a prompt): %.1f us\n", take);
    std::printf("undo (state, screen and random numbers put back): %.1f us\n", undo);
    std::printf("save encoded: %.1f us; decoded and checked: %.1f us\n", encode, decode);
    std::printf("save written to a slot (new file, fsync, rename): %.1f us; read and checked: %.1f us\n", save, load);
    std::printf("save file: %zu bytes (screen %zu, state %zu)\n", bytes.size(), s.screen.size(), s.state.size());
    std::printf("undo history of 128 prompts: about %zu KiB\n", 128 * (s.screen.size() + s.state.size()) / 1024);

    double plain = replayMs(argv[1], argv[2], argv[3], "");
    double saved = replayMs(argv[1], argv[2], argv[3], std::string("--saves '") + folderName + "/game'");
    std::printf("winning game replayed headless: %.0f ms; with the automatic slot at every prompt: %.0f ms\n", plain, saved);
    fs::remove_all(folderName);
    return 0;
}

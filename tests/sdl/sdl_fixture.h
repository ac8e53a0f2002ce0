// Helpers of the window tests: a window machine under SDL's dummy video
// driver, and events pushed as if the player had typed them.
#pragma once
#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/window_machine.h"

namespace sdltest {

inline std::unique_ptr<platform::WindowMachine> dummyWindow(bool realClock = false, bool sound = false,
                                                            std::unique_ptr<platform::KeySource> keys = nullptr) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::WindowOptions options;
    options.scale = 2;
    options.sound = sound;
    bool fromFile = keys != nullptr;
    auto machine = std::make_unique<platform::WindowMachine>(options, std::move(keys), fromFile, realClock);
    std::string error;
    if (!machine->start(error)) return nullptr;
    return machine;
}

inline void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

inline void pushKey(SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

inline void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}


// Sends SDL's sound to a file (the disk audio driver); returns its path.
inline std::string diskAudio() {
    std::string path = (std::filesystem::temp_directory_path() / ("borivel_sdl_sound_" + std::to_string(getpid()) + ".raw")).string();
    std::filesystem::remove(path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
}

// The samples the disk driver wrote (none if it never opened), and the file
// removed.
inline std::vector<std::int16_t> takeSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    std::filesystem::remove(path);
    return samples;
}

inline constexpr int Rate = platform::Speaker::Rate;
inline constexpr int Window = 160;  // 5 ms: 6 whole periods of 1200 Hz and 4 of 800 Hz
inline constexpr int Step = 80;

// Bursts of a frequency: runs of 5 ms windows whose Goertzel amplitude at
// that frequency is well above the noise. Returns each burst's length in ms.
inline std::vector<double> bursts(const std::vector<std::int16_t>& samples, double hz) {
    const double k = 2 * std::cos(2 * M_PI * hz / Rate);
    std::vector<double> lengths;
    int run = 0;
    for (std::size_t start = 0; start + Window <= samples.size(); start += Step) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < Window; ++i) {
            double s = samples[start + i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        double amplitude = std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) * 2 / Window;
        if (amplitude > 2500) {
            ++run;
        } else if (run) {
            lengths.push_back(run * Step * 1000.0 / Rate);
            run = 0;
        }
    }
    return lengths;
}

}  // namespace sdltest

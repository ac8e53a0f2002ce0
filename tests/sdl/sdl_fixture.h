// Helpers of the window tests: a window machine under SDL's dummy video
// driver, and events pushed as if the player had typed them.
#pragma once
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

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

}  // namespace sdltest

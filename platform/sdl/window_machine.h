// The game in a window: the screen shown sharp at 4:3, the keyboard as a PC
// read it, the speaker through the sound card, delays in real time.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/sdl/sharp_scale.h"
#include "platform/sdl/speaker.h"

namespace platform {

struct WindowOptions {
    int scale = 0;            // window size in multiples of 320x240; 0 = as large as fits, up to 3
    bool fullscreen = false;
    bool sound = true;
    bool english = false;     // the game is in English: so are the window's own words
};

// What parseWindowOption made of args[i].
enum class WindowOptionResult { NotMine, Taken, Bad };

// Reads one window option at args[i] ("--scale N", "--scale=N",
// "--fullscreen", "--mute"); i is left on the last argument used. Bad sets
// error to a message for the player.
WindowOptionResult parseWindowOption(const std::vector<std::string>& args, std::size_t& i,
                                     WindowOptions& options, std::string& error);
// The lines of --help for those options.
extern const char* const WindowOptionsHelp;

// How many keys typed ahead the keyboard keeps (a PC's buffer held fifteen).
constexpr std::size_t KeyboardBufferKeys = 15;

class WindowMachine : public Machine {
public:
    WindowMachine(const WindowOptions& options, std::unique_ptr<KeySource> keys, bool keysFromFile, bool realClock);
    ~WindowMachine() override;
    WindowMachine(const WindowMachine&) = delete;
    WindowMachine& operator=(const WindowMachine&) = delete;

    // Opens the window; false with the reason when video cannot start.
    bool start(std::string& error);

    void tone(int hz) override;
    void silence() override { speaker_.silence(); }
    void bell() override;
    void setTextMode(bool on) override;
    void languageChosen(bool english) override { options_.english = english; }
    // The words that Tab showed last ("" before the first Tab).
    const std::string& wordsShown() const { return wordsShown_; }

    // Opens the sound device, as the first sound does (so that it does not
    // delay the first picture); true when there is sound.
    bool startSound();
    std::uint64_t framesPresented() const { return frames_; }
    SDL_Window* window() const { return window_; }

protected:
    int waitKeyboardKey() override;
    void waitUntil(std::int64_t deadlineMs) override;
    void serveEvents() override;
    void dropTypedAhead() override { keys_.clear(); }

private:
    void drainEvents();
    void bufferKeys(const std::deque<std::uint8_t>& typed);
    void handle(const SDL_Event& event);
    bool changed() const;
    void present();
    bool refreshSource();
    void toggleFullscreen();
    void writeScreenshot();
    void showWords();

    WindowOptions options_;
    bool keysFromFile_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    // The picture is scaled straight into the window's own pixels.
    SDL_Surface* surface_ = nullptr;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    bool frameStale_ = true;               // everything must be drawn again
    SharpScaler scaler_;
    std::vector<std::uint32_t> source_;    // the screen or the console, as ARGB
    std::vector<std::uint32_t> previous_;  // the source as last drawn
    std::vector<std::uint32_t> converted_; // for a window whose pixels are not ARGB

    std::deque<std::uint8_t> keys_;
    Speaker speaker_;
    bool soundTried_ = false;
    bool soundWorks_ = false;

    // What the window shows, to present only when it changed.
    bool dirty_ = true;
    bool shownTextMode_ = false;
    std::uint64_t shownScreen_ = ~0ull;
    std::uint64_t shownConsole_ = ~0ull;
    int shownCursorColumn_ = -1, shownCursorRow_ = -1;
    std::int64_t lastPresentMs_ = 0;
    std::uint64_t frames_ = 0;
    int shotCounter_ = 0;
    std::string wordsShown_;
};

// Null with error set when SDL video cannot start (no display included).
std::unique_ptr<Machine> makeWindowMachine(const WindowOptions& options, std::unique_ptr<KeySource> keys,
                                           bool realClock, std::string& error);
// The same from the window options as given on the command line.
std::unique_ptr<Machine> makeWindowMachine(const std::vector<std::string>& args, std::unique_ptr<KeySource> keys,
                                           bool realClock, std::string& error, bool english = false);

}  // namespace platform

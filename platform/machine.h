// The machine the game runs on: keys, speaker, clock and what the player
// sees, and the game's events for the front ends. The game talks only to
// this interface; the window, the headless run, the terminal and the
// browser page implement it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/game_event.h"
#include "platform/keyfile.h"
#include "platform/words/scene.h"

namespace platform {

// Thrown out of any wait when the player closes the window.
struct WindowClosed {};

class Machine {
public:
    // keys: the key file, or null for the keyboard. realClock: delays take
    // real time, otherwise they only add to the total.
    Machine(std::unique_ptr<KeySource> keys, bool realClock);
    virtual ~Machine() = default;

    // One byte of keyboard input, as a PC under DOS gave it: keys without a
    // character code come as 0 and then their scan code. -1 when the key file
    // has run out (the keyboard never runs out).
    int readKey();
    // A delay in milliseconds; the total is kept whatever the clock.
    void delay(int ms);
    long long totalDelayMs() const { return totalDelayMs_; }

    // A wait for one key in the middle of a message, or for the answer to a
    // question, begins: with a real keyboard and the real clock, the keys
    // typed before it (while the reply was still printing) are dropped, so
    // that they do not answer a question the player has not read yet. Key
    // files, standard input and the virtual clock keep every key.
    void beginAnswerWait();

    virtual void tone(int /*hz*/) {}
    virtual void silence() {}
    virtual void bell() {}
    // Text mode shows the text console instead of the graphics screen.
    virtual void setTextMode(bool on) { textMode_ = on; }
    // The player chose the language at the start: the front end's own words
    // follow it.
    virtual void languageChosen(bool /*english*/) {}
    bool textMode() const { return textMode_; }

    // What the game reports as it plays (platform/game_event.h), for the
    // front ends that show it otherwise than in pixels (the terminal, the
    // browser's reader and log, the window's words): every event of the
    // transcript as it happens (code page 437 text, before the file's
    // UTF-8), and the notes that the file does not keep. The machine follows
    // the pictures on the screen first, and tells before a picture or a bar
    // which pictures it covers (Covered). The headless run ignores them.
    void tell(const GameEvent& event);
    // The pictures on the screen, with their words.
    const Scene& scene() const { return scene_; }

    // Called for {SHOT FILE} in a key file; set by the shell.
    std::function<void(const std::string&)> onShot;

protected:
    // One event, as told; covered pictures come as events of their own.
    virtual void gameEvent(const GameEvent& /*event*/) {}
    // Window machines wait for the keyboard here, serving window events; the
    // headless machine has no keyboard and returns -1.
    virtual int waitKeyboardKey() { return -1; }
    // Waits until the given time of the steady clock (ms), serving events.
    virtual void waitUntil(std::int64_t deadlineMs);
    // A chance to serve window events between key-file keys.
    virtual void serveEvents() {}
    // Where the delay schedule stands: the next delay starts here (steady
    // clock, ms). A sound stamped with it lasts exactly the delays after it.
    std::int64_t scheduleMs();
    // Forgets the keyboard's keys typed ahead (only called with a real
    // keyboard and the real clock).
    virtual void dropTypedAhead() {}

    bool textMode_ = false;

private:
    Scene scene_;
    std::unique_ptr<KeySource> keys_;
    bool realClock_;
    long long totalDelayMs_ = 0;
    std::int64_t deadlineMs_ = 0;  // the clock's absolute schedule
};

std::int64_t steadyMs();

Machine& machine();
void setMachine(Machine* m);

}  // namespace platform

// The game in a browser tab: the screen is the page's canvas, the keys come
// from the page's keyboard events, the speaker is WebAudio. Every wait hands
// the tab back to the browser through a promise, so a player who thinks
// costs no processor time.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace platform {

class WebMachine final : public Machine {
public:
    WebMachine(std::unique_ptr<KeySource> keys, bool realClock) : Machine(std::move(keys), realClock) {}

    void tone(int hz) override;
    void silence() override;
    void bell() override;
    void setTextMode(bool on) override;

protected:
    void gameEvent(const GameEvent& event) override;
    int waitKeyboardKey() override;
    void waitUntil(std::int64_t deadlineMs) override;
    void dropTypedAhead() override;

private:
    // Puts what changed on the page: the game's canvas or the text console.
    void present();

    bool enteringRoom_ = false;  // from a room's first event to its first key
    std::uint64_t shownScreen_ = ~0ull;
    std::uint64_t shownConsole_ = ~0ull;
    int shownCursor_ = -1;
    bool shownTextMode_ = false;
    std::int64_t lastPresentMs_ = 0;
    std::vector<std::uint32_t> pixels_;  // what the canvas gets, as it stores it
    std::vector<std::uint8_t> shown_;    // the screen as the canvas last got it
};

}  // namespace platform

/*
 * Hands the game its keys, paces its delays and passes its events on to the front end through
 * virtual hooks. Keys come from the key source when there is one, otherwise from
 * waitKeyboardKey(). The delays share deadlineMs_, an absolute steady-clock time in which 0 means
 * that no schedule is running.
 */
#include "platform/machine.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
Machine* current = nullptr;
}

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Machine::Machine(std::unique_ptr<KeySource> keys, bool realClock)
    : keys_(std::move(keys)), realClock_(realClock) {}

int Machine::readKey() {
    int key = -1;
    if (keys_) {
        serveEvents();
        while (auto event = keys_->next()) {
            // A shot entry is not a key: the loop goes on to the next entry, so several in a row
            // are handled within one call.
            if (!event->shotPath.empty()) {
                if (onShot) onShot(event->shotPath);
                continue;
            }
            key = event->key;
            break;
        }
    } else {
        key = waitKeyboardKey();
    }
    // A wait for the player breaks the delay schedule: the next delay
    // starts from now.
    deadlineMs_ = 0;
    return key;
}

void Machine::beginAnswerWait() {
    if (keys_ || !realClock_) return;
    serveEvents();
    dropTypedAhead();
}

void Machine::delay(int ms) {
    if (ms <= 0) return;
    totalDelayMs_ += ms;
    if (!realClock_) {
        serveEvents();
        return;
    }
    // With the deadline at 1000 and the clock at 1030, delay(50) waits until 1050, only 20 ms
    // more; at 1101 the schedule restarts and the wait ends at 1151.
    deadlineMs_ = scheduleMs() + ms;
    waitUntil(deadlineMs_);
}

std::int64_t Machine::scheduleMs() {
    std::int64_t now = steadyMs();
    // Deadlines are absolute, so that the time spent drawing between delays
    // is absorbed instead of adding up; after a long stall, start afresh.
    if (deadlineMs_ == 0 || now - deadlineMs_ > 100) deadlineMs_ = now;
    return deadlineMs_;
}

void Machine::waitUntil(std::int64_t deadlineMs) {
    std::int64_t now = steadyMs();
    if (deadlineMs > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
}

Machine& machine() {
    static Machine headless(nullptr, false);
    return current ? *current : headless;
}

// Only the pointer is kept: the caller still owns the machine and must set another, or null for
// the headless one, before destroying it.
void setMachine(Machine* m) { current = m; }

void Machine::tell(const GameEvent& event) {
    if (event.picturesChange() || event.screenRestored()) {
        Scene::Change change = scene_.hear(event);
        if (scene_.aside()) change.gone.clear();  // back with the screen put aside
        for (const ShownPicture& p : change.gone) {
            GameEvent covered{.kind = GameEvent::Kind::Covered, .text = p.picture->name, .x = p.x, .y = p.y,
                              .width = p.picture->width, .height = p.picture->height, .kept = false};
            covered.underBar = change.wiped;
            gameEvent(covered);
        }
        if (event.kind == GameEvent::Kind::Picture) {
            // The copy carries what the scene found out, and the return keeps the bare event from
            // being sent as well.
            GameEvent shown = event;
            shown.again = change.again;
            shown.described = !change.added.empty();
            gameEvent(shown);
            return;
        }
    }
    gameEvent(event);
}

}  // namespace platform

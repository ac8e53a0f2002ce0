// The game with no window and no sound: the screen lives in memory, the
// keys come from a key file (or standard input read as one), the clock is
// virtual unless asked otherwise. The tests, the soak and the fuzzers run it.
#pragma once
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/machine.h"

namespace platform {

class HeadlessMachine final : public Machine {
public:
    HeadlessMachine(std::unique_ptr<KeySource> keys, bool realClock) : Machine(std::move(keys), realClock) {}
};

std::unique_ptr<Machine> makeHeadlessMachine(FrontEndRequest& request, std::string& error);

}  // namespace platform

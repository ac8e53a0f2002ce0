// Any text as a state file (the --start-state testing aid): loaded or
// refused with a reason; what is loaded writes out and reads back the same.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    resetGameState();
    std::string error = loadGameStateJson(text);
    if (!error.empty()) return 0;
    std::string written = gameStateJson();
    resetGameState();
    std::string again = loadGameStateJson(written);
    FUZZ_CHECK(again.empty(), "the written state does not read back: " + again);
    FUZZ_CHECK(gameStateJson() == written, "the state changed on the way back");
    return 0;
}

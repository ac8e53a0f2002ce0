// Any bytes as a save file: refused with a reason, or read into a snapshot
// that writes out and reads back the same, and that puts the game back
// without going outside its buffers.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "core/save_file.h"
#include "core/state.h"
#include "world/room.h"

namespace {
bool placeExists(int room) { return static_cast<bool>(roomRoutine(room)); }

void tryBytes(const std::string& bytes) {
    resetToStart();
    const std::string before = gameStateJson();
    Snapshot read;
    auto why = decodeSave(bytes, read, placeExists);
    FUZZ_CHECK(gameStateJson() == before, "reading a save changed the game");
    if (why) {
        FUZZ_CHECK(!why->reply.empty() && why->reply.size() <= 40, "a refusal without a fitting reply");
        return;
    }
    std::string written = encodeSave(read);
    Snapshot again;
    auto second = decodeSave(written, again, placeExists);
    FUZZ_CHECK(!second, "the written save does not read back: " + second->detail);
    FUZZ_CHECK(encodeSave(again) == written, "the save changed on the way back");
    applySnapshot(read);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    tryBytes(bytes);
    // The same bytes sealed with their right checksum, so that the fuzzer
    // reaches the fields behind it.
    char check[16];
    std::snprintf(check, sizeof check, "check %08x\n", crc32(bytes));
    tryBytes(bytes + check);
    return 0;
}

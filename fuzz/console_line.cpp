// Any bytes up to 255 as the console line of the fake DOS prompt: the accent
// fold keeps the length and leaves no small letter; the prompt, fed the bytes
// and then the passphrase, gives the game screen back as it was.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "fuzz_support.h"
#include "parser/cleanup.h"
#include "parser/dos_prompt.h"
#include "platform/surface.h"
#include "core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 255) return 0;
    std::string line(reinterpret_cast<const char*>(data), size);

    std::string folded = foldAccents(line);
    FUZZ_CHECK(folded.size() == line.size(), "the fold changed the length");
    for (std::size_t i = 0; i < folded.size(); ++i) {
        unsigned char in = static_cast<unsigned char>(line[i]), out = static_cast<unsigned char>(folded[i]);
        FUZZ_CHECK(!(out >= 'a' && out <= 'z'), "a small letter survived the fold");
        if (in < 128 && !(in >= 'a' && in <= 'z')) FUZZ_CHECK(in == out, "the fold changed a plain character");
        if (in >= 128) FUZZ_CHECK(out == in || (out >= 'A' && out <= 'Z'), "an accented byte became a symbol");
    }
    FUZZ_CHECK(foldAccents(folded) == folded, "the fold is not stable");

    // The prompt: the bytes as typed keys, Enter, then the passphrase in
    // small letters; it must end there (or earlier) and restore the screen.
    std::deque<int> keys(data, data + size);
    // Two Enters: the first may be taken as the scan code of a last 0 byte.
    keys.push_back(13);
    keys.push_back(13);
    for (char c : std::string("zephuki\r")) keys.push_back(static_cast<unsigned char>(c));
    fuzz::ScopedMachine machine(keys, "");
    // A patterned screen, drawn once; each run puts back the bottom area that
    // the prompt clears.
    platform::Surface& screen = platform::screen();
    static const std::array<std::uint8_t, platform::ScreenWidth * platform::ScreenHeight> before = [&] {
        for (int y = 0; y < platform::ScreenHeight; ++y)
            for (int x = 0; x < platform::ScreenWidth; ++x) screen.putPixel(x, y, (x * 7 + y * 3) & 3);
        std::array<std::uint8_t, platform::ScreenWidth * platform::ScreenHeight> copy;
        std::copy(screen.pixels(), screen.pixels() + copy.size(), copy.begin());
        return copy;
    }();
    for (int y = 154; y < platform::ScreenHeight; ++y)
        for (int x = 0; x < platform::ScreenWidth; ++x) screen.putPixel(x, y, before[y * platform::ScreenWidth + x]);
    commandText = "Q ";
    fakeDosPrompt();  // a key read past the keys would throw: the prompt must end in them
    FUZZ_CHECK(commandText.empty(), "the prompt left the command");
    FUZZ_CHECK(!platform::machine().textMode(), "the prompt left text mode on");
    constexpr std::size_t Kept = 154 * platform::ScreenWidth;
    FUZZ_CHECK(std::equal(before.begin(), before.begin() + Kept, screen.pixels()), "the room's screen did not come back");
    FUZZ_CHECK(std::all_of(screen.pixels() + Kept, screen.pixels() + before.size(), [](std::uint8_t p) { return p == 0; }),
               "the bottom area is not cleared");
    return 0;
}

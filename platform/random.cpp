#include "platform/random.h"

#include <random>

namespace platform {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(1);
    return g;
}
}  // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

int randomBelow(int n) {
    if (n <= 1) return 0;
    // Multiply-shift keeps the draw the same on every standard library.
    std::uint64_t r = generator()();
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace platform

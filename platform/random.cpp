/*
 * Keeps one Mersenne Twister beside the count of its draws, so that its place in the sequence can
 * be saved and restored.
 */
#include "platform/random.h"

#include <random>

namespace platform {

namespace {
struct Generator {
    std::mt19937 numbers{1};
    RandomState state;
};
Generator& generator() {
    static Generator g;
    return g;
}
}  // namespace

void seedRandom(std::uint32_t seed) { setRandomState({seed, 0}); }

int randomBelow(int n) {
    // Draws nothing, so the count stays put.
    if (n <= 1) return 0;
    // Multiply-shift keeps the draw the same on every standard library.
    std::uint64_t r = generator().numbers();
    ++generator().state.draws;
    // For n = 6, r = 2^31 gives 3; r < 2^32 keeps it below n.
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
}

RandomState randomState() { return generator().state; }

void setRandomState(const RandomState& state) {
    Generator& g = generator();
    g.numbers.seed(state.seed);
    g.numbers.discard(state.draws);
    g.state = state;
}

}  // namespace platform

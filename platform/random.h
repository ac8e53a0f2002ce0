// The game's one source of random numbers, seeded once.
#pragma once
#include <cstdint>

namespace platform {
void seedRandom(std::uint32_t seed);
// Uniform in 0 .. n - 1 (n >= 1).
int randomBelow(int n);

// Where the generator stands: its seed and how many numbers it has given.
// Seeding again and drawing as many brings back the same numbers to come.
struct RandomState {
    std::uint32_t seed = 1;
    std::uint64_t draws = 0;
    bool operator==(const RandomState&) const = default;
};
RandomState randomState();
void setRandomState(const RandomState& state);
}  // namespace platform

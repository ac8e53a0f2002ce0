// The game's one source of random numbers, seeded once.
#pragma once
#include <cstdint>

namespace platform {
void seedRandom(std::uint32_t seed);
// Uniform in 0 .. n - 1 (n >= 1).
int randomBelow(int n);
}  // namespace platform

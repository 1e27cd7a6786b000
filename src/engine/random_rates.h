#pragma once
// The random rates: the generator seeded once per session and the whole-percent draw.

#include <cstdint>

namespace velmora {

// A 64-bit linear congruential generator; its numbers must match the classic planner's, so
// that a seed gives the same random rates.
class RandomGenerator {
public:
    // Low word = seed * 22695477 + 1 (mod 2^32), high word 0.
    void seed(std::uint32_t seed);
    // A non-negative 31-bit number: bits 32..62 of the next state.
    std::int32_t Random();

private:
    std::uint64_t state_ = 1;
};

// min, min + 1, ..., min + n with n the whole part of max - min.
float DrawRandomRate(RandomGenerator& random, float min, float max);
// Whether DrawRandomRate can give more than one rate for this range.
bool randomRateVaries(float min, float max);

} // namespace velmora

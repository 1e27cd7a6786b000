#include "engine/random_rates.h"

#include <cmath>

namespace velmora {

void RandomGenerator::seed(std::uint32_t seed) {
    const std::uint32_t low = seed * 22695477u + 1u;
    state_ = low;
}

std::int32_t RandomGenerator::Random() {
    constexpr std::uint64_t kMultiplier = (std::uint64_t{346} << 32) + 20021u;
    state_ = state_ * kMultiplier + 1u;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
}

namespace {

// n + 1 of the draw: the rate is min plus the remainder of a random number by it.
int drawDivisor(float min, float max) {
    // Ranges come from files; keep the whole part inside int before converting.
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const int n = std::isfinite(span)
                      ? static_cast<int>(std::trunc(std::fmax(-1e6, std::fmin(1e6, span))))
                      : 0;
    return n + 1;
}

} // namespace

float DrawRandomRate(RandomGenerator& random, float min, float max) {
    const int divisor = drawDivisor(min, max);
    if (divisor == 0)
        return min;
    return min + static_cast<float>(random.Random() % divisor);
}

bool randomRateVaries(float min, float max) {
    // A divisor of 0 gives min; 1 and -1 leave no remainder.
    const int divisor = drawDivisor(min, max);
    return divisor > 1 || divisor < -1;
}

} // namespace velmora

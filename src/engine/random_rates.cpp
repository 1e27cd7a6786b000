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

float DrawRandomRate(RandomGenerator& random, float min, float max) {
    // Ranges come from files; keep the whole part inside int before converting.
    const double span = static_cast<double>(max) - static_cast<double>(min);
    const int n = std::isfinite(span)
                      ? static_cast<int>(std::trunc(std::fmax(-1e6, std::fmin(1e6, span))))
                      : 0;
    if (n + 1 == 0)
        return min;
    return min + static_cast<float>(random.Random() % (n + 1));
}

} // namespace velmora

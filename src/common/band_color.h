#pragma once
// The colour of the alternate rows of the owner-drawn lists.

#include <cstdint>

namespace velmora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The system scroll-bar colour of the classic desktop: the band colour of printed pages and,
// before any lightening, of the lists.
inline constexpr Rgb kScrollBarColor{212, 208, 200};

// The system scroll-bar colour lightened for the "LIGHTER" command-line word: each channel
// is raised by a third of the smallest headroom, so the hue stays.
Rgb lighterBandColor(Rgb color);

} // namespace velmora

#pragma once
// The colour of the alternate rows of the owner-drawn lists.

#include <cstdint>

namespace velmora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The system scroll-bar colour lightened for the "LIGHTER" command-line word: each channel
// is raised by a third of the smallest headroom, so the hue stays.
Rgb lighterBandColor(Rgb color);

} // namespace velmora

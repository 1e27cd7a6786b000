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

// The classic desktop's active caption colour: the fill of a selected list row.
inline constexpr Rgb kActiveCaptionColor{10, 36, 106};

// The fill of the odd rows of the owner-drawn lists: the scroll-bar colour, lightened while
// the "LIGHTER" word was given.
Rgb listBandColor(bool lighter);

} // namespace velmora

#include "common/band_color.h"

namespace velmora {

Rgb lighterBandColor(Rgb color) {
    // The headroom of the blue channel is kept in 8 bits, so a blue of 0 gives none.
    int headroom = (256 - color.b) & 0xFF;
    if (256 - color.g < headroom)
        headroom = 256 - color.g;
    if (256 - color.r < headroom)
        headroom = 256 - color.r;
    if (headroom == 0)
        return color;
    const int raise = (headroom - 1) / 3;
    return {static_cast<std::uint8_t>(color.r + raise), static_cast<std::uint8_t>(color.g + raise),
            static_cast<std::uint8_t>(color.b + raise)};
}

Rgb listBandColor(bool lighter) {
    return lighter ? lighterBandColor(kScrollBarColor) : kScrollBarColor;
}

} // namespace velmora

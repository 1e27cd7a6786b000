/*
 * Holds a font description in the order of the LOGFONTA record: five 32-bit integers, eight bytes
 * and a 32-character face name, which add up to 60 bytes. fields hands each member and its name to
 * a visitor, in that order.
 */
#pragma once
// A font description with the layout of the Windows LOGFONTA record (60 bytes), as the
// scenario file stores three of them.

#include <array>
#include <cstdint>

namespace velmora {

struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<char, 32> faceName{};

    // Self may be const or non-const LogFont, so one visitor walk serves both reading and writing;
    // the visitor must accept int32, uint8 and the char array.
    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("height", r.height);
        v("width", r.width);
        v("escapement", r.escapement);
        v("orientation", r.orientation);
        v("weight", r.weight);
        v("italic", r.italic);
        v("underline", r.underline);
        v("strikeOut", r.strikeOut);
        v("charSet", r.charSet);
        v("outPrecision", r.outPrecision);
        v("clipPrecision", r.clipPrecision);
        v("quality", r.quality);
        v("pitchAndFamily", r.pitchAndFamily);
        v("faceName", r.faceName);
    }
};

} // namespace velmora

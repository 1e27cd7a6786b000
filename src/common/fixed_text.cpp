#include "common/fixed_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace velmora {

namespace {

// The digits of value rounded to `precision` places, as printf rounds them: the exact binary
// value, ties to even. Done in integers when value x 10^precision fits in 64 bits (every
// amount of the program does); false otherwise.
bool exactFixed(double value, int precision, char* out, std::size_t& length) {
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    if (precision < 0 || precision > 3 || !std::isfinite(value))
        return false;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = 0;
    if (biased == 0) {
        exponent = -1074; // subnormal
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    // value = mantissa x 2^exponent; scaled = value x 10^precision, rounded.
    const std::uint64_t scaled = mantissa * kScale[precision]; // below 2^63
    std::uint64_t units = 0;
    if (exponent >= 0) {
        if (scaled != 0 && (exponent >= 64 || (scaled >> (63 - exponent)) != 0))
            return false;
        units = scaled << exponent;
    } else if (exponent > -64) {
        const int shift = -exponent;
        units = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (units & 1) != 0))
            ++units;
    } // else below half a unit of the last place: 0

    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, units).ptr;
    std::size_t count = static_cast<std::size_t>(end - digits);
    std::size_t n = 0;
    if (negative)
        out[n++] = '-';
    const auto places = static_cast<std::size_t>(precision);
    if (count <= places) { // leading zeros: 0.05 and the like
        out[n++] = '0';
        if (places > 0) {
            out[n++] = '.';
            for (std::size_t i = count; i < places; ++i)
                out[n++] = '0';
            std::memcpy(out + n, digits, count);
            n += count;
        }
    } else {
        std::memcpy(out + n, digits, count - places);
        n += count - places;
        if (places > 0) {
            out[n++] = '.';
            std::memcpy(out + n, end - places, places);
            n += places;
        }
    }
    length = n;
    return true;
}

} // namespace

std::size_t printFixed(char* out, std::size_t size, double value, int width, int precision,
                       bool leftAlign) {
    if (size == 0)
        return 0;
    char digits[400];
    std::size_t length = 0;
    if (!exactFixed(value, precision, digits, length)) {
        // The shortest exact conversion prints printf's digits too ("as if by printf"); what
        // it does not take (not a number, infinity) goes to printf itself.
        const auto converted = std::isfinite(value)
                                   ? std::to_chars(digits, digits + sizeof digits, value,
                                                   std::chars_format::fixed, precision)
                                   : std::to_chars_result{digits, std::errc::value_too_large};
        if (converted.ec == std::errc()) {
            length = static_cast<std::size_t>(converted.ptr - digits);
        } else {
            const int n = std::snprintf(digits, sizeof digits, "%.*f", precision, value);
            length = n < 0                                         ? 0
                     : static_cast<std::size_t>(n) < sizeof digits ? static_cast<std::size_t>(n)
                                                                   : sizeof digits - 1;
        }
    }
    const std::size_t padding = width > 0 && static_cast<std::size_t>(width) > length
                                    ? static_cast<std::size_t>(width) - length
                                    : 0;
    std::size_t n = 0;
    auto put = [&](const char* text, std::size_t count) {
        const std::size_t room = size - 1 - n;
        const std::size_t take = count < room ? count : room;
        std::memcpy(out + n, text, take);
        n += take;
    };
    auto pad = [&] {
        const std::size_t room = size - 1 - n;
        const std::size_t take = padding < room ? padding : room;
        std::memset(out + n, ' ', take);
        n += take;
    };
    if (!leftAlign)
        pad();
    put(digits, length);
    if (leftAlign)
        pad();
    out[n] = '\0';
    return n;
}

} // namespace velmora

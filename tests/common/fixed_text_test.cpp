// printFixed against snprintf itself: the same bytes for every format the program uses, over
// the values that matter (ties, signs, tiny and huge magnitudes) and many random ones.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "common/fixed_text.h"

namespace velmora {
namespace {

// The three fields match the '*' width, the '.*' precision and the '-' flag of a %f conversion.
struct Format {
    int width, precision;
    bool left;
};
// The list includes width 0 (no padding), width 3, which numbers overflow, precision 0, which
// prints no decimal point, and precision 6, printf's default.
const Format kFormats[] = {{0, 2, false}, {0, 1, false}, {5, 1, false}, {13, 2, false},
                           {11, 2, true}, {13, 2, true}, {7, 2, true},  {5, 1, true},
                           {6, 2, true},  {0, 0, false}, {9, 3, false}, {0, 6, false},
                           {3, 2, false}};

// Here 512 bytes is more than enough. The largest double printed with six decimals needs 309
// integer digits, a sign, a point and six digits, which is 317 characters.
std::string viaPrintf(double value, const Format& f) {
    char text[512];
    if (f.left)
        std::snprintf(text, sizeof text, "%-*.*f", f.width, f.precision, value);
    else
        std::snprintf(text, sizeof text, "%*.*f", f.width, f.precision, value);
    return text;
}

std::string viaPrintFixed(double value, const Format& f) {
    char text[512];
    // printFixed returns the count of characters stored, without the terminator, and this is
    // checked against the string's real length.
    const std::size_t n = printFixed(text, sizeof text, value, f.width, f.precision, f.left);
    EXPECT_EQ(n, std::string(text).size());
    return text;
}

void expectSame(double value) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(::testing::Message() << value << " width " << f.width << " precision "
                                          << f.precision << (f.left ? " left" : ""));
        EXPECT_EQ(viaPrintFixed(value, f), viaPrintf(value, f));
    }
}

TEST(PrintFixed, MatchesPrintfOnTheValuesThatMatter) {
    // The list covers exact binary ties such as 0.125 and 2.5, where the rounding of the exact
    // value decides, and decimal-looking ties such as 2.675 that are not exact in binary. It also
    // has negative zero and tiny negatives that print as zero with a sign, the smallest subnormal,
    // integer parts past 2^63 and 2^64, float literals widened with their binary error, and the
    // non-finite values.
    const double values[] = {0.0,
                             -0.0,
                             0.005,
                             0.015,
                             0.125,
                             0.375,
                             -0.125,
                             2.675,
                             1.005,
                             0.045,
                             0.05,
                             -0.001,
                             0.4,
                             999.995,
                             1234.5,
                             -1234.565,
                             1e-300,
                             5e-324,
                             1e15,
                             1e17,
                             1.5e19,
                             1e20,
                             3.4028234663852886e38,
                             1e300,
                             std::numeric_limits<double>::max(),
                             12.25f,
                             12.35f,
                             3649.635f,
                             96350.365f,
                             40.25f,
                             55.654794f,
                             0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.05f,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values)
        expectSame(v);
}

TEST(PrintFixed, MatchesPrintfOnRandomFloatsAndDoubles) {
    // The fixed seed makes any failing value come back on every run.
    std::mt19937_64 random(20261212);
    for (int i = 0; i < 5000; ++i) {
        // Floats of every magnitude an amount takes, and their products in double.
        const auto bits = static_cast<std::uint32_t>(random());
        // The sign bit is kept, so about half of the floats are negative.
        const float f = std::bit_cast<float>(bits & 0xCFFFFFFFu); // exponents up to 2^33 or so
        if (std::isfinite(f)) {
            expectSame(f);
            // The product has more significant bits than a float can hold, so double rounding
            // paths are exercised too.
            expectSame(static_cast<double>(f) * 0.3452054794520548);
        }
        // Shifting right by 11 leaves a 53-bit integer, which a double holds exactly. ldexp then
        // scales it exactly by 2^-40 up to 2^19, giving magnitudes up to about 2^72.
        const double d =
            std::ldexp(static_cast<double>(random() >> 11), -40 + static_cast<int>(random() % 60));
        expectSame((random() & 1) != 0 ? d : -d);
    }
}

// A 6-byte buffer keeps five characters and the terminator, and printFixed returns the five it
// stored, not the full length. At width 13, "1234.57" has six leading blanks, so only blanks fit.
// At width 0 the cut falls just after the point.
TEST(PrintFixed, CutsToTheBuffer) {
    char text[6];
    EXPECT_EQ(printFixed(text, sizeof text, 1234.5678, 13, 2), 5u);
    EXPECT_EQ(std::string(text), "     ");
    EXPECT_EQ(printFixed(text, sizeof text, 1234.5678, 0, 2), 5u);
    EXPECT_EQ(std::string(text), "1234.");
}

} // namespace
} // namespace velmora

#include <gtest/gtest.h>

#include "common/band_color.h"

namespace velmora {
namespace {

TEST(LighterBandColor, RaisesEachChannelByAThirdOfTheSmallestHeadroom) {
    struct Case {
        Rgb in, out;
    };
    const Case cases[] = {
        {{212, 208, 200}, {226, 222, 214}}, // headroom 44
        {{255, 255, 255}, {255, 255, 255}}, // headroom 1: unchanged
        {{120, 130, 0}, {120, 130, 0}},     // blue 0: headroom kept in 8 bits is 0
        {{0, 0, 100}, {51, 51, 151}},       // headroom 156
        {{250, 10, 10}, {251, 11, 11}},     // red limits it to 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b));
        EXPECT_EQ(lighterBandColor(c.in), c.out);
    }
}

} // namespace
} // namespace velmora

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "qt/splash_picture.h"

namespace velmora {
namespace {

TEST(SplashPicture, FillsTheLargestCentredSquare) {
    struct Case {
        QRect area;
        QRect square;
    };
    const Case cases[] = {
        {{0, 0, 600, 400}, {100, 0, 400, 400}},
        {{10, 20, 300, 500}, {10, 120, 300, 300}},
        {{0, 0, 0, 50}, {0, 25, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt::centredSquare(c.area), c.square);
}

TEST(SplashPicture, IsDrawnFromTheResourceInsideItsSquareOnly) {
    const QImage image = qt::splashPicture(QSize(600, 400));
    ASSERT_EQ(image.size(), QSize(600, 400));
    // Outside the square the page shows through.
    EXPECT_EQ(image.pixelColor(50, 200).alpha(), 0);
    EXPECT_EQ(image.pixelColor(550, 200).alpha(), 0);
    // Inside it: the sky at the top, the hills at the bottom, the white savings line between.
    const QColor sky = image.pixelColor(300, 20);
    const QColor hill = image.pixelColor(300, 390);
    EXPECT_EQ(sky.alpha(), 255);
    EXPECT_GT(sky.blue(), sky.red());
    EXPECT_GT(hill.green(), hill.red());
}

} // namespace
} // namespace velmora

/*
 * Tests the Qt drawing layer. installedFontFamily and qtFont turn a Font description into an
 * installed family and a sized QFont, and QtCanvas draws fills, outlines, pies, text and clips
 * through a QPainter onto an image. The CanvasOnImage fixture starts a painter on a white 400 by
 * 300 image, and each test calls finish to end painting before it reads pixels. The expected
 * families must be installed on the machine for the font checks to pass.
 */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "qt/font_mapping.h"
#include "qt/qt_canvas.h"

namespace velmora {
namespace {

TEST(FontMapping, WindowsFacesFindTheInstalledFamilies) {
    struct Case {
        const char* face;
        FontPitch pitch;
        const char* family;
    };
    // The face decides the family even against the pitch: Courier New with the default pitch maps
    // to the same monospaced family as Courier. An empty face is chosen by pitch alone.
    const Case cases[] = {{"Lucida", FontPitch::Default, "DejaVu Sans"},
                          {"Lucida Console", FontPitch::Fixed, "DejaVu Sans Mono"},
                          {"Courier", FontPitch::Fixed, "Liberation Mono"},
                          {"Courier New", FontPitch::Default, "Liberation Mono"},
                          {"Arial", FontPitch::Default, "Liberation Sans"},
                          {"Times New Roman", FontPitch::Default, "Liberation Serif"},
                          {"", FontPitch::Fixed, "Liberation Mono"},
                          {"", FontPitch::Default, "DejaVu Sans"}};
    QImage image(10, 10, QImage::Format_RGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        Font font;
        font.face = c.face;
        font.pitch = c.pitch;
        EXPECT_EQ(qt::installedFontFamily(font).toStdString(), c.family);
        // The family is installed: the font resolves to it.
        EXPECT_EQ(QFontInfo(qt::qtFont(font, &image)).family().toStdString(), c.family);
    }
}

TEST(FontMapping, APositiveHeightIsTheCellHeight) {
    QImage image(10, 10, QImage::Format_RGB32);
    for (int height : {16, 45, 135}) {
        SCOPED_TRACE(height);
        const QFont font = qt::qtFont({"Lucida", height, 0, 400}, &image);
        const QFontMetricsF metrics(font, &image);
        // The tolerance is 3% plus one pixel, so a height of 135 may be off by up to 5.05.
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, height * 0.03 + 1);
    }
    const QFont character = qt::qtFont({"Courier", -30, 0, 400, FontPitch::Fixed}, &image);
    // A negative height is taken as a character height: -30 gives a pixel size of 30.
    EXPECT_EQ(character.pixelSize(), 30);
    // Weight 800 maps to QFont::ExtraBold.
    EXPECT_EQ(qt::qtFont({"Lucida", 45, 0, 800}, &image).weight(), QFont::ExtraBold);
}

TEST(FontMapping, ANarrowWidthCondensesAndAWideOneDoesNotStretch) {
    QImage image(10, 10, QImage::Format_RGB32);
    const QFont natural = qt::qtFont({"Lucida", 45, 0, 400}, &image);
    const qreal naturalWidth = QFontMetricsF(natural, &image).averageCharWidth();

    // The width 66 counts as wide and must not stretch the glyphs: the average character width
    // stays within half a pixel of the width-0 font.
    const QFont wide = qt::qtFont({"Lucida", 45, 66, 400}, &image);
    EXPECT_NEAR(QFontMetricsF(wide, &image).averageCharWidth(), naturalWidth, 0.5);

    const QFont narrow = qt::qtFont({"Lucida", 45, 10, 400}, &image);
    // A width of 10 condenses the font: stretch drops below 100, and ten zeros take less room than
    // in the natural font.
    EXPECT_LT(narrow.stretch(), 100);
    EXPECT_LT(QFontMetricsF(narrow, &image).horizontalAdvance("0000000000"),
              QFontMetricsF(natural, &image).horizontalAdvance("0000000000"));
}

class CanvasOnImage : public ::testing::Test {
protected:
    CanvasOnImage() : image(400, 300, QImage::Format_RGB32) {
        // The white fill gives every pixel check a known background; the painter begins here, so
        // each test can draw at once.
        image.fill(Qt::white);
        painter.begin(&image);
    }
    QImage finish() {
        // Painting ends before the image is returned, so the copy holds everything drawn.
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
};

TEST_F(CanvasOnImage, FillsOutlinesAndPies) {
    qt::QtCanvas canvas(painter);
    canvas.fillRect({10, 10, 50, 50}, {212, 208, 200});
    canvas.setPen({{0, 0, 0}, 2, PenStyle::Solid});
    canvas.setBrush({{255, 255, 255}, true});
    // The pen is 2 pixels wide, so x = 101 lies on the rectangle's left edge at x = 100 and reads
    // black.
    canvas.rectangle({100, 10, 200, 60});
    canvas.setBrush({{255, 0, 0}, false});
    // From three o'clock counter-clockwise to twelve o'clock: the upper right quarter.
    canvas.pie({200, 100, 300, 200}, {300, 150}, {250, 100});
    const QImage result = finish();

    EXPECT_EQ(result.pixelColor(30, 30), QColor(212, 208, 200));
    EXPECT_EQ(result.pixelColor(150, 35), QColor(Qt::white)); // hollow inside
    EXPECT_EQ(result.pixelColor(101, 35), QColor(Qt::black));
    // The pie box spans x 200 to 300 and y 100 to 200, centred at (250, 150). (270, 130) is above
    // and right of the centre, inside the wedge; (230, 130) is left of the centre and (270, 170)
    // below it, so both stay white.
    EXPECT_EQ(result.pixelColor(270, 130), QColor(Qt::red));
    EXPECT_EQ(result.pixelColor(230, 130), QColor(Qt::white));
    EXPECT_EQ(result.pixelColor(270, 170), QColor(Qt::white));
}

TEST_F(CanvasOnImage, MeasuresAndWrapsText) {
    qt::QtCanvas canvas(painter);
    canvas.setFont({"Lucida", 20, 0, 400});
    const TextMetrics metrics = canvas.textMetrics();
    // For a height of 20, the line height comes within a pixel of 20.
    EXPECT_NEAR(metrics.height, 20, 1);
    EXPECT_GT(canvas.textExtent("Net Worth").width, canvas.textExtent("Net").width);

    const Rect narrow{0, 0, 60, 20};
    // With kTextCalcRect, drawText returns the height the text needs in the 60-wide box.
    const int oneLine = canvas.drawText(narrow, "Interest", kTextLeft | kTextCalcRect);
    const int wrapped =
        canvas.drawText(narrow, "Interest From Taxable", kTextWordBreak | kTextCalcRect);
    EXPECT_NEAR(oneLine, metrics.height, 2);
    // Word breaking in 60 pixels splits "Interest From Taxable" over at least two lines.
    EXPECT_GE(wrapped, 2 * oneLine);
    // An empty string still reports one line's height.
    EXPECT_EQ(canvas.drawText(narrow, "", kTextLeft), metrics.height);
    finish();
}

TEST_F(CanvasOnImage, TextOutAlignsOnItsPoint) {
    qt::QtCanvas canvas(painter);
    canvas.setFont({"Lucida", 20, 0, 800});
    canvas.setTextColor({0, 0, 255});
    // Right alignment puts the text's right end on x = 200.
    canvas.textOut({200, 100}, "MMMM", TextAlign::Right);
    const QImage result = finish();
    // The text lies left of x = 200 and below y = 100.
    bool left = false;
    bool right = false;
    // Rows 100 to 119 span the 20-pixel text height below the point; a pixel counts as text when
    // it is strongly blue and weakly red.
    for (int y = 100; y < 120; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (result.pixelColor(x, y).blue() > 200 && result.pixelColor(x, y).red() < 100) {
                left = left || x < 200;
                // Up to two pixels past x = 200 are allowed; a text pixel beyond x = 202 fails the
                // test.
                right = right || x > 202;
            }
        }
    }
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
}

TEST_F(CanvasOnImage, OpaqueTextFillsItsCellAndClippingHoldsDrawing) {
    qt::QtCanvas canvas(painter);
    canvas.setFont({"Courier", 20, 0, 400, FontPitch::Fixed});
    canvas.setBackground(BackgroundMode::Opaque, {0, 200, 0});
    // Blanks draw no glyphs, so the green at (20, 20) can only come from the opaque cell
    // background.
    canvas.textOut({10, 10}, "    ", TextAlign::Left); // blanks: only the cell shows
    canvas.setBackground(BackgroundMode::Transparent, {0, 200, 0});
    // In transparent mode the same blanks leave the white image unchanged at (20, 60).
    canvas.textOut({10, 50}, "    ", TextAlign::Left);
    canvas.setClip({200, 200, 250, 250});
    // Only the clip's 200 to 250 square takes the blue fill: (225, 225) turns blue, while (175,
    // 175) is inside the fill but outside the clip and stays white.
    canvas.fillRect({150, 150, 300, 300}, {0, 0, 255});
    canvas.clearClip();
    // After clearClip, drawing outside the old clip works again, as the blue at (355, 15) shows.
    canvas.fillRect({350, 10, 360, 20}, {0, 0, 255});
    const QImage result = finish();

    EXPECT_EQ(result.pixelColor(20, 20), QColor(0, 200, 0));
    EXPECT_EQ(result.pixelColor(20, 60), QColor(Qt::white));
    EXPECT_EQ(result.pixelColor(225, 225), QColor(0, 0, 255));
    EXPECT_EQ(result.pixelColor(175, 175), QColor(Qt::white));
    EXPECT_EQ(result.pixelColor(355, 15), QColor(0, 0, 255));
}

} // namespace
} // namespace velmora

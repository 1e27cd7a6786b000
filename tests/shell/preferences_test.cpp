// The preferences file: defaults, the clamped placement, the start geometry and the byte
// exact round trip.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_format.h"
#include "model/record_codec.h"
#include "shell/main_window.h"
#include "shell/preferences.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::TestSession;
using testing::writeBytes;

// Writes the record exactly as encodeRecord lays it out. Each test that calls this creates a
// TempDir first.
void writePreferencesFile(const PreferencesRecord& record) {
    const auto bytes = encodeRecord(record);
    writeBytes(kPreferencesFile, bytes);
}

// A missing file resets the live settings rather than leaving them. The non-default values set
// beforehand must come back as 0, 0 and true. Reading must not create the file.
TEST(Preferences, MissingFileLeavesTheDefaults) {
    TempDir dir;
    TestSession t;
    LiveSettings& live = t.session.live;
    live.hideStartFolder = 1;
    live.reportBoxing = 1;
    live.toolbarVisible = false;
    readPreferences(t.session);
    EXPECT_EQ(live.windowLeft, 100);
    EXPECT_EQ(live.windowTop, 100);
    EXPECT_EQ(live.windowWidth, 600);
    EXPECT_EQ(live.windowHeight, 500);
    EXPECT_EQ(live.hideStartFolder, 0);
    EXPECT_EQ(live.reportBoxing, 0);
    EXPECT_EQ(live.colorBanding, 1);
    EXPECT_TRUE(live.toolbarVisible);
    EXPECT_EQ(bufferText(t.session.scenario.fonts[0].faceName), "Lucida");
    EXPECT_FALSE(std::filesystem::exists(kPreferencesFile));
}

// The cases trace the band for each edge separately. A top of 11, 200 or 300 stays, while 5 or 301
// becomes 10. A left of 10 or 150 stays, while 9, -20 or 500 becomes 10. Width, height and the
// switches pass through unchanged.
TEST(Preferences, EdgesOutsideTheScreenBandBecomeTen) {
    struct Case {
        int left, top, wantLeft, wantTop;
    };
    for (const Case c : {Case{500, 5, 10, 10}, Case{10, 300, 10, 300}, Case{9, 301, 10, 10},
                         Case{150, 200, 150, 200}, Case{-20, 11, 10, 11}}) {
        TempDir dir;
        TestSession t;
        PreferencesRecord p;
        p.windowLeft = c.left;
        p.windowTop = c.top;
        p.windowWidth = 700;
        p.windowHeight = 450;
        p.hideStartFolder = 1;
        p.reportUseColumns = 1;
        writePreferencesFile(p);
        readPreferences(t.session);
        EXPECT_EQ(t.session.live.windowLeft, c.wantLeft) << c.left;
        EXPECT_EQ(t.session.live.windowTop, c.wantTop) << c.top;
        EXPECT_EQ(t.session.live.windowWidth, 700);
        EXPECT_EQ(t.session.live.windowHeight, 450);
        EXPECT_EQ(t.session.live.hideStartFolder, 1);
        EXPECT_EQ(t.session.live.reportUseColumns, 1);
        // The file cannot switch list banding off.
        EXPECT_EQ(t.session.live.colorBanding, 1);
    }
}

// The frame is left, top, right, bottom. At 96 dpi or less, a width under 600 becomes 640: both
// 400 and 599 give right 660 = 20 + 640. A width of 600 stays, giving right 620. The bottom is 30
// + 500. Above 96 dpi the frame moves to 10,10 and its width equals the minimum width: 940 at 144
// dpi and 790 at 120 dpi. The list height becomes 350 instead of 275.
TEST(Preferences, StartGeometryWidensNarrowWindowsAndScalesAboveNinetySixDpi) {
    struct Case {
        int width, dpi;
        Rect frame;
        int listHeight, minWidth;
    };
    for (const Case c : {Case{400, 96, {20, 30, 660, 530}, 275, 600},
                         Case{599, 96, {20, 30, 660, 530}, 275, 600},
                         Case{600, 96, {20, 30, 620, 530}, 275, 600},
                         Case{700, 72, {20, 30, 720, 530}, 275, 600},
                         Case{700, 144, {10, 10, 950, 600}, 350, 940},
                         Case{700, 120, {10, 10, 800, 600}, 350, 790}}) {
        LiveSettings live;
        live.windowLeft = 20;
        live.windowTop = 30;
        live.windowWidth = c.width;
        live.windowHeight = 500;
        const StartGeometry g = startWindowGeometry(live, c.dpi);
        EXPECT_EQ(g.frame, c.frame) << c.width << " at " << c.dpi;
        EXPECT_EQ(g.listHeight, c.listHeight);
        EXPECT_EQ(g.minWindowWidth, c.minWidth);
    }
}

// Because 37 is odd, i * 37 + 11 modulo 256 gives 152 different bytes, so a field read from or
// written to the wrong offset changes the output.
TEST(Preferences, ReadThenWriteGivesTheSameBytes) {
    TempDir dir;
    TestSession t;
    std::vector<std::uint8_t> bytes(152);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    PreferencesRecord p;
    decodeRecord(p, bytes.data());
    // A placement and switches the reader keeps as they are.
    p.windowLeft = 40;
    p.windowTop = 250;
    p.windowWidth = 800;
    p.windowHeight = 560;
    p.colorBanding = 1;
    for (std::int32_t* v : {&p.reportUseColumns, &p.reportColorBanding, &p.hideStartFolder,
                            &p.reportBoxing})
        *v = 1;
    // The stored file must be exactly 152 bytes, the record's encoded size.
    writePreferencesFile(p);
    const std::vector<std::uint8_t> stored = readBytes(kPreferencesFile);
    ASSERT_EQ(stored.size(), 152u);

    readPreferences(t.session);
    // This frame gives width 840 - 40 = 800 and height 810 - 250 = 560, the same as the stored
    // placement. The rewritten file should then match byte for byte.
    ASSERT_TRUE(writePreferences(t.session, {40, 250, 840, 810}));
    EXPECT_EQ(readBytes(kPreferencesFile), stored);
}

// The frame's first corner becomes left and top as given. Width is 300 - 50 = 250 and height is
// 200 - 20 = 180.
TEST(Preferences, WriteTakesTheFrameAndTheLiveSwitches) {
    TempDir dir;
    TestSession t;
    readPreferences(t.session);
    t.session.live.hideStartFolder = 1;
    t.session.live.reportBoxing = 1;
    // The margin is taken from the scenario's preferences, not from the live settings.
    t.session.scenario.preferences.marginLeft = 750;
    // A frame given right to left and bottom to top still has a positive size.
    ASSERT_TRUE(writePreferences(t.session, {300, 200, 50, 20}));
    const std::vector<std::uint8_t> bytes = readBytes(kPreferencesFile);
    ASSERT_EQ(bytes.size(), 152u);
    PreferencesRecord p;
    decodeRecord(p, bytes.data());
    EXPECT_EQ(p.windowLeft, 300);
    EXPECT_EQ(p.windowTop, 200);
    EXPECT_EQ(p.windowWidth, 250);
    EXPECT_EQ(p.windowHeight, 180);
    EXPECT_EQ(p.hideStartFolder, 1);
    EXPECT_EQ(p.reportBoxing, 1);
    EXPECT_EQ(p.colorBanding, 1);
    EXPECT_EQ(p.marginLeft, 750);
}

// Only the first 8 bytes are written. They carry windowLeft and windowTop, and the fields after
// them are left untouched by the read.
TEST(Preferences, ShortFileFillsTheRecordAsFarAsItReaches) {
    TempDir dir;
    TestSession t;
    PreferencesRecord p;
    p.windowLeft = 60;
    p.windowTop = 70;
    const auto full = encodeRecord(p);
    // std::span::first(8) cuts the encoded record to its first 8 bytes.
    writeBytes(kPreferencesFile, std::span(full).first(8));
    readPreferences(t.session);
    EXPECT_EQ(t.session.live.windowLeft, 60);
    EXPECT_EQ(t.session.live.windowTop, 70);
    // The rest is what the program held: the start-up placement.
    EXPECT_EQ(t.session.live.windowWidth, 600);
    EXPECT_EQ(t.session.live.windowHeight, 500);
}

} // namespace
} // namespace velmora

// velmora-cli graph, run as a user runs it: every kind in every format, and the pictures
// checked by their colours at places the layout fixes, so that fonts do not matter.

#include <map>
#include <string>

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "results/graph_drawing.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

class CliGraph : public ::testing::Test {
protected:
    void SetUp() override {
        const CliRun run =
            runCli("from-json '" + std::string(VELMORA_SAMPLE_JSON) + "' -o sample.ret");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    TempDir dir;
};

// How many pixels have exactly this colour.
int pixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

TEST_F(CliGraph, WritesEveryKindAsAPicture) {
    const char* kinds[] = {"networth", "incoming-outgoing", "incoming",
                           "outgoing", "accounts",          "groups"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const CliRun run = runCli(std::string("graph ") + kind + " sample.ret -o g.png");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        QImage image("g.png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1000, 700));
        // The first series' colour is drawn (its legend swatch at least), and the frame's
        // shadow lies right of the frame: x from 2 + 991 to + 4, from y 7 down.
        EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 20);
        EXPECT_EQ(image.pixelColor(995, 350), QColor(100, 100, 100));
        EXPECT_EQ(image.pixelColor(998, 350), QColor(255, 255, 255));
    }
}

TEST_F(CliGraph, TheExtensionChoosesTheFormat) {
    ASSERT_EQ(runCli("graph networth sample.ret -o g.svg --width 640 --height 480").exitCode, 0);
    const std::string svg = readText("g.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 640 480\""), std::string::npos);
    EXPECT_NE(svg.find("Net Worth"), std::string::npos);

    ASSERT_EQ(runCli("graph groups sample.ret -o g.PDF").exitCode, 0);
    EXPECT_TRUE(readText("g.PDF").starts_with("%PDF"));
    ASSERT_EQ(std::system("pdftotext g.PDF g.txt"), 0);
    EXPECT_NE(readText("g.txt").find("Date:"), std::string::npos);
}

TEST_F(CliGraph, StylesFillBarsWithTheSeriesColours) {
    // Filled bars cover far more pixels in the series colours than lines do.
    std::map<std::string, int> red;
    for (const char* style : {"lines", "bars", "3d"}) {
        SCOPED_TRACE(style);
        const CliRun run =
            runCli(std::string("graph incoming-outgoing sample.ret -o g.png --style ") + style);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        red[style] = pixelsOf(QImage("g.png"), QColor(255, 0, 0));
    }
    EXPECT_GT(red["bars"], 5 * red["lines"]);
    EXPECT_GT(red["3d"], 5 * red["lines"]);
}

TEST_F(CliGraph, TheOverlayDrawsTenRunsOverEachOther) {
    ASSERT_EQ(runCli("graph networth sample.ret -o one.png --random-accounts --seed 5").exitCode,
              0);
    const CliRun run = runCli("graph networth sample.ret -o ten.png --overlay --seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Ten different net worth lines cover more pixels than one.
    EXPECT_GT(pixelsOf(QImage("ten.png"), QColor(0, 0, 255)),
              pixelsOf(QImage("one.png"), QColor(0, 0, 255)) * 3 / 2);
}

TEST_F(CliGraph, SummaryAndPieViewsOfOneAge) {
    // The Summary at 760 x 420: the numbers panel clears its lines on the button face at the
    // bottom left, the net worth quadrant draws its blue line at the top left.
    ASSERT_EQ(
        runCli("graph summary sample.ret --age 65 -o s.png --width 760 --height 420").exitCode, 0);
    const QImage summary("s.png");
    ASSERT_EQ(summary.size(), QSize(760, 420));
    EXPECT_EQ(summary.pixelColor(200, 300), QColor(240, 240, 240));
    EXPECT_GT(pixelsOf(summary.copy(0, 0, 374, 192), QColor(0, 0, 255)), 20);
    // As a double click shows it: the quadrants' pies, each on its grey shadow.
    ASSERT_EQ(runCli("graph summary sample.ret --age 65 --pies -o sp.png --width 760 --height 420")
                  .exitCode,
              0);
    EXPECT_GT(pixelsOf(QImage("sp.png"), QColor(119, 119, 119)),
              4 * pixelsOf(summary, QColor(119, 119, 119)) + 60);
    ASSERT_EQ(runCli("graph summary sample.ret --age 65 --section outgoing -o s.svg").exitCode, 0);
    const std::string svg = readText("s.svg");
    for (const char* text : {"Total Outgoing", "Withdrawals", "Age"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;

    // Each kind's pie: a grey shadow and slices in the slice colours.
    const char* kinds[] = {"networth", "incoming-outgoing", "incoming",
                           "outgoing", "accounts",          "groups"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        const CliRun run =
            runCli(std::string("graph pie ") + kind + " sample.ret --age 70 -o p.png");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QImage pie("p.png");
        EXPECT_GT(pixelsOf(pie, QColor(119, 119, 119)), 20);
        int slices = 0;
        for (int i = 1; i <= 5; ++i)
            slices +=
                pixelsOf(pie, QColor(velmora::graphSeriesColor(i).r, velmora::graphSeriesColor(i).g,
                                     velmora::graphSeriesColor(i).b));
        EXPECT_GT(slices, 2000);
    }
}

TEST_F(CliGraph, BadRequestsSayWhatIsWrong) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"graph networth sample.ret -o g.gif", 1, "must end in .png, .svg or .pdf"},
        {"graph accounts sample.ret -o g.png --first-account 99", 1, "--first-account"},
        {"graph networth sample.ret -o g.png --from 60 --to 61", 1, "at least two years apart"},
        {"graph networth sample.ret -o g.png --from 10 --to 61", 1, "ages of the run"},
        {"graph networth missing.ret -o g.png", 1, ""},
        {"graph bogus sample.ret -o g.png", 2, "bogus"},
        // The pie view wants the graph it splits before the scenario.
        {"graph pie sample.ret -o g.png", 1, "usage: graph pie KIND SCENARIO"},
        {"graph pie bogus sample.ret -o g.png", 1, "usage: graph pie KIND SCENARIO"},
        {"graph summary sample.ret extra.ret -o g.png", 1, "usage: graph summary SCENARIO"},
        {"graph summary sample.ret -o g.png --age 20", 1, "--age must be an age of the run"},
        {"graph pie incoming sample.ret -o g.png --age 200", 1, "--age must be an age"},
        {"graph summary sample.ret -o g.png --section taxes", 2, "--section"},
        {"graph networth sample.ret -o /no/such/folder/g.png", 1, "cannot write the graph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace velmora::testing

/*
 * Tests graph printing and the random-run overlay against recording doubles. printedGraphRect is
 * checked as plain arithmetic on page sizes and margins. printGraph is driven through a
 * RecordingPrinter whose fields set the copy count, decline the dialog or fail the document. The
 * tests then inspect the recorded pages, the session's printBusy flag and any message box.
 * drawRandomOverlay runs a loaded scenario repeatedly with random rates into one canvas, and the
 * test tells the runs apart by where each series line restarts at the left.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run.h"
#include "model/scenario.h"
#include "platform/recording_canvas.h"
#include "platform/recording_printer.h"
#include "results/graph_drawing.h"
#include "results/graph_print.h"
#include "results/graph_state.h"
#include "results/random_overlay.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;

// Three ages give two line segments, which the page test counts.
GraphSeries threeYears() {
    GraphSeries series;
    series.kind = kGraphNetWorth;
    series.rowCount = 3;
    series.ages = {65, 66, 67};
    series.names = {"Net Worth"};
    series.values = {{1000, 2000, 1500}};
    return series;
}

TEST(GraphPrint, TheGraphKeepsALandscapeShapeAtTheTopOfAPortraitPage) {
    struct Case {
        Size page;
        Rect rect;
    };
    // On the square page, the portrait rule would make the graph 5000 high. The expected bottom is
    // instead 5000 - 600 = 4400, inside the bottom margin.
    const Case cases[] = {
        // Letter at 600 dpi, margins 1, 1, 1/2 and 1 inch: 5100 x 5100 / 6600 = 3940 high.
        {{5100, 6600}, {600, 600, 4800, 4540}},
        {{6600, 5100}, {600, 600, 6300, 4500}}, // landscape: the page inside the margins
        {{5000, 5000}, {600, 600, 4700, 4400}}, // square counts as portrait, margins still hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.page.width << "x" << c.page.height);
        EXPECT_EQ(printedGraphRect(c.page, 600, 600, 300, 600), c.rect);
    }
}

TEST(GraphPrint, OnePagePerCopyWithWidePensAndLongTicks) {
    TestSession t;
    RecordingPrinter printer;
    // Two copies chosen in the dialog must produce two documents of one page each.
    printer.choosePrint = [](PrintRequest& request) { request.copies = 2; };
    // Set beforehand so the test can see printGraph clear it.
    t.session.printBusy = true;
    GraphState state;
    ASSERT_TRUE(printGraph(t.session, printer, threeYears(), state, {"File: x.ret", "", ""}));
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_EQ(printer.documents, (std::vector<std::string>{"Printing Graph", "Printing Graph"}));
    ASSERT_EQ(printer.pages.size(), 2u);
    for (const RecordingCanvas& page : printer.pages) {
        // The frame, 2 inside the graph's rectangle of 600..4800 by 600..4540.
        EXPECT_EQ(page.of(CanvasOp::Kind::Rectangle).front()->rect,
                  (Rect{602, 603, 602 + 4200 - 9, 603 + 3940 - 9}));
        // The printer font is requested with a height of 0.
        EXPECT_EQ(page.of(CanvasOp::Kind::Font).front()->font,
                  (Font{"Courier", 0, 0, 400, FontPitch::Fixed}));
        int seriesLines = 0;
        int ticks = 0;
        for (const CanvasOp* op : page.of(CanvasOp::Kind::Line)) {
            // Width 8 is the printed series pen; the two segments join the three ages.
            seriesLines += op->pen.color == graphSeriesColor(0) && op->pen.width == 8;
            // A value tick runs from x0 - 8 to x0 + 16.
            ticks += op->pen.color == kGraphBlack && op->points[0].y == op->points[1].y &&
                     op->points[1].x - op->points[0].x == 24;
        }
        EXPECT_EQ(seriesLines, 2);
        // Eleven ticks, one per value grid line from the axis bottom up to ten steps above it.
        EXPECT_EQ(ticks, 11);
        EXPECT_NE(page.findText("NET WORTH"), nullptr);
        EXPECT_NE(page.findText("File: x.ret"), nullptr);
    }
}

TEST(GraphPrint, CancellingPrintsNothing) {
    TestSession t;
    RecordingPrinter printer;
    // Declining the print dialog starts no document and still clears printBusy.
    printer.confirmPrint = false;
    t.session.printBusy = true;
    GraphState state;
    EXPECT_FALSE(printGraph(t.session, printer, threeYears(), state, {}));
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_TRUE(printer.documents.empty());
}

TEST(GraphPrint, AFailingDocumentIsReported) {
    TestSession t;
    RecordingPrinter printer;
    // Only ending the document fails; the failure must surface as exactly one message box.
    printer.endDocumentFails = true;
    GraphState state;
    EXPECT_FALSE(printGraph(t.session, printer, threeYears(), state, {}));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot print page!");
    EXPECT_EQ(t.ui.boxes[0].caption, "Print Error");
}

TEST(RandomOverlay, DrawsTenRunsOnOneAxis) {
    TempDir dir;
    TestSession t;
    ASSERT_TRUE(testing::loadJsonFixture(t.session, "rich_scenario.json"));
    syncInitialValues(t.session.scenario);
    // Random rates that differ from run to run.
    for (Account& account : usedAccounts(t.session.scenario.accounts)) {
        // A range from -5 to 15 for every used account makes the runs diverge.
        account.randomMinRate = -5;
        account.randomMaxRate = 15;
    }
    // A fixed seed keeps the runs repeatable.
    setRandomSeed(t.session, 7);
    RecordingCanvas canvas;
    GraphState state;
    const Font font{"Courier", 10, 0, 400, FontPitch::Fixed};
    EXPECT_EQ(drawRandomOverlay(t.session, canvas, {0, 0, 800, 600}, state, {kGraphNetWorth}, font),
              kOverlayRuns);
    // After the overlay, the session's random-rate flag is off and its results are marked stale.
    EXPECT_FALSE(t.session.accountRandomRates);
    EXPECT_TRUE(t.session.resultsStale);
    // One frame and one set of labels under ten graphs whose net worth lines differ.
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Rectangle).front()->rect, (Rect{2, 3, 793, 594}));
    int frames = 0;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Rectangle))
        frames += op->rect == Rect{2, 3, 793, 594};
    EXPECT_EQ(frames, 1);
    std::vector<std::string> zeros;
    for (const std::string& text : canvas.texts())
        if (text == "0")
            zeros.push_back(text);
    // A single "0" label shows that the value labels are drawn once for all runs.
    EXPECT_EQ(zeros.size(), 1u);
    std::vector<Point> lastPoints;
    Point previous{-1, -1};
    // A series segment starting left of the previous end marks a new run, so that previous end is
    // the last point of the finished run. The final run's end is added after the loop.
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Line)) {
        if (op->pen.color == graphSeriesColor(0) && op->pen.width == 2 &&
            op->points[0].x < previous.x)
            lastPoints.push_back(previous);
        if (op->pen.color == graphSeriesColor(0) && op->pen.width == 2)
            previous = op->points[1];
    }
    lastPoints.push_back(previous);
    ASSERT_EQ(lastPoints.size(), static_cast<std::size_t>(kOverlayRuns));
    // Not every run ends at the same point, so the random rates changed the net worth lines.
    EXPECT_NE(std::count(lastPoints.begin(), lastPoints.end(), lastPoints.front()), kOverlayRuns);
}

} // namespace
} // namespace velmora

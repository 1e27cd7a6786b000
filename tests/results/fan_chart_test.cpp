/*
 * Checks drawFanChart by drawing a MonteCarloResult into an 800 by 600 frame on a RecordingCanvas,
 * then reading the recorded operations back by kind, colour, pen width and position. The helpers
 * pick the plot's median segments out of all recorded lines. They also turn an operation pointer
 * into its place in the draw order, so tests can check that the bands come before the grid and the
 * grid before the median. fanChartTitle is checked both as a returned string and as text found on
 * the canvas.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "results/fan_chart.h"
#include "results/graph_axis.h"

namespace velmora {
namespace {

// Cells of 10 by 5 pixels on the recording canvas.
const Font kFont{"Courier", 10, 0, 400, FontPitch::Fixed};
// The frame is 800 wide, so a title centred in it lands at x = 400.
const Rect kFrame{0, 0, 800, 600};

// Five ages from 60: net worth spreading upwards, liquid savings falling below zero.
MonteCarloResult makeResult() {
    MonteCarloResult result;
    result.runs = 2000;
    result.successfulRuns = 1500;
    // Every offset grows with i, so each row's five values stay in ascending order. At age 64 (i =
    // 4) net worth is 520,000 with a 95th of 820,000. Liquid there is -140,000 with a 5th of
    // -290,000, the lowest value in that series; liquid's highest 95th, 125,000, is at age 60.
    for (int i = 0; i < 5; ++i) {
        AgeBands row;
        row.age = static_cast<float>(60 + i);
        const double worth = 400000 + 30000 * i;
        row.netWorth = {worth - 40000 * (i + 1), worth - 15000 * (i + 1), worth,
                        worth + 20000 * (i + 1), worth + 60000 * (i + 1)};
        const double liquid = 100000 - 60000 * i;
        row.liquid = {liquid - 30000 * (i + 1), liquid - 10000 * (i + 1), liquid,
                      liquid + 10000 * (i + 1), liquid + 25000 * (i + 1)};
        result.ages.push_back(row);
    }
    return result;
}

FanChartOptions options(FanSeries series) {
    FanChartOptions o;
    o.series = series;
    o.font = kFont;
    // The first caption is looked up as drawn text below the legend; the second lets the legend
    // test check that captions stack downwards.
    o.captions = {"sample.ret: 2,000 runs", "second caption"};
    return o;
}

// The median's lines in the plot (the legend has a stroke of the same pen under it).
std::vector<const CanvasOp*> medianLines(const RecordingCanvas& canvas, const GraphPlot& plot) {
    std::vector<const CanvasOp*> lines;
    // Colour and width alone also match the legend's sample stroke. Requiring the first point
    // inside the plot leaves only the segments between ages, one fewer than the rows.
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Line))
        if (op->pen.color == kFanMedian && op->pen.width == 2 && plot.contains(op->points[0]))
            lines.push_back(op);
    return lines;
}

std::size_t indexOf(const RecordingCanvas& canvas, const CanvasOp* op) {
    // Meaningful only for pointers into this canvas's ops vector; the difference is the
    // operation's position in draw order.
    return static_cast<std::size_t>(op - canvas.ops.data());
}

TEST(FanChart, BandsAreOrderedAndTheMedianLiesInsideThem) {
    for (const FanSeries series : {FanSeries::NetWorth, FanSeries::Liquid}) {
        SCOPED_TRACE(series == FanSeries::NetWorth ? "net worth" : "liquid");
        RecordingCanvas canvas;
        const MonteCarloResult result = makeResult();
        const DrawnGraph drawn = drawFanChart(canvas, kFrame, result, options(series));
        ASSERT_TRUE(drawn.drawn);
        EXPECT_EQ(drawn.points, 5);

        const auto polygons = canvas.of(CanvasOp::Kind::Polygon);
        // Two filled polygons: the 5-95 outer band first, then the 25-75 inner band.
        ASSERT_EQ(polygons.size(), 2u);
        const CanvasOp& outer = *polygons[0];
        const CanvasOp& inner = *polygons[1];
        EXPECT_EQ(outer.brush.color, kFanOuterBand);
        EXPECT_EQ(inner.brush.color, kFanInnerBand);
        // Ten corners per band: five ages along the upper percentile, then five back along the
        // lower one, so corner i pairs with corner 9 - i.
        ASSERT_EQ(outer.points.size(), 10u);
        ASSERT_EQ(inner.points.size(), 10u);
        const auto median = medianLines(canvas, drawn.plot);
        ASSERT_EQ(median.size(), 4u);

        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // The upper edge runs left to right, the lower one back.
            const Point outerTop = outer.points[i];
            const Point outerBottom = outer.points[9 - i];
            const Point innerTop = inner.points[i];
            const Point innerBottom = inner.points[9 - i];
            // Five ages give four segments: age i starts segment i, and the last age is the end
            // point of segment 3.
            const Point middle = i < 4 ? median[i]->points[0] : median[3]->points[1];
            const int x = drawn.plot.xOf(static_cast<int>(i));
            for (const Point p : {outerTop, outerBottom, innerTop, innerBottom, middle})
                EXPECT_EQ(p.x, x);
            // Screen y grows downwards: 95th above 75th above the median above 25th above 5th.
            EXPECT_LT(outerTop.y, innerTop.y);
            EXPECT_LT(innerTop.y, middle.y);
            EXPECT_LT(middle.y, innerBottom.y);
            EXPECT_LT(innerBottom.y, outerBottom.y);
            // All inside the plot.
            EXPECT_TRUE(drawn.plot.contains(outerTop));
            EXPECT_TRUE(drawn.plot.contains(outerBottom));
        }

        // The grid is drawn over the bands and the median over the grid.
        std::size_t lastGrid = 0;
        // Starting min at ops.size() and max at 0 lets both close in on the grey lines whose first
        // point lies inside the plot.
        std::size_t firstGrid = canvas.ops.size();
        for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Line))
            if (op->pen.color == kGraphGrey && drawn.plot.contains(op->points[0])) {
                firstGrid = std::min(firstGrid, indexOf(canvas, op));
                lastGrid = std::max(lastGrid, indexOf(canvas, op));
            }
        // polygons[1] is the later of the two bands, so both bands precede the first grid line.
        EXPECT_LT(indexOf(canvas, polygons[1]), firstGrid);
        EXPECT_GT(indexOf(canvas, median.front()), lastGrid);
    }
}

TEST(FanChart, TheAxisIsTheGraphsAxisWidenedToHoldTheOuterBand) {
    const MonteCarloResult result = makeResult();
    struct Case {
        FanSeries series;
        float maximum, minimum; // the largest 95th and the smallest 5th percentile
        bool graphAxisHoldsIt;
    };
    const Case cases[] = {
        {FanSeries::NetWorth, 820000, 360000, true},
        // The graphs' bottom for -290,000 is one of -200,000 .. -260,000 (and a step lower).
        {FanSeries::Liquid, 125000, -290000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        RecordingCanvas canvas;
        const DrawnGraph drawn = drawFanChart(canvas, kFrame, result, options(c.series));
        // The line graphs' scale for the same extremes. For net worth the fan chart keeps it
        // unchanged; for liquid its bottom lies above -290,000, so the fan chart must extend it.
        const AxisScale graphs = scaleAxis(c.maximum, c.minimum);
        const AxisScale& axis = drawn.plot.axis;
        if (c.graphAxisHoldsIt) {
            EXPECT_EQ(axis.axisMin, graphs.axisMin);
            EXPECT_EQ(axis.axisRange, graphs.axisRange);
            EXPECT_EQ(axis.step, graphs.step);
        } else {
            EXPECT_GT(graphs.axisMin, c.minimum);
        }
        // Both cases must span from the lowest 5th percentile to the highest 95th.
        EXPECT_LE(axis.axisMin, c.minimum);
        EXPECT_GE(axis.axisMin + axis.axisRange, c.maximum);
        // Every corner of both bands lies in the plot.
        for (const CanvasOp* band : canvas.of(CanvasOp::Kind::Polygon))
            for (const Point p : band->points)
                EXPECT_TRUE(drawn.plot.contains(p)) << p.x << "," << p.y;
        // The value labels are the graphs' labels; the ages are labelled under the rows.
        EXPECT_NE(canvas.findText(valueLabelText(axis.axisMin)), nullptr);
        // 60 and 64 are the first and last of the five ages.
        EXPECT_NE(canvas.findText("60"), nullptr);
        EXPECT_NE(canvas.findText("64"), nullptr);
    }
}

TEST(FanChart, TitleGivesTheSuccessRate) {
    struct Case {
        int runs, successful;
        FanSeries series;
        const char* title;
    };
    // The rate is successful over runs as a percentage to one decimal: 1926 / 2000 = 96.3 % and 1
    // / 3 = 33.3 %. The run count takes thousands separators, and a single run reads "1 run".
    const Case cases[] = {
        {2000, 1926, FanSeries::NetWorth, "Net Worth - success rate 96.3 % of 2,000 runs"},
        {1, 0, FanSeries::Liquid, "Liquid Savings - success rate 0.0 % of 1 run"},
        {100000, 100000, FanSeries::NetWorth, "Net Worth - success rate 100.0 % of 100,000 runs"},
        {3, 1, FanSeries::Liquid, "Liquid Savings - success rate 33.3 % of 3 runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MonteCarloResult result = makeResult();
        result.runs = c.runs;
        result.successfulRuns = c.successful;
        EXPECT_EQ(fanChartTitle(result, c.series), c.title);
        RecordingCanvas canvas;
        drawFanChart(canvas, kFrame, result, options(c.series));
        const CanvasOp* title = canvas.findText(c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->align, TextAlign::Center);
        // Centred on x = 400, the middle of the 800-wide frame.
        EXPECT_EQ(title->points[0].x, 400);
    }
}

TEST(FanChart, LegendAndCaptionsSitUnderTheAges) {
    RecordingCanvas canvas;
    const DrawnGraph drawn =
        drawFanChart(canvas, kFrame, makeResult(), options(FanSeries::NetWorth));
    // Starting from y0, the plot's bottom edge, each text must sit at or below the one before it.
    // That fixes the order: the three legend entries first, then the two captions.
    int previousY = drawn.plot.y0;
    for (const char* text : {"5-95 % of runs", "25-75 % of runs", "Median",
                             "sample.ret: 2,000 runs", "second caption"}) {
        SCOPED_TRACE(text);
        const CanvasOp* op = canvas.findText(text);
        ASSERT_NE(op, nullptr);
        EXPECT_GE(op->points[0].y, previousY);
        // With 10-pixel lines, y + 10 staying above the frame's bottom keeps each text line whole
        // inside the frame.
        EXPECT_LT(op->points[0].y + 10, kFrame.bottom);
        previousY = op->points[0].y;
    }
    // A swatch in each band's colour.
    int swatches = 0;
    // Only rectangles filled with a band colour count, one swatch per band.
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Rectangle))
        if (op->brush.color == kFanOuterBand || op->brush.color == kFanInnerBand)
            ++swatches;
    EXPECT_EQ(swatches, 2);
}

TEST(FanChart, MedianIsDrawnAlongTheZeroLineToo) {
    MonteCarloResult result = makeResult();
    for (AgeBands& row : result.ages)
        row.liquid = {-1000, -500, 0, 500, 1000};
    RecordingCanvas canvas;
    const DrawnGraph drawn = drawFanChart(canvas, kFrame, result, options(FanSeries::Liquid));
    const auto median = medianLines(canvas, drawn.plot);
    ASSERT_EQ(median.size(), 4u);
    for (const CanvasOp* line : median) {
        EXPECT_EQ(line->points[0].y, drawn.plot.zeroY());
        EXPECT_EQ(line->points[1].y, drawn.plot.zeroY());
    }
}

TEST(FanChart, WithoutAgesOnlyTheFrameAndTitleAreDrawn) {
    // A default result has no ages and zero runs.
    MonteCarloResult result;
    RecordingCanvas canvas;
    const DrawnGraph drawn = drawFanChart(canvas, kFrame, result, options(FanSeries::NetWorth));
    EXPECT_FALSE(drawn.drawn);
    EXPECT_TRUE(canvas.of(CanvasOp::Kind::Polygon).empty());
    EXPECT_TRUE(medianLines(canvas, drawn.plot).empty());
    // Zero runs still yields a title, reading 0.0 % with the plural "runs".
    EXPECT_NE(canvas.findText("Net Worth - success rate 0.0 % of 0 runs"), nullptr);
}

TEST(FanChart, OneAgeOrValuesOutOfRangeDrawWithoutHarm) {
    const double huge = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int ages;
        PercentileBand band;
    };
    // A single age has no median segment. Infinite values, NaN and doubles beyond float range must
    // all still leave two bands and a positive axis range.
    const Case cases[] = {
        {"one age", 1, {1, 2, 3, 4, 5}},
        {"infinite", 3, {-huge, -1, 0, 1, huge}},
        {"not a number", 3, {std::nan(""), 0, 0, 0, std::nan("")}},
        {"beyond float", 3, {-1e300, 0, 1, 2, 1e300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonteCarloResult result;
        result.runs = 10;
        for (int i = 0; i < c.ages; ++i)
            result.ages.push_back({static_cast<float>(70 + i), c.band, c.band});
        RecordingCanvas canvas;
        const DrawnGraph drawn = drawFanChart(canvas, kFrame, result, options(FanSeries::NetWorth));
        EXPECT_TRUE(drawn.drawn);
        EXPECT_EQ(canvas.of(CanvasOp::Kind::Polygon).size(), 2u);
        // Ages minus one segments: none for a single age, two for three.
        EXPECT_EQ(medianLines(canvas, drawn.plot).size(), static_cast<std::size_t>(c.ages - 1));
        EXPECT_GT(drawn.plot.axis.axisRange, 0.0f);
    }
}

} // namespace
} // namespace velmora

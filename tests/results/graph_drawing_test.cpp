#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "model/scenario.h"
#include "platform/recording_canvas.h"
#include "results/graph_axis.h"
#include "results/graph_drawing.h"
#include "results/graph_series.h"

namespace velmora {
namespace {

// Cells of 10 by 5 pixels on the recording canvas.
const Font kFont{"Courier", 10, 0, 400, FontPitch::Fixed};

GraphSeries makeSeries(GraphKind kind, std::vector<std::vector<float>> values, int firstAge = 60) {
    GraphSeries series;
    series.kind = kind;
    series.rowCount = static_cast<int>(values.front().size());
    for (int r = 0; r < series.rowCount; ++r)
        series.ages.push_back(static_cast<float>(firstAge + r));
    for (std::size_t s = 0; s < values.size(); ++s)
        series.names.push_back("Series " + std::to_string(s + 1));
    series.values = std::move(values);
    return series;
}

GraphOptions options(GraphStyle style = kGraphLines) {
    GraphOptions o;
    o.font = kFont;
    o.style = style;
    o.captions = {"File: a.ret", "Date: today", "Time: now"};
    return o;
}

// The lines drawn in a pen of this colour and width.
std::vector<const CanvasOp*> linesIn(const RecordingCanvas& canvas, Rgb color, int width) {
    std::vector<const CanvasOp*> lines;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Line))
        if (op->pen.color == color && op->pen.width == width)
            lines.push_back(op);
    return lines;
}

std::size_t indexOf(const RecordingCanvas& canvas, const CanvasOp* op) {
    return static_cast<std::size_t>(op - canvas.ops.data());
}

TEST(GraphAxis, ScalesAsTheSixStepsSay) {
    struct Case {
        float maximum, minimum;
        float axisMin, axisRange, step;
    };
    const Case cases[] = {
        // Top 550000, then 605000 once a step no longer fits under it.
        {500000, 0, 0, 605000, 60500},
        // b = 1000; -1000..-1300 are all above -1500, so -1300 and no further candidate.
        // Top grows from 0 to 130; range 1430, and no grid line meets zero before line 10.
        {0, -1500, -1300, 1430, 143},
        // -1300 + 60643 passes zero: the bottom moves down one step to -60643.
        {500000, -1500, -60643, 606430, 60643},
        // b = 800: -880 is the first candidate at or below -850; then one step below zero.
        {500000, -850, -60596.8f, 605968, 60596.8f},
        // Nothing but zeros: the range of 0 becomes 1.0 before the first step.
        {0, 0, 0, 0.1f, 0.01f},
        // A maximum of 1 is not divided down: Top = trunc(1 * 11) * 1 * 1.1.
        {1, 0, 0, 12.1f, 1.21f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.maximum << " min " << c.minimum);
        const AxisScale scale = scaleAxis(c.maximum, c.minimum);
        EXPECT_FLOAT_EQ(scale.axisMin, c.axisMin);
        EXPECT_FLOAT_EQ(scale.axisRange, c.axisRange);
        EXPECT_FLOAT_EQ(scale.step, c.step);
    }
}

TEST(GraphAxis, EndsOnValuesThatAreNotNumbers) {
    const float values[] = {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 3.0e38f, -3.0e38f};
    for (float v : values) {
        SCOPED_TRACE(v);
        const AxisScale scale = scaleAxis(v, std::min(v, 0.0f));
        EXPECT_GT(scale.axisRange, 0.0f);
    }
}

TEST(GraphDrawing, PlotGeometryOfEachLayout) {
    struct Case {
        GraphLayout layout;
        GraphStyle style;
        int x0, y0, width, height, dx, depth;
    };
    // 800 x 600 with cells of 10 by 5 and ten ages. Three-dimensional bars in a full graph
    // give up 80 pixels on the right (16 characters) so that x0 + W + 1.3 dx stays inside; in
    // a part they give up height instead, so that the back wall, D higher, stays a line
    // below the top.
    const Case cases[] = {
        {GraphLayout::Full, kGraphLines, 75, 540, 710, 520, 71, 0},
        {GraphLayout::Part, kGraphBars, 75, 570, 710, 560, 71, 0},
        {GraphLayout::Full, kGraphBars3d, 75, 550, 630, 450, 63, 81},
        {GraphLayout::Part, kGraphBars3d, 75, 570, 710, 460, 71, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.layout) << " style " << c.style);
        RecordingCanvas canvas;
        canvas.setFont(kFont);
        const GraphPlot p = graphPlot(canvas, {0, 0, 800, 600}, c.layout, c.style, 0, 10, 4);
        EXPECT_EQ(p.x0, c.x0);
        EXPECT_EQ(p.y0, c.y0);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.dx, c.dx);
        EXPECT_EQ(p.depth, c.depth);
    }
}

TEST(GraphDrawing, APartHasNoLegendNorCaptions) {
    RecordingCanvas canvas;
    GraphOptions o = options();
    o.layout = GraphLayout::Part;
    drawGraph(canvas, {0, 0, 400, 300}, makeSeries(kGraphNetWorth, {{1, 2, 3}}), o);
    EXPECT_EQ(canvas.findText("Series 1"), nullptr);
    EXPECT_EQ(canvas.findText("File: a.ret"), nullptr);
    EXPECT_NE(canvas.findText("60"), nullptr);
}

TEST(GraphDrawing, ThreeDimensionalBarsStandOnABackWall) {
    RecordingCanvas canvas;
    const GraphSeries series = makeSeries(kGraphNetWorth, {{1000, 0, 3000}, {500, 500, 500}});
    const DrawnGraph drawn = drawGraph(canvas, {0, 0, 800, 600}, series, options(kGraphBars3d));
    const GraphPlot& p = drawn.plot;
    ASSERT_GT(p.depth, 0);
    // The back vertical line, and the grid on the back wall from x0 + D to x0 + W + D.
    const auto black = linesIn(canvas, kGraphBlack, 2);
    EXPECT_TRUE(std::any_of(black.begin(), black.end(), [&](const CanvasOp* op) {
        return op->points[0] == Point{p.x0 + p.depth, p.y0 - p.depth} &&
               op->points[1] == Point{p.x0 + p.depth, p.y0 - p.height - p.depth};
    }));
    const auto grid = linesIn(canvas, kGraphGrey, 1);
    EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [&](const CanvasOp* op) {
        return op->points[0] == Point{p.x0 + p.depth, p.y0 - 10 * p.dy - p.depth} &&
               op->points[1] == Point{p.x0 + p.width + p.depth, p.y0 - 10 * p.dy - p.depth};
    }));
    // Each bar is a front face and two faces in the series colour's shades, outlined black;
    // the 0 of the first series has no bar.
    int fronts = 0;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Rectangle))
        fronts += op->pen.color == kGraphBlack && (op->brush.color == graphSeriesColor(0) ||
                                                   op->brush.color == graphSeriesColor(1));
    EXPECT_EQ(fronts, 5 + 2); // five bars and the two legend swatches
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Polygon).size(), 10u);
}

TEST(GraphDrawing, ValueLabelsAreDollarsWithoutCents) {
    RecordingCanvas canvas;
    const GraphSeries series = makeSeries(kGraphNetWorth, {{500000, 250000, 0, 100}});
    const DrawnGraph drawn = drawGraph(canvas, {0, 0, 800, 600}, series, options());
    ASSERT_TRUE(drawn.drawn);
    std::vector<std::string> expected = {"0"};
    for (int i = 1; i <= 10; ++i) {
        std::string text = std::to_string(60500 * i);
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3)
            text.insert(static_cast<std::size_t>(at), ",");
        expected.push_back("$" + text);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        const CanvasOp* label = canvas.findText(expected[i]);
        ASSERT_NE(label, nullptr);
        const GraphPlot& p = drawn.plot;
        EXPECT_EQ(label->points[0].y, p.y0 - p.textHeight / 2 - static_cast<int>(i) * p.dy);
        // Right-aligned before the axis: its right end at the same place for every label.
        EXPECT_EQ(label->points[0].x + static_cast<int>(expected[i].size()) * p.cw,
                  p.x0 - p.tick - p.dx / 4 - 1);
    }
    EXPECT_FLOAT_EQ(drawn.labelTop, 605000);
    EXPECT_EQ(valueLabelText(-1300), "-$1,300");
}

TEST(GraphDrawing, ValueLabelsThinOnALowPlot) {
    struct Case {
        int height;
        std::size_t labels;
    };
    // A 10-pixel line: H of 110 fits all eleven, lower plots every 2nd, 3rd... line.
    const Case cases[] = {{80 + 110, 11}, {80 + 60, 6}, {80 + 30, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        RecordingCanvas canvas;
        const GraphSeries series = makeSeries(kGraphNetWorth, {{500000, 1000, 0}});
        const DrawnGraph drawn = drawGraph(canvas, {0, 0, 600, c.height}, series, options());
        std::size_t labels = 0;
        for (const std::string& text : canvas.texts())
            labels += text == "0" || text.starts_with("$");
        EXPECT_EQ(labels, c.labels) << "H " << drawn.plot.height;
    }
}

TEST(GraphDrawing, AgeLabelsThinOnANarrowGraph) {
    std::vector<float> values(40, 1000.0f);
    const GraphSeries series = makeSeries(kGraphNetWorth, {values}, 50);
    struct Case {
        int width;
        int every;
    };
    // x0 = 75 and 10 pixels on the right: W is 40 dx; a label needs 3 cw = 15 pixels.
    const Case cases[] = {{85 + 600, 1}, {85 + 320, 3}, {85 + 160, 5}, {85 + 80, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        RecordingCanvas canvas;
        drawGraph(canvas, {0, 0, c.width, 400}, series, options());
        std::vector<std::string> expected;
        for (int age = 50; age < 90; age += c.every)
            expected.push_back(std::to_string(age));
        std::vector<std::string> ages;
        for (const std::string& text : canvas.texts())
            if (text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])))
                ages.push_back(text);
        EXPECT_EQ(ages, expected);
    }
}

TEST(GraphDrawing, NoLineAlongTheZeroAxisWhereASeriesIsZero) {
    RecordingCanvas canvas;
    // Rows 0-2 are 0, row 3 lies on the zero line without being 0, then the line rises,
    // falls back to 0 and stays there.
    const GraphSeries series =
        makeSeries(kGraphAccounts, {{0, 0, 0, -0.01f, 5000, 9000, 0, 0, 0, 0}});
    const DrawnGraph drawn = drawGraph(canvas, {0, 0, 800, 600}, series, options());
    const GraphPlot& p = drawn.plot;
    const auto lines = linesIn(canvas, graphSeriesColor(0), 2);
    std::vector<std::pair<Point, Point>> drawnLines;
    for (const CanvasOp* op : lines)
        drawnLines.emplace_back(op->points[0], op->points[1]);
    const int zero = p.zeroY();
    const std::vector<std::pair<Point, Point>> expected = {
        {{p.xOf(3), zero}, {p.xOf(4), p.yOf(5000)}},
        {{p.xOf(4), p.yOf(5000)}, {p.xOf(5), p.yOf(9000)}},
        {{p.xOf(5), p.yOf(9000)}, {p.xOf(6), zero}},
    };
    EXPECT_EQ(drawnLines, expected);
}

TEST(GraphDrawing, KindsTwoToFourLeaveOutTheLastAgeStep) {
    struct Case {
        GraphKind kind;
        std::size_t segments;
    };
    const Case cases[] = {{kGraphNetWorth, 5}, {kGraphIncomingOutgoing, 4}, {kGraphIncoming, 4},
                          {kGraphOutgoing, 4}, {kGraphAccounts, 5},         {kGraphGroups, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingCanvas canvas;
        const GraphSeries series = makeSeries(c.kind, {{100, 200, 300, 400, 500, 600}});
        drawGraph(canvas, {0, 0, 800, 600}, series, options());
        EXPECT_EQ(linesIn(canvas, graphSeriesColor(0), 2).size(), c.segments);
    }
}

TEST(GraphDrawing, BarsShareEachAgeSlot) {
    RecordingCanvas canvas;
    const GraphSeries series =
        makeSeries(kGraphIncomingOutgoing, {{1000, 2000, 3000}, {-500, 800, 0}});
    const DrawnGraph drawn = drawGraph(canvas, {0, 0, 800, 600}, series, options(kGraphBars));
    const GraphPlot& p = drawn.plot;
    std::vector<Rect> bars;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Rectangle))
        if (op->brush.color == graphSeriesColor(1) && op->pen.color == graphSeriesColor(1))
            bars.push_back(op->rect);
    const int zero = p.zeroY();
    const int x1 = p.xOf(0) + p.dx / 2;
    const int x2 = p.xOf(1) + p.dx / 2;
    // Below the zero line for a negative value; the last age step is not drawn (kind 2).
    const std::vector<Rect> expected = {{x1, zero, x1 + p.dx / 2 + 2, p.yOf(-500)},
                                        {x2, p.yOf(800), x2 + p.dx / 2 + 2, zero}};
    EXPECT_EQ(bars, expected);
}

TEST(GraphDrawing, LegendBeforeOrAfterTheSeriesOrHidden) {
    const GraphSeries series = makeSeries(kGraphIncomingOutgoing, {{1, 2, 3}, {3, 2, 1}});
    struct Case {
        bool hidden, inFront;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << "hidden " << c.hidden << " in front " << c.inFront);
        RecordingCanvas canvas;
        GraphOptions o = options();
        o.legendHidden = c.hidden;
        o.legendInFront = c.inFront;
        drawGraph(canvas, {0, 0, 800, 600}, series, o);
        const CanvasOp* name = canvas.findText("Series 2");
        if (c.hidden) {
            EXPECT_EQ(name, nullptr);
            continue;
        }
        ASSERT_NE(name, nullptr);
        const auto lines = linesIn(canvas, graphSeriesColor(0), 2);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(indexOf(canvas, name) > indexOf(canvas, lines.back()), c.inFront);
        // At the top right: x = right - (Lw + 1.5 cw) - cw - 15, Lw of "Series 1 " = 45.
        const int x = static_cast<int>(800 - (45 + 7.5) - 5 - 15);
        EXPECT_EQ(name->points[0], (Point{x + 10, 2 * 10}));
        EXPECT_EQ(canvas.findText("Series 1")->points[0], (Point{x + 10, 10}));
    }
}

TEST(GraphDrawing, FrameCaptionsAndPrintedTitle) {
    RecordingCanvas canvas;
    GraphOptions o = options();
    o.printing = true;
    o.title = "NET WORTH";
    const GraphSeries series = makeSeries(kGraphNetWorth, {{1, 2, 3}});
    drawGraph(canvas, {0, 0, 800, 600}, series, o);
    const CanvasOp* frame = canvas.of(CanvasOp::Kind::Rectangle).front();
    EXPECT_EQ(frame->rect, (Rect{2, 3, 793, 594}));
    const auto shadows = canvas.of(CanvasOp::Kind::FillRect);
    ASSERT_GE(shadows.size(), 2u);
    EXPECT_EQ(shadows[0]->color, kGraphGrey);
    const char* captions[] = {"File: a.ret", "Date: today", "Time: now"};
    for (int i = 0; i < 3; ++i) {
        const CanvasOp* caption = canvas.findText(captions[i]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->align, TextAlign::Center);
        EXPECT_EQ(caption->points[0], (Point{400, 600 - (3 - i) * 10 - 9}));
    }
    EXPECT_NE(canvas.findText("NET WORTH"), nullptr);
    // Printed lines are 8 wide and ticks 16 long.
    EXPECT_FALSE(linesIn(canvas, graphSeriesColor(0), 8).empty());
}

TEST(GraphDrawing, NothingButTheFrameWithoutRows) {
    RecordingCanvas canvas;
    GraphSeries empty;
    EXPECT_FALSE(drawGraph(canvas, {0, 0, 800, 600}, empty, options()).drawn);
    EXPECT_TRUE(canvas.texts().empty());
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(GraphSeriesTest, TakesTheFieldsAccountsAndGroupsOfTheRun) {
    auto results = std::make_unique<RunResults>();
    auto scenario = std::make_unique<Scenario>();
    results->yearCount = 3;
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t f = 0; f < kYearRecordFields; ++f)
            results->yearRecords[r][f] = static_cast<float>(100 * r + f);
        results->yearRecords[r][kYearAge] = static_cast<float>(65 + r);
        for (std::size_t a = 0; a < 3; ++a)
            results->accountBalances[r][a] = static_cast<float>(1000 * (a + 1) + r);
    }
    results->accountCount = 3;
    scenario->accounts.accountCount = 3;
    const char* names[] = {"Savings", "IRA", "House"};
    const std::int16_t groups[] = {2, 0, 2};
    for (std::size_t a = 0; a < 3; ++a) {
        setBufferText(results->resultAccountNames[a], names[a]);
        scenario->accounts.accounts[a].groupIndex = groups[a];
    }
    setBufferText(scenario->groups.groupNames[0], "Retirement");
    setBufferText(scenario->groups.groupNames[5], "Unused");

    const GraphSeries netWorth = graphSeries(*results, *scenario, kGraphNetWorth);
    EXPECT_EQ(netWorth.names.front(), "Net Worth");
    EXPECT_EQ(netWorth.values[0], (std::vector<float>{6, 106, 206}));
    EXPECT_EQ(netWorth.values[5], (std::vector<float>{5, 105, 205}));
    EXPECT_EQ(netWorth.ages, (std::vector<float>{65, 66, 67}));

    const GraphSeries outgoing = graphSeries(*results, *scenario, kGraphOutgoing);
    EXPECT_EQ(outgoing.names[3], "Other/Loan/Mortgage");
    EXPECT_EQ(outgoing.values[3], (std::vector<float>{19, 119, 219}));

    const GraphSeries accounts = graphSeries(*results, *scenario, kGraphAccounts, 1, 3);
    EXPECT_EQ(accounts.names, (std::vector<std::string>{"IRA", "House"}));
    EXPECT_EQ(accounts.values[1], (std::vector<float>{3000, 3001, 3002}));

    // Named groups and groups holding accounts; "Unused" is named, group 2 holds two accounts.
    const GraphSeries byGroup = graphSeries(*results, *scenario, kGraphGroups);
    EXPECT_EQ(byGroup.names, (std::vector<std::string>{"Retirement", "", "Unused"}));
    EXPECT_EQ(byGroup.values[0], (std::vector<float>{2000, 2001, 2002}));
    EXPECT_EQ(byGroup.values[1], (std::vector<float>{4000, 4002, 4004}));
    EXPECT_EQ(byGroup.values[2], (std::vector<float>{0, 0, 0}));
}

} // namespace
} // namespace velmora

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "results/pie_chart.h"

namespace velmora {
namespace {

// Cells of 10 by 5 pixels on the recording canvas.
const Font kFont{"Courier", 10, 0, 400, FontPitch::Fixed};
const Rect kFrame{0, 0, 800, 500};
constexpr Rgb kRed{255, 0, 0};

// One row of the net worth graph: its total first, then the five components.
GraphSeries netWorthRow(std::vector<float> components) {
    GraphSeries series;
    series.kind = kGraphNetWorth;
    series.rowCount = 1;
    series.ages = {65};
    series.names = {"Net Worth",           "Investment Accounts", "Tax-free Accounts",
                    "Retirement Accounts", "Asset Accounts",      "Equity"};
    float sum = 0;
    for (float v : components)
        sum += v;
    series.values.push_back({sum});
    for (float v : components)
        series.values.push_back({v});
    return series;
}

PieOptions fullView() {
    PieOptions options;
    options.font = kFont;
    options.captions = {"File: a.ret", "Date: today", "Time: now"};
    return options;
}

std::vector<const CanvasOp*> ellipsesIn(const RecordingCanvas& canvas, Rgb color) {
    std::vector<const CanvasOp*> found;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::Ellipse))
        if (op->brush.color == color)
            found.push_back(op);
    return found;
}

bool drew(const RecordingCanvas& canvas, const std::string& text) {
    return canvas.findText(text) != nullptr;
}

TEST(PieChart, SlicesShadowAndLegendFollowTheTotal) {
    struct Case {
        std::vector<float> components;
        bool shadow;
        int wedges;    // slices drawn as wedges
        int fullDiscs; // a single slice drawn as a whole disc
        const char* total;
        std::vector<const char*> shares;
    };
    const Case cases[] = {
        // 10.0 or less: legend, total and shadow, but no slices.
        {{3, 4, 2, 0, 0}, true, 0, 0, "Total = $9.00", {" 33.33%", " 44.44%", " 22.22%"}},
        {{5, 5, 0, 0, 0}, true, 0, 0, "Total = $10.00", {" 50.00%"}},
        // Nothing at all: no shadow either, and every share 0.00 %.
        {{0, 0, 0, 0, 0}, false, 0, 0, "Total = $0.00", {"  0.00%"}},
        // Just over 10: three slices.
        {{5, 3, 2.5f, 0, 0}, true, 3, 0, "Total = $10.50", {" 47.62%", " 28.57%", " 23.81%"}},
        // A negative equity is left out of the pie and of the total.
        {{100, 50, 0, 0, -500}, true, 2, 0, "Total = $150.00", {" 66.67%", " 33.33%"}},
        // Only investment: a full disc at 100 %.
        {{1000, 0, 0, 0, 0}, true, 0, 1, "Total = $1,000.00", {" 100.00%", "  0.00%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total);
        RecordingCanvas canvas;
        const DrawnPie pie = drawPieView(canvas, kFrame, netWorthRow(c.components), 0, fullView());
        ASSERT_TRUE(pie.drawn);
        EXPECT_EQ(ellipsesIn(canvas, kPieShadow).size(), c.shadow ? 1u : 0u);
        EXPECT_EQ(canvas.of(CanvasOp::Kind::Pie).size(), static_cast<std::size_t>(c.wedges));
        const auto discs = canvas.of(CanvasOp::Kind::Ellipse).size() - (c.shadow ? 1u : 0u);
        EXPECT_EQ(discs, static_cast<std::size_t>(c.fullDiscs));
        EXPECT_TRUE(drew(canvas, c.total));
        for (const char* share : c.shares)
            EXPECT_TRUE(drew(canvas, share)) << share;
        // Every component is in the legend, each with its name.
        for (const char* name : {" Investment Accounts", " Tax-free Accounts", " Equity"})
            EXPECT_TRUE(drew(canvas, name)) << name;
    }
}

TEST(PieChart, OnlyInvestmentIsAFullRedDiscOnItsShadow) {
    RecordingCanvas canvas;
    const DrawnPie pie =
        drawPieView(canvas, kFrame, netWorthRow({1000, 0, 0, 0, 0}), 0, fullView());
    const auto discs = ellipsesIn(canvas, kRed);
    ASSERT_EQ(discs.size(), 1u);
    const int r = pie.radius;
    EXPECT_EQ(discs[0]->rect,
              (Rect{pie.centre.x - r, pie.centre.y - r, pie.centre.x + r, pie.centre.y + r}));
    const auto shadow = ellipsesIn(canvas, kPieShadow);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0]->rect.left, discs[0]->rect.left + 4);
    EXPECT_EQ(shadow[0]->rect.top, discs[0]->rect.top + 4);
    EXPECT_LT(shadow[0], discs[0]); // the shadow lies under the disc
}

TEST(PieChart, SlicesRunClockwiseOnScreenFromTheRightInTheSeriesColours) {
    RecordingCanvas canvas;
    const DrawnPie pie = drawPieView(canvas, kFrame, netWorthRow({50, 50, 0, 0, 0}), 0, fullView());
    const auto wedges = canvas.of(CanvasOp::Kind::Pie);
    ASSERT_EQ(wedges.size(), 2u);
    const int cx = pie.centre.x;
    const int cy = pie.centre.y;
    const int r = pie.radius;
    // The first half covers the lower half of the screen: counter-clockwise (as the canvas
    // turns) from the left end round to the right end.
    EXPECT_EQ(wedges[0]->points, (std::vector<Point>{{cx - r, cy}, {cx + r, cy}}));
    EXPECT_EQ(wedges[0]->brush.color, kRed);
    EXPECT_EQ(wedges[1]->brush.color, graphSeriesColor(2));
    EXPECT_EQ(wedges[1]->points.back(), (Point{cx - r, cy}));
}

TEST(PieChart, GeometryLeavesRoomForTheLegend) {
    RecordingCanvas canvas;
    const DrawnPie full =
        drawPieView(canvas, kFrame, netWorthRow({50, 50, 0, 0, 0}), 0, fullView());
    // The legend is at the left, so the pie moves right of the frame's middle.
    EXPECT_GT(full.centre.x, 400);
    EXPECT_EQ(full.centre.y, 250);
    EXPECT_LE(full.radius, 250 - 3 * 10);

    PieOptions part = fullView();
    part.layout = GraphLayout::Part;
    RecordingCanvas quadrant;
    const DrawnPie small =
        drawPieView(quadrant, {0, 0, 400, 200}, netWorthRow({50, 50, 0, 0, 0}), 0, part);
    // No legend, no captions; the centre a line up; radius height / 2 + h − 3h.
    EXPECT_EQ(small.centre, (Point{200, 90}));
    EXPECT_EQ(small.radius, 100 + 10 - 30);
    EXPECT_FALSE(drew(quadrant, "File: a.ret"));
    EXPECT_FALSE(drew(quadrant, " Investment Accounts"));
    EXPECT_TRUE(drew(canvas, "File: a.ret"));
}

TEST(PieChart, IncomingOutgoingShowsNoSharesAndNoTotal) {
    GraphSeries series;
    series.kind = kGraphIncomingOutgoing;
    series.rowCount = 1;
    series.ages = {65};
    series.names = {"Incoming", "Outgoing"};
    series.values = {{300}, {100}};
    RecordingCanvas canvas;
    drawPieView(canvas, kFrame, series, 0, fullView());
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Pie).size(), 2u);
    for (const std::string& text : canvas.texts()) {
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        EXPECT_EQ(text.find("Total"), std::string::npos) << text;
    }
}

TEST(PieChart, ReadoutNamesTheSliceUnderTheMouse) {
    RecordingCanvas canvas;
    const DrawnPie pie =
        drawPieView(canvas, kFrame, netWorthRow({50, 30, 20, 0, 0}), 0, fullView());
    const int cx = pie.centre.x;
    const int cy = pie.centre.y;
    const int r = pie.radius;
    struct Case {
        Point at;
        const char* text; // empty: no readout
    };
    const Case cases[] = {
        {{cx, cy + r / 2}, "Investment Accounts  $50.00"},         // a quarter turn: 25 of 100
        {{cx - r / 2, cy - 2}, "Tax-free Accounts  $30.00"},       // just past half a turn
        {{cx + r / 4, cy - r / 2}, "Retirement Accounts  $20.00"}, // 82 of 100
        {{cx + r + 5, cy}, ""},                                    // outside the pie
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto readout = pieReadout(pie, canvas, c.at);
        if (*c.text == '\0') {
            EXPECT_FALSE(readout);
            continue;
        }
        ASSERT_TRUE(readout);
        EXPECT_EQ(readout->text, c.text);
        EXPECT_EQ(readout->at.x + canvas.textExtent(c.text).width, c.at.x - 50);
        EXPECT_EQ(readout->saved.width(), 600);
    }
    // No slices drawn, nothing to read.
    RecordingCanvas small;
    const DrawnPie tiny = drawPieView(small, kFrame, netWorthRow({3, 3, 0, 0, 0}), 0, fullView());
    EXPECT_FALSE(pieReadout(tiny, small, {tiny.centre.x, tiny.centre.y + 5}));
}

TEST(PieChart, DoubleClicksEnterAtTheAgeUnderTheCursorAndLeaveOutsideThePie) {
    GraphSeries series = netWorthRow({50, 30, 20, 0, 0});
    series.rowCount = 3;
    series.ages = {65, 66, 67};
    for (auto& values : series.values)
        values = {values[0], values[0] * 2, values[0] * 3};
    GraphState state;
    GraphOptions options = graphOptions(state, series.rowCount);
    options.font = kFont;
    RecordingCanvas canvas;
    const DrawnGraph graph = drawGraph(canvas, kFrame, series, options);
    const GraphPlot& plot = graph.plot;
    const Point inThirdSlot{plot.x0 + 2 * plot.dx + 1, plot.y0 - 5};

    DrawnPie none;
    EXPECT_FALSE(graphDoubleClick(state, graph, none, {plot.x0 - 20, plot.y0 - 5}));
    EXPECT_EQ(state.kind, kGraphNetWorth);
    ASSERT_TRUE(graphDoubleClick(state, graph, none, inThirdSlot));
    EXPECT_EQ(state.kind, kGraphPie);
    EXPECT_EQ(state.rememberedKind, kGraphNetWorth);
    EXPECT_EQ(state.selectedAgeIndex, 2);

    RecordingCanvas pieCanvas;
    const DrawnPie pie = drawPieView(pieCanvas, kFrame, series, state.selectedAgeIndex, fullView());
    EXPECT_TRUE(drew(pieCanvas, "Total = $300.00")); // the third row's values
    EXPECT_FALSE(graphDoubleClick(state, graph, pie, pie.centre));
    EXPECT_EQ(state.kind, kGraphPie);
    ASSERT_TRUE(graphDoubleClick(state, graph, pie, {pie.centre.x + pie.radius + 3, pie.centre.y}));
    EXPECT_EQ(state.kind, kGraphNetWorth);
}

} // namespace
} // namespace velmora

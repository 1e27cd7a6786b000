#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"

namespace velmora {
namespace {

// Ages 60 to 79, the first series rising by 1000 a year, the second flat at 500.
GraphSeries twentyYears() {
    GraphSeries series;
    series.kind = kGraphAccounts;
    series.rowCount = 20;
    series.names = {"Brokerage", "Savings"};
    series.values.resize(2);
    for (int r = 0; r < 20; ++r) {
        series.ages.push_back(static_cast<float>(60 + r));
        series.values[0].push_back(1000.0f * static_cast<float>(r + 1));
        series.values[1].push_back(500.0f);
    }
    return series;
}

struct Drawn {
    RecordingCanvas canvas;
    DrawnGraph graph;
};

void draw(Drawn& d, GraphState& state, const GraphSeries& series) {
    GraphOptions options = graphOptions(state, series.rowCount);
    options.font = {"Courier", 10, 0, 400, FontPitch::Fixed};
    d.graph = drawGraph(d.canvas, {0, 0, 800, 600}, series, options);
}

// The x of an age's slot, a little inside it.
int xOfAge(const DrawnGraph& graph, int age) {
    return graph.plot.xOf(age - 60) + 1;
}

TEST(GraphState, RightDoubleClickCyclesTheStyles) {
    GraphState state;
    state.ageCount = 40;
    std::vector<GraphStyle> styles;
    for (int i = 0; i < 4; ++i) {
        cycleStyle(state);
        styles.push_back(state.style);
    }
    EXPECT_EQ(styles, (std::vector<GraphStyle>{kGraphBars, kGraphBars3d, kGraphLines, kGraphBars}));
    // Under three ages shown the graph stays lines, whatever it was.
    state.ageCount = 2;
    cycleStyle(state);
    EXPECT_EQ(state.style, kGraphLines);
    cycleStyle(state);
    EXPECT_EQ(state.style, kGraphLines);
}

TEST(GraphState, AStyleChosenByNameNeedsThreeAgesForBars) {
    struct Case {
        float ageCount;
        GraphStyle chosen;
        GraphStyle shown;
    };
    const Case cases[] = {
        {40, kGraphBars, kGraphBars},    {40, kGraphBars3d, kGraphBars3d},
        {3, kGraphBars3d, kGraphBars3d}, {2, kGraphBars, kGraphLines},
        {2, kGraphBars3d, kGraphLines},  {1, kGraphLines, kGraphLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ageCount << " " << c.chosen);
        GraphState state;
        state.style = kGraphBars;
        state.ageCount = c.ageCount;
        chooseStyle(state, c.chosen);
        EXPECT_EQ(state.style, c.shown);
        EXPECT_EQ(barsAllowed(state), c.ageCount >= 3);
    }
}

TEST(GraphState, KeysShowMoveAndHideTheLegend) {
    GraphState state;
    EXPECT_TRUE(graphKey(state, 'N'));
    EXPECT_TRUE(state.legendHidden);
    EXPECT_TRUE(graphKey(state, 'L'));
    EXPECT_FALSE(state.legendHidden);
    EXPECT_TRUE(state.legendInFront);
    EXPECT_TRUE(graphKey(state, 'l'));
    EXPECT_FALSE(state.legendInFront);
    EXPECT_FALSE(graphKey(state, 'X'));
    EXPECT_FALSE(state.legendHidden);
}

TEST(GraphState, ShiftRightClickAppliesTheZoomMarks) {
    struct Case {
        std::vector<int> marks; // ages clicked, in order
        bool changed;
        int firstAgeIndex;
        float ageCount;
        bool zoomed;
    };
    const Case cases[] = {
        {{65, 72}, true, 5, 8, true},    {{72, 65}, true, 5, 8, true}, // marks are ordered
        {{70}, true, 0, 11, true},       // one mark: from the first age shown to it
        {{65, 66}, false, 0, 20, false}, // less than two years apart: dropped
        {{}, true, 0, 20, false},        // no mark: the whole run
    };
    const GraphSeries series = twentyYears();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.marks.size() << " marks");
        GraphState state;
        Drawn d;
        draw(d, state, series);
        const int markY = d.graph.plot.yOf(12000);
        for (int age : c.marks)
            markZoom(state, d.graph, series, {xOfAge(d.graph, age), markY});
        EXPECT_EQ(applyZoom(state, series), c.changed);
        EXPECT_EQ(state.firstAgeIndex, c.firstAgeIndex);
        EXPECT_FLOAT_EQ(state.ageCount, c.ageCount);
        EXPECT_EQ(state.zoomed, c.zoomed);
        EXPECT_FALSE(state.markStart);
        if (c.zoomed) {
            // The value marked with the start is the new top, within a pixel's worth.
            ASSERT_TRUE(state.zoomMaximum);
            EXPECT_NEAR(*state.zoomMaximum, 12000,
                        d.graph.plot.axis.axisRange / static_cast<float>(d.graph.plot.height));
        }
    }
}

TEST(GraphState, AZoomInForceIsUndoneAndShapesTheNextGraph) {
    const GraphSeries series = twentyYears();
    GraphState state;
    ASSERT_TRUE(zoomToAges(state, series, 70, 74, 3000.0f));
    Drawn zoomed;
    draw(zoomed, state, series);
    EXPECT_EQ(zoomed.graph.plot.firstAgeIndex, 10);
    EXPECT_FLOAT_EQ(zoomed.graph.plot.ageCount, 5);
    EXPECT_NE(zoomed.canvas.findText("70"), nullptr);
    EXPECT_EQ(zoomed.canvas.findText("69"), nullptr);
    // The marked value, not the data, sets the axis: 3000 gives a top of 3300 + steps.
    EXPECT_FLOAT_EQ(zoomed.graph.plot.axis.axisRange, scaleAxis(3000, 0).axisRange);

    markZoom(state, zoomed.graph, series, {xOfAge(zoomed.graph, 71), 100});
    EXPECT_TRUE(applyZoom(state, series)); // a zoom in force: back to the whole run
    EXPECT_FALSE(state.zoomed);
    EXPECT_EQ(state.firstAgeIndex, 0);
    EXPECT_FLOAT_EQ(state.ageCount, 20);
    EXPECT_FALSE(zoomToAges(state, series, 70, 80, std::nullopt)); // past the last age, 79
}

TEST(GraphState, ReadoutNamesTheSeriesUnderTheMouse) {
    const GraphSeries series = twentyYears();
    GraphState state;
    Drawn d;
    draw(d, state, series);
    const GraphPlot& p = d.graph.plot;
    struct Case {
        GraphStyle style;
        Point at;
        std::optional<std::string> text;
        bool rightOfCursor = false;
    };
    const Case cases[] = {
        {kGraphLines, {p.xOf(4) + 1, p.yOf(5000)}, "Brokerage  $5,000.00"},
        {kGraphLines, {p.xOf(4) + 1, p.yOf(600)}, "Savings  $500.00"},
        {kGraphBars, {p.xOf(4) + p.dx * 3 / 4, p.yOf(5000)}, "Savings  $500.00"},
        {kGraphLines, {p.x0 - 5, p.yOf(5000)}, std::nullopt}, // left of the plot
        // 100 pixels of text end 50 before x = 76: it would start left of the window.
        {kGraphLines, {p.xOf(0) + 1, p.yOf(1000)}, "Brokerage  $1,000.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("none"));
        state.style = c.style;
        const auto readout = graphReadout(state, d.graph, series, d.canvas, c.at);
        ASSERT_EQ(readout.has_value(), c.text.has_value());
        if (!readout)
            continue;
        EXPECT_EQ(readout->text, *c.text);
        // Its right end 50 pixels before the cursor (or its start 50 after it), a line above.
        const int width = static_cast<int>(c.text->size()) * p.cw;
        const int x = c.rightOfCursor ? c.at.x + 50 : c.at.x - 50 - width;
        EXPECT_EQ(readout->at, (Point{x, c.at.y - p.h}));
        EXPECT_GE(readout->at.x, 0);
        EXPECT_EQ(readout->saved.left, c.rightOfCursor ? x : c.at.x - 650);
        EXPECT_EQ(readout->saved.width(), 600);
        EXPECT_EQ(readout->saved.height(), 3 * p.h);
    }
}

TEST(GraphState, LeftDoubleClickFindsThePieRow) {
    const GraphSeries series = twentyYears();
    GraphState state;
    Drawn d;
    draw(d, state, series);
    const GraphPlot& p = d.graph.plot;
    EXPECT_EQ(pieRowAt(state, d.graph, {p.xOf(7) + 2, p.y0 - 5}), 7);
    EXPECT_EQ(pieRowAt(state, d.graph, {p.x0 - 20, p.y0 - 5}), std::nullopt);
    state.kind = kGraphPie;
    EXPECT_EQ(pieRowAt(state, d.graph, {p.xOf(7) + 2, p.y0 - 5}), std::nullopt);
}

} // namespace
} // namespace velmora

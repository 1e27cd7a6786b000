/*
 * Holds the mouse and keyboard state of a graph folder and turns it into drawing options and
 * readouts. graphOptions must run before each draw; when the graph is not zoomed, it resets the
 * shown range to every row. Zooming goes click by click. markZoom records a start age and a value
 * on one click and an end age on the next, and applyZoom turns those marks into a zoom range or
 * clears the zoom. Style changes are limited by how many ages are shown. The hover readout and
 * pieRowAt map a point back to a row through the last drawn plot.
 */
#include "results/graph_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/money_text.h"

namespace velmora {

namespace {

// The readout keeps this far inside the graph's left edge.
constexpr int kReadoutEdge = 4;

int ageOfRow(const GraphSeries& series, int row) {
    return static_cast<int>(series.ages[static_cast<std::size_t>(row)]);
}

void dropMarks(GraphState& state) {
    state.markStart.reset();
    state.markEnd.reset();
}

// The series under the cursor in a slot: for bars the one whose bar the x falls in, for lines
// the one drawn nearest the y.
int seriesAt(const GraphState& state, const GraphPlot& plot, const GraphSeries& series, int row,
             Point at) {
    const int count = series.seriesCount();
    if (state.style != kGraphLines) {
        // For bars, a slot of width dx is split evenly among the series. For example, dx 30 with
        // three series and the cursor 25 px into the slot gives 25 × 3 / 30 = 2, the third bar.
        const int inSlot = at.x - plot.xOf(row);
        return std::clamp(plot.dx > 0 ? inSlot * count / plot.dx : 0, 0, count - 1);
    }
    int nearest = 0;
    int distance = 0;
    for (int s = 0; s < count; ++s) {
        const int y =
            plot.yOf(series.values[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)]);
        const int d = std::abs(y - at.y);
        // For lines, the nearest series is chosen by pixel distance. On a tie the lower index
        // wins, because only a strictly smaller distance replaces it.
        if (s == 0 || d < distance) {
            nearest = s;
            distance = d;
        }
    }
    return nearest;
}

} // namespace

// This mutates the state, so an unzoomed graph follows the row count of the series it is given.
GraphOptions graphOptions(GraphState& state, int rowCount) {
    if (!state.zoomed) {
        state.firstAgeIndex = 0;
        state.ageCount = static_cast<float>(rowCount);
    }
    GraphOptions options;
    options.style = state.style;
    options.firstAgeIndex = state.firstAgeIndex;
    options.ageCount = state.ageCount;
    options.zoomMaximum = state.zoomed ? state.zoomMaximum : std::nullopt;
    options.legendHidden = state.legendHidden;
    options.legendInFront = state.legendInFront;
    return options;
}

void resetZoom(GraphState& state, int rowCount) {
    state.zoomed = false;
    state.zoomMaximum.reset();
    state.firstAgeIndex = 0;
    state.ageCount = static_cast<float>(rowCount);
    dropMarks(state);
}

// Adding dx before dividing and subtracting 1 afterwards makes the result round down rather than
// toward zero. With x0 100, dx 20 and the first row 0, x 100 to 119 gives row 0, x 120 gives row
// 1, and x 85 gives row -1 instead of 0.
int rowAt(const GraphPlot& plot, int x) {
    return plot.dx > 0 ? (x - plot.x0 + plot.dx) / plot.dx + plot.firstAgeIndex - 1
                       : plot.firstAgeIndex;
}

// This is a linear inverse of the plot: y0 maps to axisMin and y0 - height maps to axisMin +
// axisRange. With height 200, range 1000 and min 0, a point 50 px above y0 reads as 250. A zero
// height returns axisMin instead of dividing.
float valueAt(const GraphPlot& plot, int y) {
    if (plot.height <= 0)
        return plot.axis.axisMin;
    return static_cast<float>(plot.y0 - y) / static_cast<float>(plot.height) * plot.axis.axisRange +
           plot.axis.axisMin;
}

void markZoom(GraphState& state, const DrawnGraph& graph, const GraphSeries& series, Point at) {
    if (series.rowCount == 0)
        return;
    const int row = std::clamp(rowAt(graph.plot, at.x), 0, series.rowCount - 1);
    // A click starts a new pair when there is no start or when the previous pair is complete. Only
    // the first click's height is kept, and it later becomes the zoom maximum.
    if (!state.markStart || state.markEnd) {
        state.markStart = ageOfRow(series, row);
        state.markEnd.reset();
        state.markValue = valueAt(graph.plot, at.y);
    } else {
        state.markEnd = ageOfRow(series, row);
    }
}

bool zoomToAges(GraphState& state, const GraphSeries& series, int from, int to,
                std::optional<float> maximum) {
    if (series.rowCount == 0)
        return false;
    const int start = std::min(from, to);
    const int end = std::max(from, to);
    const int firstAge = ageOfRow(series, 0);
    const int lastAge = ageOfRow(series, series.rowCount - 1);
    // Ages outside the run first: then the difference cannot overflow.
    if (end > lastAge || start < firstAge || end - start < 2)
        return false;
    // The age difference is used as the row offset, so the ages 70 and 65 on a run starting at 60
    // give six ages starting at row index 5. Ranges under two years apart are refused, so a zoom
    // always shows at least three ages.
    state.ageCount = static_cast<float>(end - start + 1);
    state.firstAgeIndex = start - firstAge;
    state.zoomMaximum = maximum;
    state.zoomed = true;
    return true;
}

bool applyZoom(GraphState& state, const GraphSeries& series) {
    if (state.zoomed || !state.markStart) {
        resetZoom(state, series.rowCount);
        return true;
    }
    // A single mark ends the zoom that starts at the first age shown.
    int start = *state.markStart;
    int end = state.markEnd.value_or(start);
    // With one mark, the range runs from the first age shown to the marked age; zoomToAges puts
    // the two in order. The marks are dropped even when the zoom is refused.
    if (!state.markEnd && series.rowCount > 0)
        start = ageOfRow(series, std::clamp(state.firstAgeIndex, 0, series.rowCount - 1));
    const float value = state.markValue;
    dropMarks(state);
    return zoomToAges(state, series, start, end, value);
}

bool barsAllowed(const GraphState& state) {
    return state.ageCount >= 3.0f;
}

void cycleStyle(GraphState& state) {
    // The cycle is lines, bars, then 3-D bars and back. When fewer than three ages are shown,
    // chooseStyle keeps lines.
    chooseStyle(state, static_cast<GraphStyle>((state.style + 1) % 3));
}

void chooseStyle(GraphState& state, GraphStyle style) {
    state.style = barsAllowed(state) ? style : kGraphLines;
}

bool graphKey(GraphState& state, char key) {
    switch (key) {
    case 'L':
    case 'l':
        state.legendHidden = false;
        // Pressing L always shows the legend and switches whether it is drawn in front of or
        // behind the series. Pressing N only hides it.
        state.legendInFront = !state.legendInFront;
        return true;
    case 'N':
    case 'n':
        state.legendHidden = true;
        return true;
    default:
        return false;
    }
}

std::optional<GraphReadout> graphReadout(const GraphState& state, const DrawnGraph& graph,
                                         const GraphSeries& series, Canvas& canvas, Point at) {
    const GraphPlot& plot = graph.plot;
    if (!graph.drawn || !plot.contains(at))
        return std::nullopt;
    const int row = rowAt(plot, at.x);
    if (row < plot.firstAgeIndex || row >= plot.firstAgeIndex + graph.points)
        return std::nullopt;
    const int s = seriesAt(state, plot, series, row, at);
    const float value = series.values[static_cast<std::size_t>(s)][static_cast<std::size_t>(row)];
    GraphReadout readout;
    readout.text = series.names[static_cast<std::size_t>(s)] + "  " + moneyText("%.2f", value);
    const int width = canvas.textExtent(readout.text).width;
    // The text sits one text height above the cursor and ends 50 px to its left. The saved
    // rectangle covers 600 px left of that end and three text heights down.
    const int y = at.y - plot.h;
    const int right = at.x - 50;
    if (right - width >= plot.frame.left + kReadoutEdge) {
        readout.at = {right - width, y};
        readout.saved = {right - 600, y, right, y + 3 * plot.h};
    } else {
        // Near the left edge the text would leave the window: it goes right of the cursor.
        const int left = at.x + 50;
        readout.at = {left, y};
        readout.saved = {left, y, left + 600, y + 3 * plot.h};
    }
    return readout;
}

std::optional<int> pieRowAt(const GraphState& state, const DrawnGraph& graph, Point at) {
    // Pie graphs and points outside a drawn plot give no row. The row returned here is not clamped
    // to the run.
    if (state.kind == kGraphPie || !graph.drawn || !graph.plot.contains(at))
        return std::nullopt;
    return rowAt(graph.plot, at.x);
}

} // namespace velmora

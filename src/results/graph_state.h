#pragma once
// What the graph window keeps between paints, and its mouse and key handling as functions of
// that state and of the graph last drawn: zoom marks, styles, the legend, the readout under
// the mouse and the double click that asks for the pie view.

#include <optional>
#include <string>

#include "results/graph_drawing.h"
#include "results/graph_series.h"

namespace velmora {

struct GraphState {
    GraphStyle style = kGraphLines;
    int firstAgeIndex = 0;
    float ageCount = 0; // 0 until the first graph: then the run's number of rows
    bool zoomed = false;
    std::optional<float> zoomMaximum;
    // Zoom marks: ages, and the value marked with the start.
    std::optional<int> markStart;
    std::optional<int> markEnd;
    float markValue = 0;
    bool legendInFront = false;
    bool legendHidden = false;
    int selectedAgeIndex = 0;
    // The Summary's numbers panel: 1 net worth, 2 incoming, 3 outgoing (0 shows net worth).
    int panelSection = 1;
    GraphKind kind = kGraphNetWorth;
    GraphKind rememberedKind = kGraphNetWorth;
};

// The options of the next paint from the state: style, age window, zoom, legend. The age
// count becomes the run's row count unless a zoom is in force.
GraphOptions graphOptions(GraphState& state, int rowCount);

// The whole run again, marks dropped: switching folders and Shift + right click do this.
void resetZoom(GraphState& state, int rowCount);

// The row of the age slot under x: (x − x0 + dx) / dx + FirstAgeIndex − 1.
int rowAt(const GraphPlot& plot, int x);
// The value at y on the plot's axis.
float valueAt(const GraphPlot& plot, int y);

// Left button press: the first marks the start age and a value, the next the end age; a
// third starts again.
void markZoom(GraphState& state, const DrawnGraph& graph, const GraphSeries& series, Point at);
// Shift + right press: applies the marks, or goes back to the whole run. True when the age
// window changed.
bool applyZoom(GraphState& state, const GraphSeries& series);
// Zooms to ages from..to with the value at the top; false (and nothing changes) when the ages
// are less than two apart or outside the run.
bool zoomToAges(GraphState& state, const GraphSeries& series, int from, int to,
                std::optional<float> maximum);

// Bars, flat or three-dimensional, need at least 3 ages shown.
bool barsAllowed(const GraphState& state);
// Right double click: lines, bars, three-dimensional bars in turn; lines under 3 ages shown.
void cycleStyle(GraphState& state);
// A style picked from the graph's menu; lines when bars are not allowed.
void chooseStyle(GraphState& state, GraphStyle style);
// Keys "L" (show the legend and move it in front of or behind the series) and "N" (hide it).
// True when the graph must be redrawn.
bool graphKey(GraphState& state, char key);

// The readout under the mouse: the series and its amount, or empty outside the plot.
struct GraphReadout {
    std::string text;
    Point at;   // where the text starts: its right end 50 pixels left of the cursor, a line up
                // (right of the cursor when it would leave the graph on the left)
    Rect saved; // the pixels it covers: 600 wide, three text lines high
};
std::optional<GraphReadout> graphReadout(const GraphState& state, const DrawnGraph& graph,
                                         const GraphSeries& series, Canvas& canvas, Point at);

// Left double click inside the plot: the row whose pie the pie view would show; none outside
// it or while the pie view is shown.
std::optional<int> pieRowAt(const GraphState& state, const DrawnGraph& graph, Point at);

} // namespace velmora

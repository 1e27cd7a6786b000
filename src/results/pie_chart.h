#pragma once
// The pie view of a graph (kind 6): one row of the graph it came from split into slices with
// their shares, a legend with the total, the slice under the mouse, and the double clicks
// that enter and leave it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_series.h"
#include "results/graph_state.h"

namespace velmora {

inline constexpr Rgb kPieShadow{119, 119, 119};
// Slices are drawn only above this total; the shadow shows from any total above 0.
inline constexpr float kPieSliceThreshold = 10.0f;

struct PieSlice {
    std::string name;
    float value = 0;
    float sumBefore = 0; // the running sum of the counted values before this slice
    float sumAfter = 0;
    float share = 0;      // percent of the total
    bool counted = false; // only values above 0 take part in the pie and its total
};

struct PieData {
    GraphKind kind = kGraphNetWorth; // the graph the pie came from
    std::vector<PieSlice> slices;
    float total = 0;
};

// The slices of `row` of a graph's series: net worth, incoming and outgoing leave out their
// first series (the total the others make up); the other kinds take every series.
PieData pieData(const GraphSeries& series, int row);

// Where a pie was drawn, for the mouse.
struct DrawnPie {
    PieData data;
    Point centre;
    int radius = 0;
    int h = 0; // line height of the font, for the readout
    bool drawn = false;
    bool contains(Point p) const;
};

struct PieOptions {
    GraphLayout layout = GraphLayout::Full; // Part: a Summary quadrant or a multi-graph print
    bool printing = false;
    std::array<std::string, 3> captions; // full view only
    Font font;
};

// The pie view of `row` of `series` in `frame`: the frame, the legend with shares and total
// (full view only), the shadow, the slices and the captions.
DrawnPie drawPieView(Canvas& canvas, const Rect& frame, const GraphSeries& series, int row,
                     const PieOptions& options);

// The slice under the cursor with its amount, placed as the graph readout is; none outside
// the pie or when no slices are drawn.
std::optional<GraphReadout> pieReadout(const DrawnPie& pie, Canvas& canvas, Point at);

// The pie view of `row`, the current kind remembered; nothing when it is shown already.
bool enterPieView(GraphState& state, int row);
// Back to the remembered kind; false when the pie view was not shown.
bool leavePieView(GraphState& state);

// A left double click on a full graph folder: inside the plot it opens the pie view of the
// age slot under the cursor; outside the pie while the pie view shows it goes back. True when
// the folder must be redrawn.
bool graphDoubleClick(GraphState& state, const DrawnGraph& graph, const DrawnPie& pie, Point at);

} // namespace velmora

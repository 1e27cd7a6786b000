#pragma once
// The Summary page: three small graphs (net worth, incoming, outgoing) and the numbers panel
// of the selected age on one screen or printed page, the panel's sections, and the clicks
// that choose a section and open or leave the pie view of the quadrants.

#include <array>
#include <optional>
#include <string>

#include "engine/run_results.h"
#include "platform/canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "results/pie_chart.h"

namespace velmora {

class Printer;
class Session;
struct Scenario;

inline constexpr int kSummaryGraphs = 3;
enum PanelSection { kPanelNetWorth = 1, kPanelIncoming = 2, kPanelOutgoing = 3 };

// The four parts of `area`, index 0 for part 1: net worth top left, incoming top right,
// outgoing bottom right, the numbers panel bottom left, 6 pixels apart.
std::array<Rect, 4> summaryParts(const Rect& area);
// The graph kind of quadrant 1 to 3, which is also the panel section it belongs to.
GraphKind summaryGraphKind(int part);

struct SummaryOptions {
    bool printing = false;
    bool darker = false; // labels drawn twice, the second one pixel lower
    Font font;
};

// What a drawn Summary leaves for the mouse.
struct DrawnSummary {
    std::array<Rect, 4> parts{};
    std::array<GraphSeries, kSummaryGraphs> series;
    std::array<DrawnGraph, kSummaryGraphs> graphs;
    std::array<DrawnPie, kSummaryGraphs> pies;
    bool pieView = false;
};

// The numbers panel of result row `row` in `panel`: the age, then the section's labels and
// whole-dollar values, negatives in red.
void drawNumbersPanel(Canvas& canvas, const Rect& panel, const RunResults& results, int row,
                      int section, bool darker);

// The whole Summary in `area`: the quadrants' graphs (their pies while the pie view is
// shown) with their captions, and the panel of the selected row.
DrawnSummary drawSummary(Canvas& canvas, const Rect& area, const RunResults& results,
                         const Scenario& scenario, const GraphState& state,
                         const SummaryOptions& options);

// The part (1 to 4) under a point, 0 between the parts.
int summaryPartAt(const DrawnSummary& summary, Point at);
// A left click: a quadrant chooses its panel section. True when the panel changed.
bool summaryClick(GraphState& state, const DrawnSummary& summary, Point at);
// A left double click: chooses the section as a click does; inside that quadrant's plot it
// opens the pie view of the age slot under the cursor, and while the pie view is shown a
// double click outside the pies goes back. True when the page must be redrawn.
bool summaryDoubleClick(GraphState& state, const DrawnSummary& summary, Point at);
// The series or slice under the mouse in a quadrant.
std::optional<GraphReadout> summaryReadout(const GraphState& state, const DrawnSummary& summary,
                                           Canvas& canvas, Point at);

// Prints the Summary as the state shows it, once per copy as a document "Printing Graph" of
// one page: the four parts above five lines with "Summary" and the captions. False when
// cancelled or failed. Clears printBusy in every case.
bool printSummary(Session& session, Printer& printer, const GraphState& state);

} // namespace velmora

#pragma once
// Print Current Graph: the graph of a graph folder on paper, one page per copy.

#include <array>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace velmora {

class Printer;
class Session;
struct PageLayout;
struct GraphSeries;
struct GraphState;

// The graph's rectangle on a page: the page inside the margins; on a portrait page only a
// landscape-shaped band at its top (height = page width × page width / page height).
Rect printedGraphRect(Size page, int marginLeft, int marginTop, int marginRight, int marginBottom);

// Runs the Print dialog and prints one page drawn by `drawPage` once per copy as a document
// "Printing Graph". False when cancelled or failed. Clears printBusy in every case.
bool printGraphPage(Session& session, Printer& printer,
                    const std::function<void(Canvas&, const PageLayout&)>& drawPage);

// Runs the Print dialog and prints the graph as the state shows it, once per copy as a
// document "Printing Graph" of one page, with 8-wide lines and 16-long ticks. False when
// cancelled or failed. Clears printBusy in every case.
bool printGraph(Session& session, Printer& printer, const GraphSeries& series, GraphState& state,
                const std::array<std::string, 3>& captions);

} // namespace velmora

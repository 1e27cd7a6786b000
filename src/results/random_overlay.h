#pragma once
// The random overlay: the scenario run ten times with random account rates and each run's
// graph drawn over the previous one, so that the spread of outcomes shows.

#include "platform/canvas.h"
#include "results/graph_series.h"

namespace velmora {

class Session;
struct GraphState;

inline constexpr int kOverlayRuns = 10;

// Which graph: its kind and, for kind 5, the accounts first .. end - 1.
struct GraphChoice {
    GraphKind kind = kGraphNetWorth;
    int firstAccount = 0;
    int accountEnd = 0;
};

// Runs the scenario (the print file's start in mode 2, then ten runs in mode 0) with random
// account rates and draws every run's graph in `frame`, all on one axis that holds them all.
// The account rate switch is restored afterwards and the results are left stale. Returns the
// number of runs drawn (0 when the scenario could not be run or has no accounts).
int drawRandomOverlay(Session& session, Canvas& canvas, const Rect& frame, GraphState& state,
                      const GraphChoice& choice, const Font& font);

} // namespace velmora

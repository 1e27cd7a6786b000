/*
 * Runs the scenario repeatedly with random account rates forced on and draws each run's graph in
 * one frame over the last. The session's rate switch is saved first and restored after the runs.
 * The results are marked stale because the session now holds a random run. All series share one
 * axis, found from the largest maximum and smallest minimum over the ages shown.
 */
#include "results/random_overlay.h"

#include <algorithm>
#include <vector>

#include "engine/run.h"
#include "results/graph_axis.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "session/session.h"

namespace velmora {

int drawRandomOverlay(Session& session, Canvas& canvas, const Rect& frame, GraphState& state,
                      const GraphChoice& choice, const Font& font) {
    const bool randomRates = session.accountRandomRates;
    session.accountRandomRates = true;
    session.headerOnly = true;
    RunScenario(session, 2);
    session.headerOnly = false;

    std::vector<GraphSeries> runs;
    for (int run = 0; run < kOverlayRuns; ++run) {
        // A run that does not return 1, or that leaves no accounts, ends the loop; the runs
        // already collected are still drawn.
        if (RunScenario(session, 0) != 1 || session.results.accountCount == 0)
            break;
        runs.push_back(graphSeries(session.results, session.scenario, choice.kind,
                                   choice.firstAccount, choice.accountEnd));
    }
    session.accountRandomRates = randomRates;
    session.resultsStale = true;
    if (runs.empty())
        return 0;

    // One axis for all runs: drawn each on its own, the same height would mean different sums.
    GraphOptions options = graphOptions(state, runs.front().rowCount);
    const int first = options.firstAgeIndex;
    const int count = static_cast<int>(options.ageCount);
    // Starting the minimum at 0 keeps zero on the axis even when every value is positive, e.g.
    // series spanning 50..200 give an axis from 0 to 200 unless a zoom maximum replaces 200.
    float maximum = 0;
    float minimum = 0;
    for (const GraphSeries& series : runs) {
        maximum = std::max(maximum, graphMaximum(series, first, count));
        minimum = std::min(minimum, graphMinimum(series, first, count));
    }
    options.axis = scaleAxis(options.zoomMaximum.value_or(maximum), minimum);
    options.font = font;
    options.captions = {session.results.plotFileLine, session.results.plotDateLine,
                        session.results.plotTimeLine};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        options.overFrame = i > 0;
        drawGraph(canvas, frame, runs[i], options);
    }
    return static_cast<int>(runs.size());
}

} // namespace velmora

#pragma once
// The series a graph folder draws, taken from the last run's results: one value per result
// row for each series, with the legend names and the rows' ages.

#include <string>
#include <vector>

#include "engine/run_results.h"

namespace velmora {

struct Scenario;

enum GraphKind {
    kGraphNetWorth = 1,
    kGraphIncomingOutgoing = 2,
    kGraphIncoming = 3,
    kGraphOutgoing = 4,
    kGraphAccounts = 5,
    kGraphPie = 6,
    kGraphGroups = 7,
};

struct GraphSeries {
    GraphKind kind = kGraphNetWorth;
    int rowCount = 0;
    std::vector<float> ages;                // per row
    std::vector<std::string> names;         // per series, in legend order
    std::vector<std::vector<float>> values; // per series, per row

    int seriesCount() const { return static_cast<int>(names.size()); }
};

// The series of a graph kind (1-5, 7). Kind 5 takes accounts firstAccount .. accountEnd - 1
// of the run's table; kind 7 sums the balances of each group's accounts.
GraphSeries graphSeries(const RunResults& results, const Scenario& scenario, GraphKind kind,
                        int firstAccount = 0, int accountEnd = 0);

// The window title word of a kind ("NET WORTH", ...).
const char* graphTitle(GraphKind kind);

// Kinds 2 to 4 leave the last age step undrawn: its flows are those of the year after the end.
inline bool drawsLastAge(GraphKind kind) {
    return kind != kGraphIncomingOutgoing && kind != kGraphIncoming && kind != kGraphOutgoing;
}

} // namespace velmora

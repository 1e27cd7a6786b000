#pragma once
// The few numbers of a Monte Carlo analysis as sentences, the same on the command line and
// in the desktop program's window.

#include <string>

#include "statistics/monte_carlo.h"

namespace velmora {

struct MonteCarloSummary {
    std::string successRate;   // "Success rate: 87.3 % (873 of 1000 runs never ran out ...)"
    std::string depletion;     // "Median depletion age: 84.0 (of the 127 runs that ran out)"
    std::string finalNetWorth; // "Final net worth at 95.0: 5 %: $..., 25 %: ..."
};

MonteCarloSummary monteCarloSummary(const MonteCarloResult& result);

} // namespace velmora

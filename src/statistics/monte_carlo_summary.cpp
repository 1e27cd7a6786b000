/*
 * Turns a MonteCarloResult into the three sentences of MonteCarloSummary: the success share with
 * its run counts, the median depletion age, and the final net worth at each of
 * kReportedPercentiles, with amounts written by moneyText.
 */
#include "statistics/monte_carlo_summary.h"

#include "common/money_text.h"
#include "common/text_format.h"

namespace velmora {

MonteCarloSummary monteCarloSummary(const MonteCarloResult& r) {
    MonteCarloSummary summary;
    // An empty ages list prints an end age of 0.0.
    const double endAge = r.ages.empty() ? 0.0 : static_cast<double>(r.ages.back().age);
    summary.successRate = strprintf(
        "Success rate: %.1f %% (%d of %d runs never ran out of liquid savings before age %.1f)",
        100 * r.successRate(), r.successfulRuns, r.runs, endAge);
    // With no failed run there is no median to print, so a fixed sentence takes the number's
    // place.
    summary.depletion =
        r.successfulRuns == r.runs
            ? std::string("Median depletion age: none (no run ran out)")
            : strprintf("Median depletion age: %.1f (of the %d runs that ran out)",
                        r.medianDepletionAge, r.runs - r.successfulRuns);
    summary.finalNetWorth = strprintf("Final net worth at %.1f:", endAge);
    for (std::size_t i = 0; i < kReportedPercentiles.size(); ++i)
        summary.finalNetWorth += strprintf("%s %g %%: %s", i == 0 ? "" : ",",
                                           kReportedPercentiles[i],
                                           moneyText("%.0f", r.finalNetWorth[i]).c_str());
    return summary;
}

} // namespace velmora

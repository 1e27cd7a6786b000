#pragma once
// Running a scenario: the year-by-year simulation with its schedule, result series and
// files (RunScenario), and the same simulation filling only the result series.

#include <cstdint>

#include "model/records.h"

namespace velmora {

class Session;

// The print file a run in mode 2 writes; printing cuts it into pages.
inline constexpr const char* kPrintFileName = "ptmpsch.dat";

// Runs the scenario of the session. Mode 0 shows the schedule in the schedule list (kept in
// the session's results), mode 1 saves it to a results file the user chooses, mode 2 writes
// the print file "ptmpsch.dat". With the session's headerOnly set only the start of the
// output is written and nothing is simulated. Returns 1 when a run was made, 0 otherwise.
int RunScenario(Session& session, int mode);

// The same simulation with the same numbers, writing no file, no text and no message: only
// the result series (year records, account balances, per-age arrays, account names) are
// filled, for statistics over many runs. The schedule list of the last full run is left as
// it was. Returns 1 when a run was made.
int RunScenarioResultsOnly(Session& session);

// Whether a run can hold the scenario's ages (start and end age, at most 100 rows); when not,
// the run's message says why.
bool runAgesFit(Session& session);

// Seeds the random rates; the session seeds them once from the clock at start-up.
void setRandomSeed(Session& session, std::uint32_t seed);

// Sorts the used accounts by access order, without regard to letter case, keeping the
// order of equal ones, as every run does.
void sortAccountsByAccessOrder(AccountTable& table);

} // namespace velmora

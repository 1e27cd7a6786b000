// velmora-cli events, run as a user runs it, on the bundled sample scenario.

#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

// The golden lines were checked one by one against tests/data/sample.json:
// - Initial Rates: start age 55.0, tax 22 %, inflation 3 %.
// - House (Mortgage, down payment withdrawn): 320,000 with 64,000 down at 4.5 % for 30 years,
//   1,297.12 a month; appreciation 3 %; taxes 4200 printed "%-11.2f" (four trailing
//   blanks); no payoff line since its sell age 0 lies before the payoff age 78; not sold.
// - Salary savings (Deposit): 18,000 a year after taxes to 401(k) until 61, adjusted by 3 %.
// - Car loan: 38,000 with 8,000 down at 6.9 % for " 5" years, 592.63 a month, deposited to
//   Vehicles, paid off at 61 (after its start at 56); no sell age.
// - At 62 by kind: the Fundamentals (tax 12 % differs from 22 %, inflation 3 % does not,
//   Brokerage at 5 %), the Transfer of 10,000 a year from Traditional IRA (id 4) to Roth IRA
//   (id 2) until 65.00, then the Withdrawals by description: Living expenses (smart, 52,000
//   a year until 95, inflation-adjusted, no account) before Travel (8,000 a year until 70
//   from its own account Savings).
// - New roof: one-time 15,000. Social Security: 28,000 a year before taxes to Savings until
//   95, inflation-adjusted.
// - The MRD marker is regenerated from 401(k) and Traditional IRA on table 1 ("Lifetime",
//   starting at 73), proportional transfers to Savings, with the trailing blank.
TEST(CliEvents, ListsTheSampleAsTheScenarioFolderDoes) {
    TempDir dir;
    const CliRun convert =
        runCli(std::string("from-json '") + VELMORA_SAMPLE_JSON + "' -o sample.ret");
    ASSERT_EQ(convert.exitCode, 0) << readText("stderr.txt");

    const CliRun events = runCli("events sample.ret");
    EXPECT_EQ(events.exitCode, 0);
    EXPECT_EQ(readText("stderr.txt"), "");
    EXPECT_EQ(events.out, readText(testDataPath("sample_events.txt")));
}

TEST(CliEvents, MissingScenarioFails) {
    TempDir dir;
    const CliRun events = runCli("events missing.ret");
    EXPECT_NE(events.exitCode, 0);
    EXPECT_EQ(events.out, "");
    EXPECT_EQ(readText("stderr.txt"),
              "velmora-cli: cannot open missing.ret: No such file or directory\n");
}

} // namespace
} // namespace velmora::testing

// velmora-cli run and export, run as a user runs them, against golden files.
//
// The golden files were produced by this program and then read line by line against the
// scenarios; what was checked is written beside each test. Regenerate them only after such
// a reading.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

void convert(const std::string& json, const std::string& out) {
    const CliRun run = runCli("from-json '" + json + "' -o " + out);
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
}

// The sample (tests/data/sample.json), today 12 December 2026. Checked by hand:
// - First row 55.7: born 17 April, 239 days past the birthday, so the first year is
//   126/365 = 0.345 of a year: the salary deposit 18,000 x 0.345 = 6,213.73, the house's
//   12 payments of 1,297.12 x 0.345 = 5,373.30, its taxes 4,200 x 0.345 x 1.03^7 = 1,783.16.
// - The columns at 56.0: Brokerage 85,000 less 7,156.46 paid, plus 6.5 % x 0.345 interest,
//   less 22 % tax on the interest of both Investment accounts (422.24), with Savings' 2 %:
//   104,340.59; Roth 40,000 x (1 + 7 % x 0.345) = 40,966.58; the Retirement accounts with
//   the deposit and their interest 420,986.53.
// - 58.0: Brokerage runs dry and Savings is kept for the Travel withdrawals (until 70), so
//   the 401(k) pays: 22 % tax and 10 % penalty, with the penalty on the 2,330.12 of taxes
//   paid from it: 1,292.16; the red flag at the end names 58.
// - 62.0: the Fundamentals line (Brokerage 5 %, tax 12 %, inflation unchanged), the
//   conversion transfer, Living 52,000 and Travel 8,000 from Savings.
// - 65.0/66.0: Savings falls short of the Travel withdrawal, first at 65 (flagged, since
//   65 is after the start year).
// - 67.0 on: Social Security 28,000 x 1.03^(age - 67) less 12 % tax, to Savings.
// - 73.0 on: the MRD table's accounts are empty: "selected MRD accounts were depleted".
// - 74.0: the liquid accounts are spent; Brokerage goes negative from then on.
// - 78.0: the house is paid off by its term; liabilities 0.
// - The work files: every interest, deposit and payment of the schedule with its account,
//   the six flow lines per row; the plot file's title line replaces "File:" (useTitle1).
// - The tab export: one row per age from 55 with the eight accounts in access order, the
//   Equity total and their sum.
TEST(CliRun, SampleScheduleSavedResultsPlotWorkFilesAndExport) {
    TempDir dir;
    convert(std::string(VELMORA_SAMPLE_JSON), "sample.ret");

    const CliRun run = runCli("--today 2026-12-12 run sample.ret --seed 1 --save results.sch");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readText("stderr.txt"), "");
    EXPECT_EQ(run.out, readText(testDataPath("sample_schedule.txt")));
    EXPECT_EQ(readText("results.sch"), readText(testDataPath("sample_results.sch")));
    EXPECT_EQ(readText("plotinf01.tmp"), readText(testDataPath("sample_plot.txt")));
    EXPECT_EQ(readText("infile.tmp"), readText(testDataPath("sample_infile.txt")));
    EXPECT_EQ(readText("outfile.tmp"), readText(testDataPath("sample_outfile.txt")));
    EXPECT_EQ(readText("bigfile.tmp"), readText(testDataPath("sample_bigfile.txt")));

    const CliRun exported = runCli("--today 2026-12-12 export sample.ret --tab sample.vme");
    EXPECT_EQ(exported.exitCode, 0) << readText("stderr.txt");
    EXPECT_EQ(readText("sample.vme"), readText(testDataPath("sample_export.vme")));
}

// tests/data/rich_scenario.json with detailed results and random account rates, seed 7.
// Checked by hand:
// - The initial rates in the stored account order (the run sorts them after listing them).
// - 58.5: born 30 June, the first year is 200/365 (to the precision of the start age held
//   in single precision); the taxed consulting deposit 40,000 x 200/365, about 21,918, less
//   20 %; the mortgage (started at 50, extra principal only from the plan's start) and its
//   property taxes 5,200 x 200/365 x 1.03^8.
// - The rate lines name the three accounts with a random range; the rates are whole steps
//   inside their ranges.
// - 59.0: the boat loan deposits 60,000 into the Asset account Boat and withdraws its
//   10,000 down payment; 60.0: the bridge loan into Checking, paid off at 62 with its rest
//   of 12,941.12 and the totals line (7,058.88 paid before: 20,000 in all).
// - 64.0: the Fundamentals change Brokerage to 5 %, tax to 15 % and inflation to 2.5 %.
// - From 66 the Asset Allocation Withdrawal spreads amounts of 5,000 or more over Brokerage
//   and Roth IRA in proportion to their balances; smaller ones follow the access order.
// - 68.0: the boat is sold at its sell age, the proceeds going to Travel fund, the first
//   Investment account.
// - 72/73 on: the two MRD tables (equal mode) move their share to Checking, taxed.
// - 82.0: the home is sold; selling expenses 6 %; the proceeds to Travel fund.
// - The summaries add up: Total Incoming and Total Outgoing are the sums of the lines below
//   them; the rate statistics at the end average the rates shown (Brokerage 11 rates
//   averaging 2.36, 401(k) 32 averaging 4.91, Roth IRA 11 from -4 to 15 averaging 5.55).
TEST(CliRun, RichScenarioDetailedWithRandomRatesAndCommaExport) {
    TempDir dir;
    convert(testDataPath("rich_scenario.json"), "rich.ret");
    const CliRun run =
        runCli("--today 2026-12-12 run rich.ret --detailed --random-accounts --seed 7");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, readText(testDataPath("rich_schedule.txt")));

    const CliRun exported = runCli("--today 2026-12-12 export rich.ret --csv rich.csv");
    EXPECT_EQ(exported.exitCode, 0) << readText("stderr.txt");
    EXPECT_EQ(readText("rich.csv"), readText(testDataPath("rich_export.csv")));
}

TEST(CliRun, PrintFileIsTheScheduleWithTheEventListAndTheMarker) {
    TempDir dir;
    convert(std::string(VELMORA_SAMPLE_JSON), "sample.ret");
    const CliRun run = runCli("--today 2026-12-12 run sample.ret --print-file");
    EXPECT_EQ(run.exitCode, 0);
    const std::string print = readText("ptmpsch.dat");
    const std::string marker = "\n\n\n??\n";
    const auto at = print.find(marker);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(print.substr(0, 12), " 55.0 Initia");
    EXPECT_EQ(print.substr(at + marker.size(), 184), std::string(184, '-'));
}

TEST(CliRun, SeedMakesRandomRunsRepeatable) {
    TempDir dir;
    convert(testDataPath("rich_scenario.json"), "rich.ret");
    const std::string args = "--today 2026-12-12 run rich.ret --random-groups --seed ";
    const CliRun a = runCli(args + "3");
    const CliRun b = runCli(args + "3");
    const CliRun c = runCli(args + "4");
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
}

TEST(CliRun, BadUseAndFailuresAreReported) {
    TempDir dir;
    convert(std::string(VELMORA_SAMPLE_JSON), "sample.ret");

    EXPECT_NE(runCli("run missing.ret").exitCode, 0);
    EXPECT_EQ(readText("stderr.txt"),
              "velmora-cli: cannot open missing.ret: No such file or directory\n");

    const CliRun both = runCli("run sample.ret --random-accounts --random-groups");
    EXPECT_EQ(both.exitCode, 2);

    const CliRun none = runCli("export sample.ret");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(readText("stderr.txt"), "velmora-cli: export needs --tab FILE or --csv FILE\n");

    writeText("taken.csv", "keep me\n");
    const CliRun taken = runCli("export sample.ret --csv taken.csv");
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_EQ(readText("stderr.txt"), "FILE WARNING: taken.csv exits - Overwrite anyway?\n");
    EXPECT_EQ(readText("taken.csv"), "keep me\n");
    EXPECT_EQ(runCli("--yes export sample.ret --csv taken.csv").exitCode, 0);
    EXPECT_EQ(readText("taken.csv").substr(0, 20), "Age,Brokerage,Saving");
}

} // namespace
} // namespace velmora::testing

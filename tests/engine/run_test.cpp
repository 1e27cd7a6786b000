// The simulation driver: schedule rows, the order of events and accounts, the tags of the
// schedule lines, capacity and bad ages, the header-only and the results-only runs, the red
// flags, and ranges that come from the scenario.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to EngineTest; it only groups the run cases under one name.
class RunTest : public EngineTest {};

TEST_F(RunTest, ScheduleRowHasTheSevenColumnsAsMoney) {
    // The columns follow account type, in the order 2, 4, 3, 0, 1, then a sixth column, then net
    // worth.
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 0},
      "accounts": {"accounts": [
        {"name": "Inv", "type": 2, "id": 1, "amount": 1234.5},
        {"name": "Roth", "type": 4, "id": 2, "amount": 2000},
        {"name": "IRA", "type": 3, "id": 3, "amount": 1000000},
        {"name": "Car", "type": 0, "id": 4, "amount": 999.99},
        {"name": "Shares", "type": 1, "id": 5, "amount": 50}]}})");
    const Lines lines = run();
    ASSERT_GE(lines.size(), 1u);
    // Net worth: 1,234.50 + 2,000 + 1,000,000 + 999.99 + 50 = 1,004,284.49.
    EXPECT_EQ(lines[0],
              "60.0 \t      $1,234.50\t      $2,000.00\t  $1,000,000.00\t        $999.99\t"
              "         $50.00\t          $0.00\t  $1,004,284.50");
    // Near a million, single precision spaces values 0.0625 apart, so the sum 1,004,284.49 is held
    // as 1,004,284.50. The by-age series is indexed by whole age.
    EXPECT_EQ(session.results.netWorthByAge[60], 1004284.5f);
    EXPECT_EQ(lines[1], "Financial Events:");
    // The end age gets a row and nothing else.
    EXPECT_EQ(lines.back().substr(0, 6), "61.0 \t");
    EXPECT_EQ(session.results.yearCount, 2);
}

TEST_F(RunTest, AmountsBelowADollarAreShownAndKeptAsZero) {
    // A balance of 0.40 shows as $0.00 and counts as zero in the by-age series. The next year
    // starts from zero, so the fraction does not carry over.
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Dust", "type": 2, "id": 1, "amount": 0.4}]}})");
    const Lines lines = run();
    EXPECT_EQ(lines[0].substr(0, 22), "60.0 \t          $0.00\t");
    EXPECT_FLOAT_EQ(session.results.investmentByAge[60], 0.0f);
    EXPECT_FLOAT_EQ(session.results.netWorthByAge[60], 0.0f);
    // The year record keeps the balance as the year started.
    EXPECT_FLOAT_EQ(record(0)[kYearInvestment], 0.4f);
    EXPECT_FLOAT_EQ(record(0)[kYearNetWorth], 0.4f);
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 0.0f);
}

TEST_F(RunTest, EventsActByKindThenStartAgeAndTheTableKeepsThatOrder) {
    // Events are sorted by kind, then by start age: Early (kind 2, 60), Late (kind 2, 60.5), Spend
    // (kind 6). Late starts half a year in and does not act at 60. The scenario's own event table
    // is left in the sorted order.
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 1000}]},
      "events": [
        {"kind": 6, "description": "Spend", "startAge": 60, "endAge": 60, "oneTime": 1,
         "amount": 1500, "accountId": -1},
        {"kind": 2, "description": "Late", "startAge": 60.5, "endAge": 70, "amount": 1,
         "accountId": 1},
        {"kind": 2, "description": "Early", "startAge": 60, "endAge": 70, "amount": 1000,
         "accountId": 1}]})");
    const Lines lines = run();
    // Deposits (kind 2) act before the withdrawal (kind 6): no overdraft.
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Early - Deposit $1,000.00 to Savings",
                     "  Spend - Withdraw $1,500.00"}));
    EXPECT_FLOAT_EQ(account("Savings").workingAmount, 500.0f);
    EXPECT_EQ(bufferText(session.scenario.events[0].description), "Early");
    EXPECT_EQ(bufferText(session.scenario.events[1].description), "Late");
    EXPECT_EQ(bufferText(session.scenario.events[2].description), "Spend");
}

TEST_F(RunTest, LinesCarryTheirEventAndAgesTheirRow) {
    // LineEventTable tags every schedule line either with the sorted index of the event that wrote
    // it or with a special tag. AgeLineTable maps a whole age to the index of that age's row line.
    load(R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 15, "inflationRate": 4},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 1000,
                                 "rate": 5}]},
      "events": [
        {"kind": 6, "description": "Spend", "startAge": 61, "endAge": 61, "oneTime": 1,
         "amount": 100, "accountId": -1},
        {"kind": 2, "description": "Pay", "startAge": 60, "endAge": 70, "amount": 10,
         "accountId": 1}]})");
    session.showDetailedResults = true;
    const Lines lines = run();
    const RunResults& r = session.results;
    // Both tables must stay in step with the line list, one entry per line.
    ASSERT_EQ(static_cast<std::size_t>(r.scheduleLineCount), lines.size());
    const Lines head(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(head,
              (Lines{"Initial Rates:", " Savings = 5.00%", " Tax = 15.00%", " Inflation = 4.00%",
                     " Appreciation = 0.00%", lines[5]})); // then the first row
    // The initial-rates block: a heading, then the rate lines, then the first row tagged as
    // another line.
    const std::int32_t expectedHead[] = {kTagHeading,     kTagRateLine,    kTagInitialRate,
                                         kTagInitialRate, kTagInitialRate, kTagOtherLine};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.LineEventTable[i], expectedHead[i]) << lines[i];
    // After the sort the deposit is event 0 and the withdrawal event 1.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // -2 marks lines this loop does not check; it never matches a real tag.
        std::int32_t expected = -2; // not checked
        if (line.rfind("  Pay - Deposit", 0) == 0)
            expected = 0;
        else if (line.rfind("  Spend - Withdraw", 0) == 0 || line == "      $100.00 from Savings")
            expected = 1;
        else if (line.rfind("  Pay $", 0) == 0 || line == "Summary:")
            expected = kTagOtherLine;
        if (expected != -2) {
            EXPECT_EQ(r.LineEventTable[i], expected) << line;
        }
        if (line.rfind("60.0 ", 0) == 0) {
            EXPECT_EQ(r.AgeLineTable[60], static_cast<std::int32_t>(i));
        }
        if (line.rfind("61.0 ", 0) == 0) {
            EXPECT_EQ(r.AgeLineTable[61], static_cast<std::int32_t>(i));
        }
    }
}

TEST_F(RunTest, WindowHidesDashesAndMarkerThatThePrintFileHas) {
    // Both runs below use seed 5, so any random draws in the shared scenario file repeat and the
    // window and print file can be compared line for line.
    std::ifstream in(testDataPath("rich_scenario.json"));
    std::stringstream json;
    json << in.rdbuf();
    load(json.str());
    session.showDetailedResults = true;
    session.showAccounts = true;
    // A first run puts the accounts in access order; the initial rates list them in the
    // order the run finds them.
    run();
    setRandomSeed(session, 5);
    ASSERT_EQ(RunScenario(session, 2), 1);
    setRandomSeed(session, 5);
    const Lines window = run();

    // The print file: the event list, two empty lines, the marker, then the schedule.
    std::stringstream file(readText("ptmpsch.dat"));
    Lines printed;
    for (std::string line; std::getline(file, line);)
        printed.push_back(line);
    // The print file has the event list, two empty lines and the marker, then the schedule.
    const auto marker = std::find(printed.begin(), printed.end(), "??");
    ASSERT_NE(marker, printed.end());
    ASSERT_GE(marker - printed.begin(), 2);
    EXPECT_EQ(*(marker - 1), "");
    EXPECT_EQ(*(marker - 2), "");
    Lines shown;
    std::size_t dashes = 0;
    // Drops every dash line, counting them, and drops the two empty lines and the marker. The tail
    // of what remains must equal the window's lines.
    for (auto it = printed.begin(); it != printed.end(); ++it) {
        if (it->find("------") != std::string::npos) {
            ++dashes;
            continue;
        }
        if (it >= marker - 2 && it <= marker)
            continue;
        shown.push_back(*it);
    }
    // What comes before the marker is the event list and the initial rates.
    const Lines afterList(shown.begin() + (shown.size() - window.size()), shown.end());
    EXPECT_EQ(afterList, window);
    // Two dash lines per year: the 184-wide and 175-wide rules checked below.
    EXPECT_EQ(dashes, 2u * static_cast<std::size_t>(session.results.yearCount));
    EXPECT_NE(readText("ptmpsch.dat").find(std::string(184, '-') + "\n"), std::string::npos);
    EXPECT_NE(readText("ptmpsch.dat").find(std::string(175, '-') + "\n"), std::string::npos);
}

TEST_F(RunTest, HundredRowsFitAndMoreAreRefused) {
    // Ages 20 to 119 give exactly 100 rows, the last being the end-age row at 119.
    load(R"({"header": {"startAge": 20, "endAge": 119},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 1}]}})");
    run();
    EXPECT_EQ(session.results.yearCount, 100);
    EXPECT_FLOAT_EQ(record(99)[kYearAge], 119.0f);

    // 20 to 119.5 needs rows for 20..119 and the end-age row at 120.
    session.scenario.header.endAge = 119.5f;
    // Removing the plot file and clearing the lines first lets the checks below show that the
    // refused run produced neither.
    std::filesystem::remove("plotinf01.tmp");
    session.results.scheduleLines.clear();
    EXPECT_EQ(RunScenario(session, 0), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0],
              (MessageBox{"A run can show at most 100 ages, from the start age 20 "
                          "to the age 119. Please lower the End Age.",
                          "AGE RANGE ERROR", MessageIcon::Stop, MessageButtons::Ok, true}));
    EXPECT_FALSE(std::filesystem::exists("plotinf01.tmp"));
    EXPECT_TRUE(session.results.scheduleLines.empty());
}

TEST_F(RunTest, AgesOutsideOneToHundredTwentyAreRefused) {
    struct Case {
        float start, end;
        const char* caption;
    };
    // Each case breaks a single bound: start below 1, start above 120, end below 1, end above 120.
    // The caption names which age failed.
    const Case cases[] = {{0, 80, "START AGE ERROR"},
                          {121, 130, "START AGE ERROR"},
                          {60, 0.5f, "END AGE ERROR"},
                          {60, 121, "END AGE ERROR"}};
    load(R"({"accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        t.ui.boxes.clear();
        session.scenario.header.startAge = c.start;
        session.scenario.header.endAge = c.end;
        EXPECT_EQ(RunScenario(session, 0), 0);
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0].text, "This age must be between 1.0 and 120.0.");
        EXPECT_EQ(t.ui.boxes[0].caption, c.caption);
        EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Stop);
    }
}

TEST_F(RunTest, HeaderOnlyWritesTheEventListAndSimulatesNothing) {
    // No tax or inflation is given, and the event list shows 15.00% and 4.00%.
    load(R"({"header": {"startAge": 60, "endAge": 62},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 100}]},
      "events": [{"kind": 2, "description": "Pay", "startAge": 60, "endAge": 70,
                  "amount": 10, "accountId": 1}]})");
    session.resultsStale = true;
    // headerOnly with mode 2 writes only the event list to the print file and returns 0. No plot
    // or work file is made, no year is counted, and the stale mark stays.
    session.headerOnly = true;
    session.showDetailedResults = true;
    EXPECT_EQ(RunScenario(session, 2), 0);
    EXPECT_EQ(readText("ptmpsch.dat"),
              " 60.0 Initial Rates  Tax=15.00% Inflation=4.00%\n"
              " 60.0 Pay - Deposit $10.00/yr. after taxes to Savings until age 70.00.\n");
    EXPECT_FALSE(std::filesystem::exists("plotinf01.tmp"));
    EXPECT_FALSE(std::filesystem::exists("bigfile.tmp"));
    EXPECT_TRUE(session.resultsStale);
    EXPECT_EQ(session.results.yearCount, 0);
}

TEST_F(RunTest, ACompleteRunClearsTheStaleMark) {
    // Only a complete run clears resultsStale.
    load(R"({"accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]}})");
    session.resultsStale = true;
    run();
    EXPECT_FALSE(session.resultsStale);
}

TEST_F(RunTest, MoreThanSixThousandLinesAreShownWithoutTags) {
    std::string accounts;
    // Fifty accounts with a yearly deposit over 100 ages push the schedule past six thousand
    // lines.
    for (int i = 0; i < 50; ++i)
        accounts += (i ? "," : "") + std::string(R"({"name": "Account )") + std::to_string(i) +
                    R"(", "type": 2, "id": )" + std::to_string(i) +
                    R"(, "amount": 1000, "rate": 1})";
    load(R"({"header": {"startAge": 20, "endAge": 119},
      "accounts": {"accounts": [)" +
         accounts + R"(]},
      "events": [{"kind": 2, "description": "Pay", "startAge": 20, "endAge": 119, "amount": 10,
                  "accountId": 1}]})");
    session.showAccounts = true;
    session.showDetailedResults = true;
    const Lines lines = run();
    // 99 years of some 62 lines: the row, the deposit, the tax, the summary, the heading and
    // 50 accounts.
    EXPECT_GT(lines.size(), 6000u);
    // The line count still matches. The last row has no space before the tab because its age has
    // three digits.
    EXPECT_EQ(static_cast<std::size_t>(session.results.scheduleLineCount), lines.size());
    EXPECT_EQ(lines.back().substr(0, 6), "119.0\t");
}

TEST_F(RunTest, ResultsOnlyRunGivesTheSameNumbersWithoutFilesOrText) {
    std::ifstream in(testDataPath("rich_scenario.json"));
    std::stringstream json;
    json << in.rdbuf();
    load(json.str());
    session.accountRandomRates = true;
    session.showDetailedResults = true;
    // The full run sets the reference: results, scenario state and schedule lines, with a fixed
    // seed so random rates repeat.
    syncInitialValues(session.scenario);
    setRandomSeed(session, 1234);
    const Lines full = run();
    const RunResults expected = session.results;
    const Scenario afterFull = session.scenario;

    // Again from the file as it was loaded, into a clean working folder.
    load(json.str());
    syncInitialValues(session.scenario);
    // Work and plot files are removed, so their absence afterwards shows the results-only run
    // writes none.
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "outfile.tmp", "infile.tmp"})
        std::filesystem::remove(name);
    // Clearing these arrays first ensures the byte comparison sees values the second run wrote,
    // not ones left from the first.
    session.results.yearRecords = {};
    session.results.accountBalances = {};
    setRandomSeed(session, 1234);
    ASSERT_EQ(RunScenarioResultsOnly(session), 1);

    const RunResults& got = session.results;
    EXPECT_EQ(got.yearCount, expected.yearCount);
    // memcmp compares raw bytes, so every float must match exactly.
    EXPECT_EQ(std::memcmp(&got.yearRecords, &expected.yearRecords, sizeof got.yearRecords), 0);
    EXPECT_EQ(
        std::memcmp(&got.accountBalances, &expected.accountBalances, sizeof got.accountBalances),
        0);
    for (auto series :
         {&RunResults::investmentByAge, &RunResults::taxFreeByAge, &RunResults::retirementByAge,
          &RunResults::assetByAge, &RunResults::equityByAge, &RunResults::liabilitiesByAge,
          &RunResults::netWorthByAge})
        EXPECT_EQ(got.*series, expected.*series);
    EXPECT_EQ(got.resultAccountNames, expected.resultAccountNames);
    EXPECT_EQ(got.accountCount, expected.accountCount);
    // runValue72 on each used account must end the same way after both runs.
    for (int p = 0; p < got.accountCount; ++p)
        EXPECT_EQ(session.scenario.accounts.accounts[static_cast<std::size_t>(p)].runValue72,
                  afterFull.accounts.accounts[static_cast<std::size_t>(p)].runValue72);

    // No file, no message, and the schedule list of the full run stays.
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "outfile.tmp", "infile.tmp"})
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(t.ui.boxes.empty());
    // lines() still returns the full run's schedule; the results-only run leaves it as it was.
    EXPECT_EQ(lines(), full);
}

TEST_F(RunTest, RedFlagsComeInTheirOrder) {
    // Each event and setting triggers one flag. The six flag lines close the output, ordered by
    // age and, within an age, in the order pinned below.
    load(R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 0},
      "accounts": {"accounts": [
        {"name": "Cash", "accessOrder": "A", "type": 2, "id": 1, "amount": 100},
        {"name": "Fund", "accessOrder": "B", "type": 2, "id": 2, "amount": 100},
        {"name": "Roth", "accessOrder": "C", "type": 4, "id": 3, "amount": 100,
         "penaltyApplies": 1}]},
      "accountExtras": {"penaltyAge": [0, 0, 65], "mrdCode": [0, 0, 10],
                        "mrdTable1StartAge": 61, "mrdTargetAccountId": 1,
                        "mrdTableValues": [[10, 10]]},
      "events": [
        {"kind": 6, "description": "Trip", "startAge": 60, "endAge": 61, "amount": 500,
         "accountId": 2, "years": 438},
        {"kind": 5, "description": "Move", "startAge": 61, "endAge": 61, "oneTime": 1,
         "amount": 1000, "auxA": 2, "accountId": 1},
        {"kind": -1, "description": "IRA 1", "startAge": 61, "endAge": 120, "auxA": 1}]})");
    const Lines lines = run();
    const Lines flags(lines.end() - 6, lines.end());
    EXPECT_EQ(
        flags,
        (Lines{"Red flags at age(s):", " 60.0   A penalty was paid starting at this age.",
               " 60.0   Liquid accounts were depleted.",
               " 61.0   A withdrawal account was depleted.", " 61.0   MRD accounts were depleted.",
               " 61.0   There were 1 transfer(s) not completed due to insufficient "
               "funds starting at this age."}));
}

TEST_F(RunTest, UntouchedRetirementAccountAtSeventyTwoIsFlagged) {
    // The IRA's mrdCode is set with %d. With 0 the IRA is in no table. Untouched at 72, it gets
    // the minimum-age notice as the last line, which is not a red flag and brings no flag heading.
    const char* scenario = R"({"header": {"startAge": 70, "endAge": 74},
      "accounts": {"accounts": [
        {"name": "Cash", "type": 2, "id": 1, "amount": 1000},
        {"name": "IRA", "type": 3, "id": 2, "amount": 1000, "penaltyApplies": 1}]},
      "accountExtras": {"mrdCode": [0, %d]}})";
    // 512 bytes holds the template with a small integer in place of %d.
    char json[512];
    std::snprintf(json, sizeof json, scenario, 0);
    load(json);
    Lines lines = run();
    EXPECT_EQ(lines.back(), " 72.0  Minimum age for withdrawal from Retirement Accounts reached. "
                            "Please check your withdrawal requirements.");
    EXPECT_FALSE(contains(lines, "Red flags at age(s):"));

    // An account in an MRD table is taken care of.
    std::snprintf(json, sizeof json, scenario, 10);
    load(json);
    lines = run();
    EXPECT_NE(lines.back().substr(0, 5), " 72.0");
}

TEST_F(RunTest, IndexesFromTheScenarioStayInsideTheTables) {
    // Every index comes from outside its table: group indexes -3 and 40, type 9, mrdCodes 500 and
    // -70, a start age of -1e30, account id 77, kind 42, table 3 with no start age, a live event
    // count of 1000, and slot 77. The run must still finish with three years.
    load(R"({"header": {"startAge": 60, "endAge": 62},
      "accounts": {"aaMode": 1, "aaMinimumWithdrawal": 1, "accounts": [
        {"name": "Cash", "type": 2, "id": 1, "amount": 1000, "groupIndex": -3},
        {"name": "Odd", "type": 9, "id": 2, "amount": 1000, "groupIndex": 40}]},
      "accountExtras": {"aaSelected": [1, 1], "mrdCode": [500, -70]},
      "events": [
        {"kind": 6, "description": "Far past", "startAge": -1e30, "endAge": 61, "amount": 10,
         "accountId": -1},
        {"kind": 2, "description": "To nowhere", "startAge": 60, "endAge": 61, "amount": 10,
         "accountId": 77},
        {"kind": 42, "description": "Unknown", "startAge": 1, "endAge": 61},
        {"kind": -1, "description": "MRD", "startAge": 60, "endAge": 120, "auxA": 3}]})");
    session.groupRandomRates = true;
    session.showDetailedResults = true;
    session.eventCountLive = 1000; // a count past the table
    for (Account& a : usedAccounts(session.scenario.accounts))
        a.slot = 77;
    const Lines lines = run();
    // The event far in the past starts the run at age 0, the first possible age.
    EXPECT_FLOAT_EQ(session.run.firstAge, 0.0f);
    // The live count of 1000 is capped at kMaxEvents.
    EXPECT_EQ(session.run.eventCount, kMaxEvents);
    EXPECT_EQ(session.results.yearCount, 3);
}

} // namespace
} // namespace velmora::testing

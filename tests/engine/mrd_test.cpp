// Minimum Required Distributions: the share of the year, the three transfer modes, the
// warning lines and the depletion flag.

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Savings (Investment, id 1) receives the distributions of the Retirement accounts given,
// which belong to table 1; the run starts at `start`.
std::string mrdScenario(const std::string& retirementAccounts, const std::string& mrdCodes,
                        const std::string& tableValues, int mode, int start = 70,
                        int tableStart = 70, int eventStart = 70) {
    // Builds a one-year scenario, from start to start + 1, so each test reads a single year of
    // distributions. mrdCodes is a per-account array in list order, with Savings first and given
    // 0. The tests pair code 10 with table 1 and code 20 with table 2. tableValues is wrapped in
    // an outer array, so "[27.4]" becomes the first table's list [[27.4]]. tableStart is that
    // table's first age, and eventStart is when the kind -1 marker begins. mode is the transfer
    // mode (1 proportional, 2 equal, 3 account order), and auxA picks table 1.
    return R"({"header": {"startAge": )" + std::to_string(start) + R"(, "endAge": )" +
           std::to_string(start + 1) + R"(, "taxRate": 15},
      "accounts": {"mrdTransferMode": )" +
           std::to_string(mode) + R"(, "accounts": [
        {"name": "Savings", "accessOrder": "A", "type": 2, "id": 1},)" +
           retirementAccounts + R"(]},
      "accountExtras": {"mrdCode": )" +
           mrdCodes + R"(, "mrdTable1StartAge": )" + std::to_string(tableStart) +
           R"(, "mrdTargetAccountId": 1,
        "mrdTableValues": [)" +
           tableValues + R"(]},
      "events": [{"kind": -1, "description": "IRA 1 -- MRD withdrawal option in effect using Table 1.",
                  "startAge": )" +
           std::to_string(eventStart) + R"(, "endAge": 120, "auxA": 1}]})";
}

// Adds nothing to EngineTest; it only groups the MRD cases under one name.
class MrdTest : public EngineTest {};

TEST_F(MrdTest, DistributesTheTotalOverTheLifeExpectancy) {
    // Mode 1 with a single IRA, so the whole distribution comes from it.
    load(mrdScenario(R"({"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 100000})",
                     "[0, 10]", "[27.4]", 1));
    const Lines lines = run();
    // 100,000.00 / 27.4 = 3,649.64, taxed 15 % = 547.45, paid from Savings.
    EXPECT_EQ(yearLines(lines, "70.0 "),
              (Lines{"Financial Events:",
                     "  IRA 1 (using MRD Table 1) -  $3,649.64 Transferred to the Savings account.",
                     "  Withdrawal Taxes = $547.45"}));
    // 100,000.00 - 3,649.64 is 96,350.36; single precision holds 96,350.367.
    EXPECT_NEAR(account("IRA").workingAmount, 96350.36, 0.01);
    // Savings ends with the distribution less the tax, so the withdrawal tax is taken out of the
    // target account.
    EXPECT_NEAR(account("Savings").workingAmount, 3649.64 - 547.45, 0.01);
    // The year record's tax column holds the same 547.45.
    EXPECT_NEAR(record(0)[kYearTaxes], 547.45, 0.01);
    // outfile.tmp lists what leaves each account, with the age, the account name and a
    // right-aligned amount separated by tabs.
    EXPECT_NE(readText("outfile.tmp").find(" 70.0\tIRA\t      3649.64\n"), std::string::npos);
}

TEST_F(MrdTest, ProportionalModeTakesEachAccountsShare) {
    load(mrdScenario(
        R"({"name": "IRA A", "accessOrder": "B", "type": 3, "id": 2, "amount": 60000},
           {"name": "IRA B", "accessOrder": "C", "type": 3, "id": 3, "amount": 40000})",
        "[0, 10, 10]", "[20]", 1));
    // Detailed results add one line per source account under the transfer line.
    session.showDetailedResults = true;
    const Lines lines = run();
    // 100,000.00 / 20 = 5,000.00: 60 % and 40 %.
    const Lines year = yearLines(lines, "70.0 ");
    // Only the first four lines are compared, because the year goes on with the tax line.
    EXPECT_EQ(Lines(year.begin(), year.begin() + 4),
              (Lines{"Financial Events:",
                     "  IRA 1 (using MRD Table 1) -  $5,000.00 Transferred to the Savings account.",
                     "      $3,000.00 from IRA A", "      $2,000.00 from IRA B"}));
}

TEST_F(MrdTest, EqualModeCarriesWhatAnAccountLacks) {
    // Mode 2 gives each account an equal share. An account that cannot cover its share gives all
    // it has, and the next account adds the shortfall to its own share: Big pays 1,000.00 +
    // 400.00.
    load(mrdScenario(
        R"({"name": "Small", "accessOrder": "B", "type": 3, "id": 2, "amount": 600},
           {"name": "Big", "accessOrder": "C", "type": 3, "id": 3, "amount": 40000})",
        "[0, 10, 10]", "[20.3]", 2));
    session.showDetailedResults = true;
    const Lines lines = run();
    // 40,600.00 / 20.3 = 2,000.00, 1,000.00 each: Small has 600.00, Big gives 1,400.00.
    const Lines year = yearLines(lines, "70.0 ");
    // The slice skips the heading and the transfer line and starts at the per-account lines.
    EXPECT_EQ(Lines(year.begin() + 2, year.begin() + 4),
              (Lines{"      $600.00 from Small", "      $1,400.00 from Big"}));
}

TEST_F(MrdTest, EqualModeAsksAgainForWhatTheLastAccountLacked) {
    // Same accounts with the access order reversed. Big is asked first and pays only its 1,000.00
    // share. The 400.00 that Small lacks is then asked for again, so it appears as a third line.
    load(mrdScenario(
        R"({"name": "Big", "accessOrder": "B", "type": 3, "id": 2, "amount": 40000},
           {"name": "Small", "accessOrder": "C", "type": 3, "id": 3, "amount": 600})",
        "[0, 10, 10]", "[20.3]", 2));
    session.showDetailedResults = true;
    const Lines lines = run();
    // The 400.00 that Small lacked comes from Big in a second pass.
    const Lines year = yearLines(lines, "70.0 ");
    EXPECT_EQ(
        Lines(year.begin() + 2, year.begin() + 5),
        (Lines{"      $1,000.00 from Big", "      $600.00 from Small", "      $400.00 from Big"}));
}

TEST_F(MrdTest, AccountOrderModeEmptiesTheAccountsInTurn) {
    // Mode 3 takes from the accounts in access order. Small (B) gives all 600.00, then Big (C)
    // gives the remaining 1,400.00, which leaves Small at exactly zero.
    load(mrdScenario(
        R"({"name": "Small", "accessOrder": "B", "type": 3, "id": 2, "amount": 600},
           {"name": "Big", "accessOrder": "C", "type": 3, "id": 3, "amount": 40000})",
        "[0, 10, 10]", "[20.3]", 3));
    session.showDetailedResults = true;
    const Lines lines = run();
    const Lines year = yearLines(lines, "70.0 ");
    EXPECT_EQ(Lines(year.begin() + 2, year.begin() + 4),
              (Lines{"      $600.00 from Small", "      $1,400.00 from Big"}));
    EXPECT_FLOAT_EQ(account("Small").workingAmount, 0.0f);
}

TEST_F(MrdTest, AgeBeforeTheTableStartMovesNothing) {
    // The table starts at 72 but the age is 70. The year gets a warning that ends with 70, 72 and
    // 0, and no transfer line. The IRA keeps its full balance.
    load(mrdScenario(R"({"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 100000})",
                     "[0, 10]", "[27.4]", 1, 70, 72));
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "70.0 "),
              (Lines{"Financial Events:",
                     "  Minimum Required Distributions - Detected a possible problem with the "
                     "start age of the distributions 70 72 0."}));
    EXPECT_FLOAT_EQ(account("IRA").workingAmount, 100000.0f);
}

TEST_F(MrdTest, AgePastTheTableUsesItsLastValue) {
    // Twenty-nine values of 20 and a last value of 5. Only a lookup that falls back to the final
    // entry can produce 5.
    std::string values = "[";
    for (int k = 0; k < 30; ++k)
        values += (k ? ", " : "") + std::to_string(k == 29 ? 5 : 20);
    values += "]";
    // Age 100 against a table start of 70 gives offset 30, one past the last index, 29. The marker
    // also starts at 100 so that it is active.
    load(mrdScenario(R"({"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 10000})",
                     "[0, 10]", values, 1, 100, 70, 100));
    const Lines lines = run();
    // Offset 30 becomes 29, whose value is 5: 10,000.00 / 5 = 2,000.00.
    const Lines year = yearLines(lines, "100.0");
    // Guards the iterator arithmetic below, which needs at least three lines.
    ASSERT_GE(year.size(), 3u);
    EXPECT_EQ(
        Lines(year.begin(), year.begin() + 3),
        (Lines{"Financial Events:",
               "  Minimum Required Distributions - Detected a possible problem with the end "
               "age of the distributions 100 70 29.",
               "  IRA 1 (using MRD Table 1) -  $2,000.00 Transferred to the Savings account."}));
}

TEST_F(MrdTest, MissingLifeExpectancyCountsAsDepleted) {
    // A life expectancy of 0 gives the table warning and the depleted line instead of a transfer
    // amount.
    load(mrdScenario(R"({"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 10000})",
                     "[0, 10]", "[0]", 1));
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "70.0 "),
              (Lines{"Financial Events:",
                     "  Minimum Required Distributions - Detected a possible problem with the "
                     "Life Expectancy Values in Table 1.",
                     "  IRA 1 (using MRD Table 1) - selected MRD accounts were depleted."}));
    // The MRD flag is no condition of the heading.
    EXPECT_FALSE(contains(lines, "Red flags at age(s):"));
    // The depletion flag is still the run's final line.
    EXPECT_EQ(lines.back(), " 70.0   MRD accounts were depleted.");
}

TEST_F(MrdTest, TableTwoNamesTheBadValue) {
    // Written out in full because mrdScenario sets only table 1's start age. Table 2 has no value
    // list here. Its warning carries extra text after the table number, which is pinned exactly.
    load(R"({"header": {"startAge": 70, "endAge": 71},
      "accounts": {"accounts": [
        {"name": "Savings", "accessOrder": "A", "type": 2, "id": 1},
        {"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 1000}]},
      "accountExtras": {"mrdCode": [0, 20], "mrdTable2StartAge": 70, "mrdTargetAccountId": 1},
      "events": [{"kind": -1, "description": "IRA 2 -- MRD", "startAge": 70, "endAge": 120,
                  "auxA": 2}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "70.0 "),
              (Lines{"Financial Events:",
                     "  Minimum Required Distributions - Detected a possible problem with the "
                     "Life Expectancy Values in Table 2.-0,0.000000",
                     "  IRA 2 (using MRD Table 2) - selected MRD accounts were depleted."}));
}

TEST_F(MrdTest, MarkerStartingBeforeThePlanNeverActs) {
    // The marker starts at 65, before the plan's first age of 70. Although age 70 lies inside the
    // table range, the year shows only its heading and the IRA is untouched.
    load(mrdScenario(R"({"name": "IRA", "accessOrder": "B", "type": 3, "id": 2, "amount": 100000})",
                     "[0, 10]", "[27.4, 26.5]", 1, 70, 70, 65));
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "70.0 "), (Lines{"Financial Events:"}));
    EXPECT_FLOAT_EQ(account("IRA").workingAmount, 100000.0f);
}

TEST_F(MrdTest, TableNumberOutsideOneToThreeIsIgnored) {
    // Table number 9 in auxA, with mrdCode 90, gives no warning and no transfer; the year holds
    // only its heading.
    load(R"({"header": {"startAge": 70, "endAge": 71},
      "accounts": {"accounts": [{"name": "IRA", "type": 3, "id": 2, "amount": 1000}]},
      "accountExtras": {"mrdCode": [90]},
      "events": [{"kind": -1, "description": "Bad", "startAge": 70, "endAge": 120,
                  "auxA": 9}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "70.0 "), (Lines{"Financial Events:"}));
}

TEST_F(MrdTest, WithoutATargetAccountNothingMoves) {
    // Target id 7 matches no account. The transfer line is still written, with 1,000.00 / 10 =
    // 100.00 and an empty account name, but the IRA keeps its 1,000.00.
    load(R"({"header": {"startAge": 70, "endAge": 71},
      "accounts": {"accounts": [{"name": "IRA", "type": 3, "id": 2, "amount": 1000}]},
      "accountExtras": {"mrdCode": [10], "mrdTable1StartAge": 70, "mrdTargetAccountId": 7,
                        "mrdTableValues": [[10]]},
      "events": [{"kind": -1, "description": "IRA 1", "startAge": 70, "endAge": 120,
                  "auxA": 1}]})");
    const Lines lines = run();
    EXPECT_TRUE(
        contains(lines, "  IRA 1 (using MRD Table 1) -  $100.00 Transferred to the  account."));
    EXPECT_FLOAT_EQ(account("IRA").workingAmount, 1000.0f);
}

} // namespace
} // namespace velmora::testing

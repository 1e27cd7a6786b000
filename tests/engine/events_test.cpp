// Deposits, Withdrawals, Transfers and Fundamentals, each through a run of a small scenario.

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test loads a small JSON scenario, runs it through the fixture, and checks the schedule
// lines of a year together with year records, account balances or run rates.
class EventsTest : public EngineTest {};

TEST_F(EventsTest, RecurringDepositGrowsByItsRateAndInflation) {
    load(R"({"header": {"startAge": 60, "endAge": 63, "taxRate": 15, "inflationRate": 4},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "events": [{"kind": 2, "description": "Salary", "startAge": 60, "endAge": 70,
                  "amount": 1000, "adjustRate": 3, "inflationAdjust": 1, "accountId": 1}]})");
    const Lines lines = run();
    // 1,000.00, then x (1 + 0.03 + 0.04) = 1,070.00, then x 1.07 = 1,144.90.
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Salary - Deposit $1,000.00 to Savings"}));
    EXPECT_EQ(yearLines(lines, "61.0 "),
              (Lines{"Financial Events:", "  Salary - Deposit $1,070.00 to Savings"}));
    EXPECT_EQ(yearLines(lines, "62.0 "),
              (Lines{"Financial Events:", "  Salary - Deposit $1,144.90 to Savings"}));
    // Investment holds the balance entering a row: 1,000 at row 1 after one deposit, and the sum
    // of three deposits at row 3. Deposits and Total Incoming at row 2 hold only that year's
    // 1,144.90.
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 1000.0f);
    EXPECT_FLOAT_EQ(record(3)[kYearInvestment], 1000.0f + 1070.0f + 1144.9f);
    EXPECT_FLOAT_EQ(record(2)[kYearDeposits], 1144.9f);
    EXPECT_FLOAT_EQ(record(2)[kYearTotalIncoming], 1144.9f);
    // The work files: the event's value before the year's growth, the amount entering.
    const std::string big = readText("bigfile.tmp");
    // Each bigfile.tmp line is tab-separated: age, event description, the event's kind, then the
    // amount right-aligned to two decimals. Each infile.tmp line gives age, account name and the
    // amount entering.
    EXPECT_NE(big.find(" 61.0\tSalary\t2\t      1070.00\n"), std::string::npos);
    EXPECT_NE(readText("infile.tmp").find(" 62.0\tSavings\t      1144.90\n"), std::string::npos);
}

TEST_F(EventsTest, TaxedDepositKeepsItsTaxAndReportsItAtTheYearEnd) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "events": [{"kind": 2, "description": "Bonus", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 1000, "auxA": 1, "accountId": 1}]})");
    const Lines lines = run();
    // 1,000.00 x 15 % = 150.00 tax; 850.00 deposited.
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:",
                     "  Bonus - Deposit $850.00 to Savings. $150.00 tax deducted from deposit.",
                     "  Deposit Taxes = $150.00"}));
    // The account and the year's Deposits both hold the net 850.00, not the 1,000.00 the event
    // names.
    EXPECT_FLOAT_EQ(account("Savings").workingAmount, 850.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearDeposits], 850.0f);
    // The deposit tax is deducted, not withdrawn: it is no part of the year's taxes.
    EXPECT_FLOAT_EQ(record(0)[kYearTaxes], 0.0f);
}

// With oneTime set, endAge 70 plays no part: the event fires at its startAge 61 only. Age 62 then
// lists nothing but the heading.
TEST_F(EventsTest, OneTimeDepositActsOnlyInItsYear) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "events": [{"kind": 2, "description": "Gift", "startAge": 61, "endAge": 70,
                  "oneTime": 1, "amount": 500, "accountId": 1}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "61.0 "),
              (Lines{"Financial Events:", "  Gift - Deposit $500.00 to Savings"}));
    EXPECT_EQ(yearLines(lines, "62.0 "), (Lines{"Financial Events:"}));
    EXPECT_FLOAT_EQ(account("Savings").workingAmount, 500.0f);
}

// accountId 9 matches no account, so the line is still printed, ending with an empty name, and no
// balance changes at 60 or 61.
TEST_F(EventsTest, DepositToAMissingAccountMovesNoMoney) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "events": [{"kind": 2, "description": "Lost", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 500, "accountId": 9}]})");
    const Lines lines = run();
    EXPECT_TRUE(contains(lines, "  Lost - Deposit $500.00 to "));
    EXPECT_FLOAT_EQ(account("Savings").workingAmount, 0.0f);
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 0.0f);
}

// Src holds 1,500 and the event asks for 1,000 a year over ages 60 to 62. The years go 1,000
// moved, then 500 moved with 500 short, then 0 moved with 1,000 short.
TEST_F(EventsTest, TransferMovesWhatTheSourceHasAndCountsShortfalls) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [
        {"name": "Src", "accessOrder": "A", "type": 2, "id": 1, "amount": 1500},
        {"name": "Dst", "accessOrder": "B", "type": 4, "id": 2}]},
      "events": [{"kind": 5, "description": "Move", "startAge": 60, "endAge": 62,
                  "amount": 1000, "auxA": 1, "accountId": 2}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Move  Transfer $1,000.00 from Src to Dst "}));
    EXPECT_EQ(yearLines(lines, "61.0 "),
              (Lines{"Financial Events:", "  Move  Transfer $500.00 from Src to Dst ",
                     "  Move - Src depleted $500.00 not transferred!"}));
    EXPECT_EQ(yearLines(lines, "62.0 "),
              (Lines{"Financial Events:", "  Move  Transfer $0.00 from Src to Dst ",
                     "  Move - Src depleted $1,000.00 not transferred!"}));
    // At 63 the whole 1,500 sits in Dst's tax-free column, and the investment column is empty.
    EXPECT_FLOAT_EQ(record(3)[kYearTaxFree], 1500.0f);
    EXPECT_FLOAT_EQ(record(3)[kYearInvestment], 0.0f);
    ASSERT_GE(lines.size(), 2u);
    // The red flags close the schedule: a heading, then one line giving the first age with a
    // shortfall and the count of short transfers, 2 here.
    EXPECT_EQ(lines[lines.size() - 2], "Red flags at age(s):");
    EXPECT_EQ(lines.back(), " 61.0   There were 2 transfer(s) not completed due to insufficient "
                            "funds starting at this age.");
}

// transferAll moves each source's full balance, so neither event needs an amount.
TEST_F(EventsTest, TransferOfEverythingFromRetirementIsTaxed) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15},
      "accounts": {"accounts": [
        {"name": "IRA", "accessOrder": "B", "type": 3, "id": 1, "amount": 2000},
        {"name": "Cash", "accessOrder": "A", "type": 2, "id": 2},
        {"name": "Empty", "accessOrder": "C", "type": 2, "id": 3}]},
      "events": [
        {"kind": 5, "description": "Rollover", "startAge": 60, "transferAll": 1,
         "auxA": 1, "accountId": 2},
        {"kind": 5, "description": "Sweep", "startAge": 60, "transferAll": 1,
         "auxA": 3, "accountId": 2}]})");
    const Lines lines = run();
    // 2,000.00 leaves the Retirement account: 15 % = 300.00 withdrawal taxes, paid from Cash.
    // Nothing moves out of an empty account, and nothing is reported missing.
    EXPECT_EQ(
        yearLines(lines, "60.0 "),
        (Lines{"Financial Events:", "  Rollover  Transfer $2,000.00 from IRA to Cash ",
               "  Sweep  Transfer $0.00 from Empty to Cash ", "  Withdrawal Taxes = $300.00"}));
    // Cash got 2,000.00 and then paid the 300.00 tax: 1,700.00. The IRA and the year's Retirement
    // column end at zero.
    EXPECT_FLOAT_EQ(account("Cash").workingAmount, 1700.0f);
    EXPECT_FLOAT_EQ(account("IRA").workingAmount, 0.0f);
    EXPECT_FLOAT_EQ(record(1)[kYearRetirement], 0.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearTaxes], 300.0f);
}

TEST_F(EventsTest, TransferFromAnOverdrawnAccountMovesNothing) {
    // The overdrawn source gives nothing; the target is not drawn down instead.
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [
        {"name": "Src", "accessOrder": "A", "type": 2, "id": 1, "amount": -500},
        {"name": "Dst", "accessOrder": "B", "type": 4, "id": 2, "amount": 100}]},
      "events": [{"kind": 5, "description": "Move", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 1000, "auxA": 1, "accountId": 2}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Move  Transfer $0.00 from Src to Dst ",
                     "  Move - Src depleted $1,000.00 not transferred!"}));
    // Both balances are what they were loaded with: Src stays overdrawn and Dst keeps its 100.
    EXPECT_FLOAT_EQ(account("Src").workingAmount, -500.0f);
    EXPECT_FLOAT_EQ(account("Dst").workingAmount, 100.0f);
}

// In this event, amount carries the new tax rate, downPayment the new inflation rate and rate the
// account's new rate. Only the rates that differ are listed: inflation 4 equals the header's, so
// no Inflation Rate line appears.
TEST_F(EventsTest, FundamentalsChangeTheRatesOnce) {
    load(R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 15, "inflationRate": 4},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 10000,
                                 "rate": 5}]},
      "events": [{"kind": 1, "description": "Changes", "startAge": 61, "amount": 20,
                  "downPayment": 4, "accountId": 1, "rate": 3}]})");
    const Lines lines = run();
    // 60: 10,000.00 x 5 % = 500.00, taxed 15 % = 75.00: 10,425.00.
    // 61: 10,425.00 x 3 % = 312.75, taxed 20 % = 62.55: 10,675.20. Inflation stays 4 %.
    EXPECT_EQ(yearLines(lines, "61.0 "),
              (Lines{"Financial Events:", "  Changes - Rate Changes: ", "     Savings = 3.00%",
                     "     Tax Rate = 20.00%", "  Pay $62.55 Tax On Savings Interest"}));
    // Row 1 is the balance after the 5 % year, row 2 after the 3 % year. The account's working
    // rate stays at 3 afterwards.
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 10425.0f);
    EXPECT_FLOAT_EQ(record(2)[kYearInvestment], 10675.2f);
    EXPECT_FLOAT_EQ(account("Savings").workingRate, 3.0f);
}

// accountId -1 names no account, so no account rate is touched. The amount 15 matches the header
// tax rate and is not listed, leaving only the inflation change, which the run then uses.
TEST_F(EventsTest, FundamentalsWithoutAnAccountChangesOnlyTheRunRates) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15, "inflationRate": 4},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "rate": 5}]},
      "events": [{"kind": 1, "description": "Changes", "startAge": 60, "amount": 15,
                  "downPayment": 2.5, "accountId": -1}]})");
    const Lines lines = run();
    EXPECT_EQ(
        yearLines(lines, "60.0 "),
        (Lines{"Financial Events:", "  Changes - Rate Changes: ", "     Inflation Rate = 2.50%"}));
    EXPECT_FLOAT_EQ(session.run.runInflationRate, 2.5f);
}

} // namespace
} // namespace velmora::testing

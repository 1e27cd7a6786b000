// Withdraw and the Withdrawal event: account order, the own account, taxes and penalties,
// depletion and the smart value.

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to EngineTest, so each case below gets a fresh fixture from gtest and runs one
// scenario loaded from inline JSON.
class WithdrawTest : public EngineTest {};

TEST_F(WithdrawTest, EarlyRetirementWithdrawalOwesTaxesAndPenaltiesInAChain) {
    load(R"({"header": {"startAge": 50, "endAge": 51, "taxRate": 15},
      "accounts": {"accounts": [{"name": "IRA", "type": 3, "id": 1, "amount": 100000,
                                 "penaltyApplies": 1}]},
      "accountExtras": {"penaltyAge": [59.5], "penaltyRate": [10]},
      "events": [{"kind": 6, "description": "Early", "startAge": 50, "endAge": 50,
                  "oneTime": 1, "amount": 5000, "accountId": -1}]})");
    // The per-account "$x from IRA" lines only show in these tests when detailed results are on;
    // the test at the depleted own account runs without it and its year block holds no such lines.
    session.showDetailedResults = true;
    const Lines lines = run();
    // 5,000.00 owes 15 % = 750.00 tax and 10 % = 500.00 penalty. Paying the 750.00 from the
    // same account owes no more tax but 75.00 penalty; paying the 575.00 owes nothing.
    const Lines year = yearLines(lines, "50.0 ");
    const Lines expected = {"Financial Events:",        "  Early - Withdraw $5,000.00",
                            "      $5,000.00 from IRA", "  Withdrawal Taxes = $750.00",
                            "      $750.00 from IRA",   "  Penalties Paid = $575.00",
                            "      $575.00 from IRA"};
    // Guards the begin() + 7 below: on a shorter year block that iterator would run past the end
    // instead of failing cleanly.
    ASSERT_GE(year.size(), expected.size());
    // Only the first seven lines are compared, because the year block goes on past the event
    // lines.
    EXPECT_EQ(Lines(year.begin(), year.begin() + 7), expected);
    // 100,000.00 - 5,000.00 - 750.00 - 575.00 = 93,675.00; the tax and the penalty leave the same
    // account as the withdrawal.
    EXPECT_FLOAT_EQ(account("IRA").workingAmount, 100000.0f - 5000 - 750 - 575);
    EXPECT_FLOAT_EQ(record(0)[kYearWithdrawals], 5000.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearTaxes], 750.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearPenalties], 575.0f);
    // Total outgoing is the sum of all three legs of the chain: 5,000.00 + 750.00 + 575.00 =
    // 6,325.00.
    EXPECT_FLOAT_EQ(record(0)[kYearTotalOutgoing], 5000.0f + 750 + 575);
    // The scenario records age 50 as the first age a penalty was paid; the red-flag line below
    // carries the same age.
    EXPECT_EQ(session.scenario.extras.firstPenaltyAge[0], 50);
    // The red-flag heading and its single entry are the last two output lines, so at least two
    // lines must exist before indexing from the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Red flags at age(s):");
    EXPECT_EQ(lines.back(), " 50.0   A penalty was paid starting at this age.");
}

// The withdrawal repeats at 50 and 51 and owes a penalty both years, but only the first of those
// ages should be flagged.
TEST_F(WithdrawTest, PenaltyInTwoYearsIsFlaggedAtTheFirstAge) {
    load(R"({"header": {"startAge": 50, "endAge": 52, "taxRate": 0},
      "accounts": {"accounts": [{"name": "Roth", "type": 4, "id": 1, "amount": 10000,
                                 "penaltyApplies": 1}]},
      "events": [{"kind": 6, "description": "Draw", "startAge": 50, "endAge": 51,
                  "amount": 1000, "accountId": -1}]})");
    const Lines lines = run();
    // Tax Free: no tax, 10 % penalty of 1,000.00 before the penalty age of 59.
    EXPECT_TRUE(contains(yearLines(lines, "50.0 "), "  Penalties Paid = $100.00"));
    EXPECT_TRUE(contains(yearLines(lines, "51.0 "), "  Penalties Paid = $100.00"));
    // The last line names 50, not 51, so the second penalty year adds no flag of its own.
    EXPECT_EQ(lines.back(), " 50.0   A penalty was paid starting at this age.");
}

// Access orders "B" and "a" must compare without case: a plain byte order would put 'B' (66)
// before 'a' (97) and Roth would pay first.
TEST_F(WithdrawTest, AccountsPayInAccessOrderWithoutRegardToCase) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [
        {"name": "Roth", "accessOrder": "B", "type": 4, "id": 1, "amount": 1000},
        {"name": "Checking", "accessOrder": "a", "type": 2, "id": 2, "amount": 300}]},
      "events": [{"kind": 6, "description": "Spend", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 500, "accountId": -1}]})");
    session.showDetailedResults = true;
    const Lines lines = run();
    const Lines year = yearLines(lines, "60.0 ");
    // Checking pays its whole 300.00 first and Roth covers the remaining 500.00 - 300.00 = 200.00.
    EXPECT_EQ(Lines(year.begin(), year.begin() + 4),
              (Lines{"Financial Events:", "  Spend - Withdraw $500.00",
                     "      $300.00 from Checking", "      $200.00 from Roth"}));
    // The table itself is left in access order.
    EXPECT_EQ(bufferText(session.scenario.accounts.accounts[0].name), "Checking");
    EXPECT_FLOAT_EQ(account("Roth").workingAmount, 800.0f);
    // Each payment is also written to outfile.tmp as age, account name and the amount
    // right-aligned in a padded field.
    EXPECT_NE(readText("outfile.tmp").find(" 60.0\tChecking\t       300.00\n"), std::string::npos);
}

// Checking holds 100.00 against a 500.00 withdrawal; the missing 400.00 is still taken from it, so
// the balance goes negative.
TEST_F(WithdrawTest, ShortfallOverdrawsTheFirstInvestmentAccount) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Checking", "type": 2, "id": 1, "amount": 100}]},
      "events": [{"kind": 6, "description": "Spend", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 500, "accountId": -1}]})");
    session.showDetailedResults = true;
    const Lines lines = run();
    const Lines year = yearLines(lines, "60.0 ");
    EXPECT_EQ(
        Lines(year.begin(), year.begin() + 4),
        (Lines{"Financial Events:", "  Spend - Withdraw $500.00", "      $100.00 from Checking",
               "      Savings depleted -- $400.00 withdrawn from Checking."}));
    // 100.00 - 100.00 - 400.00 = -400.00.
    EXPECT_FLOAT_EQ(account("Checking").workingAmount, -400.0f);
    // "%15s" of $-400.00.
    EXPECT_EQ(rowLine(lines, "61.0 ").substr(0, 22), "61.0 \t       $-400.00\t");
    // The overdraft raises a depletion flag for age 60.
    EXPECT_EQ(lines[lines.size() - 2], "Red flags at age(s):");
    EXPECT_EQ(lines.back(), " 60.0   Liquid accounts were depleted.");
    const std::string out = readText("outfile.tmp");
    // The shortfall is logged as a second outfile record, right after the 100.00 actually held.
    EXPECT_NE(out.find(" 60.0\tChecking\t       100.00\n 60.0\tChecking\t       400.00\n"),
              std::string::npos);
}

TEST_F(WithdrawTest, WithoutAnInvestmentAccountTheRestIsNotWithdrawn) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Roth", "type": 4, "id": 1, "amount": 100}]},
      "events": [{"kind": 6, "description": "Spend", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 500, "accountId": -1}]})");
    const Lines lines = run();
    // The balance stops at zero, unlike the overdrawn Checking account in the previous test.
    EXPECT_FLOAT_EQ(account("Roth").workingAmount, 0.0f);
    // No red flag is raised for the unpaid 400.00.
    EXPECT_FALSE(contains(lines, "Red flags at age(s):"));
}

// Trip names account 1, the Travel fund, while Living (accountId -1) draws by access order; while
// Trip runs, Living skips the fund even though the fund is first in order.
TEST_F(WithdrawTest, OwnAccountPaysFirstAndOthersLeaveItAloneUntilItsEndAge) {
    load(R"({"header": {"startAge": 60, "endAge": 64},
      "accounts": {"accounts": [
        {"name": "Travel fund", "accessOrder": "A", "type": 2, "id": 1, "amount": 5000},
        {"name": "Main", "accessOrder": "B", "type": 2, "id": 2, "amount": 10000}]},
      "events": [
        {"kind": 6, "description": "Trip", "startAge": 60, "endAge": 61, "amount": 1000,
         "accountId": 1, "years": 438},
        {"kind": 6, "description": "Living", "startAge": 60, "endAge": 63, "amount": 500,
         "accountId": -1}]})");
    session.showDetailedResults = true;
    const Lines lines = run();
    const Lines year = yearLines(lines, "60.0 ");
    // At 60 the fund pays the trip and Main, not the fund, pays the living.
    EXPECT_EQ(Lines(year.begin(), year.begin() + 5),
              (Lines{"Financial Events:", "  Trip - Withdraw $1,000.00",
                     "      $1,000.00 from Travel fund", "  Living - Withdraw $500.00",
                     "      $500.00 from Main"}));
    // Balances at the start of 62: two trips from the fund, two livings from Main; at 63
    // the fund is free again and pays the living of 62.
    const auto& balances = session.results.accountBalances;
    // Rows of accountBalances go by year from the start age and columns by account: row 2 is the
    // start of 62, column 0 the fund (5,000.00 - 2 x 1,000.00).
    EXPECT_FLOAT_EQ(balances[2][0], 3000.0f);
    // 10,000.00 - 2 x 500.00 for the livings of 60 and 61.
    EXPECT_FLOAT_EQ(balances[2][1], 9000.0f);
    // At 62 the Trip event has ended, so the fund is first in order again and pays that year's
    // 500.00 living.
    EXPECT_FLOAT_EQ(balances[3][0], 2500.0f);
    EXPECT_FLOAT_EQ(balances[3][1], 9000.0f);
}

// The fund holds 2,500.00 and the trip costs 2,000.00 a year at 60 and 61, so it runs out in the
// second year.
TEST_F(WithdrawTest, DepletedOwnAccountIsReportedAndFlaggedAfterTheFirstYear) {
    load(R"({"header": {"startAge": 60, "endAge": 62},
      "accounts": {"accounts": [
        {"name": "Travel fund", "accessOrder": "A", "type": 2, "id": 1, "amount": 2500},
        {"name": "Main", "accessOrder": "B", "type": 2, "id": 2, "amount": 10000}]},
      "events": [{"kind": 6, "description": "Trip", "startAge": 60, "endAge": 61,
                  "amount": 2000, "accountId": 1, "years": 438}]})");
    const Lines lines = run();
    // 60: 2,000.00 of 2,500.00; 61: 500.00 left, 1,500.00 from Main.
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Trip - Withdraw $2,000.00"}));
    // The depletion message is printed even without detailed results: 2,000.00 - 500.00 left in
    // the fund = 1,500.00 taken from other accounts.
    EXPECT_EQ(yearLines(lines, "61.0 "),
              (Lines{"Financial Events:", "  Trip - Withdraw $2,000.00",
                     "      Withdrawal account Travel fund depleted $1,500.00 withdrawn from "
                     "other accounts!"}));
    // 10,000.00 - 1,500.00 = 8,500.00.
    EXPECT_FLOAT_EQ(account("Main").workingAmount, 8500.0f);
    EXPECT_EQ(lines[lines.size() - 2], "Red flags at age(s):");
    // The flag is raised at 61, the first year after the start age in which the fund ran short.
    EXPECT_EQ(lines.back(), " 61.0   A withdrawal account was depleted.");
}

// The fund's 1,500.00 cannot cover the one-time 2,000.00 trip at the start age 60.
TEST_F(WithdrawTest, OwnAccountDepletedInTheStartYearRaisesNoFlag) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [
        {"name": "Travel fund", "accessOrder": "A", "type": 2, "id": 1, "amount": 1500},
        {"name": "Main", "accessOrder": "B", "type": 2, "id": 2, "amount": 10000}]},
      "events": [{"kind": 6, "description": "Trip", "startAge": 60, "endAge": 60,
                  "oneTime": 1, "amount": 2000, "accountId": 1, "years": 438}]})");
    const Lines lines = run();
    // The message still appears: 2,000.00 - 1,500.00 = 500.00 comes from other accounts.
    EXPECT_TRUE(contains(lines, "      Withdrawal account Travel fund depleted $500.00 withdrawn "
                                "from other accounts!"));
    // A shortfall in the start year raises no red flag.
    EXPECT_FALSE(contains(lines, "Red flags at age(s):"));
    // 10,000.00 - 500.00 = 9,500.00.
    EXPECT_FLOAT_EQ(account("Main").workingAmount, 9500.0f);
}

// At 5 % a year the recurring 2,000.00 grows once for each year after the start: x 1.05 at 61 and
// x 1.05² at 62.
TEST_F(WithdrawTest, RecurringWithdrawalIsAdjustedByInflation) {
    load(R"({"header": {"startAge": 60, "endAge": 63, "inflationRate": 5},
      "accounts": {"accounts": [{"name": "Main", "type": 2, "id": 1, "amount": 100000}]},
      "events": [{"kind": 6, "description": "Living", "startAge": 60, "endAge": 62,
                  "amount": 2000, "inflationAdjust": 1, "accountId": -1}]})");
    const Lines lines = run();
    // 2,000.00, 2,100.00, 2,205.00; the bigfile line shows the value before the year's growth.
    EXPECT_TRUE(contains(yearLines(lines, "61.0 "), "  Living - Withdraw $2,100.00"));
    EXPECT_TRUE(contains(yearLines(lines, "62.0 "), "  Living - Withdraw $2,205.00"));
    // 100,000.00 - (2,000.00 + 2,100.00 + 2,205.00) = 93,695.00; Main has no rate, so there is no
    // growth to add.
    EXPECT_FLOAT_EQ(account("Main").workingAmount, 100000.0f - 2000 - 2100 - 2205);
    // record(1) is the row for 61, the second year, so its withdrawals are the inflated 2,100.00.
    EXPECT_FLOAT_EQ(record(1)[kYearWithdrawals], 2100.0f);
    // bigfile.tmp logs the event by age, description, the event's kind value and the amount.
    EXPECT_NE(readText("bigfile.tmp").find(" 62.0\tLiving\t6\t      2205.00\n"), std::string::npos);
}

TEST_F(WithdrawTest, SmartValueCutsWithdrawalsInLowRandomYears) {
    // The random range 2..2 always draws 2 % against the account's own 8 %: every year is a
    // low year with a shortfall of 6 points.
    load(R"({"header": {"startAge": 60, "endAge": 63, "taxRate": 0},
      "accounts": {"accounts": [{"name": "Main", "type": 2, "id": 1, "amount": 5000, "rate": 8,
                                 "randomMinRate": 2, "randomMaxRate": 2}]},
      "events": [{"kind": 6, "description": "Living", "startAge": 60, "endAge": 62,
                  "amount": 1000, "auxA": 1, "propertyTaxes": 700, "accountId": -1}]})");
    // Turns on the random rates that the 2..2 range above relies on.
    session.accountRandomRates = true;
    const Lines lines = run();
    // 60: no low year yet, 1,000.00. 61: first low year, 1,000.00 - 1,000.00 x 2.66 x 6 %
    // = 840.40. 62: second low year in a row, 1,000.00 - 1,000.00 x 2.66 x 15 % = 601.00,
    // raised to the minimum of 700.00.
    EXPECT_TRUE(contains(yearLines(lines, "60.0 "), "  Living - Withdraw $1,000.00"));
    // 1,000.00 x 2.66 x 6 % = 159.60 off, giving 840.40.
    EXPECT_TRUE(contains(yearLines(lines, "61.0 "), "  Living - Withdraw $840.40"));
    // 1,000.00 x 2.66 x 15 % = 399.00 off gives 601.00, below the 700.00 minimum set in
    // propertyTaxes, so 700.00 is used.
    EXPECT_TRUE(contains(yearLines(lines, "62.0 "), "  Living - Withdraw $700.00"));
}

// Same low random years as the test above, but the net worth is high enough that no cut is made.
TEST_F(WithdrawTest, SmartValueKeepsTheAmountWhenTheNetWorthIsLarge) {
    load(R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 0},
      "accounts": {"accounts": [{"name": "Main", "type": 2, "id": 1, "amount": 50000, "rate": 8,
                                 "randomMinRate": 2, "randomMaxRate": 2}]},
      "events": [{"kind": 6, "description": "Living", "startAge": 60, "endAge": 61,
                  "amount": 1000, "auxA": 1, "accountId": -1}]})");
    session.accountRandomRates = true;
    const Lines lines = run();
    // 50,000.00 is not below 13 x 1,000.00.
    EXPECT_TRUE(contains(yearLines(lines, "61.0 "), "  Living - Withdraw $1,000.00"));
}

} // namespace
} // namespace velmora::testing

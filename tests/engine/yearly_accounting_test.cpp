// The yearly accounting: growth by account kind, the tax on savings interest, the tax and
// penalty lines, the summaries and the first, partial year.

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to EngineTest; each case loads one scenario and checks the yearly records, the
// report and the .tmp logs.
class YearlyAccountingTest : public EngineTest {};

TEST_F(YearlyAccountingTest, InvestmentInterestIsTaxedAndTheTaxWithdrawn) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 10000,
                                 "rate": 5}]}})");
    // Detailed results add the per-account "from Savings" line and the Summary block checked
    // below.
    session.showDetailedResults = true;
    // Adds the end-of-year account summary lines at the end of the year block.
    session.showAccounts = true;
    const Lines lines = run();
    // 10,000.00 x 5 % = 500.00 interest; 15 % of it = 75.00 tax, withdrawn at the year end.
    EXPECT_EQ(yearLines(lines, "60.0 "),
              (Lines{"Financial Events:", "  Pay $75.00 Tax On Savings Interest",
                     "      $75.00 from Savings", "Summary:", "    Total Incoming=$500.00",
                     "       Taxable Income=$500.00", "    Total Outgoing=$75.00",
                     "       Taxes on savings interest=$75.00",
                     "End Of Year Account Summary:", "  Savings=$10,425.00          "}));
    // record(1) holds the balance at the start of 61: 10,000.00 + 500.00 - 75.00 = 10,425.00.
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 10425.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearTaxableIncome], 500.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearTaxes], 75.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearTotalOutgoing], 75.0f);
    // The interest enters infile.tmp and the tax paid on it leaves through outfile.tmp.
    EXPECT_NE(readText("infile.tmp").find(" 60.0\tSavings\t       500.00\n"), std::string::npos);
    EXPECT_NE(readText("outfile.tmp").find(" 60.0\tSavings\t        75.00\n"), std::string::npos);
}

TEST_F(YearlyAccountingTest, SavingsTaxAddsUpOverAccounts) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15},
      "accounts": {"accounts": [
        {"name": "A", "type": 2, "id": 1, "amount": 2000, "rate": 5},
        {"name": "B", "type": 2, "id": 2, "amount": 4000, "rate": 5}]}})");
    const Lines lines = run();
    // Interest 100.00 and 200.00: (100 + 200) x 15 % = 45.00.
    EXPECT_TRUE(contains(lines, "  Pay $45.00 Tax On Savings Interest"));
    EXPECT_FLOAT_EQ(record(0)[kYearTaxes], 45.0f);
}

TEST_F(YearlyAccountingTest, TaxFreeAndRetirementInterestIsNotTaxed) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 15},
      "accounts": {"accounts": [
        {"name": "Roth", "type": 4, "id": 1, "amount": 1000, "rate": 10},
        {"name": "IRA", "type": 3, "id": 2, "amount": 2000, "rate": 10}]}})");
    const Lines lines = run();
    // Neither account is taxed here, so the year block is only its heading, with no tax line.
    EXPECT_EQ(yearLines(lines, "60.0 "), (Lines{"Financial Events:"}));
    // 1,000.00 x 1.10 = 1,100.00 for the Roth and 2,000.00 x 1.10 = 2,200.00 for the IRA.
    EXPECT_FLOAT_EQ(record(1)[kYearTaxFree], 1100.0f);
    EXPECT_FLOAT_EQ(record(1)[kYearRetirement], 2200.0f);
    // The 100.00 + 200.00 interest counts as non-taxable income.
    EXPECT_FLOAT_EQ(record(0)[kYearNonTaxableIncome], 300.0f);
}

TEST_F(YearlyAccountingTest, AssetsAppreciateAndDepreciate) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [
        {"name": "Land", "type": 0, "id": 1, "amount": 1000, "rate": 10},
        {"name": "Art", "type": 0, "id": 2, "amount": 1000, "rate": 5},
        {"name": "Car", "type": 0, "id": 3, "amount": 1000, "rate": -10},
        {"name": "Shares", "type": 1, "id": 4, "amount": 1000, "rate": -20}]}})");
    session.showDetailedResults = true;
    const Lines lines = run();
    // Growth 100 and 50: appreciation 150. Depreciation 100 (Car) and 200 (Shares).
    EXPECT_FLOAT_EQ(record(0)[kYearAppreciation], 150.0f);
    // Only appreciation counts as incoming here; the losses go to the outgoing side.
    EXPECT_FLOAT_EQ(record(0)[kYearTotalIncoming], 150.0f);
    // Losses of both account types share one line: 100.00 + 200.00 = 300.00.
    EXPECT_FLOAT_EQ(record(0)[kYearDepreciationAndClosing], 300.0f);
    // 1,100.00 + 1,050.00 + 900.00 = 3,050.00; Shares is counted separately as equity.
    EXPECT_FLOAT_EQ(record(1)[kYearAssets], 1100.0f + 1050 + 900);
    EXPECT_FLOAT_EQ(record(1)[kYearEquity], 800.0f);
    const Lines year = yearLines(lines, "60.0 ");
    EXPECT_TRUE(contains(year, "       Appreciation=$150.00"));
    EXPECT_TRUE(contains(year, "       Depreciation=$300.00"));
    EXPECT_TRUE(contains(year, "    Total Outgoing=$300.00"));
    // Asset depreciation leaves; equity is entered whatever its sign.
    EXPECT_NE(readText("outfile.tmp").find(" 60.0\tCar\t      -100.00\n"), std::string::npos);
    // The Shares loss is written to infile.tmp as negative income, while the Car loss goes to
    // outfile.tmp.
    EXPECT_NE(readText("infile.tmp").find(" 60.0\tShares\t      -200.00\n"), std::string::npos);
}

// Growth is applied only to a positive balance: a zero balance stays zero.
TEST_F(YearlyAccountingTest, EmptyAccountsDoNotGrow) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [
        {"name": "Empty", "type": 2, "id": 1, "rate": 5},
        {"name": "Owing", "type": 2, "id": 2, "amount": -100, "rate": 5}]}})");
    run();
    EXPECT_FLOAT_EQ(account("Empty").workingAmount, 0.0f);
    // A negative balance is not charged interest either; 5 % would have made it -105.00.
    EXPECT_FLOAT_EQ(account("Owing").workingAmount, -100.0f);
}

TEST_F(YearlyAccountingTest, FirstYearFromTheBirthdayIsPartial) {
    // Born on 12 September, today 12 December: 18 + 31 + 30 + 12 = 91 days, so the start age
    // 40 becomes 40 + 91/365 and the first year is the rest of it.
    load(R"({"header": {"startAge": 40, "endAge": 42, "taxRate": 0, "useBirthday": 1,
                        "birthMonth": 9, "birthDay": 12},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 10000,
                                 "rate": 5}]},
      "events": [{"kind": 4, "description": "House", "startAge": 40, "endAge": 90,
                  "amount": 100000, "downPayment": 100000, "rate": 6, "years": 30,
                  "appreciationRate": 10, "accountId": 1}]})");
    const Lines lines = run();
    // The days are divided in double and then narrowed, so the expected value carries float
    // rounding within the four-ULP tolerance of EXPECT_FLOAT_EQ.
    const float start = 40.0f + static_cast<float>(91 * (1.0 / 365.0));
    // 1 - 91/365 ≈ 0.7507 of a year remains, and growth in the first year is scaled by it.
    const float fraction = 1.0f - (start - 40.0f);
    EXPECT_FLOAT_EQ(session.scenario.header.startAge, start);
    // The first row is labelled with the exact age 40.249…, printed as "40.2"; later rows fall on
    // whole ages.
    EXPECT_EQ(rowLine(lines, "40.2 ").substr(0, 6), "40.2 \t");
    EXPECT_FALSE(rowLine(lines, "41.0 ").empty());
    // 10,000.00 + 500.00 x 0.7507 ≈ 10,375.34; the tax rate of 0 keeps the interest untaxed.
    EXPECT_NEAR(record(1)[kYearInvestment], 10000 + 500 * fraction, 0.01);
    // The 100,000.00 house at 10 % would gain 10,000.00 in a full year; here it gains about 7,507.
    EXPECT_NEAR(record(0)[kYearAppreciation], 10000 * fraction, 0.01);
    // The yearly record keeps the whole age 40 even though the row label shows 40.2.
    EXPECT_FLOAT_EQ(record(0)[kYearAge], 40.0f);
    // The plot file labels the first row with the exact age.
    EXPECT_NE(readText("plotinf01.tmp").find("\n40.2 10000.00 "), std::string::npos);
}

TEST_F(YearlyAccountingTest, WithoutTheBirthdayTheStartAgeIsWhole) {
    load(R"({"header": {"startAge": 40.6, "endAge": 41, "useBirthday": 0},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 1000,
                                 "rate": 10}]}})");
    const Lines lines = run();
    // Without the birthday, 40.6 is cut down to the whole age 40.
    EXPECT_FLOAT_EQ(session.scenario.header.startAge, 40.0f);
    // The header sets no taxRate, yet 15.00 of the 100.00 interest is expected to go to tax.
    EXPECT_FLOAT_EQ(record(1)[kYearInvestment], 1100.0f - 15.0f); // a full year, taxed 15 %
    EXPECT_FALSE(rowLine(lines, "40.0 ").empty());
}

} // namespace
} // namespace velmora::testing

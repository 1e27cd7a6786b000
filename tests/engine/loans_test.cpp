// Loans and mortgages: payment, yearly amortisation, months before the plan, extra principal,
// property taxes, payoff and sale. Amortisation figures are checked against the closed form
// of a level-payment loan; single precision over a year of months keeps them within cents.

#include <cmath>
#include <cstdio>

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// The level monthly payment of a loan: principal × r / (1 − (1 + r)^−n). Every caller here passes
// r = 0.005, a 6 % yearly rate split over 12 months. For example, 9,000 over 60 months gives
// 173.99.
double closedFormPayment(double principal, double monthlyRate, int months) {
    return principal * monthlyRate / (1 - std::pow(1 + monthlyRate, -months));
}

// The balance after `month` payments.
double closedFormBalance(double principal, double monthlyRate, int months, int month) {
    // The closed form agrees with stepping the loan month by month: month 0 gives the principal
    // back and month == months gives zero, within rounding.
    const double payment = closedFormPayment(principal, monthlyRate, months);
    const double growth = std::pow(1 + monthlyRate, month);
    // The principal grown by interest for `month` months, less the compounded value of the
    // payments made meanwhile.
    return principal * growth - payment * (growth - 1) / monthlyRate;
}

// The three amounts of a "for monthly payments" line.
struct PaymentLine {
    // Dollars parsed from a payment line, with the formatting stripped.
    double total = 0, principal = 0, interest = 0;
};

// Keeps only digits, the point and a minus sign, so "$1,964.00" becomes 1964.00. Callers must cut
// out a single amount first, because two amounts in the text would run together. std::stod throws
// if no digit is left.
double parseMoney(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            digits.push_back(c);
    }
    return std::stod(digits);
}

// Expects "  <description> - Withdraw $<total> for monthly payments - principal=$<principal>
// interest=$<interest>". It returns false, leaving out untouched, if the start or either marker is
// missing.
bool parsePaymentLine(const std::string& line, const std::string& description, PaymentLine& out) {
    const std::string head = "  " + description + " - Withdraw $";
    if (line.rfind(head, 0) != 0)
        return false;
    const auto total = line.find(" for monthly payments - principal=$");
    const auto interest = line.find(" interest=$");
    if (total == std::string::npos || interest == std::string::npos)
        return false;
    // Starting at head.size() − 1 takes the '$' with the total; parseMoney drops it again.
    out.total = parseMoney(line.substr(head.size() - 1, total - head.size() + 1));
    // 35 is the length of " for monthly payments - principal=$", so the cut starts at the
    // principal's first digit and stops before " interest=$".
    out.principal = parseMoney(line.substr(total + 35, interest - total - 35));
    // 11 is the length of " interest=$", and the rest of the line is the interest.
    out.interest = parseMoney(line.substr(interest + 11));
    return true;
}

class LoansTest : public EngineTest {};

// A 200,000 house with 40,000 down, so 160,000 is financed at 6 % for 30 years, plus 3,000 closing
// costs. accountId 0 holds no account in Savings, which has id 1.
constexpr const char* kHouse = R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 15},
  "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 100000}]},
  "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
              "amount": 200000, "downPayment": 40000, "rate": 6, "years": 30,
              "closingCosts": 3000, "accountId": 0}]})";

TEST_F(LoansTest, MortgageStartsWithItsDownPaymentClosingCostsAndFirstYear) {
    load(kHouse);
    const Lines lines = run();
    // 160,000 x 0.005 / (1 - 1.005^-360) = 959.28 a month.
    EXPECT_NEAR(session.scenario.events[0].monthlyPayment, 959.28, 0.005);
    const Lines year = yearLines(lines, "60.0 ");
    // Four lines: the heading, the down payment, the closing costs and the year's payment line.
    ASSERT_EQ(year.size(), 4u);
    EXPECT_EQ(year[1], "  House - Withdraw $40,000.00 for down payment");
    EXPECT_EQ(year[2], "  House - Withdraw $3,000.00 for closing costs");
    PaymentLine paid;
    ASSERT_TRUE(parsePaymentLine(year[3], "House", paid)) << year[3];
    // The first year's principal is what the closed-form balance has fallen by after 12 payments,
    // about 1,964. The rest of the 12 × 959.28 paid is interest.
    const double principal1 = 160000 - closedFormBalance(160000, 0.005, 360, 12);
    EXPECT_NEAR(paid.principal, principal1, 0.05);
    EXPECT_NEAR(paid.total, 12 * 959.28, 0.05);
    EXPECT_NEAR(paid.interest, 12 * 959.28 - principal1, 0.05);

    // At 61: the loan is the Asset and the Liability, the down payment and the principal
    // paid are Equity.
    const auto& row = record(1);
    // Savings loses the down payment, the closing costs and twelve monthly payments.
    EXPECT_NEAR(row[kYearInvestment], 100000 - 40000 - 3000 - 12 * 959.28, 0.05);
    EXPECT_NEAR(session.results.liabilitiesByAge[61], 160000 - principal1, 0.05);
    EXPECT_NEAR(session.results.assetByAge[61], 160000 - principal1, 0.05);
    // Equity is the down payment plus the principal repaid, so the house's 200,000 is split
    // between Equity and the remaining loan.
    EXPECT_NEAR(row[kYearEquity], 40000 + principal1, 0.05);
    EXPECT_NEAR(record(0)[kYearInterestPaid], 12 * 959.28 - principal1, 0.05);
    EXPECT_FLOAT_EQ(record(0)[kYearDepreciationAndClosing], 3000.0f);
}

// accountId 1 points at Savings instead of 0, and then no down payment is withdrawn: the 40,000 is
// only reported as equity. Savings loses just the payments, as no closing costs are given.
TEST_F(LoansTest, MortgageWithoutDownPaymentWithdrawalPutsItToEquity) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 100000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                  "amount": 200000, "downPayment": 40000, "rate": 6, "years": 30,
                  "accountId": 1}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "60.0 ")[1], "  House - $40,000.00 to equity.");
    EXPECT_NEAR(record(1)[kYearInvestment], 100000 - 12 * 959.28, 0.05);
}

// The loan starts at 30 while the plan starts at 45. The run's first age moves back to 30, yet the
// schedule still opens at the 45.0 row.
TEST_F(LoansTest, LoanStartedBeforeThePlanIsAmortisedSilently) {
    load(R"({"header": {"startAge": 45, "endAge": 46},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 50000}]},
      "events": [{"kind": 3, "description": "Old loan", "startAge": 30, "endAge": 60,
                  "amount": 100000, "rate": 6, "years": 30, "accountId": 1}]})");
    const Lines lines = run();
    EXPECT_FLOAT_EQ(session.run.firstAge, 30.0f);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 5), "45.0 ");
    // 15 years of payments (180 months) before 45.
    const double balance = closedFormBalance(100000, 0.005, 360, 180);
    EXPECT_NEAR(session.results.liabilitiesByAge[45], balance, 1.0);
    // Net worth at 45 is Savings less the loan balance left after 180 payments.
    EXPECT_NEAR(record(0)[kYearNetWorth], 50000 - balance, 1.0);
    // The loan money and the payments before the plan do not touch the accounts.
    EXPECT_FLOAT_EQ(record(0)[kYearInvestment], 50000.0f);
    // No work-file entry is written for age 30, so the years before the plan leave no trace there.
    EXPECT_EQ(readText("bigfile.tmp").find(" 30.0"), std::string::npos);
}

// Unlike the mortgage above, this event points at a Savings account: the whole loan is deposited
// there first, and then the down payment is withdrawn from it.
TEST_F(LoansTest, LoanIntoALiquidAccountIsADeposit) {
    load(R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "events": [{"kind": 3, "description": "Loan", "startAge": 60, "endAge": 70,
                  "amount": 10000, "downPayment": 1000, "rate": 6, "years": 5,
                  "appreciationRate": 4, "accountId": 1}]})");
    const Lines lines = run();
    const Lines year = yearLines(lines, "60.0 ");
    EXPECT_EQ(year[1], "  Loan - Deposit $10,000.00 to Savings from loan");
    EXPECT_EQ(year[2], "  Loan - Withdraw $1,000.00 for down payment");
    // The 4 % appreciation given in the scenario is zero after the run, and the year's Loans
    // column holds only the 9,000 financed.
    EXPECT_FLOAT_EQ(session.scenario.events[0].appreciationRate, 0.0f);
    EXPECT_FLOAT_EQ(record(0)[kYearLoans], 9000.0f);
    // 9,000 financed at 0.5 % a month for 60 months.
    EXPECT_NEAR(session.scenario.events[0].monthlyPayment, closedFormPayment(9000, 0.005, 60),
                0.005);
}

// 12,000 at 6 % for 5 years with 1,000 extra principal a month under mode 1. The event's endAge 62
// is the payoff age.
TEST_F(LoansTest, ExtraPrincipalEndsTheLoanEarlyAndThePayoffHasNothingLeft) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 50000}]},
      "events": [{"kind": 4, "description": "Small", "startAge": 60, "endAge": 62,
                  "amount": 12000, "rate": 6, "years": 5, "extraPrincipal": 1000,
                  "extraPrincipalMode": 1, "accountId": 0}]})");
    const Lines lines = run();
    PaymentLine paid;
    ASSERT_TRUE(parsePaymentLine(yearLines(lines, "60.0 ")[1], "Small", paid));
    // 231.99 a month plus 1,000.00 extra repays 12,000.00 within the first year.
    EXPECT_NEAR(paid.principal, 12000, 0.01);
    // At the payoff age there is nothing left to pay, so the payoff line shows $0.00, and the
    // liabilities are already zero at 61.
    const Lines payoff = yearLines(lines, "62.0 ");
    ASSERT_GE(payoff.size(), 3u);
    EXPECT_EQ(payoff[1], "   Small - Paid off mortgage with $0.00");
    // Only the first 34 characters are compared, enough to show the total principal of 12,000.00.
    EXPECT_EQ(payoff[2].substr(0, 34), "    Total Principal=$12,000.00 Tot");
    EXPECT_FLOAT_EQ(session.results.liabilitiesByAge[61], 0.0f);
}

TEST_F(LoansTest, ExtraPrincipalFromThePlanStartSkipsTheYearsBefore) {
    // Mode 2: extra principal only from the plan's start age; the years before pay the level
    // principal.
    load(R"({"header": {"startAge": 62, "endAge": 63},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 100000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                  "amount": 100000, "rate": 6, "years": 30, "extraPrincipal": 100,
                  "extraPrincipalMode": 2, "accountId": 0}]})");
    const Lines lines = run();
    // Ages 60 and 61 pay the level schedule, so the balance at the plan start equals the closed
    // form after 24 payments.
    EXPECT_NEAR(session.results.liabilitiesByAge[62], closedFormBalance(100000, 0.005, 360, 24),
                0.5);
    PaymentLine paid;
    ASSERT_TRUE(parsePaymentLine(yearLines(lines, "62.0 ")[1], "House", paid));
    // The third year with 100.00 more each month: each extra 100 also saves the interest on
    // itself for the months after it.
    const double level =
        closedFormBalance(100000, 0.005, 360, 24) - closedFormBalance(100000, 0.005, 360, 36);
    // The sum is 100 × (1.005^12 − 1) / 0.005 ≈ 1,233.56 of extra principal over the twelve
    // months, beyond the 1,200 put in.
    double extra = 0;
    for (int month = 0; month < 12; ++month)
        extra += 100 * std::pow(1.005, month);
    EXPECT_NEAR(paid.principal, level + extra, 0.5);
}

// Property taxes of 1,200 grow each year by the 4 % inflation because inflationAdjust is set.
TEST_F(LoansTest, PropertyTaxesGrowWithInflation) {
    load(R"({"header": {"startAge": 60, "endAge": 63, "inflationRate": 4},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 500000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                  "amount": 100000, "rate": 6, "years": 30, "propertyTaxes": 1200,
                  "inflationAdjust": 1, "accountId": 0}]})");
    const Lines lines = run();
    // 1,200.00, x 1.04 = 1,248.00, x 1.04 = 1,297.92.
    EXPECT_TRUE(contains(yearLines(lines, "60.0 "), "  Withdraw $1,200.00 for property taxes"));
    EXPECT_TRUE(contains(yearLines(lines, "61.0 "), "  Withdraw $1,248.00 for property taxes"));
    EXPECT_TRUE(contains(yearLines(lines, "62.0 "), "  Withdraw $1,297.92 for property taxes"));
    // With no tax rate in the header, the property tax is the year's whole Taxes.
    EXPECT_FLOAT_EQ(record(2)[kYearTaxes], 1297.92f);
}

// The event's endAge 61 is the payoff age, one year after the mortgage starts.
TEST_F(LoansTest, PayoffAgePaysTheRestAndTheHouseBecomesEquity) {
    load(R"({"header": {"startAge": 60, "endAge": 62},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 300000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 61,
                  "amount": 200000, "downPayment": 40000, "rate": 6, "years": 30,
                  "accountId": 0}]})");
    const Lines lines = run();
    const double principal1 = 160000 - closedFormBalance(160000, 0.005, 360, 12);
    const Lines year = yearLines(lines, "61.0 ");
    // Three lines: the heading, the payoff with the remaining balance, and the total principal
    // line.
    ASSERT_EQ(year.size(), 3u);
    EXPECT_EQ(year[1].substr(0, 39), "   House - Paid off mortgage with $158,");
    // Index 34 is the '$' after "Paid off mortgage with ". The amount is 160,000 less the first
    // year's principal, about 158,035.
    EXPECT_NEAR(parseMoney(year[1].substr(34)), 160000 - principal1, 0.05);
    // The total principal line starts with the first year's principal of about 1,964.
    EXPECT_EQ(year[2].substr(0, 27), "    Total Principal=$1,964.");
    const auto& row = record(2);
    EXPECT_FLOAT_EQ(session.results.liabilitiesByAge[62], 0.0f);
    EXPECT_NEAR(session.results.assetByAge[62], 0, 0.01);
    // Once paid off, the house counts fully as Equity at its 200,000 price, and the Asset column
    // is back near zero.
    EXPECT_NEAR(row[kYearEquity], 200000, 0.05);
}

// adjustRate 62 is the age of the sale here. With 6 % selling expenses on 200,000, that is 12,000,
// so 188,000 is deposited. Then the balance left after 24 payments is paid off.
TEST_F(LoansTest, SaleDepositsTheProceedsAndPaysOffTheRest) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 300000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                  "adjustRate": 62, "amount": 200000, "downPayment": 40000, "rate": 6,
                  "years": 30, "sellingExpensePercent": 6, "accountId": 0}]})");
    const Lines lines = run();
    const double rest = closedFormBalance(160000, 0.005, 360, 24);
    const Lines year = yearLines(lines, "62.0 ");
    // Six lines: the heading, the sale, the expenses, the deposit, the payoff and the total
    // principal.
    ASSERT_EQ(year.size(), 6u);
    EXPECT_EQ(year[1], "  House - Sold property for $200,000.00");
    EXPECT_EQ(year[2], "     Selling expenses = $12,000.00");
    EXPECT_EQ(year[3], "      Deposited $188,000.00 to Savings");
    EXPECT_EQ(year[4].substr(0, 27), "   Paid off mortgage with $");
    // Index 26 is the '$' after "   Paid off mortgage with ".
    EXPECT_NEAR(parseMoney(year[4].substr(26)), rest, 0.05);
    EXPECT_EQ(year[5].substr(0, 22), "    Total Principal=$4");
    // Sold at its price: no gain, the house has left every column.
    const auto& row = record(3);
    EXPECT_FLOAT_EQ(record(2)[kYearPropertySales], 0.0f);
    EXPECT_FLOAT_EQ(session.results.liabilitiesByAge[63], 0.0f);
    EXPECT_NEAR(session.results.assetByAge[63], 0, 0.05);
    EXPECT_NEAR(row[kYearEquity], 0, 0.05);
    // Savings ends with its start, less the down payment and 24 payments, plus the proceeds, less
    // the payoff.
    EXPECT_NEAR(row[kYearInvestment], 300000 - 40000 - 2 * 12 * 959.28 + 188000 - rest, 0.1);
    // The sale also marks the event as sold.
    EXPECT_EQ(session.scenario.events[0].sold, 1);
}

// No down payment and no selling expenses, and a 10 % appreciation. The sale at 61 therefore
// happens at the grown price.
TEST_F(LoansTest, SaleAboveThePriceCountsTheGain) {
    load(R"({"header": {"startAge": 60, "endAge": 62},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 300000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                  "adjustRate": 61, "amount": 100000, "rate": 6, "years": 30,
                  "appreciationRate": 10, "accountId": 0}]})");
    const Lines lines = run();
    // 100,000 grows 10 % to 110,000 in the first year; sold at 61 without expenses.
    EXPECT_EQ(yearLines(lines, "61.0 ")[1], "  House - Sold property for $110,000.00");
    const double rest = closedFormBalance(100000, 0.005, 360, 12);
    // Property Sales at row 1 holds the 110,000 sale price less the balance left after 12
    // payments. Appreciation at row 0 holds the first year's 10,000.
    EXPECT_NEAR(record(1)[kYearPropertySales], 110000 - rest, 0.05);
    EXPECT_FLOAT_EQ(record(0)[kYearAppreciation], 10000.0f);
}

// The loan pays for the Car account, moving the 20,000 into it. Selling at 62 returns 20,000 to
// Savings and pays off the loan's balance after 24 payments.
TEST_F(LoansTest, AssetBoughtWithALoanIsSold) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [
        {"name": "Savings", "accessOrder": "A", "type": 2, "id": 1, "amount": 50000},
        {"name": "Car", "accessOrder": "B", "type": 0, "id": 2}]},
      "events": [{"kind": 3, "description": "Car loan", "startAge": 60, "endAge": 65,
                  "adjustRate": 62, "amount": 20000, "rate": 6, "years": 5, "accountId": 2}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "60.0 ")[1], "  Car loan - Transfer $20,000.00 to Car from loan");
    const Lines year = yearLines(lines, "62.0 ");
    ASSERT_GE(year.size(), 4u);
    EXPECT_EQ(year[1], "  Car loan - Sold asset for $20,000.00");
    EXPECT_EQ(year[2], "      Deposited $20,000.00 to Savings");
    // Index 22 is the '$' after "   Paid off loan with ".
    EXPECT_EQ(year[3].substr(0, 23), "   Paid off loan with $");
    EXPECT_NEAR(parseMoney(year[3].substr(22)), closedFormBalance(20000, 0.005, 60, 24), 0.05);
    // After the sale the Car holds nothing, and no asset or liability remains at 63.
    EXPECT_FLOAT_EQ(account("Car").workingAmount, 0.0f);
    EXPECT_NEAR(session.results.assetByAge[63], 0, 0.01);
    EXPECT_FLOAT_EQ(session.results.liabilitiesByAge[63], 0.0f);
}

TEST_F(LoansTest, PaidOffLoanSoldLaterDoesNotRemoveItsPrincipalTwice) {
    // An Equity loan paid off at 61 and sold at 62 beside a second loan still running: the
    // liabilities at 63 are the second loan's alone.
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [
        {"name": "Savings", "accessOrder": "A", "type": 2, "id": 1, "amount": 100000},
        {"name": "Shares", "accessOrder": "B", "type": 1, "id": 2}]},
      "events": [
        {"kind": 3, "description": "Margin", "startAge": 60, "endAge": 61, "adjustRate": 62,
         "amount": 20000, "rate": 6, "years": 5, "accountId": 2},
        {"kind": 3, "description": "Other", "startAge": 60, "endAge": 90,
         "amount": 30000, "rate": 6, "years": 30, "accountId": 1}]})");
    const Lines lines = run();
    EXPECT_EQ(yearLines(lines, "62.0 ")[1], "  Margin - Sold equity for $20,000.00");
    // The liabilities at 63 must equal the Other loan's balance after 36 payments, so the Margin
    // principal is not taken away again when Margin is sold.
    EXPECT_NEAR(session.results.liabilitiesByAge[63], closedFormBalance(30000, 0.005, 360, 36),
                0.1);
}

// endAge 61 pays the mortgage off and adjustRate 62 sells the house a year later. By 63 the Asset,
// Equity and Liabilities columns are all back at zero.
TEST_F(LoansTest, MortgagePaidOffThenSoldLeavesNoAssetOrEquity) {
    load(R"({"header": {"startAge": 60, "endAge": 63},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 300000}]},
      "events": [{"kind": 4, "description": "House", "startAge": 60, "endAge": 61,
                  "adjustRate": 62, "amount": 200000, "downPayment": 40000, "rate": 6,
                  "years": 30, "accountId": 0}]})");
    run();
    EXPECT_NEAR(session.results.assetByAge[63], 0, 0.05);
    EXPECT_NEAR(record(3)[kYearEquity], 0, 0.05);
    EXPECT_FLOAT_EQ(session.results.liabilitiesByAge[63], 0.0f);
}

} // namespace
} // namespace velmora::testing

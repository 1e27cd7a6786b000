/*
 * Checks the refinance analysis and its two dialogs against closed-form amortisation arithmetic.
 * The helpers `levelPayment` and `balanceAfter` compute exact payments and balances, and the
 * code's month-by-month results are compared to them within small tolerances. `analyzeRefinance`
 * returns a result whose rows come in pairs per age, existing side then refinanced side, and can
 * also fill a `LineList` with the plot file. The dialog tests drive a `RefinanceDialog` through a
 * `HeadlessDialog` inside a `TempDir`. `TestSession` records the message boxes, started programs
 * and nested dialogs the code produces.
 */
#include "calculators/refinance.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "common/money_text.h"
#include "common/text_format.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;

// Standard annuity payment P·r / (1 − (1+r)^−n), with monthly rate r = yearlyPercent/1200 and n =
// 12·years; for 100,000 at 8 % over 30 years this gives the $733.76 the dialog shows. A zero rate
// would divide zero by zero, so callers pass nonzero rates.
double levelPayment(double principal, double yearlyPercent, int years) {
    const double r = yearlyPercent / 100 / 12;
    return principal * r / (1 - std::pow(1 + r, -years * 12));
}

// Closed-form balance after k monthly payments: the principal grown k months, less the grown sum
// of the payments, P(1+r)^k − payment·((1+r)^k − 1)/r. The tests use it as the exact reference for
// the code's float amortisation.
double balanceAfter(double principal, double yearlyPercent, int years, int k) {
    const double r = yearlyPercent / 100 / 12;
    const double payment = levelPayment(principal, yearlyPercent, years);
    return principal * std::pow(1 + r, k) - payment * (std::pow(1 + r, k) - 1) / r;
}

// Splits text at newlines the way the plot and options files are compared; a final newline adds no
// empty line, and empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// 100,000 at 8 % for 30 years from age 40, refinanced at 45 at 6 % for 25 years.
RefinanceInputs plainRefinance() {
    RefinanceInputs in;
    in.startAge = 40;
    in.amount = 100000;
    in.rate = 8;
    in.years = 30;
    in.refinanceAge = 45;
    in.newRate = 6;
    in.newYears = 25;
    // Tax and savings rates are percents, like the loan rates: the tests below set `taxRate` to 1
    // and expect tax savings of 0.01 × interest.
    in.taxRate = 15;
    in.savingsRate = 5;
    return in;
}

TEST(RefinancedAmount, IsTheExistingBalanceAfterThePaymentsMadePlusTheCashOut) {
    // Sixty single-month principals of a float amortisation: within half a dollar of the
    // exact balance.
    const double balance = balanceAfter(100000, 8, 30, 60);
    // Refinancing at 45 on a loan taken at 40 means 60 payments have been made, so the amount is
    // the balance after month 60.
    EXPECT_NEAR(refinancedAmountAt(40, 100000, 8, 30, 45, 0), balance, 0.5);
    EXPECT_NEAR(refinancedAmountAt(40, 100000, 8, 30, 45, 20000), balance + 20000, 0.5);
    // Refinancing at the start age makes no payments, so the whole amount is refinanced.
    EXPECT_DOUBLE_EQ(refinancedAmountAt(40, 100000, 8, 30, 40, 0), 100000);
    // Refinanced after the loan ended: nothing is owed any more.
    EXPECT_NEAR(refinancedAmountAt(40, 100000, 8, 30, 75, 500), 500, 0.5);
}

TEST(RefinanceAnalysis, SameBalanceAtALowerRateBreaksEvenAtOnce) {
    const RefinanceInputs in = plainRefinance();
    // The rows are read only in calls that pass true as the second argument; the null pointer asks
    // for no plot.
    const RefinanceResult r = analyzeRefinance(in, true, nullptr);
    const double balance = balanceAfter(100000, 8, 30, 60);
    EXPECT_TRUE(r.refinancedAmountComputed);
    EXPECT_NEAR(r.refinancedAmount, balance, 0.5);
    EXPECT_NEAR(r.mortgageAmount, balance, 0.5);
    // No closing costs or points are set in the plain inputs, so nothing is charged.
    EXPECT_DOUBLE_EQ(r.totalCosts, 0);
    EXPECT_NEAR(r.existingPayment, levelPayment(100000, 8, 30), 0.01);
    EXPECT_NEAR(r.newPayment, levelPayment(balance, 6, 25), 0.01);
    // The new payment is lower from the first month and there are no costs to recover, so the
    // refinanced side is never behind.
    EXPECT_EQ(r.breakEvenMonths, 0);

    // Years 45 to 69, two rows each, after the starting pair.
    ASSERT_EQ(r.rows.size(), 52u);
    // Row 0 is the existing side's starting row at the refinance age and row 1 the refinanced
    // side's; 52 rows are that pair plus two per year of the 25-year term, ending at age 45 + 25 =
    // 70.
    EXPECT_EQ(r.rows[0].age, 45);
    EXPECT_FALSE(r.rows[0].refinanced);
    EXPECT_TRUE(r.rows[1].refinanced);
    EXPECT_EQ(r.rows.back().age, 70);
    // Even indices are existing-side rows and odd indices the refinanced-side row of the same
    // year.
    for (std::size_t i = 2; i < r.rows.size(); i += 2) {
        SCOPED_TRACE(r.rows[i].age);
        // The existing side pays the larger payment itself: nothing left to save.
        EXPECT_EQ(r.rows[i].paymentDifference, 0);
        // The refinanced side keeps twelve times the monthly payment gap; the 0.2 tolerance
        // absorbs float rounding over a year.
        EXPECT_NEAR(r.rows[i + 1].paymentDifference,
                    12 * (levelPayment(100000, 8, 30) - levelPayment(balance, 6, 25)), 0.2);
    }
}

TEST(RefinanceAnalysis, FirstYearOfBothSidesFollowsTheArithmetic) {
    RefinanceInputs in = plainRefinance();
    in.savingsRate = 0; // no savings interest: each side's savings are payments and tax
    // A 1 % tax rate keeps tax savings small but nonzero, so each can be checked as exactly one
    // hundredth of the year's interest.
    in.taxRate = 1;
    const RefinanceResult r = analyzeRefinance(in, true, nullptr);
    const double balance = balanceAfter(100000, 8, 30, 60);
    const double oldPayment = levelPayment(100000, 8, 30);
    const double newPayment = levelPayment(balance, 6, 25);

    // Row 2 is the existing side's first full year, age 46, covering payments 61 to 72 of the
    // original loan.
    const RefinanceRow& o = r.rows[2];
    // The year's principal is the balance drop from month 60 to month 72; the interest is whatever
    // else the twelve payments paid.
    const double oldPrincipal = balance - balanceAfter(100000, 8, 30, 72);
    const double oldInterest = 12 * oldPayment - oldPrincipal;
    EXPECT_EQ(o.age, 46);
    EXPECT_NEAR(o.principal, oldPrincipal, 0.5);
    EXPECT_NEAR(o.interest, oldInterest, 0.5);
    // Equity counts principal paid since refinancing, so after one year it equals that year's
    // principal.
    EXPECT_NEAR(o.equity, oldPrincipal, 0.5);
    EXPECT_NEAR(o.taxSavings, 0.01 * oldInterest, 0.01);
    EXPECT_NEAR(o.savings, 0.01 * oldInterest, 0.05); // it pays what it receives
    // Net worth is the sum of the two other columns.
    EXPECT_NEAR(o.netWorth, o.savings + o.equity, 1e-6);
    EXPECT_EQ(o.savingsInterest, 0);
    EXPECT_EQ(o.taxOnInterest, 0);

    const RefinanceRow& n = r.rows[3];
    // The new loan starts at the refinanced balance, so its first-year principal is that balance
    // less its own balance after 12 months.
    const double newPrincipal = balance - balanceAfter(balance, 6, 25, 12);
    const double newInterest = 12 * newPayment - newPrincipal;
    EXPECT_EQ(n.age, 46);
    EXPECT_NEAR(n.principal, newPrincipal, 0.5);
    EXPECT_NEAR(n.interest, newInterest, 0.5);
    EXPECT_NEAR(n.equity, newPrincipal, 0.5);
    // The refinanced side saves the twelve payment gaps plus its own tax savings on the new
    // interest.
    EXPECT_NEAR(n.savings, 12 * (oldPayment - newPayment) + 0.01 * newInterest, 0.2);
}

TEST(RefinanceAnalysis, CostsAndPointsGoIntoTheMortgageAndTheCosts) {
    RefinanceInputs in = plainRefinance();
    in.closingCosts = 3000;
    in.points = 1;
    in.includeClosingCosts = true;
    in.includePoints = true;
    const RefinanceResult r = analyzeRefinance(in, false, nullptr);
    // Closing costs are added to the refinanced amount first, then points are charged on that sum:
    // for example, a refinanced 100,000 gives (100,000 + 3,000) × 1.01 = 104,030, with costs of
    // 1,040.30 + 3,000 = 4,040.30.
    const double amount = (r.refinancedAmount + 3000) * 1.01;
    EXPECT_NEAR(r.mortgageAmount, amount, 1e-6);
    EXPECT_NEAR(r.totalCosts, 0.01 * amount + 3000, 1e-6);
    EXPECT_NEAR(r.newPayment, levelPayment(amount, 6, 25), 0.01);
    // The existing side keeps the costs as savings, so refinancing no longer pays at once.
    EXPECT_GT(r.breakEvenMonths, 0);

    in.includeClosingCosts = false;
    in.includePoints = false;
    // With neither included, the mortgage is the refinanced amount alone, and the points are taken
    // on that amount.
    const RefinanceResult paid = analyzeRefinance(in, false, nullptr);
    EXPECT_NEAR(paid.mortgageAmount, paid.refinancedAmount, 1e-9);
    EXPECT_NEAR(paid.totalCosts, 0.01 * paid.refinancedAmount + 3000, 1e-6);
}

TEST(RefinanceAnalysis, NeverBreakingEvenShowsTheMonthsCounted) {
    RefinanceInputs in = plainRefinance();
    // A higher new rate makes every new payment larger, so the refinanced side never catches up.
    in.newRate = 12; // dearer than the existing 8 %
    in.newYears = 25;
    const RefinanceResult r = analyzeRefinance(in, false, nullptr);
    // When break-even is never reached, the count reported is the whole new term in months: 12 ×
    // 25 = 300.
    EXPECT_EQ(r.breakEvenMonths, 12 * 25);
}

TEST(RefinanceAnalysis, ASidePaysNothingAfterItsMortgageEnds) {
    RefinanceInputs in = plainRefinance();
    in.years = 10; // the existing mortgage ends at 50
    in.newYears = 30;
    in.savingsRate = 0;
    in.taxRate = 1;
    const RefinanceResult r = analyzeRefinance(in, true, nullptr);
    // The 30-year new term sets the row count: the starting pair plus 60 rows, up to age 75.
    ASSERT_EQ(r.rows.size(), 2u + 2 * 30);
    // Both sides spend the larger payment, so once the existing loan is paid off it saves all of
    // it.
    const float largest = std::max(r.existingPayment, r.newPayment);
    // Maps an age to its existing-side row: age 45 is row 0, age 46 row 2, and so on.
    auto rowO = [&](int age) { return r.rows[static_cast<std::size_t>(2 * (age - 45))]; };
    // Age 50 ends the last year with payments; from then on the existing side only receives.
    EXPECT_GT(rowO(50).interest, 0);
    for (int age = 51; age <= 75; ++age) {
        SCOPED_TRACE(age);
        EXPECT_EQ(rowO(age).interest, 0);
        EXPECT_NEAR(rowO(age).principal, 0, 0.01);
        // With no savings interest and no interest left to give tax savings, each year adds
        // exactly twelve of the larger payments.
        EXPECT_NEAR(rowO(age).savings - rowO(age - 1).savings, 12.0 * largest, 0.05);
        // Equity counts the principal paid since refinancing: the balance owed then.
        EXPECT_NEAR(rowO(age).equity, r.refinancedAmount, 0.5);
    }
}

TEST(RefinanceAnalysis, TheLongestTermsFillTheWholeTable) {
    // The latest refinancing of a mortgage long paid off, into the longest new term: every
    // year from 120 to 169 gets its two rows.
    RefinanceInputs in = plainRefinance();
    // A 50-year loan from age 1 ends at 51, long before the refinance at 120.
    in.startAge = 1;
    in.years = 50;
    in.refinanceAge = 120;
    in.newYears = 50;
    LineList plot;
    // Passing a `LineList` makes the analysis write its plot lines into it.
    const RefinanceResult r = analyzeRefinance(in, true, &plot);
    EXPECT_NEAR(r.refinancedAmount, 0, 0.5); // nothing left to refinance
    ASSERT_EQ(r.rows.size(), 2u + 2 * 50);
    EXPECT_EQ(r.rows.back().age, 170);
    EXPECT_EQ(plot.lines[4], "600.000000");
    // Points are every fourth month from 0 to 600, which gives 600/4 + 1 = 151 points.
    EXPECT_EQ(plot.lines.size(), 8u + 151 * 3 + 2);
}

TEST(RefinanceAnalysis, PlotFileLists) {
    LineList plot;
    analyzeRefinance(plainRefinance(), false, &plot);
    const std::vector<std::string>& l = plot.lines;
    // Months 0, 4, ..., 300: 76 points of three lines, between 8 header lines and two "Done".
    ASSERT_EQ(l.size(), 8u + 76 * 3 + 2);
    EXPECT_EQ(l[0], "1");
    EXPECT_EQ(l[1], "Dummy");
    EXPECT_EQ(l[2], "Dummy");
    EXPECT_EQ(l[3], "Dummy");
    EXPECT_EQ(l[4], "300.000000"); // 12 x (40 + 30 - 45)
    EXPECT_EQ(l[5], "2");
    EXPECT_EQ(l[6], "Existing Mortgage");
    EXPECT_EQ(l[7], "Refinanced Mortgage");
    // The first point's data line: month 0 with both sides at zero.
    EXPECT_EQ(l[10], "0.000000 0.000000 0.000000");
    for (int point = 0; point < 76; ++point) {
        SCOPED_TRACE(point);
        // Each point takes three lines starting after the 8 header lines, two of them the fixed
        // "0.0" lines.
        const std::size_t at = 8 + static_cast<std::size_t>(point) * 3;
        EXPECT_EQ(l[at], "0.0");
        EXPECT_EQ(l[at + 1], "0.0");
        double month = -1, existing = 0, refinanced = 0;
        char tail = 0;
        // The trailing `%c` catches any character after the third number, even a space, so exactly
        // 3 conversions means the line holds the three numbers and nothing else.
        ASSERT_EQ(
            std::sscanf(l[at + 2].c_str(), "%lf %lf %lf%c", &month, &existing, &refinanced, &tail),
            3);
        EXPECT_EQ(month, 4.0 * point);
        EXPECT_LE(existing, refinanced); // it broke even at once and stays ahead
    }
    EXPECT_EQ(l[l.size() - 2], "Done");
    EXPECT_EQ(l.back(), "Done");

    // A new mortgage that runs longer than the existing one plots its own term.
    RefinanceInputs longer = plainRefinance();
    longer.newYears = 30;
    LineList longPlot;
    analyzeRefinance(longer, false, &longPlot);
    // Here the 30-year new term outlasts the 25 years left on the existing loan, so 12 × 30 = 360
    // months are plotted and there are 360/4 + 1 = 91 points.
    EXPECT_EQ(longPlot.lines[4], "360.000000");
    EXPECT_EQ(longPlot.lines.size(), 8u + 91 * 3 + 2);
}

// The dialog, filled with the plain refinance.
class RefinanceDialogTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the temporary directory comes first so any files
    // land in it, the session before the dialog procedure that refers to it, and that procedure
    // before the headless dialog that drives it.
    TempDir dir;
    TestSession t;
    RefinanceDialog proc{t.session, nullptr};
    HeadlessDialog dialog{refinanceTemplate(), proc};

    // Types the plain refinance into the existing-mortgage and refinance fields only; the tax and
    // savings rates keep what the session holds.
    void SetUp() override {
        dialog.open();
        dialog.type(kRfStartAge, "40");
        dialog.type(kRfAmount, "100000");
        dialog.type(kRfRate, "8");
        dialog.type(kRfYears, "30");
        dialog.type(kRfRefinanceAge, "45");
        dialog.type(kRfCashOut, "0");
        dialog.type(kRfNewRate, "6");
        dialog.type(kRfNewYears, "25");
    }
};

TEST_F(RefinanceDialogTest, OpensFromTheMenuWithEmptyFieldsAndTheHeldRates) {
    TestSession s;
    // A rate set in the session before opening is what the dialog shows, formatted with trailing
    // padding.
    s.session.calculators.refinance.taxRate = 28;
    RefinanceDialog p(s.session, nullptr);
    HeadlessDialog d(refinanceTemplate(), p);
    d.open();
    EXPECT_EQ(d.text(kRfStartAge), "");
    EXPECT_EQ(d.text(kRfRefinanceAge), "");
    EXPECT_EQ(d.text(kRfTaxRate), "28.00  ");
    EXPECT_EQ(d.text(kRfSavingsRate), "5.00   ");
    EXPECT_EQ(refinanceTemplate().title, "Refinance Analysis");
    EXPECT_EQ(refinanceTemplate().control(kRfRefinancedAmount)->kind, ControlKind::ReadOnlyEdit);
}

TEST_F(RefinanceDialogTest, DoAnalysisFillsTheResultFields) {
    dialog.click(kRfDoAnalysis);
    EXPECT_TRUE(t.ui.boxes.empty());
    const RefinanceResult r = analyzeRefinance(plainRefinance(), false, nullptr);
    // The existing payment is shown in dollars; the refinanced amount is shown raw in a
    // left-justified 12-wide field, and the other results are passed through `FormatDollars`.
    EXPECT_EQ(dialog.text(kRfPayment), "$733.76");
    EXPECT_EQ(dialog.text(kRfRefinancedAmount), strprintf("%-12.2f", r.refinancedAmount));
    EXPECT_EQ(dialog.text(kRfResultAmount), FormatDollars(strprintf("%-12.2f", r.mortgageAmount)));
    EXPECT_EQ(dialog.text(kRfNewPayment), FormatDollars(strprintf("%-12.2f", r.newPayment)));
    EXPECT_EQ(dialog.text(kRfResultCosts), "$0.00");
    // Break-even shows as "0" padded; all three buttons fill this field after a successful
    // analysis.
    EXPECT_EQ(dialog.text(kRfBreakEven), "0  ");
    EXPECT_FALSE(dialog.ended());
}

TEST_F(RefinanceDialogTest, EachBadFieldShowsItsMessage) {
    struct Case {
        int field;
        const char* value;
        const char* text;
        const char* caption;
        MessageIcon icon;
    };
    const Case cases[] = {
        {kRfStartAge, "0", "This age must be between 1.0 and 120.0.", "AGE ERROR",
         MessageIcon::Stop},
        {kRfAmount, "0.5", "This amount must be greater than 0.00 and less than 99999999.00.",
         "AMOUNT ERROR", MessageIcon::Stop},
        {kRfRate, "0.5", "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.",
         "RATE ERROR", MessageIcon::Stop},
        {kRfYears, "0", "The number of years be greater than 0.", "Number of Years Error!",
         MessageIcon::Exclamation},
        {kRfYears, "51", "The number of years be less than 50.", "Number of Years Error!",
         MessageIcon::Exclamation},
        {kRfRefinanceAge, "121", "This age must be between 1.0 and 120.0.", "AGE ERROR",
         MessageIcon::Stop},
        {kRfRefinanceAge, "39",
         "The age at refinancing must be greater the the age of the orginal mortgage.",
         "Age Error!", MessageIcon::Exclamation},
        {kRfCashOut, "-1", "This amount must be greater than 0.00 and less than 99999999.00.",
         "AMOUNT ERROR", MessageIcon::Stop},
        {kRfNewRate, "1000.5", "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.",
         "RATE ERROR", MessageIcon::Stop},
        {kRfNewYears, "51", "The number of years be less than 50.", "Number of Years Error!",
         MessageIcon::Exclamation},
        {kRfTaxRate, "0.5", "The Tax Rate must be between 1.00   % and 100.00 %.", "RATE ERROR",
         MessageIcon::Stop},
        {kRfSavingsRate, "200.5", "The Savings Rate must be between -200.00% and 200.00 %.",
         "RATE ERROR", MessageIcon::Stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << " " << c.value);
        // All three buttons validate the same fields and show the same message for each bad value.
        for (int button : {kRfDoAnalysis, kRfShowDetails, kRfGraph}) {
            TestSession s;
            RefinanceDialog p(s.session, nullptr);
            HeadlessDialog d(refinanceTemplate(), p);
            d.open();
            // Copies the fixture's valid values into a fresh dialog so that only the field under
            // test is bad.
            for (int id : {kRfStartAge, kRfAmount, kRfRate, kRfYears, kRfRefinanceAge, kRfCashOut,
                           kRfNewRate, kRfNewYears})
                d.type(id, dialog.text(id));
            d.type(c.field, c.value);
            d.click(button);
            // A bad field shows exactly one message and stops there: no table dialog, no plotter,
            // and no break-even.
            ASSERT_EQ(s.ui.boxes.size(), 1u);
            EXPECT_EQ(s.ui.boxes[0].text, c.text);
            EXPECT_EQ(s.ui.boxes[0].caption, c.caption);
            EXPECT_EQ(s.ui.boxes[0].icon, c.icon);
            EXPECT_TRUE(s.ui.dialogsRun.empty());
            EXPECT_TRUE(s.ui.startedPrograms.empty());
            EXPECT_EQ(d.text(kRfBreakEven), "");
        }
    }
}

TEST_F(RefinanceDialogTest, FiftyYearsAndEqualAgesAreAccepted) {
    // Upper and lower bounds that must pass: a 50-year term, refinancing at the start age, a 100 %
    // tax rate and a −200 % savings rate.
    dialog.type(kRfNewYears, "50");
    dialog.type(kRfRefinanceAge, "40");
    dialog.type(kRfTaxRate, "100");
    dialog.type(kRfSavingsRate, "-200");
    dialog.click(kRfDoAnalysis);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_NE(dialog.text(kRfBreakEven), "");
}

TEST_F(RefinanceDialogTest, LeavingAgeOrCashOutShowsTheRefinancedAmount) {
    // Leaving the refinance age or the cash-out recomputes the refinanced amount from the fields
    // already typed.
    dialog.leave(kRfRefinanceAge);
    const double balance = refinancedAmountAt(40, 100000, 8, 30, 45, 0);
    EXPECT_EQ(dialog.text(kRfRefinancedAmount), strprintf("%-12.2f", balance));
    dialog.type(kRfCashOut, "10000");
    dialog.leave(kRfCashOut);
    EXPECT_EQ(dialog.text(kRfRefinancedAmount), strprintf("%-12.2f", balance + 10000));
    EXPECT_TRUE(t.ui.boxes.empty());

    // The analysis takes the shown amount as it is.
    dialog.click(kRfDoAnalysis);
    // The analysis reads the refinanced amount field, so the cash-out is carried into the
    // mortgage.
    EXPECT_EQ(dialog.text(kRfResultAmount), FormatDollars(strprintf("%-12.2f", balance + 10000)));
}

TEST_F(RefinanceDialogTest, LeavingABadAgeOrCashOutShowsItsMessage) {
    dialog.type(kRfRefinanceAge, "130");
    dialog.leave(kRfRefinanceAge);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].caption, "AGE ERROR");
    EXPECT_EQ(dialog.text(kRfRefinancedAmount), "");
    dialog.type(kRfRefinanceAge, "0"); // an empty age is left alone
    dialog.leave(kRfRefinanceAge);
    dialog.type(kRfCashOut, "100000001");
    dialog.leave(kRfCashOut);
    // Only one more box appears, the cash-out's, so leaving an age of 0 showed nothing.
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[1].caption, "AMOUNT ERROR");
    EXPECT_EQ(dialog.text(kRfRefinancedAmount), "");
}

TEST_F(RefinanceDialogTest, LeavingTheAgeBeforeTheExistingMortgageIsTypedShowsNoGarbage) {
    TestSession s;
    RefinanceDialog p(s.session, nullptr);
    HeadlessDialog d(refinanceTemplate(), p);
    d.open();
    d.type(kRfRefinanceAge, "45");
    d.leave(kRfRefinanceAge); // no rate and no term yet: nothing to compute
    EXPECT_EQ(d.text(kRfRefinancedAmount), "");
    EXPECT_TRUE(s.ui.boxes.empty());
}

// Graph writes ref.tmp with exactly the lines the analysis puts into a `LineList`, starts the
// plotter on it, and fills the results as Do Analysis does.
TEST_F(RefinanceDialogTest, GraphWritesTheFileAndStartsThePlotter) {
    dialog.click(kRfGraph);
    EXPECT_TRUE(t.ui.boxes.empty());
    LineList expected;
    analyzeRefinance(plainRefinance(), false, &expected);
    EXPECT_EQ(lines(testing::readText("ref.tmp")), expected.lines);
    EXPECT_EQ(t.ui.startedPrograms, std::vector<std::string>{"vmref ref.tmp"});
    EXPECT_EQ(dialog.text(kRfBreakEven), "0  ");
}

TEST_F(RefinanceDialogTest, AnUnwritablePlotFileIsReportedAndNothingStarts) {
    // A directory named ref.tmp makes opening the file for writing fail.
    std::filesystem::create_directory("ref.tmp");
    dialog.click(kRfGraph);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot open ref.tmp for writing!");
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE ERROR");
    EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(t.ui.startedPrograms.empty());
}

TEST_F(RefinanceDialogTest, ShowDetailsOpensTheYearTable) {
    std::vector<std::string> rows;
    // The script runs when Show Details opens the table: it reads every list row, clicks the
    // table's Graph, then OK.
    t.ui.dialogScripts.push_back([&](HeadlessDialog& table) {
        for (int i = 0; i < table.itemCount(kRaList); ++i)
            rows.push_back(table.itemText(kRaList, i));
        table.click(kRaGraph);
        table.click(kIdOk);
    });
    dialog.click(kRfShowDetails);
    EXPECT_EQ(t.ui.dialogsRun, std::vector<std::string>{"raschedule"});
    const RefinanceResult r = analyzeRefinance(plainRefinance(), true, nullptr);
    ASSERT_EQ(rows.size(), r.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], refinanceRowText(r.rows[i]));
    // Each row starts with the age, right-aligned in 3 columns, then O for the existing side or R
    // for the refinanced side.
    EXPECT_EQ(rows[0].substr(0, 5), " 45 O");
    EXPECT_EQ(rows[1].substr(0, 5), " 45 R");
    // The existing side's payment-difference column is always shown as 0.00.
    EXPECT_EQ(rows[2], strprintf(" 46 O\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t"
                                 "%16.2f\t%16.2f",
                                 r.rows[2].netWorth, r.rows[2].savings, r.rows[2].equity, 0.0,
                                 r.rows[2].principal, r.rows[2].interest, r.rows[2].taxSavings,
                                 r.rows[2].savingsInterest, r.rows[2].taxOnInterest));
    // The table's Graph writes the plot and fills the analysis's results.
    EXPECT_EQ(t.ui.startedPrograms, std::vector<std::string>{"vmref ref.tmp"});
    EXPECT_EQ(dialog.text(kRfBreakEven), "0  ");
    EXPECT_EQ(refinanceTableTemplate().control(kRaList)->text,
              "Age\tNet Worth\tSavings\tEquity\t+Diff. in Mon. Pay.\t+Principal\t-Interest\t"
              "+Tax Savings\t+Savings Interest\t-Tax on Interest");
}

TEST(RefinanceWindow, OpensOnAMortgageEventAndKeepsItsStateAfterOk) {
    TestSession t;
    FinancialEvent mortgage;
    // The event kind value is taken as given; the window opens from an event of this kind.
    mortgage.kind = 4;
    mortgage.startAge = 40;
    mortgage.amount = 250000;
    mortgage.downPayment = 50000;
    mortgage.rate = 7.5f;
    mortgage.years = 30;
    mortgage.monthlyPayment = 1398.43f;

    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kRfStartAge), "40.00 ");
        // The amount shown is the event amount less the down payment: 250,000 − 50,000 = 200,000.
        EXPECT_EQ(d.text(kRfAmount), "200000.00   ");
        EXPECT_EQ(d.text(kRfRate), "7.50  ");
        EXPECT_EQ(d.text(kRfPayment), "$1,398.43");
        EXPECT_EQ(d.text(kRfYears), "30");
        // The refinance fields start at zero, and focus goes to the refinance age so it can be
        // typed first.
        EXPECT_EQ(d.text(kRfRefinanceAge), "0.00  ");
        EXPECT_EQ(d.text(kRfNewYears), "0 ");
        EXPECT_TRUE(d.hasFocus(kRfRefinanceAge));
        d.type(kRfRefinanceAge, "48");
        d.type(kRfCashOut, "5000");
        d.type(kRfNewRate, "5.25");
        d.type(kRfNewYears, "20");
        d.type(kRfClosingCosts, "2500");
        d.type(kRfPoints, "1.5");
        d.click(kRfIncludePoints);
        d.type(kRfTaxRate, "25");
        d.click(kRfDoAnalysis);
        d.click(kIdOk);
    });
    // OK returns `kIdOk` and writes the dialog's fields back into the session's refinance state.
    EXPECT_EQ(openRefinanceAnalysis(t.session, &mortgage), kIdOk);
    const RefinanceState& s = t.session.calculators.refinance;
    EXPECT_FLOAT_EQ(s.refinanceAge, 48);
    EXPECT_FLOAT_EQ(s.cashOut, 5000);
    EXPECT_EQ(s.newYears, 20);
    EXPECT_DOUBLE_EQ(s.closingCosts, 2500);
    EXPECT_TRUE(s.includePoints);
    // Only the points box was clicked, so closing costs stay out of the mortgage.
    EXPECT_FALSE(s.includeClosingCosts);
    EXPECT_FLOAT_EQ(s.taxRate, 25);

    // Reopening on the same event shows the values saved by the earlier OK.
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kRfRefinanceAge), "48.00 ");
        EXPECT_EQ(d.text(kRfCashOut), "5000.00     ");
        EXPECT_EQ(d.text(kRfNewRate), "5.25  ");
        EXPECT_EQ(d.text(kRfNewYears), "20");
        EXPECT_EQ(d.text(kRfClosingCosts), "2500.00     ");
        EXPECT_EQ(d.text(kRfPoints), "1.50        ");
        EXPECT_TRUE(d.checked(kRfIncludePoints));
        EXPECT_EQ(d.text(kRfTaxRate), "25.00  ");
        EXPECT_EQ(d.text(kRfNewPayment), moneyText("%-9.2f", s.newPayment));
        d.type(kRfTaxRate, "30");
        d.click(kIdCancel); // Cancel keeps nothing
    });
    EXPECT_EQ(openRefinanceAnalysis(t.session, &mortgage), kIdCancel);
    // The tax rate typed before Cancel is dropped; the state keeps 25.
    EXPECT_FLOAT_EQ(s.taxRate, 25);
    // The tool window is closed once the dialog returns.
    EXPECT_FALSE(isToolWindowOpen(t.session, ToolWindow::RefinanceAnalysis));
}

} // namespace
} // namespace velmora

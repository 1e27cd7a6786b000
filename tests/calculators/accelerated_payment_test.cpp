/*
 * Tests the accelerated mortgage analysis. analyzeAcceleratedPayment is checked against
 * closed-form annuity arithmetic, and the investment sentence against the same result. The
 * headless dialog is checked for how it shows values, refuses bad fields and stores each accepted
 * field in the session's calculator state. The two opening routines are checked for filling the
 * dialog from a mortgage or from kept values. Dialog tests run on a TestSession whose ui records
 * message boxes, help contexts and the dialogs run. Scripts pushed onto dialogScripts drive each
 * dialog an opening routine shows.
 */
#include "calculators/accelerated_payment.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/money_text.h"
#include "common/text_format.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

double levelPayment(double principal, double yearlyPercent, int years) {
    const double r = yearlyPercent / 100 / 12;
    // Level annuity payment P·r/(1−(1+r)^−n) at the monthly rate. For 100000 at 8% over 30 years,
    // r ≈ 0.0066667 and the payment is about 733.76.
    return principal * r / (1 - std::pow(1 + r, -years * 12));
}

// Months a balance needs at `monthly` a month at the yearly percent, the last one partial.
int monthsToRepay(double balance, double yearlyPercent, double monthly) {
    const double r = yearlyPercent / 100 / 12;
    // Solves for n in B = M(1−(1+r)^−n)/r and rounds up. Example: 100000 at 8% paying 933.76 gives
    // r·B/M ≈ 0.714 and n ≈ 188.35, so 189. M must exceed a month's interest r·B, or the log has
    // no real value.
    return static_cast<int>(std::ceil(-std::log(1 - r * balance / monthly) / std::log(1 + r)));
}

// The same loan for every analysis test. Only the extra payment and the years left vary, and
// yearsLeft equal to years starts the extra amount in month one.
AcceleratedInputs loan(float additional, int yearsLeft = 30) {
    AcceleratedInputs in;
    in.loanAmount = 100000;
    in.years = 30;
    in.yearsLeft = yearsLeft;
    in.rate = 8;
    in.additional = additional;
    in.investmentRate = 5;
    in.taxRate = 15;
    in.inflationRate = 4;
    return in;
}

TEST(AcceleratedPayment, NoAdditionalPaymentChangesNothing) {
    const AcceleratedResult r = analyzeAcceleratedPayment(loan(0));
    EXPECT_NEAR(r.payment, levelPayment(100000, 8, 30), 0.01);
    EXPECT_EQ(r.payoffMonth, 360);
    EXPECT_FLOAT_EQ(r.paymentYears, 30);
    EXPECT_FLOAT_EQ(r.acceleratedPayment, r.payment);
    EXPECT_FLOAT_EQ(r.acceleratedTotalInterest, r.totalInterest);
    EXPECT_FLOAT_EQ(r.acceleratedTotalPayments, r.totalPayments);
    EXPECT_FLOAT_EQ(r.savings, 0);
    EXPECT_FLOAT_EQ(r.totalPayments, r.totalInterest + 100000);
    // 360 single-precision interest amounts of up to 667 summed to 164,000: a few dollars of
    // rounding at most.
    EXPECT_NEAR(r.totalInterest, 360 * levelPayment(100000, 8, 30) - 100000, 5);
    // investmentYears is the payoff month in whole years: 360 / 12 = 30.
    EXPECT_EQ(r.investmentYears, 30);
    EXPECT_FLOAT_EQ(r.worth, 0);
}

TEST(AcceleratedPayment, AdditionalPaymentFromTheStartShortensTheLoan) {
    const AcceleratedResult r = analyzeAcceleratedPayment(loan(200));
    const double payment = levelPayment(100000, 8, 30);
    // 733.76 + 200 = 933.76 a month repays in 188.35 months, so month 189 is the partial last one.
    EXPECT_EQ(r.payoffMonth, monthsToRepay(100000, 8, payment + 200)); // 189
    EXPECT_FLOAT_EQ(r.paymentYears, static_cast<float>(r.payoffMonth) / 12);
    EXPECT_NEAR(r.acceleratedPayment, payment + 200, 0.01);
    EXPECT_GT(r.savings, 0);
    EXPECT_FLOAT_EQ(r.savings, r.totalPayments - r.acceleratedTotalPayments);
    // Everything paid is the loan plus the interest: (payoff - 1) full payments and a last one
    // that is at most a full payment.
    const double paidBeforeLast = (r.payoffMonth - 1) * (payment + 200);
    // The 5-dollar slack on each side covers single-precision summing over 189 months.
    EXPECT_GT(r.acceleratedTotalPayments, paidBeforeLast - 5);
    EXPECT_LT(r.acceleratedTotalPayments, paidBeforeLast + payment + 200 + 5);
}

TEST(AcceleratedPayment, OneYearLeftPaysExtraOnlyInTheLastTwelveMonths) {
    const AcceleratedResult r = analyzeAcceleratedPayment(loan(2000, 1));
    const double payment = levelPayment(100000, 8, 30);
    const double r8 = 0.08 / 12;
    // After 348 months at the normal payment, the balance is the present value of the 12 payments
    // left: 733.76 × 11.4958 ≈ 8435.
    const double balance348 = payment * (1 - std::pow(1 + r8, -12)) / r8;
    // 8435 at 2733.76 a month needs 3.13 months, rounded up to 4, so the loan ends in month 352.
    EXPECT_EQ(r.payoffMonth, 348 + monthsToRepay(balance348, 8, payment + 2000)); // 352
    EXPECT_GT(r.savings, 0);
    // Twelve months of interest on 8435 is about 675, which the saving cannot reach.
    EXPECT_LT(r.savings, 12 * r8 * balance348); // at most a year's interest on the rest
}

TEST(AcceleratedPayment, HugeAdditionalPaymentRepaysInTheFirstMonth) {
    AcceleratedInputs in = loan(100000);
    in.rate = 50;
    const AcceleratedResult r = analyzeAcceleratedPayment(in);
    // At 50%, a month's interest on 100000 is 4166.67. The level payment plus 100000 covers that
    // and the whole balance, so one month repays it.
    EXPECT_EQ(r.payoffMonth, 1);
    EXPECT_NEAR(r.paymentYears, 1.0 / 12, 1e-6);
    EXPECT_NEAR(r.acceleratedTotalInterest, 100000 * 0.5 / 12, 0.01); // one month's interest
    // 1 / 12 truncates to zero whole years, so no growth step runs.
    EXPECT_EQ(r.investmentYears, 0);
    // The worth is only the first year's deposits: 12 × 100000.
    EXPECT_FLOAT_EQ(r.worth, 12 * 100000);
}

TEST(AcceleratedPayment, InvestingTheAdditionalAmountInstead) {
    const AcceleratedResult r = analyzeAcceleratedPayment(loan(200));
    const int years = r.payoffMonth / 12; // 15
    ASSERT_EQ(r.investmentYears, years);
    // This mirrors the expected yearly step. Start with a year's deposits, then each year take 15%
    // tax off a 5% gain, shrink the balance by 4% inflation, and add the gain and another year's
    // deposits.
    double worth = 12 * 200.0;
    for (int y = 0; y < years; ++y) {
        const double gain = worth * 0.05;
        worth -= gain * 0.15;
        worth -= worth * 0.04;
        worth += gain + 12 * 200.0;
    }
    // Fifteen single-precision steps on values near 40,000 keep within a cent.
    EXPECT_NEAR(r.worth, worth, 0.01);
    // The years are printed three wide, which gives the double space before 15.
    EXPECT_EQ(investmentComparisonSentence(loan(200), r),
              "$200.00 invested monthly at a yearly rate of 5.00% and taxed at 15.00% with an "
              "inflation rate of 4.00% would be worth " +
                  FormatDollars(strprintf("%13.2f", r.worth)) + " at the end of  15 years.");
}

class AcceleratedDialogTest : public ::testing::Test {
protected:
    TestSession t;
    AcceleratedDialog proc{t.session};
    // The dialog reads the session when opened, so the scenario rates must be set in SetUp before
    // open.
    HeadlessDialog dialog{acceleratedTemplate(), proc};

    void SetUp() override {
        t.session.scenario.header.taxRate = 28;
        t.session.scenario.header.inflationRate = 3.5f;
        dialog.open();
    }
    void fill() {
        dialog.type(kAcLoanAmount, "100000");
        dialog.type(kAcYears, "30");
        dialog.type(kAcYearsLeft, "30");
        dialog.type(kAcRate, "8");
        dialog.type(kAcAdditional, "200");
        dialog.type(kAcInvestmentRate, "5");
        dialog.type(kAcTaxRate, "15");
        // The same inputs as loan(200), so dialog results can be compared with
        // analyzeAcceleratedPayment.
        dialog.type(kAcInflationRate, "4");
    }
};

TEST_F(AcceleratedDialogTest, OpensWithTheHeldValuesAndTheScenarioRates) {
    // Amounts and the investment fields are left-aligned 13 wide, the mortgage rate 6 wide, and
    // years 3 wide right-aligned.
    EXPECT_EQ(dialog.text(kAcLoanAmount), "0.00         ");
    EXPECT_EQ(dialog.text(kAcYears), " 30");
    EXPECT_EQ(dialog.text(kAcYearsLeft), " 30");
    EXPECT_EQ(dialog.text(kAcRate), "0.00  ");
    // The investment rate opens at 5.00, not from the scenario, while tax and inflation come from
    // the header set in SetUp.
    EXPECT_EQ(dialog.text(kAcInvestmentRate), "5.00         ");
    EXPECT_EQ(dialog.text(kAcTaxRate), "28.00        ");
    EXPECT_EQ(dialog.text(kAcInflationRate), "3.50         ");
    EXPECT_EQ(acceleratedTemplate().title, "Accelerated Mortgage Payment Analysis");
    EXPECT_EQ(acceleratedTemplate().control(kAcSentenceAmount)->kind, ControlKind::ReadOnlyEdit);
}

TEST_F(AcceleratedDialogTest, CalculateShowsBothMortgagesAndTheInvestment) {
    fill();
    dialog.click(kAcCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());
    const AcceleratedResult r = analyzeAcceleratedPayment(loan(200));
    EXPECT_EQ(dialog.text(kAcPayment), "$733.76");
    EXPECT_EQ(dialog.text(kAcTotalInterest), FormatDollars(strprintf("%13.2f", r.totalInterest)));
    // 189 months / 12 = 15.75, printed left-aligned in 6.
    EXPECT_EQ(dialog.text(kAcPaymentYears), strprintf("%-6.2f", 189 / 12.0)); // "15.75 "
    EXPECT_EQ(dialog.text(kAcAcceleratedPayment), "$933.76");
    EXPECT_EQ(dialog.text(kAcSavings), FormatDollars(strprintf("%13.2f", r.savings)));
    EXPECT_EQ(dialog.text(kAcSentenceAmount), "$200.00");
    EXPECT_EQ(dialog.text(kAcWorth), FormatDollars(strprintf("%13.2f", r.worth)));
    EXPECT_EQ(dialog.text(kAcInvestmentYears), " 15");
    EXPECT_FALSE(dialog.ended());
    dialog.click(kAcHelp);
    // Help logs context 1555 and leaves the dialog open; only OK ends it.
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1555});
    dialog.click(kIdOk);
    EXPECT_TRUE(dialog.ended());
}

TEST_F(AcceleratedDialogTest, EachBadFieldShowsItsWarning) {
    struct Case {
        int field;
        const char* value;
        const char* text;
        const char* caption;
    };
    const char* amount =
        "The mortgage amount must be greater than $0.00 and less than $10,000,000.00.";
    const char* years = "The number of years must be greater than 0 and less than 50.";
    const char* left = "The number of years left must be greater than 0 and less than the life "
                       "of the mortgage.";
    const char* rate = "The mortgage rate must be greater than 0.0% and less than 50.0%";
    const char* extra =
        "The addition monthly payment must be greater than $0.00 and less than $100,000.00";
    const Case cases[] = {
        {kAcLoanAmount, "0", amount, "Amount Error!"},
        {kAcLoanAmount, "10000000.01", amount, "Amount Error!"},
        {kAcYears, "0", years, "Number of Years Error!"},
        {kAcYears, "51", years, "Number of Years Error!"},
        {kAcYearsLeft, "0", left, "Number of Years Left Error!"},
        {kAcYearsLeft, "31", left, "Number of Years Left Error!"},
        {kAcRate, "0", rate, "Rate Error!"},
        {kAcRate, "50.01", rate, "Rate Error!"},
        {kAcAdditional, "-1", extra, "Additional Amount Error!"},
        {kAcAdditional, "100000.01", extra, "Additional Amount Error!"},
        {kAcInvestmentRate, "50.5",
         "The investment rate must be greater than 0.0% and less than 50.0%", "Rate Error!"},
        {kAcTaxRate, "-0.1", "The tax rate must be greater than 0.0% and less than 50.0%",
         "Rate Error!"},
        {kAcInflationRate, "51", "The inflation rate must be greater than 0.0% and less than 50.0%",
         "Rate Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << " " << c.value);
        // Each case gets a fresh session, so the one box counted belongs to that case alone.
        TestSession s;
        AcceleratedDialog p(s.session);
        HeadlessDialog d(acceleratedTemplate(), p);
        d.open();
        d.type(kAcLoanAmount, "100000");
        d.type(kAcYears, "30");
        d.type(kAcYearsLeft, "30");
        d.type(kAcRate, "8");
        d.type(kAcAdditional, "200");
        // The bad value is typed last and replaces the valid one filled just before.
        d.type(c.field, c.value);
        d.click(kAcCalculate);
        ASSERT_EQ(s.ui.boxes.size(), 1u);
        EXPECT_EQ(s.ui.boxes[0].text, c.text);
        EXPECT_EQ(s.ui.boxes[0].caption, c.caption);
        EXPECT_EQ(s.ui.boxes[0].icon, MessageIcon::Exclamation);
        // A refused field stops the calculation before any result is shown.
        EXPECT_EQ(d.text(kAcPayment), "");
    }
}

TEST_F(AcceleratedDialogTest, BoundsAreAcceptedAndEachValueIsStoredAtOnce) {
    fill();
    // Every upper bound is inclusive: 10,000,000, 50 years, 50% and 100,000 extra. A tax rate of 0
    // is also accepted.
    dialog.type(kAcLoanAmount, "10000000");
    dialog.type(kAcYears, "50");
    dialog.type(kAcYearsLeft, "50");
    dialog.type(kAcRate, "50");
    dialog.type(kAcAdditional, "100000");
    dialog.type(kAcInvestmentRate, "50");
    dialog.type(kAcTaxRate, "0");
    dialog.type(kAcInflationRate, "50");
    dialog.click(kAcCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());

    // A bad rate: the amount and the years before it are kept, the rate is not.
    dialog.type(kAcLoanAmount, "123456");
    dialog.type(kAcYears, "20");
    dialog.type(kAcYearsLeft, "10");
    dialog.type(kAcRate, "0");
    dialog.click(kAcCalculate);
    // Fields are checked and stored in turn, so the amount and both year counts land in the state
    // before the zero rate is refused. The rate keeps the earlier 50.
    const AcceleratedPaymentState& s = t.session.calculators.accelerated;
    EXPECT_FLOAT_EQ(s.loanAmount, 123456);
    EXPECT_EQ(s.years, 20);
    EXPECT_EQ(s.yearsLeft, 10);
    EXPECT_FLOAT_EQ(s.rate, 50);
}

TEST(AcceleratedWindow, TheMortgageDialogHandsItsValuesOver) {
    TestSession t;
    t.session.scenario.header.startAge = 50.5f;
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // The loan shown is the first argument less the second: 300000 − 60000.
        EXPECT_EQ(d.text(kAcLoanAmount), "240000.00    ");
        EXPECT_EQ(d.text(kAcYears), " 30");
        EXPECT_EQ(d.text(kAcYearsLeft), " 25"); // started five whole years before the plan
        EXPECT_EQ(d.text(kAcRate), "6.50  ");
        EXPECT_EQ(d.text(kAcAdditional), "300.00       ");
        d.click(kIdOk);
    });
    openAcceleratedAnalysisForMortgage(t.session, 300000, 60000, 30, 6.5f, 45, 300);
    // The monthly rate is stored as the yearly percent over 100 over 12.
    EXPECT_FLOAT_EQ(t.session.calculators.accelerated.monthlyRate, 6.5f * 0.01f / 12);

    // No additional amount on the event keeps the analysis's own; a mortgage that starts
    // with the plan has all its years left.
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // Age 52 is after the plan's start of 50.5, so all 20 years remain.
        EXPECT_EQ(d.text(kAcYearsLeft), " 20");
        EXPECT_EQ(d.text(kAcAdditional), "300.00       ");
        // Closing the box, not OK, ends this run, and it is still counted in dialogsRun.
        d.closeBox();
    });
    openAcceleratedAnalysisForMortgage(t.session, 200000, 0, 20, 5, 52, 0);
    EXPECT_EQ(t.ui.dialogsRun, (std::vector<std::string>{"accel", "accel"}));
}

TEST(AcceleratedWindow, KeepsItsValuesAcrossCloseAndReopen) {
    TestSession t;
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(kAcLoanAmount, "150000");
        d.type(kAcYears, "15");
        d.type(kAcYearsLeft, "10");
        d.type(kAcRate, "5.5");
        d.type(kAcAdditional, "250");
        d.type(kAcInvestmentRate, "7"); // not kept: the analysis opens with 5.00
        d.click(kAcCalculate);
        d.click(kIdOk);
    });
    openAcceleratedAnalysis(t.session);
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kAcLoanAmount), "150000.00    ");
        EXPECT_EQ(d.text(kAcYears), " 15");
        EXPECT_EQ(d.text(kAcYearsLeft), " 10");
        EXPECT_EQ(d.text(kAcRate), "5.50  ");
        EXPECT_EQ(d.text(kAcAdditional), "250.00       ");
        // All other values come back as typed, but the investment rate reopens at its default.
        EXPECT_EQ(d.text(kAcInvestmentRate), "5.00         ");
        d.click(kIdOk);
    });
    openAcceleratedAnalysis(t.session);
}

} // namespace
} // namespace velmora

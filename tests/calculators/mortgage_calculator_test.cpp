/*
 * Checks the mortgage calculator's monthly payment against a double-precision level-payment
 * formula, and drives its dialog headlessly. The dialog tests type four fields and press
 * Calculate, OK, Cancel, Help or the plan hand-over button. They then read back the payment text,
 * the values stored in t.session.calculators.mortgage, the recorded message boxes and the
 * hand-over record. The window test queues scripts that run while openMortgageCalculator shows the
 * dialog, and checks that texts typed in one opening reappear unchanged in the next.
 */
#include "calculators/mortgage_calculator.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// The level payment in double precision: P r / (1 - (1 + r)^-n).
double closedFormPayment(double principal, double yearlyPercent, int years) {
    // Converts a yearly percent to a monthly fraction: 6 becomes 0.005.
    const double r = yearlyPercent / 100 / 12;
    // The months enter as a negative exponent, so a 30-year loan discounts by (1 + r)^-360.
    return principal * r / (1 - std::pow(1 + r, -years * 12));
}

TEST(MortgageCalculatorPayment, MatchesTheClosedFormWithinACent) {
    struct Case {
        float amount, down, rate;
        int years;
    };
    // The cases include a one-year loan of 4,000 at 1 % a month, and a 1000 % yearly rate where r
    // is about 0.833 and the payment is nearly the monthly interest alone.
    const Case cases[] = {
        {200000, 40000, 6, 30}, // 160,000 at 0.5 % a month: 959.28
        {100000, 0, 8, 30},
        {5000, 1000, 12, 1},
        {1000, 0, 1000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.amount << " " << c.down << " " << c.rate << " " << c.years);
        EXPECT_NEAR(mortgageCalculatorPayment(c.amount, c.down, c.rate, c.years),
                    closedFormPayment(c.amount - c.down, c.rate, c.years), 0.01);
    }
    // Pins the helper itself to the figure the first case quotes.
    EXPECT_NEAR(closedFormPayment(160000, 6, 30), 959.28, 0.005);
}

TEST(MortgageCalculatorPayment, LargePaymentsDriftByTheSinglePrecisionGrowth) {
    // 1 + r is rounded to float (up to 6e-8 off) before it is raised to the n-th power, so
    // the growth factor, and with it the payment, may be off by about n x 1.2e-7 of itself:
    // a few cents on a payment of thousands, dollars on a payment of a hundred thousand.
    struct Case {
        float amount, down, rate;
        int years;
    };
    // 280,000 at 4.25 % for 180 months pays about 2,106, so the tolerance is about 4.5 cents; the
    // second case spans 1,200 months.
    const Case cases[] = {{350000, 70000, 4.25f, 15}, {100000000, 0, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " " << c.rate << " " << c.years);
        const double exact = closedFormPayment(c.amount - c.down, c.rate, c.years);
        EXPECT_NEAR(mortgageCalculatorPayment(c.amount, c.down, c.rate, c.years), exact,
                    exact * c.years * 12 * 1.2e-7);
    }
}

// There is no SetUp, so each test opens the dialog itself; member order builds the session, then
// the procedure, then the dialog.
class MortgageCalculatorDialogTest : public ::testing::Test {
protected:
    TestSession t;
    MortgageCalculatorDialog proc{t.session};
    HeadlessDialog dialog{mortgageCalculatorTemplate(), proc};

    // The down payment is typed before the rate, matching the argument order.
    void fill(const char* amount, const char* down, const char* rate, const char* years) {
        dialog.type(kMcAmount, amount);
        dialog.type(kMcDownPayment, down);
        dialog.type(kMcRate, rate);
        dialog.type(kMcYears, years);
    }
};

TEST_F(MortgageCalculatorDialogTest, OpensWithTheStartingTexts) {
    dialog.open();
    // Starting texts are short and unpadded; the rate starts at 8.0 and the term at 30.
    EXPECT_EQ(dialog.text(kMcAmount), "0.0");
    EXPECT_EQ(dialog.text(kMcRate), "8.0");
    EXPECT_EQ(dialog.text(kMcYears), "30");
    EXPECT_EQ(dialog.text(kMcDownPayment), "0.0");
    EXPECT_EQ(dialog.text(kMcPayment), "0.0");
    // The template name is what dialogsRun records in the window test.
    EXPECT_EQ(mortgageCalculatorTemplate().name, "mortgagec");
    EXPECT_EQ(mortgageCalculatorTemplate().title, "Mortgage Calculator");
}

TEST_F(MortgageCalculatorDialogTest, CalculateShowsThePaymentAndKeepsTheDialogOpen) {
    dialog.open();
    fill("200000", "40000", "6", "30");
    dialog.click(kMcCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_FALSE(dialog.ended());
    // 959.2815... printed "%-9.2f": two decimals, left-aligned in nine characters.
    EXPECT_EQ(dialog.text(kMcPayment), "959.28   ");
    // The session keeps the payment text exactly as shown, alongside the parsed values; a later
    // opening reads them from there.
    EXPECT_EQ(t.session.calculators.mortgage.payment, "959.28   ");
    EXPECT_FLOAT_EQ(t.session.calculators.mortgage.amountValue, 200000);
    EXPECT_EQ(t.session.calculators.mortgage.yearsValue, 30);
}

TEST_F(MortgageCalculatorDialogTest, EachBadFieldShowsItsMessageInOrder) {
    struct Case {
        const char *amount, *down, *rate, *years;
        const char *text, *caption;
    };
    // The captions tell which field failed, while the down payment shares the amount's text.
    const char* rateText = "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.";
    const char* amountText = "This amount must be greater than 0.00 and less than 99999999.00.";
    const char* yearsText = "The number of years must be between 1 and 100.";
    // A rate of 0.5 is refused. The third case also has a bad amount and term, yet only the rate
    // message appears, so the rate is checked first and checking stops at the first failure.
    const Case cases[] = {
        {"200000", "0", "0.5", "30", rateText, "RATE ERROR"},
        {"200000", "0", "1000.01", "30", rateText, "RATE ERROR"},
        {"0.5", "0", "0.5", "0", rateText, "RATE ERROR"}, // the rate is checked first
        {"0.5", "0", "6", "30", amountText, "AMOUNT ERROR"},
        {"999999999", "0", "6", "30", amountText, "AMOUNT ERROR"},
        {"200000", "-1", "6", "30", amountText, "DOWN PAYMENT ERROR"},
        {"200000", "0", "6", "0", yearsText, "NO OF YEARS ERROR"},
        {"200000", "0", "6", "101", yearsText, "NO OF YEARS ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.amount << " " << c.down << " " << c.rate << " " << c.years);
        // A fresh session and dialog per case, so no box or stored value carries into the next
        // case.
        TestSession s;
        MortgageCalculatorDialog p(s.session);
        HeadlessDialog d(mortgageCalculatorTemplate(), p);
        d.open();
        d.type(kMcAmount, c.amount);
        d.type(kMcDownPayment, c.down);
        d.type(kMcRate, c.rate);
        d.type(kMcYears, c.years);
        // OK runs the same checks as Calculate; a refusal keeps the dialog open.
        d.click(kIdOk);
        ASSERT_EQ(s.ui.boxes.size(), 1u);
        EXPECT_EQ(s.ui.boxes[0].text, c.text);
        EXPECT_EQ(s.ui.boxes[0].caption, c.caption);
        // Unlike the inflation dialogs, these warnings use the stop icon and are system modal.
        EXPECT_EQ(s.ui.boxes[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(s.ui.boxes[0].systemModal);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(kMcPayment), "0.0");
    }
}

TEST_F(MortgageCalculatorDialogTest, BoundsAreInclusive) {
    dialog.open();
    // The largest amount, a down payment equal to it, a 1000 % rate and 100 years all pass.
    fill("100000000", "100000000", "1000", "100");
    dialog.click(kMcCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());
    // The smallest accepted values; OK with them ends the dialog and reports kIdOk.
    fill("1", "0", "1", "1");
    dialog.click(kIdOk);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), kIdOk);
}

TEST_F(MortgageCalculatorDialogTest, FieldsAreReadWithNineCharacters) {
    dialog.open();
    // "1000000001" is cut to "100000000" (nine characters), which passes the amount check.
    fill("1000000001", "0", "6", "30");
    dialog.click(kMcCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_FLOAT_EQ(t.session.calculators.mortgage.amountValue, 100000000);
}

TEST_F(MortgageCalculatorDialogTest, UseThisMortgageHandsTheTextsOverWithoutChecks) {
    dialog.open();
    fill("200000", "40000", "6", "30");
    dialog.click(kMcCalculate);
    // These texts, typed after the last calculation, are neither checked nor parsed before the
    // hand-over.
    fill("abc", "1e9", "7.5", "0");
    dialog.click(kMcUseInPlan);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), kMcUseInPlan);
    // The hand-over holds the four texts as typed and a pending flag, plus the payment from the
    // last Calculate rather than one worked out from these texts.
    const MortgageHandOver& h = t.session.mortgageHandOver;
    EXPECT_TRUE(h.pending);
    EXPECT_EQ(h.amount, "abc");
    EXPECT_EQ(h.downPayment, "1e9");
    EXPECT_EQ(h.rate, "7.5");
    EXPECT_EQ(h.years, "0");
    EXPECT_EQ(h.payment, "959.28   "); // the last calculated payment
}

TEST_F(MortgageCalculatorDialogTest, CancelAndHelp) {
    dialog.open();
    // Help only records its context number.
    dialog.click(kMcHelp);
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1536});
    dialog.click(kIdCancel);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), kIdCancel);
    // Cancel leaves no hand-over pending.
    EXPECT_FALSE(t.session.mortgageHandOver.pending);
}

TEST(MortgageCalculatorWindow, KeepsItsTextsAcrossCloseAndReopen) {
    TestSession t;
    // Captures by reference so the script can query the session and keep the payment text.
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        EXPECT_TRUE(isToolWindowOpen(t.session, ToolWindow::MortgageCalculator));
        // A guarded command gives way and raises the open window.
        EXPECT_TRUE(bringToolWindowToFront(t.session));
        EXPECT_EQ(d.timesRaised(), 1);
        // While it is open, a second launch opens nothing.
        EXPECT_EQ(openMortgageCalculator(t.session), 0);
        d.type(kMcAmount, "150000");
        d.type(kMcDownPayment, "30000");
        d.type(kMcRate, "7");
        d.type(kMcYears, "15");
        d.click(kIdOk);
    });
    // Open returns the dialog's result once the script ends it.
    EXPECT_EQ(openMortgageCalculator(t.session), kIdOk);
    EXPECT_FALSE(isToolWindowOpen(t.session, ToolWindow::MortgageCalculator));

    std::string payment;
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        // Texts are kept exactly as typed, with no reformatting.
        EXPECT_EQ(d.text(kMcAmount), "150000");
        EXPECT_EQ(d.text(kMcDownPayment), "30000");
        EXPECT_EQ(d.text(kMcRate), "7");
        EXPECT_EQ(d.text(kMcYears), "15");
        // Copied out so it can be checked after open returns.
        payment = d.text(kMcPayment);
        d.closeBox();
    });
    // Leaving through the close box reports kIdCancel.
    EXPECT_EQ(openMortgageCalculator(t.session), kIdCancel);
    // OK was clicked without Calculate, yet the reopened payment matches 120,000 at 7 % for 15
    // years, so the payment was worked out before the first opening closed.
    EXPECT_NEAR(std::stod(payment), closedFormPayment(120000, 7, 15), 0.01);
    EXPECT_EQ(t.ui.dialogsRun, (std::vector<std::string>{"mortgagec", "mortgagec"}));
}

} // namespace
} // namespace velmora

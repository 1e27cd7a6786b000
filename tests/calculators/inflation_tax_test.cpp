/*
 * Checks the inflation calculator and the tax-and-inflation calculator in two ways: as plain
 * functions compared with double-precision closed forms, and through headless dialogs driven by a
 * TestSession. Each dialog test types text into controls, clicks a button, and reads back control
 * texts and the message boxes the session's UI recorded. The window tests queue scripts in
 * t.ui.dialogScripts, and each open call runs the next script while the dialog is shown. Values
 * typed in one opening are expected to reappear, reformatted, in the next, so those tests open the
 * same window twice in one session.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "calculators/inflation_calculator.h"
#include "calculators/tax_inflation_investment.h"
#include "common/money_text.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

TEST(InflatedAmount, GrowsOnceForEachWholeYear) {
    // 1000 grown once by 3 % gives 1030.
    EXPECT_FLOAT_EQ(inflatedAmount(1000, 3, 60, 61), 1030);
    // Whole years only: 60.9 to 61.2 is the one year from 60 to 61.
    EXPECT_FLOAT_EQ(inflatedAmount(1000, 3, 60.9f, 61.2f), 1030);
    // 60.2 and 60.8 share the whole age 60, so no year passes and the amount comes back unchanged.
    EXPECT_FLOAT_EQ(inflatedAmount(1000, 3, 60.2f, 60.8f), 1000);
    // Thirty single-precision steps on amounts below 100,000 stay within a cent of the
    // closed form.
    struct Case {
        float amount, rate, start, end;
    };
    // The cases cover thirty years, a fractional rate, a single step on an amount near ten
    // million, and a negative rate that shrinks the amount.
    const Case cases[] = {
        {1000, 3, 30, 60}, {50000, 4.5f, 45, 65}, {9999999, 2, 0, 1}, {2500, -2, 20, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " " << c.rate << " " << c.start);
        // Ages here are whole, so the exponent is just the year count, e.g. 60 - 30 = 30 steps.
        const double exact =
            c.amount * std::pow(1 + c.rate / 100.0, static_cast<int>(c.end) - c.start);
        // The tolerance is a cent or 1e-7 of the result per year, whichever is larger: 9,999,999 x
        // 1.02 for one year is 10,199,998.98 and may be off by about a dollar.
        EXPECT_NEAR(inflatedAmount(c.amount, c.rate, c.start, c.end), exact,
                    std::max(0.01, exact * 1e-7 * (c.end - c.start)));
    }
}

// Members are built in declaration order, so the session exists before the dialog procedure takes
// it, and the procedure exists before the headless dialog that drives it.
class InflationDialogTest : public ::testing::Test {
protected:
    TestSession t;
    InflationDialog proc{t.session};
    HeadlessDialog dialog{inflationTemplate(), proc};
    // Opening runs the dialog's start-up, which writes the starting texts the first test reads.
    void SetUp() override { dialog.open(); }
    // Only types the four fields; each test does its own calculating click.
    void fill(const char* start, const char* end, const char* rate, const char* amount) {
        dialog.type(kInStartAge, start);
        dialog.type(kInEndAge, end);
        dialog.type(kInRate, rate);
        dialog.type(kInAmount, amount);
    }
};

TEST_F(InflationDialogTest, CalculateShowsTheInflatedAmount) {
    // Fields start as zero printed left-aligned and padded with spaces: six characters for ages,
    // thirteen for amounts.
    EXPECT_EQ(dialog.text(kInStartAge), "0.00  ");
    EXPECT_EQ(dialog.text(kInAmount), "0.00         ");
    EXPECT_EQ(inflationTemplate().title, "Inflation Calculator");
    fill("60", "61", "3", "1000");
    dialog.click(kInCalculate);
    // An empty box list means every field passed its check.
    EXPECT_TRUE(t.ui.boxes.empty());
    // 1000 at 3 % over one year, padded to thirteen characters.
    EXPECT_EQ(dialog.text(kInInflated), "1030.00      ");
    dialog.click(kIdOk);
    EXPECT_TRUE(dialog.ended());
}

TEST_F(InflationDialogTest, EachBadFieldShowsItsWarning) {
    struct Case {
        const char *start, *end, *rate, *amount, *text, *caption;
    };
    const Case cases[] = {
        {"-1", "61", "3", "1000", "Start age must be a value from 1 - 120.", "Start Age Error!"},
        {"121", "61", "3", "1000", "Start age must be a value from 1 - 120.", "Start Age Error!"},
        {"60", "121", "3", "1000", "End Age must be a value from 1 - 120.", "End Age Error!"},
        {"60", "60", "3", "1000", "End Age must be greater the Start Age.", "End Age Error!"},
        {"60", "59", "3", "1000", "End Age must be greater the Start Age.", "End Age Error!"},
        {"60", "61", "100.5", "1000", "Inflation Rate must be a value from -100 - 100.",
         "Rate Error!"},
        {"60", "61", "3", "0.5", "This amount must be a value from 1.0 - 99999999.00",
         "Amount Error!"},
        {"60", "61", "3", "100000000", "This amount must be a value from 1.0 - 99999999.00",
         "Amount Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.start << " " << c.end << " " << c.rate << " " << c.amount);
        // The dialog and session are shared by all cases, so earlier boxes are cleared to make
        // each case count exactly one.
        t.ui.boxes.clear();
        fill(c.start, c.end, c.rate, c.amount);
        // Blanking the result lets the last check show that a refused input leaves it unwritten.
        dialog.setText(kInInflated, "");
        dialog.click(kInCalculate);
        // ASSERT stops the case before boxes[0] is read from an empty list.
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0].text, c.text);
        EXPECT_EQ(t.ui.boxes[0].caption, c.caption);
        EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(dialog.text(kInInflated), "");
    }
    // The bounds themselves pass; an age of 0 is accepted although the message says 1.
    fill("0", "120", "-100", "99999999");
    dialog.click(kInCalculate);
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    // A -100 % rate multiplies by zero every year, so any amount inflates to 0.00.
    EXPECT_EQ(dialog.text(kInInflated), "0.00         ");
}

TEST(InflationWindow, KeepsItsValuesAcrossCloseAndReopen) {
    TestSession t;
    // Run by the first open: types values, calculates, and leaves through the close box rather
    // than OK.
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(kInStartAge, "55.5");
        d.type(kInEndAge, "65");
        d.type(kInRate, "2.5");
        d.type(kInAmount, "40000");
        d.click(kInCalculate);
        d.closeBox();
    });
    openInflationCalculator(t.session);
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // The reopened dialog shows the kept values reformatted to two decimals and their field
        // widths.
        EXPECT_EQ(d.text(kInStartAge), "55.50 ");
        EXPECT_EQ(d.text(kInEndAge), "65.00 ");
        EXPECT_EQ(d.text(kInRate), "2.50  ");
        EXPECT_EQ(d.text(kInAmount), "40000.00     ");
        // From 55.5 to 65 counts the whole years 55 to 65: ten steps of 2.5 %, about 51,203.
        EXPECT_NEAR(std::stod(d.text(kInInflated)), 40000 * std::pow(1.025, 10), 0.01);
        d.click(kIdOk);
    });
    openInflationCalculator(t.session);
}

TEST(TaxInflationInvestment, FollowsTheClosedForm) {
    // 8 % taxed at 25 % leaves 6 %; 3 % inflation leaves 1.06 / 1.03 - 1 a year. The powers
    // are ten single-precision multiplications of a factor itself rounded to float: about
    // 6e-7 of the amount, so a cent or two on 18,000: the shown worth is $17,908.47 where the
    // exact value rounds to 17,908.48.
    const TaxInflationResult r = taxInflationInvestment(10000, 10, 8, 25, 3);
    // 8 % less a quarter of it in tax.
    EXPECT_FLOAT_EQ(r.afterTaxRate, 6);
    const double worth = 10000 * std::pow(1.06, 10);
    const double today = 10000 * std::pow(1.06 / 1.03, 10);
    EXPECT_NEAR(r.worth, worth, 0.02);
    EXPECT_NEAR(r.todaysWorth, today, 0.02);
    // moneyText drops the padding that %13.2f would give and adds a dollar sign and thousands
    // commas.
    EXPECT_EQ(moneyText("%13.2f", r.worth), "$17,908.47");
    EXPECT_EQ(moneyText("%13.2f", r.todaysWorth), "$13,325.58");
    // The effective rate is the total real gain spread evenly rather than compounded: 33.26 % over
    // ten years gives 3.33.
    EXPECT_NEAR(r.effectiveRate, (today - 10000) / 10000 * 100 / 10, 1e-5); // 3.33
    // The sentence joins the two money texts with fixed wording, including the two spaces before
    // its last sentence.
    EXPECT_EQ(taxInflationSentence(10, 25, 3, r),
              "At the end of 10 years, taxed at a yearly rate of 25.00% your investment will be "
              "worth " +
                  moneyText("%13.2f", r.worth) +
                  " At a yearly inflation rate of 3.00% this amounts to " +
                  moneyText("%13.2f", r.todaysWorth) +
                  " in today's purchasing power.  It also represents a 3.33% effective yearly "
                  "rate of return on your investment.");
}

class TaxInflationDialogTest : public ::testing::Test {
protected:
    TestSession t;
    // Same build order as the inflation fixture: session, then procedure, then dialog.
    TaxInflationDialog proc{t.session};
    HeadlessDialog dialog{taxInflationTemplate(), proc};
    void SetUp() override { dialog.open(); }
    // Types five fields; the tax rate and inflation rate are the fourth and fifth arguments.
    void fill(const char* amount, const char* years, const char* rate, const char* tax,
              const char* inflation) {
        dialog.type(kTiAmount, amount);
        dialog.type(kTiYears, years);
        dialog.type(kTiRate, rate);
        dialog.type(kTiTaxRate, tax);
        dialog.type(kTiInflationRate, inflation);
    }
};

TEST_F(TaxInflationDialogTest, OpensWithItsStartingValues) {
    EXPECT_EQ(dialog.text(kTiAmount), "0.00  ");
    // Years start as 1, right-aligned in three characters; the rate shows four decimals.
    EXPECT_EQ(dialog.text(kTiYears), "  1");
    EXPECT_EQ(dialog.text(kTiRate), "0.0000       ");
    EXPECT_EQ(dialog.text(kTiTaxRate), "0.00         ");
    EXPECT_EQ(taxInflationTemplate().title, "Taxes, Inflation and Your Investment");
}

TEST_F(TaxInflationDialogTest, CalculateFillsTheSentence) {
    fill("10000", "10", "8", "25", "3");
    dialog.click(kTiCalculate);
    EXPECT_TRUE(t.ui.boxes.empty());
    const TaxInflationResult r = taxInflationInvestment(10000, 10, 8, 25, 3);
    // Each part of the sentence is its own control, filled from the same result the function
    // returns.
    EXPECT_EQ(dialog.text(kTiSentenceYears), "10");
    EXPECT_EQ(dialog.text(kTiSentenceTax), "25.00%");
    EXPECT_EQ(dialog.text(kTiSentenceWorth), moneyText("%13.2f", r.worth));
    EXPECT_EQ(dialog.text(kTiSentenceInflation), "3.00%");
    EXPECT_EQ(dialog.text(kTiSentenceTodaysWorth), moneyText("%13.2f", r.todaysWorth));
    EXPECT_EQ(dialog.text(kTiSentenceEffectiveRate), "3.33%");
    // Help is recorded in the session's UI as a context number rather than shown.
    dialog.click(kTiHelp);
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1556});
}

TEST_F(TaxInflationDialogTest, RefusedInputs) {
    struct Case {
        // Only amount, years and inflation vary; the fill call fixes the rate at 8 and the tax
        // rate at 25.
        const char *amount, *years, *inflation, *text, *caption;
    };
    const Case cases[] = {
        {"0", "10", "3", "The investment amount must be greater than $0.00.", "Amount Error!"},
        {"-5", "10", "3", "The investment amount must be greater than $0.00.", "Amount Error!"},
        {"100", "0", "3", "The number of years be greater than 0.", "Number of Years Error!"},
        // Today's purchasing power of prices that fell by all they were worth divides by 0.
        {"100", "10", "-100", "The inflation rate must be greater than -100%.", "Rate Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " " << c.years << " " << c.inflation);
        // The dialog is shared, so clearing makes each case's count its own.
        t.ui.boxes.clear();
        fill(c.amount, c.years, "8", "25", c.inflation);
        dialog.click(kTiCalculate);
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0].text, c.text);
        EXPECT_EQ(t.ui.boxes[0].caption, c.caption);
        EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Exclamation);
        // No calculation in this loop succeeds, so the sentence stays empty on every refusal.
        EXPECT_EQ(dialog.text(kTiSentenceWorth), "");
    }
    // The rates themselves are not checked.
    fill("100", "3", "-50", "150", "-99");
    dialog.click(kTiCalculate);
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_NE(dialog.text(kTiSentenceWorth), "");
}

TEST(TaxInflationWindow, KeepsItsValuesAcrossCloseAndReopen) {
    TestSession t;
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // Run by the first open: enters values, calculates, and closes with OK.
        d.type(kTiAmount, "2500");
        d.type(kTiYears, "12");
        d.type(kTiRate, "6.25");
        d.type(kTiTaxRate, "30");
        d.type(kTiInflationRate, "2");
        d.click(kTiCalculate);
        d.click(kIdOk);
    });
    openTaxInflationInvestment(t.session);
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // Amounts are printed at least six wide, so 2500.00 fills its field with no padding; years
        // stay right-aligned in three.
        EXPECT_EQ(d.text(kTiAmount), "2500.00");
        EXPECT_EQ(d.text(kTiYears), " 12");
        EXPECT_EQ(d.text(kTiRate), "6.2500       ");
        EXPECT_EQ(d.text(kTiTaxRate), "30.00        ");
        EXPECT_EQ(d.text(kTiInflationRate), "2.00         ");
        d.click(kIdOk);
    });
    openTaxInflationInvestment(t.session);
    // Once the second open returns, the session no longer records the window as open.
    EXPECT_FALSE(isToolWindowOpen(t.session, ToolWindow::TaxInflationInvestment));
}

} // namespace
} // namespace velmora

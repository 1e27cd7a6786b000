/*
 * Checks the yearly amortisation table built from one mortgage record in the session's scenario,
 * chosen by its edit position. Each row holds the year's principal and interest, running totals,
 * equity, the property's appreciated value and what is still owed. The tests compare these with
 * double-precision closed forms and check the counters the build writes back into the record.
 * Further tests cover extra principal, sale and payoff ages that cut the table short, inputs that
 * give an empty table without touching the record, row text, and the dialog that lists the rows.
 */
#include "calculators/mortgage_schedule.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/payment.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// Balance after k level payments, in double precision.
double balanceAfter(double principal, double yearlyPercent, int years, int k) {
    // Monthly rate and level payment, worked out as in the calculator tests.
    const double r = yearlyPercent / 100 / 12;
    const double payment = principal * r / (1 - std::pow(1 + r, -years * 12));
    // Grown principal less the grown payments gives the balance left after k months; at k = 0 it
    // is 160,000.
    return principal * std::pow(1 + r, k) - payment * (std::pow(1 + r, k) - 1) / r;
}

class MortgageScheduleTest : public ::testing::Test {
protected:
    TestSession t;
    // A reference into the session's scenario, so the fixture's edits are what a build at position
    // 3 reads; it must be declared after t.
    FinancialEvent& event = t.session.scenario.events[3];

    void SetUp() override {
        // The plan's start age matters only where extra principal is placed from it (mode 2
        // below).
        t.session.scenario.header.startAge = 40;
        event.kind = 4;
        event.startAge = 40;
        event.amount = 200000;
        event.downPayment = 40000;
        event.rate = 6;
        event.years = 30;
        event.appreciationRate = 3;
    }
};

TEST_F(MortgageScheduleTest, AmortisesYearByYearWithEquityAndPropertyValue) {
    const std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    // One row for the start age and one for each year of the 30-year term.
    ASSERT_EQ(rows.size(), 31u); // ages 40 to 70

    // The start row records no payment yet: equity is the down payment, and the liability is the
    // financed 160,000.
    const MortgageScheduleRow& first = rows[0];
    EXPECT_EQ(first.age, 40);
    EXPECT_EQ(first.principal, 0);
    EXPECT_EQ(first.interest, 0);
    EXPECT_FLOAT_EQ(first.equity, 40000);
    EXPECT_FLOAT_EQ(first.inflatedEquity, 40000); // down payment + 0 + 200,000 - 200,000
    EXPECT_FLOAT_EQ(first.propertyValue, 200000);
    EXPECT_FLOAT_EQ(first.propertyLiability, 160000);

    // Single-precision balances of 160,000 round by up to 0.008 every month; over 30 years
    // the drift of a year's principal or interest reaches a few tenths of a dollar.
    const double payment = 160000 * 0.005 / (1 - std::pow(1.005, -360));
    for (int year = 1; year <= 30; ++year) {
        SCOPED_TRACE(year);
        // The row index equals the number of years since the start age.
        const MortgageScheduleRow& row = rows[static_cast<std::size_t>(year)];
        EXPECT_EQ(row.age, 40 + year);
        // The year's principal is the fall in balance over its twelve months.
        const double principal =
            balanceAfter(160000, 6, 30, 12 * (year - 1)) - balanceAfter(160000, 6, 30, 12 * year);
        EXPECT_NEAR(row.principal, principal, 1.0);
        // Whatever part of the twelve payments did not repay principal was interest.
        EXPECT_NEAR(row.interest, 12 * payment - principal, 1.0);
        EXPECT_NEAR(row.totalPrincipal, 160000 - balanceAfter(160000, 6, 30, 12 * year), 2.0);
        EXPECT_FLOAT_EQ(row.totalPayment, row.totalPrincipal + row.totalInterest);
        EXPECT_FLOAT_EQ(row.equity, 40000 + row.totalPrincipal);
        // The property appreciates 3 % a year compounded: about 268,783 after 10 years.
        const double value = 200000 * std::pow(1.03, year);
        EXPECT_NEAR(row.propertyValue, value, value * 1e-5);
        // Inflated equity adds the appreciation over the purchase price to the equity.
        EXPECT_FLOAT_EQ(row.inflatedEquity,
                        40000 + row.totalPrincipal + row.propertyValue - 200000);
        // What is owed is the price less the equity, never below zero.
        EXPECT_FLOAT_EQ(row.propertyLiability,
                        std::max(0.0f, 200000 - (40000 + row.totalPrincipal)));
    }
    EXPECT_NEAR(rows.back().totalPrincipal, 160000, 1.0);
    EXPECT_NEAR(rows.back().totalInterest, 360 * payment - 160000, 2.0);
    // After the full term the balance is gone to within a dollar.
    EXPECT_NEAR(rows.back().propertyLiability, 0, 1.0);
}

TEST_F(MortgageScheduleTest, LeavesItsCountersInTheEvent) {
    // Stale values set beforehand show that the build overwrites these counters rather than adding
    // to them.
    event.transferAll = 7;
    event.principalPaid = 123;
    event.interestPaid = 456;
    const std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    // transferAll ends as the number of months paid: 30 x 12 = 360.
    EXPECT_EQ(event.transferAll, 360);
    EXPECT_FLOAT_EQ(event.principalPaid, rows.back().totalPrincipal);
    EXPECT_FLOAT_EQ(event.interestPaid, rows.back().totalInterest);
    // Built again, the counters start from 0 again.
    buildMortgageSchedule(t.session, 3);
    EXPECT_EQ(event.transferAll, 360);
    EXPECT_FLOAT_EQ(event.principalPaid, rows.back().totalPrincipal);
}

TEST_F(MortgageScheduleTest, RowTextUsesTheListFormats) {
    const std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    // Age is right-aligned in three characters, the year's principal and interest fourteen wide,
    // and every other figure sixteen wide, with tabs between.
    EXPECT_EQ(mortgageScheduleRowText(rows[0]),
              " 40\t          0.00\t          0.00\t            0.00\t            0.00\t"
              "            0.00\t        40000.00\t        40000.00\t       200000.00\t"
              "       160000.00");
}

TEST_F(MortgageScheduleTest, AHundredYearMortgageFillsAHundredAndOneRows) {
    // A start age of 120 is still accepted, and the table runs past it to 220.
    event.startAge = 120;
    event.years = 100;
    const std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows.back().age, 220);
    // 100 years of twelve months.
    EXPECT_EQ(event.transferAll, 1200);
    // The single-precision payment over 1,200 months leaves up to 0.02 % of the principal
    // unrepaid (see the payment's drift in the calculator tests).
    EXPECT_NEAR(rows.back().totalPrincipal, 160000, 160000 * 2e-4);
}

TEST_F(MortgageScheduleTest, SellAgeAndPayoffAgeEndTheTable) {
    event.adjustRate = 50; // sell age
    std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    // A sale at 50 ends the table with that row: ages 40 to 50 make 11 rows.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().age, 40);
    EXPECT_EQ(rows.back().age, 50);

    // With no sale age, a payoff age of 45 gives ages 40 to 45.
    event.adjustRate = 0;
    event.endAge = 45;
    rows = buildMortgageSchedule(t.session, 3);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back().age, 45);
}

TEST_F(MortgageScheduleTest, LargeExtraPrincipalEndsTheLoanEarly) {
    // Mode 1 with 5,000 adds that much to each month's principal; the table still keeps one row
    // per year of the term.
    event.extraPrincipalMode = 1;
    event.extraPrincipal = 5000;
    const std::vector<MortgageScheduleRow> rows = buildMortgageSchedule(t.session, 3);
    ASSERT_EQ(rows.size(), 31u);
    // About 5,959 a month repays 160,000 within three years.
    std::size_t last = 0;
    // Finds the last year in which any principal was paid.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].principal > 0)
            last = i;
    }
    ASSERT_GT(last, 0u);
    EXPECT_LE(last, 3u);
    // The last year repays only what was left; nothing is paid after it.
    EXPECT_NEAR(rows[last].totalPrincipal, 160000, 0.5);
    EXPECT_LT(rows[last].principal, 12 * (959.28f + 5000));
    // Rows after payoff show nothing paid and a running total that no longer moves.
    for (std::size_t i = last + 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].principal, 0);
        EXPECT_EQ(rows[i].interest, 0);
        EXPECT_FLOAT_EQ(rows[i].totalPrincipal, rows[last].totalPrincipal);
    }
    EXPECT_FLOAT_EQ(rows.back().propertyLiability, 0);
}

TEST_F(MortgageScheduleTest, ExtraFromThePlanStartIsNotPaidBeforeIt) {
    // The plan starts partway through the year that begins at age 45.
    t.session.scenario.header.startAge = 45.5f;
    const std::vector<MortgageScheduleRow> plain = buildMortgageSchedule(t.session, 3);
    event.extraPrincipalMode = 2;
    event.extraPrincipal = 500;
    const std::vector<MortgageScheduleRow> extra = buildMortgageSchedule(t.session, 3);
    // The years 40 to 44 (rows for ages 41 to 45) are paid as agreed.
    for (std::size_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(extra[i].principal, plain[i].principal);
        EXPECT_FLOAT_EQ(extra[i].interest, plain[i].interest);
    }
    // From the plan's start age on, 500 more a month goes to principal, and the interest it
    // saves within the year too: 0.5 % of 500 x (0 + 1 + ... + 11).
    EXPECT_NEAR(extra[6].principal - plain[6].principal, 12 * 500 + 0.005 * 500 * 66, 5);
    EXPECT_LT(extra[6].interest, plain[6].interest);
}

TEST_F(MortgageScheduleTest, RecordsItCannotUseGiveAnEmptyTable) {
    struct Case {
        const char* what;
        void (*spoil)(FinancialEvent&);
    };
    // Each case spoils one field of an otherwise usable record; the captureless lambdas convert to
    // the plain function pointer in Case.
    const Case cases[] = {
        {"rate 150", [](FinancialEvent& e) { e.rate = 150; }},
        {"rate 0 (the payment would divide by zero)", [](FinancialEvent& e) { e.rate = 0; }},
        {"start age 0", [](FinancialEvent& e) { e.startAge = 0; }},
        {"start age 121", [](FinancialEvent& e) { e.startAge = 121; }},
        {"payoff before start", [](FinancialEvent& e) { e.endAge = 39; }},
        {"sale before start", [](FinancialEvent& e) { e.adjustRate = 39; }},
        {"nothing financed", [](FinancialEvent& e) { e.downPayment = e.amount; }},
        {"0 years", [](FinancialEvent& e) { e.years = 0; }},
        {"101 years", [](FinancialEvent& e) { e.years = 101; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session per case, with the record copied to position 0, keeps the fixture's
        // record intact.
        TestSession s;
        FinancialEvent& e = s.session.scenario.events[0];
        e = event;
        // Setting the counter to 9 lets the check below show that a refused record is left as it
        // was.
        e.transferAll = 9;
        c.spoil(e);
        EXPECT_TRUE(buildMortgageSchedule(s.session, 0).empty());
        EXPECT_EQ(e.transferAll, 9); // untouched
    }
    // 100 and 0.01 are inside the range.
    event.rate = 100;
    EXPECT_FALSE(buildMortgageSchedule(t.session, 3).empty());
}

// The plan's start age places the extra principal; one that is not an age (a file can hold
// anything) gives no table instead of an overflow.
TEST_F(MortgageScheduleTest, APlanStartAgeThatIsNotAnAgeGivesAnEmptyTable) {
    // Mode 2 makes the build read the plan's start age.
    event.extraPrincipalMode = 2;
    event.extraPrincipal = 100;
    // Not a number, both infinities, ages outside 1 to 120 and huge values are all refused before
    // any row or counter is written.
    for (const float age : {std::nanf(""), INFINITY, -INFINITY, 0.0f, 121.0f, -1e30f, 1e30f}) {
        SCOPED_TRACE(age);
        t.session.scenario.header.startAge = age;
        event.transferAll = 9;
        EXPECT_TRUE(buildMortgageSchedule(t.session, 3).empty());
        EXPECT_EQ(event.transferAll, 9);
    }
    // 1 and 120 are the accepted limits, even though 1 lies before the mortgage starts.
    for (const float age : {1.0f, 120.0f}) {
        t.session.scenario.header.startAge = age;
        EXPECT_EQ(buildMortgageSchedule(t.session, 3).size(), 31u);
    }
}

TEST_F(MortgageScheduleTest, AnEditPositionOutsideTheTableGivesAnEmptyTable) {
    // Positions below zero or at kMaxEvents lie outside the record array.
    EXPECT_TRUE(buildMortgageSchedule(t.session, -1).empty());
    EXPECT_TRUE(buildMortgageSchedule(t.session, kMaxEvents).empty());
    // The last valid position works once it holds a usable record.
    t.session.scenario.events[kMaxEvents - 1] = event;
    EXPECT_EQ(buildMortgageSchedule(t.session, kMaxEvents - 1).size(), 31u);
}

TEST_F(MortgageScheduleTest, TheDialogShowsTheRowsUntilOk) {
    std::vector<std::string> shown;
    std::string columns;
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        // Reads every list line the dialog filled before OK closes it.
        for (int i = 0; i < d.itemCount(kMsList); ++i)
            shown.push_back(d.itemText(kMsList, i));
        // The list control's template text holds the tab-separated column headings.
        columns = d.dialogTemplate().control(kMsList)->text;
        d.click(kIdOk);
    });
    openMortgageSchedule(t.session, 3);
    // dialogsRun records the template name of each dialog shown.
    EXPECT_EQ(t.ui.dialogsRun, std::vector<std::string>{"moschedule"});
    EXPECT_EQ(mortgageScheduleTemplate().title, "Mortgage Schedule");
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(shown[0].substr(0, 4), " 40\t");
    EXPECT_EQ(shown[30].substr(0, 4), " 70\t");
    EXPECT_EQ(columns, "Age\tPrincipal\tInterest\tTotal Principal\tTotal Interest\tTotal "
                       "Payment\tEquity\tInflated Equity\tProperty Value\tProperty Liability");

    // A record the schedule cannot use opens an empty table, without a message.
    event.rate = 150;
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        EXPECT_EQ(d.itemCount(kMsList), 0);
        d.click(kIdOk);
    });
    openMortgageSchedule(t.session, 3);
    EXPECT_TRUE(t.ui.boxes.empty());
}

} // namespace
} // namespace velmora

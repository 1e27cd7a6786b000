// The loan formulas in single precision against closed-form double-precision values. The
// single-precision power of 1.005 over 360 months carries about 1e-5 relative error, a
// fraction of a cent on these payments; a cent is the tolerance where rounding may tip.

#include <gtest/gtest.h>

#include <cmath>

#include "common/payment.h"

namespace velmora {
namespace {

double closedFormPayment(double principal, double monthlyRate, int months) {
    return principal * monthlyRate / (1 - std::pow(1 + monthlyRate, -months));
}

TEST(RepeatedPower, MultipliesInSinglePrecisionStepByStep) {
    EXPECT_EQ(repeatedPower(1.5f, 1), 1.5f);
    EXPECT_EQ(repeatedPower(1.5f, 0), 1.5f); // n of 1 or less gives x itself
    EXPECT_EQ(repeatedPower(1.5f, -4), 1.5f);
    EXPECT_EQ(repeatedPower(1.5f, 3), 3.375f);

    // Rounded after every multiplication, not one wide power rounded at the end.
    float stepwise = 1.005f;
    for (int i = 1; i < 360; ++i)
        stepwise = stepwise * 1.005f;
    EXPECT_EQ(repeatedPower(1.005f, 360), stepwise);
    EXPECT_NEAR(repeatedPower(1.005f, 360), std::pow(1.005, 360), 1e-3);
}

TEST(MonthlyPayment, MatchesTheClosedFormWithinACent) {
    struct Case {
        double principal, yearlyRate;
        int years;
        double payment;
    };
    const Case cases[] = {
        {160000, 6.0, 30, 959.28},  // 200,000 with 40,000 down at 6 %
        {256000, 4.5, 30, 1297.12}, //
        {30000, 6.9, 5, 592.63},    //
        {100000, 12.0, 1, 8884.88}, //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.principal << " at " << c.yearlyRate << "% for " << c.years);
        const double monthlyRate = c.yearlyRate * 0.01 / 12;
        const float payment =
            MonthlyPayment(static_cast<float>(c.principal),
                           static_cast<float>(c.yearlyRate) * 0.01f / 12.0f, c.years * 12);
        EXPECT_NEAR(payment, closedFormPayment(c.principal, monthlyRate, c.years * 12), 0.01);
        EXPECT_NEAR(payment, c.payment, 0.01);
    }
}

TEST(PrincipalInMonths, FirstYearOfAThirtyYearLoan) {
    // Balance after 12 months in closed form: B0 (1+r)^12 - M ((1+r)^12 - 1) / r.
    const double r = 0.005;
    const double m = closedFormPayment(160000, r, 360);
    const double growth = std::pow(1 + r, 12);
    const double balance = 160000 * growth - m * (growth - 1) / r;
    const MonthsPaid year1 = PrincipalInMonths(160000, 0.005f, 360, 0, 11, 0, 0);
    EXPECT_EQ(year1.count, 12);
    EXPECT_NEAR(year1.principal, 160000 - balance, 0.5);
    EXPECT_NEAR(year1.interest, 12 * m - (160000 - balance), 0.5);

    // The second year starts where the first ended.
    const MonthsPaid year2 = PrincipalInMonths(160000, 0.005f, 360, 12, 23, 0, 0);
    const double balance2 = 160000 * growth * growth - m * (growth * growth - 1) / r;
    EXPECT_NEAR(year2.principal, balance - balance2, 0.5);
}

TEST(PrincipalInMonths, ExtraPrincipalEndsTheLoanEarlyWithTheRestOfTheBalance) {
    // 1,200 at 0.1 % a month over 12 months plus 400 extra: the loan ends in its third month.
    const MonthsPaid paid = PrincipalInMonths(1200, 0.001f, 12, 0, 11, 400, 0);
    EXPECT_EQ(paid.count, 3);
    EXPECT_NEAR(paid.principal, 1200, 0.01);

    // Extra from month 6 on only: the first six months pay the level principal.
    const MonthsPaid late = PrincipalInMonths(1200, 0.001f, 12, 0, 5, 400, 6);
    const MonthsPaid level = PrincipalInMonths(1200, 0.001f, 12, 0, 5, 0, 0);
    EXPECT_EQ(late.principal, level.principal);
}

TEST(PrincipalInMonths, NothingOutsideTheLoan) {
    EXPECT_EQ(PrincipalInMonths(1000, 0.01f, 12, 0, -1, 0, 0).principal, 0);
    const MonthsPaid after = PrincipalInMonths(1000, 0.01f, 12, 12, 23, 0, 0);
    EXPECT_EQ(after.count, 0);
    EXPECT_EQ(after.principal, 0);
    const MonthsPaid whole = PrincipalInMonths(1000, 0.01f, 12, 0, 100, 0, 0);
    EXPECT_EQ(whole.count, 12);
    EXPECT_NEAR(whole.principal, 1000, 0.01);
}

TEST(Amortization, YearByYearEqualsEachYearFromTheStart) {
    // A run asks for months 0-11, 12-23, ... of one loan; each answer must be what
    // PrincipalInMonths gives when it starts again at month 0, also when extra principal
    // begins on the way (from month 30 on, as the plan's start age sets it) and after the
    // loan has ended early.
    struct Case {
        float principal, monthlyRate;
        int months;
        float extra;
        int extraFrom;
    };
    const Case cases[] = {{160000, 0.005f, 360, 0, 0},
                          {100000, 0.004375f, 360, 250, 30},
                          {12000, 0.005f, 60, 1000, 0},
                          {50000, 0.00625f, 120, 400, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.principal << " extra " << c.extra);
        Amortization running(c.principal, c.monthlyRate, c.months);
        for (int first = 0; first < c.months + 24; first += 12) {
            // Before the plan's start the run asks with no extra at all.
            const float extra = first < c.extraFrom ? 0 : c.extra;
            const MonthsPaid expected = PrincipalInMonths(c.principal, c.monthlyRate, c.months,
                                                          first, first + 11, extra, c.extraFrom);
            const MonthsPaid got = running.paid(first, first + 11, extra, c.extraFrom);
            EXPECT_EQ(got.principal, expected.principal) << "from month " << first;
            EXPECT_EQ(got.interest, expected.interest) << "from month " << first;
            EXPECT_EQ(got.count, expected.count) << "from month " << first;
        }
    }
}

TEST(Amortization, AskingOutOfOrderStartsAgain) {
    Amortization running(160000, 0.005f, 360);
    running.paid(0, 11, 0, 0);
    running.paid(12, 23, 0, 0);
    const MonthsPaid again = running.paid(0, 11, 0, 0);
    EXPECT_EQ(again.principal, PrincipalInMonths(160000, 0.005f, 360, 0, 11, 0, 0).principal);
    // Extra principal that would have applied to months already done: also from the start.
    const MonthsPaid changed = running.paid(12, 23, 100, 0);
    EXPECT_EQ(changed.principal, PrincipalInMonths(160000, 0.005f, 360, 12, 23, 100, 0).principal);
}

} // namespace
} // namespace velmora

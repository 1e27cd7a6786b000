/*
 * Tests the effective yearly rate in three parts. effectiveYearlyRate is checked against (1 +
 * nominal/100/p)^p − 1 in percent, and compoundingPeriods against the count each choice gives. The
 * dialog is checked for its exclusive choices, range checks, kept values and its Use This Rate
 * link, which writes into the field of the dialog that opened it. A pushed script drives each
 * dialog an opening routine shows, and boxes and help contexts are read back from the session's
 * ui.
 */
#include "calculators/effective_rate.h"

#include <cmath>

#include <gtest/gtest.h>

#include "calculators/tax_inflation_investment.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

TEST(EffectiveYearlyRate, MatchesTheClosedFormWithinACent) {
    // The power is taken by repeated single-precision multiplication: up to 365 roundings of
    // about 6e-8 each leave the growth factor within 3e-5 of itself, so the rate (in percent)
    // is within 0.01 of the exact one; for 12 or fewer periods within 0.0005.
    struct Case {
        float nominal;
        int periods;
    };
    const Case cases[] = {{12, 12},   {12, 365}, {6, 4},  {8, 2},     {-5, 12},
                          {200, 365}, {-200, 2}, {0, 12}, {3.5f, 52}, {12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nominal << " " << c.periods);
        // Example: 12% monthly gives 1.01^12 − 1 = 0.126825, so 12.6825.
        const double exact = (std::pow(1 + c.nominal / 100.0 / c.periods, c.periods) - 1) * 100;
        EXPECT_NEAR(effectiveYearlyRate(c.nominal, c.periods), exact,
                    c.periods <= 12 ? 0.0005 : 0.01);
    }
    EXPECT_NEAR(effectiveYearlyRate(12, 12), 12.6825, 0.00005);
    EXPECT_FLOAT_EQ(effectiveYearlyRate(7.25f, 0), 7.25f);
    // Zero or negative periods return the nominal rate unchanged instead of compounding.
    EXPECT_FLOAT_EQ(effectiveYearlyRate(7.25f, -3), 7.25f);
}

TEST(EffectiveYearlyRate, PeriodsOfEachChoice) {
    EXPECT_EQ(compoundingPeriods(Compounding::Daily, 0), 365);
    EXPECT_EQ(compoundingPeriods(Compounding::Monthly, 0), 12);
    EXPECT_EQ(compoundingPeriods(Compounding::Quarterly, 0), 4);
    EXPECT_EQ(compoundingPeriods(Compounding::Semiannually, 0), 2);
    EXPECT_EQ(compoundingPeriods(Compounding::Other, 52), 52);
    // None counts as one period, so the effective rate equals the nominal one.
    EXPECT_EQ(compoundingPeriods(Compounding::None, 52), 1);
}

class EffectiveRateDialogTest : public ::testing::Test {
protected:
    TestSession t;
    // The empty second argument means no caller field, which is why Use This Rate starts disabled.
    EffectiveRateDialog proc{t.session, {}};
    HeadlessDialog dialog{effectiveRateTemplate(), proc};
    void SetUp() override { dialog.open(); }
};

TEST_F(EffectiveRateDialogTest, OnceAYearWithoutAChoiceAndMonthlyWhenChosen) {
    EXPECT_EQ(effectiveRateTemplate().title, "Calculate Effective Yearly Rate");
    EXPECT_FALSE(dialog.enabled(kErUseRate)); // not opened from a rate field
    EXPECT_FALSE(dialog.enabled(kErOtherPeriods));
    dialog.type(kErNominal, "12");
    dialog.click(kErCalculate);
    // With no choice made, the rate compounds once a year and comes back as the nominal rate.
    // Results are 4 decimals, left-aligned 8 wide.
    EXPECT_EQ(dialog.text(kErResult), "12.0000 ");
    dialog.click(kErMonthly);
    dialog.click(kErCalculate);
    EXPECT_EQ(dialog.text(kErResult), "12.6825 ");
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(EffectiveRateDialogTest, TheChoicesExcludeEachOtherAndOnlyOtherTakesANumber) {
    dialog.click(kErDaily);
    dialog.click(kErOther);
    EXPECT_TRUE(dialog.checked(kErOther));
    EXPECT_FALSE(dialog.checked(kErDaily));
    EXPECT_TRUE(dialog.enabled(kErOtherPeriods));
    dialog.click(kErQuarterly);
    EXPECT_FALSE(dialog.checked(kErOther));
    EXPECT_FALSE(dialog.enabled(kErOtherPeriods));
}

TEST_F(EffectiveRateDialogTest, OtherPeriodsAreCheckedAndCutToWholeNumbers) {
    dialog.type(kErNominal, "10");
    dialog.click(kErOther);
    struct Case {
        const char* periods;
        bool accepted;
    };
    // 365.9 passes and is cut to 365, while 0.5, 366, empty and negative values are refused.
    const Case cases[] = {{"0.5", false}, {"1", true}, {"365.9", true},
                          {"366", false}, {"", false}, {"-2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.periods);
        t.ui.boxes.clear();
        // The result is cleared before each case, so a refusal can be seen to leave it empty.
        dialog.setText(kErResult, "");
        dialog.type(kErOtherPeriods, c.periods);
        dialog.click(kErCalculate);
        if (c.accepted) {
            EXPECT_TRUE(t.ui.boxes.empty());
        } else {
            ASSERT_EQ(t.ui.boxes.size(), 1u);
            EXPECT_EQ(t.ui.boxes[0].text, "The number of compounding periods per year must be "
                                          "greater than or equal to 1 and less than 365");
            EXPECT_EQ(t.ui.boxes[0].caption, "Period Error!");
            EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(dialog.text(kErResult), "");
        }
    }
    // 365.9 compounds 365 times: the same as Daily.
    dialog.type(kErOtherPeriods, "365.9");
    dialog.click(kErCalculate);
    const std::string other = dialog.text(kErResult);
    dialog.click(kErDaily);
    dialog.click(kErCalculate);
    EXPECT_EQ(dialog.text(kErResult), other);
}

TEST_F(EffectiveRateDialogTest, NominalRateBounds) {
    dialog.click(kErMonthly);
    dialog.type(kErNominal, "200");
    dialog.click(kErCalculate);
    dialog.type(kErNominal, "-200");
    dialog.click(kErCalculate);
    // Exactly ±200 is accepted; one step beyond either end gives one box each.
    EXPECT_TRUE(t.ui.boxes.empty());
    for (const char* bad : {"200.01", "-200.01"}) {
        dialog.type(kErNominal, bad);
        dialog.click(kErCalculate);
    }
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    for (const MessageBox& box : t.ui.boxes) {
        EXPECT_EQ(box.text,
                  "The Nominal Rate must be a value greater than -200 and less than 200.00");
        EXPECT_EQ(box.caption, "Rate Error!");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    }
}

TEST(EffectiveRateWindow, KeepsItsRateAndChoiceAcrossCloseAndReopen) {
    TestSession t;
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(kErNominal, "9");
        d.click(kErOther);
        d.type(kErOtherPeriods, "52");
        d.click(kErCalculate);
        d.click(kErHelp);
        d.click(kIdOk);
    });
    openEffectiveRateCalculator(t.session);
    // Help logs context 1558.
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1558});
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        // The nominal rate, the Other choice, its period count and the result all survive closing.
        EXPECT_EQ(d.text(kErNominal), "9.0000  ");
        EXPECT_TRUE(d.checked(kErOther));
        EXPECT_TRUE(d.enabled(kErOtherPeriods));
        EXPECT_EQ(d.text(kErOtherPeriods), "52");
        const double exact = (std::pow(1 + 0.09 / 52, 52) - 1) * 100;
        // 9% over 52 periods is about 9.4089%.
        EXPECT_NEAR(std::stod(d.text(kErResult)), exact, 0.0005);
        d.click(kIdOk);
    });
    openEffectiveRateCalculator(t.session);
}

TEST(EffectiveRateWindow, UseThisRateFillsTheCallersField) {
    TestSession t;
    TaxInflationDialog caller(t.session);
    HeadlessDialog taxInf(taxInflationTemplate(), caller);
    taxInf.open();
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_TRUE(d.enabled(kErUseRate));
        d.type(kErNominal, "12");
        d.click(kErMonthly);
        d.click(kErUseRate);
        EXPECT_FALSE(d.ended()); // it stays open until OK
        d.click(kIdOk);
    });
    // The button on the tax-and-inflation dialog opens this calculator with that dialog's rate
    // field as its target.
    taxInf.click(kTiEffectiveRate);
    EXPECT_EQ(t.ui.dialogsRun, std::vector<std::string>{"effective"});
    // The monthly 12% result lands in the caller's field in the calculator's own format.
    EXPECT_EQ(taxInf.text(kTiRate), "12.6825 ");

    // A refused rate writes nothing.
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(kErNominal, "250");
        d.click(kErUseRate);
        d.click(kIdOk);
    });
    taxInf.click(kTiEffectiveRate);
    // 250 is over the ±200 bound, so the field keeps 12.6825 and one Rate Error box is shown.
    EXPECT_EQ(taxInf.text(kTiRate), "12.6825 ");
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].caption, "Rate Error!");
}

} // namespace
} // namespace velmora

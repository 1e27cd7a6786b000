// The Initial Values form.

#include <gtest/gtest.h>

#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// A valid entry for every field the form checks.
const FieldTexts kValid = {{kBirthMonthField, "4"},    {kBirthDayField, "17"},
                           {kStartAgeField, "55"},     {kEndAgeField, "95"},
                           {kInflationRateField, "3"}, {kTaxRateField, "22"}};

// The inflation range here is narrower than the 0 to 1000 range the Fundamentals dialog allows.
const std::string kInflationMessage = "The inflation rate must be between -20.0% and 20.0%";

class InitialValuesTest : public EditingTest {
protected:
    ScenarioHeader& header() { return session.scenario.header; }
};

TEST_F(InitialValuesTest, ShowsTheAccountTotalsAndTheWholeStartAge) {
    header().startAge = 55.4f;
    run(openInitialValuesDialog, [](HeadlessDialog& d) {
        // The fraction 0.4 is dropped from the shown start age, which has three places.
        EXPECT_EQ(d.text(kStartAgeField), "55.000");
        EXPECT_EQ(d.text(kEndAgeField), "95.00 ");
        // The unset birth month 0 is right-aligned in two columns.
        EXPECT_EQ(d.text(kBirthMonthField), " 0");
        EXPECT_FALSE(d.checked(kUseBirthdayBox));
        // savings 20,000 and Brokerage 80,000 are investment savings at 3 and 6.5 %.
        EXPECT_EQ(d.text(kInitialInvestmentField), "$100,000.00");
        // 4.75 matches the plain mean of 3 and 6.5; weighting by amount would give 5.8.
        EXPECT_EQ(d.text(kInvestmentRateField), "4.75   ");
        // The tax-free line holds annuity at 5 %, retirement holds ira, and assets hold Cabin.
        EXPECT_EQ(d.text(kInitialTaxFreeField), "$40,000.00");
        EXPECT_EQ(d.text(kTaxFreeRateField), "5.00   ");
        EXPECT_EQ(d.text(kInitialRetirementField), "$150,000.00");
        EXPECT_EQ(d.text(kRetirementRateField), "7.00   ");
        EXPECT_EQ(d.text(kInitialAssetsField), "$90,000.00");
        EXPECT_EQ(d.text(kAssetRateField), "2.50   ");
        EXPECT_EQ(d.text(kInitialEquityField), "$0.00");
        EXPECT_EQ(d.text(kEquityRateField), "0.00   ");
        // The sum of the four groups: 100,000 + 40,000 + 150,000 + 90,000 = 380,000.
        EXPECT_EQ(d.text(kTotalAmountField), "$380,000.00");
        EXPECT_EQ(d.text(kTaxRateField), "22.00  ");
        EXPECT_EQ(d.text(kInflationRateField), "3.00   ");
        // Computed fields are shown but cannot be edited.
        for (int id : {kInitialInvestmentField, kTotalAmountField, kAssetRateField})
            EXPECT_FALSE(d.enabled(id)) << id;
        d.click(kIdCancel);
    });
}

TEST_F(InitialValuesTest, ChecksEachFieldAgainstItsRange) {
    struct Case {
        int field;
        std::string text;
        std::string message; // empty: accepted
        std::string caption;
    };
    // Month 1 to 12, day up to 31, inflation -20 to 20 and tax up to 1000, ends included; a
    // negative tax rate is refused.
    const Case cases[] = {
        {kBirthMonthField, "1", "", ""},
        {kBirthMonthField, "12", "", ""},
        {kBirthMonthField, "0", "The birth month value must between 1 and 12", "BIRTH MONTH ERROR"},
        {kBirthMonthField, "13", "The birth month value must between 1 and 12",
         "BIRTH MONTH ERROR"},
        {kBirthDayField, "31", "", ""},
        {kBirthDayField, "32", "The birth day value must be between 1 and 31", "BIRTH DAY ERROR"},
        {kStartAgeField, "0.5", kAgeMessage, "START AGE ERROR"},
        {kEndAgeField, "120.5", kAgeMessage, "END AGE ERROR"},
        {kInflationRateField, "-20", "", ""},
        {kInflationRateField, "20", "", ""},
        {kInflationRateField, "20.5", kInflationMessage, "INFLATION RATE ERROR"},
        {kInflationRateField, "-20.01", kInflationMessage, "INFLATION RATE ERROR"},
        {kTaxRateField, "1000", "", ""},
        {kTaxRateField, "1000.01", kRateMessage, "TAX RATE ERROR"},
        {kTaxRateField, "-1", kRateMessage, "TAX RATE ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << " \"" << c.text << '"');
        // Each case uses its own session rather than the fixture's, so no stored value carries
        // into the next case.
        TestSession ts;
        ASSERT_TRUE(loadJsonScenario(ts.session, scenarioWithAccounts()));
        ts.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            typeAll(d, kValid);
            d.type(c.field, c.text);
            d.click(kIdOk);
            // OK closes the dialog exactly when no box is expected.
            EXPECT_EQ(d.ended(), c.message.empty());
        });
        openInitialValuesDialog(ts.session);
        if (c.message.empty())
            EXPECT_TRUE(ts.ui.boxes.empty());
        else
            EXPECT_EQ(ts.ui.boxes, std::vector<MessageBox>{stopBox(c.message, c.caption)});
    }
}

TEST_F(InitialValuesTest, ChecksInOrderAndStoresTheAgesAndRatesOnlyWhenAllPass) {
    header().startAge = 55.4f;
    const std::vector<std::pair<int, std::string>> steps = {
        {kBirthMonthField, "BIRTH MONTH ERROR"},       {kBirthDayField, "BIRTH DAY ERROR"},
        {kStartAgeField, "START AGE ERROR"},           {kEndAgeField, "END AGE ERROR"},
        {kInflationRateField, "INFLATION RATE ERROR"}, {kTaxRateField, "TAX RATE ERROR"}};
    const int result = run(openInitialValuesDialog, [&](HeadlessDialog& d) {
        // Every field is bad at once, so each OK press is refused by the first bad field in form
        // order.
        d.type(kBirthMonthField, "13");
        d.type(kBirthDayField, "32");
        d.type(kStartAgeField, "0");
        d.type(kEndAgeField, "0");
        d.type(kInflationRateField, "50");
        d.type(kTaxRateField, "5000");
        const FieldTexts good = {{kBirthMonthField, "4"},     {kBirthDayField, "17"},
                                 {kStartAgeField, "60.5"},    {kEndAgeField, "90.25"},
                                 {kInflationRateField, "-2"}, {kTaxRateField, "30"}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            d.click(kIdOk);
            ASSERT_EQ(ui.boxes.size(), i + 1);
            EXPECT_EQ(ui.boxes.back().caption, steps[i].second);
            // Fixes only the field just refused, so the next press moves on to the next field.
            d.type(good[i].first, good[i].second);
        }
        // The birthday was stored as soon as it passed; nothing else yet.
        EXPECT_EQ(header().birthMonth, 4);
        EXPECT_EQ(header().birthDay, 17);
        // The start age is 55, not the 55.4 set before opening: the whole start age has been
        // written back, while the typed 60.5 has not.
        EXPECT_EQ(header().startAge, 55.0f);
        EXPECT_EQ(header().endAge, 95.0f);
        EXPECT_EQ(header().inflationRate, 3.0f);
        EXPECT_EQ(header().taxRate, 22.0f);
        EXPECT_FALSE(session.scenarioModified);
        d.click(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(header().startAge, 60.5f); // as typed, with its fraction
    EXPECT_EQ(header().endAge, 90.25f);
    EXPECT_EQ(header().inflationRate, -2.0f);
    EXPECT_EQ(header().taxRate, 30.0f);
    EXPECT_EQ(session.birthMonth, 4);
    EXPECT_EQ(session.birthDay, 17);
    // Both flags are set only by the OK that passes every check.
    EXPECT_TRUE(session.resultsStale);
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_EQ(session.eventCountLive, 0);
}

// The range check compares the whole parts of the two ages.
TEST_F(InitialValuesTest, TheAgeRangeMustStayBelow100Years) {
    run(openInitialValuesDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.type(kStartAgeField, "20");
        // The whole parts 20 and 120 are 100 years apart, which is refused.
        d.type(kEndAgeField, "120");
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(ui.boxes, std::vector<MessageBox>{stopBox("The age range must be less than 100!",
                                                            "Age Range Error!")});
        d.type(kStartAgeField, "20.5");
        d.type(kEndAgeField, "119.9"); // whole parts 20 and 119
        d.click(kIdOk);
        // 99 whole years pass, although the typed ages differ by 99.4.
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(header().startAge, 20.5f);
    EXPECT_EQ(header().endAge, 119.9f);
}

TEST_F(InitialValuesTest, CancelPutsBackWhatTheFormChanged) {
    // Runs twice on the fixture's session, so each pass resets the header first and clears the
    // cancel flag and boxes at its end.
    for (bool staleBefore : {false, true}) {
        SCOPED_TRACE(staleBefore);
        header().startAge = 55.4f;
        header().useBirthday = 0;
        header().birthMonth = 0;
        header().birthDay = 0;
        session.resultsStale = staleBefore;
        const int result = run(openInitialValuesDialog, [&](HeadlessDialog& d) {
            d.type(kBirthMonthField, "12");
            d.type(kBirthDayField, "12");
            // Ticking the box writes useBirthday to the header at once, before OK.
            d.click(kUseBirthdayBox);
            EXPECT_EQ(header().useBirthday, 1);
            d.type(kTaxRateField, "1");
            d.type(kStartAgeField, "300");
            d.click(kIdOk); // stores the birthday, refuses the start age
            EXPECT_FALSE(d.ended());
            d.click(kIdCancel);
        });
        EXPECT_EQ(result, kIdCancel);
        // Cancel restores the start age with its fraction, and also the birthday that the refused
        // OK had already stored.
        EXPECT_EQ(header().startAge, 55.4f);
        EXPECT_EQ(header().endAge, 95.0f);
        EXPECT_EQ(header().taxRate, 22.0f);
        EXPECT_EQ(header().useBirthday, 0);
        EXPECT_EQ(header().birthMonth, 0);
        EXPECT_EQ(header().birthDay, 0);
        EXPECT_EQ(session.birthMonth, 0);
        EXPECT_TRUE(session.eventDialogCancelled);
        // A cancelled form leaves the results as current, or as stale, as they were.
        EXPECT_EQ(session.resultsStale, staleBefore);
        session.eventDialogCancelled = false;
        ui.boxes.clear();
    }
}

TEST_F(InitialValuesTest, UseBirthdayAddsTheYearSinceTheLastBirthday) {
    header().startAge = 61.9f;
    // Today is 12 December 2026.
    run(openInitialValuesDialog, [&](HeadlessDialog& d) {
        d.type(kBirthMonthField, "12");
        d.type(kBirthDayField, "12");
        d.click(kUseBirthdayBox);
        EXPECT_EQ(header().useBirthday, 1);
        EXPECT_TRUE(d.checked(kUseBirthdayBox));
        EXPECT_EQ(d.text(kStartAgeField), "61.000"); // birthday today

        // Unticking clears useBirthday in the header too.
        d.click(kUseBirthdayBox);
        EXPECT_EQ(header().useBirthday, 0);
        EXPECT_FALSE(d.checked(kUseBirthdayBox));

        d.type(kBirthDayField, "11");
        d.click(kUseBirthdayBox);
        EXPECT_EQ(d.text(kStartAgeField), "61.003"); // one day ago: 1/365
        // 1/365 is about 0.00274, shown to three places as .003; the header keeps the unrounded
        // sum as a float.
        EXPECT_EQ(header().startAge, 61.0f + static_cast<float>(1.0 / 365));
        EXPECT_EQ(header().birthDay, 11);
        d.click(kIdCancel);
    });
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(InitialValuesTest, UseBirthdayRefusesABadStartAgeOrBirthday) {
    run(openInitialValuesDialog, [&](HeadlessDialog& d) {
        // Each refusal leaves the box unticked; the two boxes shown are checked at the end.
        d.type(kStartAgeField, "0");
        d.click(kUseBirthdayBox);
        EXPECT_FALSE(d.checked(kUseBirthdayBox));
        EXPECT_EQ(header().useBirthday, 0);

        d.type(kStartAgeField, "61.5");
        d.type(kBirthMonthField, "13");
        d.click(kUseBirthdayBox);
        EXPECT_FALSE(d.checked(kUseBirthdayBox));
        EXPECT_EQ(header().useBirthday, 0);
        // The start age check passed and wrote back the whole age before the month was refused.
        EXPECT_EQ(d.text(kStartAgeField), "61.000");
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.boxes,
              (std::vector<MessageBox>{
                  stopBox(kAgeMessage, "START AGE ERROR"),
                  stopBox("The birth month value must between 1 and 12", "BIRTH MONTH ERROR")}));
}

TEST_F(InitialValuesTest, OpeningAppliesTheBirthdayToTheStartAge) {
    header().startAge = 61.9f;
    header().useBirthday = 1;
    header().birthMonth = 3;
    header().birthDay = 10;
    t.clock.set(Date{2026, 5, 20}); // 71 days after 10 March
    run(openInitialValuesDialog, [](HeadlessDialog& d) {
        // 61 + 71/365 = 61.1945, which shows as 61.195; OK stores that shown text, which is why
        // the header holds exactly 61.195.
        EXPECT_EQ(d.text(kStartAgeField), "61.195");
        EXPECT_TRUE(d.checked(kUseBirthdayBox));
        EXPECT_EQ(d.text(kBirthMonthField), " 3");
        d.click(kIdOk);
    });
    EXPECT_EQ(header().startAge, 61.195f);
}

TEST_F(InitialValuesTest, IsOpenOnlyOnceAndHasHelp) {
    int second = -1;
    run(openInitialValuesDialog, [&](HeadlessDialog& d) {
        // A second open while the first is still running returns 0 and shows nothing, so only one
        // dialog is recorded.
        second = openInitialValuesDialog(session);
        EXPECT_TRUE(anyEventDialogOpen(session));
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"initial"});
    EXPECT_EQ(ui.helpContexts, std::vector<int>{517});
    // Once the form is closed, no event dialog counts as open.
    EXPECT_FALSE(anyEventDialogOpen(session));
}

} // namespace
} // namespace velmora::testing

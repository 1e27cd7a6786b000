// The Fundamentals dialog and the Account Rate form it opens.

#include <gtest/gtest.h>

#include "calculators/effective_rate.h"
#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// All fields are valid; the start age 62 and tax rate 12 are what the order test expects to find
// stored.
const FieldTexts kValid = {{kDescriptionField, "Retired"},
                           {kStartAgeField, "62"},
                           {kTaxRateField, "12"},
                           {kInflationRateField, "3"}};

TEST(FundamentalsDialog, ChecksEachFieldAgainstItsRange) {
    // The tax and inflation rates share the 0 to 1000 range, both ends allowed, and the same rate
    // message; a start age of 0 is below the age range.
    runFieldCases(openFundamentalsDialog, kValid,
                  {
                      {kStartAgeField, "0", false, kAgeMessage, "START AGE ERROR"},
                      {kTaxRateField, "0", true, "", ""},
                      {kTaxRateField, "1000", true, "", ""},
                      {kTaxRateField, "-0.01", false, kRateMessage, "TAX RATE ERROR"},
                      {kTaxRateField, "1000.01", false, kRateMessage, "TAX RATE ERROR"},
                      {kInflationRateField, "0", true, "", ""},
                      {kInflationRateField, "-1", false, kRateMessage, "INFLATION RATE ERROR"},
                      {kInflationRateField, "1001", false, kRateMessage, "INFLATION RATE ERROR"},
                  });
}

TEST(FundamentalsDialog, ChecksInOrder) {
    runCheckOrder(openFundamentalsDialog, kValid,
                  {
                      {kStartAgeField, "200", "62.8", "START AGE ERROR"},
                      {kTaxRateField, "-1", "12", "TAX RATE ERROR",
                       [](const FinancialEvent& e) {
                           // The start age is stored whole, 62.8 as 62, and a fundamentals event's
                           // end age is set to the same value.
                           EXPECT_EQ(e.startAge, 62.0f);
                           EXPECT_EQ(e.endAge, 62.0f);
                       }},
                      {kInflationRateField, "-1", "3", "INFLATION RATE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.amount, 12.0f); }},
                  });
}

class FundamentalsTest : public EditingTest {
protected:
    // A nested Account Rate form: types the rate and presses OK (or Cancel).
    void queueAccountRate(const std::string& rate, int button = kIdOk) {
        // Captures by value because the script runs later, when the form opens; it must be queued
        // before the click that opens that form.
        ui.dialogScripts.push_back([rate, button](HeadlessDialog& d) {
            d.type(kEffectiveRateField, rate);
            d.click(button);
        });
    }
};

TEST_F(FundamentalsTest, NewEventStartsFromTheInitialValues) {
    run(openFundamentalsDialog, [](HeadlessDialog& d) {
        // New events are filled from the scenario header, tax 22 and inflation 3, padded to six
        // columns.
        EXPECT_EQ(d.text(kTaxRateField), "22.00 ");
        EXPECT_EQ(d.text(kInflationRateField), "3.00  ");
        EXPECT_EQ(d.selection(kAccountPicker), 0); // "No Selection"
        d.type(kStartAgeField, "70.5");
        d.click(kIdOk);
    });
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kFundamentals);
    EXPECT_EQ(e.amount, 22.0f);
    // The inflation rate is stored in downPayment, and -1 marks No Selection.
    EXPECT_EQ(e.downPayment, 3.0f);
    EXPECT_EQ(e.accountId, -1);
    // The typed 70.5 is stored whole as 70, and the end age follows the start age.
    EXPECT_EQ(e.startAge, 70.0f);
    EXPECT_EQ(e.endAge, 70.0f);
}

TEST_F(FundamentalsTest, NewEventStartsFromTheNearestEarlierFundamentals) {
    // Two fundamentals records (kind 1), at 60 and 62, among records of other kinds; the dialog
    // fills from the one at 62, rate included, and ignores the other records' amounts.
    load(R"([{"kind": 1, "startAge": 60.0, "amount": 12.0, "downPayment": 2.0, "rate": 5.0},
             {"kind": 2, "startAge": 61.0, "amount": 100.0, "downPayment": 9.0},
             {"kind": 1, "startAge": 62.0, "amount": 18.0, "downPayment": 2.5, "rate": 4.0},
             {"kind": 6, "startAge": 63.0, "amount": 100.0}])");
    run(openFundamentalsDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kTaxRateField), "18.00 ");
        EXPECT_EQ(d.text(kInflationRateField), "2.50  ");
        d.type(kStartAgeField, "70");
        d.click(kIdOk);
    });
    // The new event goes after the four loaded ones.
    const FinancialEvent& e = slot(4);
    EXPECT_EQ(e.amount, 18.0f);
    EXPECT_EQ(e.downPayment, 2.5f);
    EXPECT_EQ(e.rate, 4.0f);
    EXPECT_EQ(e.accountId, -1);
}

TEST_F(FundamentalsTest, AnAccountRateTakenFromTheRateForm) {
    const int result = run(openFundamentalsDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        // With No Selection at row 0, the k...Entry constants index this picker directly.
        d.select(kAccountPicker, kBrokerageEntry);
        queueAccountRate("7.25");
        d.click(kChangeRateButton);
        d.click(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"fundamentals", "account"}));
    // account(position) indexes the account list, where position 1 holds Brokerage, as the name
    // check confirms.
    const Account& brokerage = account(kBrokerageEntry - 1);
    EXPECT_EQ(std::string(bufferText(brokerage.name)), "Brokerage");
    // The form changes only the working rate, which the event then copies along with the account
    // id 7.
    EXPECT_EQ(brokerage.workingRate, 7.25f);
    EXPECT_EQ(brokerage.rate, 6.5f); // the account's own rate stays
    EXPECT_EQ(slot(0).accountId, 7);
    EXPECT_EQ(slot(0).rate, 7.25f);
}

TEST_F(FundamentalsTest, DoubleClickOpensTheRateFormButNotOnNoSelection) {
    run(openFundamentalsDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        // Row 0 is No Selection, and neither the double click nor Change Rate opens the form while
        // it is picked, so only the outer dialog has run.
        d.doubleClick(kAccountPicker, 0);
        d.click(kChangeRateButton);
        EXPECT_EQ(ui.dialogsRun.size(), 1u);
        // -200 is the lower bound and is accepted.
        queueAccountRate("-200");
        d.doubleClick(kAccountPicker, kCabinEntry);
        d.click(kIdOk);
    });
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"fundamentals", "account"}));
    EXPECT_EQ(slot(0).accountId, 9);
    EXPECT_EQ(slot(0).rate, -200.0f);
}

TEST_F(FundamentalsTest, PickingWithoutChangingTheRateKeepsTheRecordsAccount) {
    load(R"([{"kind": 1, "startAge": 62.0, "endAge": 62.0, "amount": 18.0,
              "downPayment": 2.5, "accountId": 4, "rate": 4.0}])");
    editSlot(0);
    run(openFundamentalsDialog, [](HeadlessDialog& d) {
        // The stored id 4 is shown selected as savings.
        EXPECT_EQ(d.selection(kAccountPicker), kSavingsEntry);
        d.select(kAccountPicker, kAnnuityEntry);
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(0).accountId, 4);
    EXPECT_EQ(slot(0).rate, 4.0f);

    editSlot(0);
    run(openFundamentalsDialog, [](HeadlessDialog& d) {
        // No Selection, by contrast, does clear the account to -1, while the rate stays 4.
        d.select(kAccountPicker, 0);
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(0).accountId, -1);
    EXPECT_EQ(slot(0).rate, 4.0f);
}

TEST_F(FundamentalsTest, ACancelledRateFormStillMarksTheRateAsChosen) {
    syncInitialValues(session.scenario);
    run(openFundamentalsDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.select(kAccountPicker, kSavingsEntry);
        // Cancel on the rate form still puts the selected account and its current working rate, 3,
        // into the event.
        queueAccountRate("50", kIdCancel);
        d.click(kChangeRateButton);
        d.click(kIdOk);
    });
    EXPECT_EQ(account(kSavingsEntry - 1).workingRate, 3.0f);
    EXPECT_EQ(slot(0).accountId, 4);
    EXPECT_EQ(slot(0).rate, 3.0f);
}

TEST_F(FundamentalsTest, RateFormChecksItsRange) {
    syncInitialValues(session.scenario);
    session.resultsStale = false;
    run(openFundamentalsDialog, [&](HeadlessDialog& d) {
        d.select(kAccountPicker, kBrokerageEntry);
        ui.dialogScripts.push_back([&](HeadlessDialog& rate) {
            // The form shows the account's name and its rate to three places in eight columns.
            EXPECT_EQ(rate.dialogTemplate().title, "Account Rate");
            EXPECT_EQ(rate.text(kAccountNameField), "Brokerage");
            EXPECT_EQ(rate.text(kEffectiveRateField), "6.500   ");
            // The bounds are -200 and 200 inclusive: 200.01 and -200.01 are each refused with a
            // box, and the results stay current until a rate is accepted.
            rate.type(kEffectiveRateField, "200.01");
            rate.click(kIdOk);
            EXPECT_FALSE(rate.ended());
            rate.type(kEffectiveRateField, "-200.01");
            rate.click(kIdOk);
            EXPECT_FALSE(rate.ended());
            EXPECT_FALSE(session.resultsStale);
            rate.type(kEffectiveRateField, "200");
            rate.click(kIdOk);
            EXPECT_TRUE(rate.ended());
            EXPECT_TRUE(session.resultsStale);
        });
        d.click(kChangeRateButton);
        // Cancelling the Fundamentals dialog stores no event and does not undo the working rate
        // already set by the rate form's OK.
        d.click(kIdCancel);
    });
    const MessageBox refusal =
        stopBox("This amount must be greater than -200.00 and less than 200.00.", "RATE ERROR");
    EXPECT_EQ(ui.boxes, (std::vector<MessageBox>{refusal, refusal}));
    EXPECT_EQ(account(kBrokerageEntry - 1).workingRate, 200.0f);
    EXPECT_EQ(session.eventCountLive, 0);
}

TEST_F(FundamentalsTest, TheRateFormCanTakeAnEffectiveRateFromTheCalculator) {
    run(openFundamentalsDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.select(kAccountPicker, kSavingsEntry);
        ui.dialogScripts.push_back([&](HeadlessDialog& rate) {
            // Queued from inside the rate form's script, just before the click that opens the
            // calculator, so the three scripts run nested in the order their dialogs open.
            ui.dialogScripts.push_back([](HeadlessDialog& calculator) {
                EXPECT_TRUE(calculator.enabled(kErUseRate));
                calculator.type(kErNominal, "12");
                calculator.click(kErMonthly);
                calculator.click(kErUseRate);
                calculator.click(kIdOk);
            });
            rate.click(kEffectiveRateButton);
            // (1 + 0.12 / 12)^12 - 1 = 12.6825 %
            EXPECT_EQ(rate.text(kEffectiveRateField), "12.6825 ");
            rate.click(kIdOk);
        });
        d.click(kChangeRateButton);
        d.click(kIdOk);
    });
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"fundamentals", "account", "effective"}));
    EXPECT_EQ(account(kSavingsEntry - 1).workingRate, 12.6825f);
    EXPECT_EQ(slot(0).rate, 12.6825f);
    EXPECT_EQ(slot(0).accountId, 4);
}

TEST_F(FundamentalsTest, HelpShowsItsTopic) {
    run(openFundamentalsDialog, [](HeadlessDialog& d) {
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.helpContexts, std::vector<int>{262});
}

} // namespace
} // namespace velmora::testing

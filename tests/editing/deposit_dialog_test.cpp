// The Deposit dialog (template "income").

#include <gtest/gtest.h>

#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// Every field is in range, so each case below passes or fails on its own text alone; 55 and 61 are
// the ages the order test expects to find stored.
const FieldTexts kValid = {{kDescriptionField, "Salary"},
                           {kStartAgeField, "55"},
                           {kEndAgeField, "61"},
                           {kAmountField, "18000"},
                           {kApplyRateField, "3"}};

TEST(DepositDialog, ChecksEachFieldAgainstItsRange) {
    // Pairs accepted bounds with values just past them: ages 1 and 120 pass while 0.5 and 120.5
    // fail, amounts up to 100000000 pass, and applied rates up to 20 pass.
    runFieldCases(openDepositDialog, kValid,
                  {
                      {kStartAgeField, "0.5", false, kAgeMessage, "START AGE ERROR"},
                      {kStartAgeField, "120", true, "", ""},
                      {kEndAgeField, "120.5", false, kAgeMessage, "END AGE ERROR"},
                      {kEndAgeField, "1", true, "", ""},
                      {kAmountField, "0.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kAmountField, "100000000", true, "", ""},
                      {kAmountField, "100000000.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kApplyRateField, "20", true, "", ""},
                      {kApplyRateField, "20.01", false, kApplyRateMessage, "APPLY RATE ERROR"},
                  });
}

TEST(DepositDialog, ChecksInOrder) {
    // Each check fires only after the earlier fields are stored, and ages are stored as whole
    // numbers: by the time the next field is refused, 55.5 has become 55 and 61.7 has become 61.
    runCheckOrder(openDepositDialog, kValid,
                  {
                      {kStartAgeField, "-1", "55.5", "START AGE ERROR"},
                      {kEndAgeField, "0", "61.7", "END AGE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.startAge, 55.0f); }},
                      {kAmountField, "-3", "18000", "AMOUNT ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.endAge, 61.0f); }},
                      {kApplyRateField, "-25", "3", "APPLY RATE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.amount, 18000.0f); }},
                  });
}

class DepositTest : public EditingTest {};

TEST_F(DepositTest, StoresThePickedAccountAndTheBoxes) {
    const int result = run(openDepositDialog, [](HeadlessDialog& d) {
        // With no "No Selection" row the list starts at annuity, so each k...Entry constant is one
        // too high for this picker.
        EXPECT_EQ(d.itemCount(kAccountPicker), 5); // no "No Selection"
        EXPECT_EQ(d.itemText(kAccountPicker, 0), "annuity");
        typeAll(d, kValid);
        d.type(kEndAgeField, "61.7");
        d.select(kAccountPicker, kCabinEntry - 1);
        d.doubleClick(kAccountPicker, kSavingsEntry - 1);
        d.click(kTaxDepositBox);
        d.click(kInflationBox);
        d.click(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kDeposit);
    EXPECT_EQ(e.startAge, 55.0f);
    EXPECT_EQ(e.endAge, 61.0f); // a deposit's end age is always whole
    EXPECT_EQ(e.amount, 18000.0f);
    EXPECT_EQ(e.adjustRate, 3.0f);
    EXPECT_EQ(e.accountId, 4); // the double click came last
    // auxA holds the tax-deposit box's state, which is 1 after the click.
    EXPECT_EQ(e.auxA, 1);
    EXPECT_EQ(e.inflationAdjust, 1);
    EXPECT_EQ(session.eventCountLive, 1);
}

// With the one-time box checked, an end age of 0 is stored as typed and no box appears, although 0
// is out of range otherwise.
TEST_F(DepositTest, OneTimeEndAgeIsNotChecked) {
    run(openDepositDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kOneTimeBox);
        d.type(kEndAgeField, "0");
        d.click(kIdOk);
    });
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(slot(0).endAge, 0.0f);
    EXPECT_EQ(slot(0).oneTime, 1);
}

TEST_F(DepositTest, ChangeModeKeepsTheAccountUnlessAnotherIsPicked) {
    // A record of another kind (2) tied to Cabin, id 9; editing it in the Deposit dialog turns it
    // into a deposit.
    load(R"([{"kind": 2, "description": "Pension", "startAge": 65.0, "endAge": 95.0,
              "amount": 12000.0, "accountId": 9}])");
    editSlot(0);
    run(openDepositDialog, [](HeadlessDialog& d) {
        // The stored account id is shown selected; Cabin is row 2 because this picker has no No
        // Selection row.
        EXPECT_EQ(d.selection(kAccountPicker), kCabinEntry - 1);
        // 12000.00 takes 8 of the 12 columns, so 4 spaces pad it.
        EXPECT_EQ(d.text(kAmountField), "12000.00    "); // "%-12.2f"
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(0).accountId, 9);
    EXPECT_EQ(slot(0).kind, kDeposit);
}

TEST_F(DepositTest, CancelStoresNothingTyped) {
    // The values typed and the account picked before Cancel must all be dropped: the slot keeps
    // zeros, no event is counted and the results are not marked stale.
    const int result = run(openDepositDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.select(kAccountPicker, 0);
        d.click(kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(slot(0).amount, 0.0f);
    EXPECT_EQ(slot(0).accountId, 0);
    EXPECT_EQ(session.eventCountLive, 0);
    EXPECT_TRUE(session.eventDialogCancelled);
    EXPECT_FALSE(session.resultsStale);
}

TEST_F(DepositTest, HelpShowsItsTopic) {
    // The script ends after Help and leaves the dialog to be closed without OK.
    run(openDepositDialog, [](HeadlessDialog& d) { d.click(kIdHelp); });
    EXPECT_EQ(ui.helpContexts, std::vector<int>{257});
    EXPECT_TRUE(session.eventDialogCancelled); // the close box cancels
}

} // namespace
} // namespace velmora::testing

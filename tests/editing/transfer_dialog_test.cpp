// The Transfer dialog.

#include <gtest/gtest.h>

#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// Drives the Transfer dialog through the shared editing helpers and checks what it stores. Covered
// are the field ranges, the order of the checks, the from and to account pickers, and the Transfer
// All box, which disables the yearly terms and skips their checks. kValid is a fully valid entry
// that tests type first and then spoil in one field.
const FieldTexts kValid = {{kDescriptionField, "Conversion"},
                           {kStartAgeField, "62"},
                           {kEndAgeField, "65"},
                           {kAmountField, "10000"},
                           {kApplyRateField, "0"}};

// Each case types one field over kValid and says whether OK accepts it and, if not, which stop box
// appears; 121 and 0.9 fall outside the age band, 0.99 is below the smallest amount, and 20.5 is
// above the rate band, while -20 and 100000000 pass.
TEST(TransferDialog, ChecksEachFieldAgainstItsRange) {
    runFieldCases(openTransferDialog, kValid,
                  {
                      {kStartAgeField, "121", false, kAgeMessage, "START AGE ERROR"},
                      {kEndAgeField, "0.9", false, kAgeMessage, "END AGE ERROR"},
                      {kAmountField, "0.99", false, kAmountMessage, "AMOUNT ERROR"},
                      {kAmountField, "100000000", true, "", ""},
                      {kApplyRateField, "-20", true, "", ""},
                      {kApplyRateField, "20.5", false, kApplyRateMessage, "APPLY RATE ERROR"},
                  });
}

// Each entry gives a field, a failing text, a passing text and the caption shown while it fails;
// when amount fails, start age 62.4 is already stored as 62 and end age keeps 65.5.
TEST(TransferDialog, ChecksInOrder) {
    runCheckOrder(openTransferDialog, kValid,
                  {
                      {kStartAgeField, "", "62.4", "START AGE ERROR"},
                      {kEndAgeField, "", "65.5", "END AGE ERROR"},
                      {kAmountField, "", "10000", "AMOUNT ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.startAge, 62.0f);
                           EXPECT_EQ(e.endAge, 65.5f);
                       }},
                      {kApplyRateField, "99", "1", "APPLY RATE ERROR"},
                  });
}

class TransferTest : public EditingTest {};

TEST_F(TransferTest, StoresBothAccounts) {
    run(openTransferDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        // These pickers list each account one position earlier than the Withdrawal picker does,
        // hence the -1; the IRA is allowed here as a source.
        d.select(kFromAccountPicker, kIraEntry - 1);
        d.select(kAccountPicker, kIraEntry - 1); // the same account twice is allowed
        // Only the last selection counts, so the target is the annuity, not the IRA picked just
        // before.
        d.select(kAccountPicker, kAnnuityEntry - 1);
        d.click(kIdOk);
    });
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kTransfer);
    EXPECT_EQ(e.auxA, 2);       // from ira
    EXPECT_EQ(e.accountId, 12); // to annuity
    EXPECT_EQ(e.amount, 10000.0f);
    EXPECT_EQ(e.endAge, 65.0f);
}

TEST_F(TransferTest, TransferAllDisablesTheYearlyTermsAndSkipsTheirChecks) {
    run(openTransferDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        // Each of these texts would fail its own check, yet once Transfer All is ticked OK raises
        // no stop box.
        d.type(kAmountField, "0");
        d.type(kApplyRateField, "500");
        d.type(kEndAgeField, "150.8");
        d.click(kTransferAllBox);
        for (int id : {kAmountField, kEndAgeField, kApplyRateField, kOneTimeBox, kInflationBox})
            EXPECT_FALSE(d.enabled(id)) << id;
        d.click(kIdOk);
    });
    EXPECT_TRUE(ui.boxes.empty());
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.transferAll, 1);
    EXPECT_EQ(e.endAge, 150.0f); // truncated, unchecked
    EXPECT_EQ(e.amount, 0.0f);   // not read
    // The typed rate of 500 is not stored either.
    EXPECT_EQ(e.adjustRate, 0.0f);
}

TEST_F(TransferTest, ClearingTransferAllEnablesTheFieldsAgain) {
    // auxA 7 and accountId 4 open as the brokerage and savings entries.
    load(R"([{"kind": 5, "startAge": 62.0, "endAge": 62.0, "auxA": 7, "accountId": 4,
              "transferAll": 1}])");
    editSlot(0);
    run(openTransferDialog, [&](HeadlessDialog& d) {
        EXPECT_TRUE(d.checked(kTransferAllBox));
        EXPECT_FALSE(d.enabled(kAmountField)); // disabled from the start
        EXPECT_EQ(d.selection(kFromAccountPicker), kBrokerageEntry - 1);
        EXPECT_EQ(d.selection(kAccountPicker), kSavingsEntry - 1);
        // Unticking writes transferAll into the slot at once and re-enables every yearly control.
        d.click(kTransferAllBox);
        EXPECT_EQ(slot(0).transferAll, 0);
        for (int id : {kAmountField, kEndAgeField, kApplyRateField, kOneTimeBox, kInflationBox})
            EXPECT_TRUE(d.enabled(id)) << id;
        // With the box clear the amount check applies again, so 0 keeps the dialog open, and
        // Cancel does not undo the checkbox write.
        d.type(kAmountField, "0");
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.boxes, std::vector<MessageBox>{stopBox(kAmountMessage, "AMOUNT ERROR")});
    EXPECT_EQ(slot(0).transferAll, 0); // the box wrote at once
}

// With one-time ticked, an end age of 999 skips its range check and is stored with no stop box.
TEST_F(TransferTest, OneTransactionEndAgeIsNotChecked) {
    run(openTransferDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kOneTimeBox);
        d.type(kEndAgeField, "999");
        d.click(kIdOk);
    });
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(slot(0).endAge, 999.0f);
}

} // namespace
} // namespace velmora::testing

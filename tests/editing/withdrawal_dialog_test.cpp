// The Withdrawal dialog, used as a user uses it.

#include <gtest/gtest.h>

#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// Drives the Withdrawal dialog through HeadlessDialog by typing, picking and clicking, then checks
// the event slot, the session counters and flags, and the recorded message boxes, help topics and
// dialogs run. In add mode the dialog clears the slot at eventCountLive, writes there and raises
// the count on OK; editSlot switches to change mode on an existing slot. Check boxes write into
// the slot as they are clicked. Typed fields are read only on OK, in the order start age, end age,
// amount, apply rate, and the first one that fails raises a stop box.
const FieldTexts kValid = {{kDescriptionField, "Living"}, {kStartAgeField, "62"},
                           {kEndAgeField, "90"},          {kAmountField, "1000"},
                           {kApplyRateField, "0"},        {kMinimumSmartField, "0"}};

// These cases show the bounds: ages 1 to 120, amounts 1 to 100000000 and apply rates -20 to 20,
// all inclusive. Empty or non-numeric text fails the same way, and the minimum smart field accepts
// a negative value.
TEST(WithdrawalDialog, ChecksEachFieldAgainstItsRange) {
    runFieldCases(openWithdrawalDialog, kValid,
                  {
                      {kStartAgeField, "1", true, "", ""},
                      {kStartAgeField, "120", true, "", ""},
                      {kStartAgeField, "0.99", false, kAgeMessage, "START AGE ERROR"},
                      {kStartAgeField, "120.01", false, kAgeMessage, "START AGE ERROR"},
                      {kStartAgeField, "", false, kAgeMessage, "START AGE ERROR"},
                      {kEndAgeField, "120", true, "", ""},
                      {kEndAgeField, "0", false, kAgeMessage, "END AGE ERROR"},
                      {kEndAgeField, "abc", false, kAgeMessage, "END AGE ERROR"},
                      {kAmountField, "1", true, "", ""},
                      {kAmountField, "100000000", true, "", ""},
                      {kAmountField, "0.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kAmountField, "100000000.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kAmountField, "", false, kAmountMessage, "AMOUNT ERROR"},
                      {kApplyRateField, "-20", true, "", ""},
                      {kApplyRateField, "20", true, "", ""},
                      {kApplyRateField, "20.01", false, kApplyRateMessage, "APPLY RATE ERROR"},
                      {kApplyRateField, "-20.01", false, kApplyRateMessage, "APPLY RATE ERROR"},
                      {kMinimumSmartField, "-5", true, "", ""},
                  });
}

// Each lambda sees the record when that field fails. Fields checked earlier already hold their
// passing values: 65.9 is stored as 65, 80.5 is kept, 500 is stored. The failing field reads 0, as
// the refused rate of 21 shows.
TEST(WithdrawalDialog, ChecksInOrderAndKeepsWhatPassedBefore) {
    runCheckOrder(openWithdrawalDialog, kValid,
                  {
                      {kStartAgeField, "0", "65.9", "START AGE ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(std::string(bufferText(e.description)), "Living");
                           EXPECT_EQ(e.startAge, 0.0f);
                       }},
                      {kEndAgeField, "121", "80.5", "END AGE ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.startAge, 65.0f);
                           EXPECT_EQ(e.endAge, 0.0f);
                       }},
                      {kAmountField, "0", "500", "AMOUNT ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.endAge, 80.5f);
                           EXPECT_EQ(e.amount, 0.0f);
                       }},
                      {kApplyRateField, "21", "1.5", "APPLY RATE ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.amount, 500.0f);
                           EXPECT_EQ(e.adjustRate, 0.0f);
                       }},
                  });
}

class WithdrawalTest : public EditingTest {};

TEST_F(WithdrawalTest, OkWritesTheEventAtTheEditPosition) {
    const int result = run(openWithdrawalDialog, [](HeadlessDialog& d) {
        d.type(kDescriptionField, "Living expenses");
        d.type(kStartAgeField, "65.9");
        d.type(kEndAgeField, "80.5");
        d.type(kAmountField, "52000");
        d.type(kApplyRateField, "2.5");
        d.type(kMinimumSmartField, "40000");
        d.select(kAccountPicker, kSavingsEntry);
        d.click(kInflationBox);
        d.click(kSmartWithdrawalBox);
        d.click(kIdOk);
    });
    // run returns the button that ended the dialog.
    EXPECT_EQ(result, kIdOk);
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kWithdrawal);
    EXPECT_EQ(std::string(bufferText(e.description)), "Living expenses");
    EXPECT_EQ(e.startAge, 65.0f); // truncated
    EXPECT_EQ(e.endAge, 80.5f);   // kept with its fraction
    EXPECT_EQ(e.amount, 52000.0f);
    EXPECT_EQ(e.adjustRate, 2.5f);
    EXPECT_EQ(e.propertyTaxes, 40000.0f); // the minimum smart withdrawal
    // kSavingsEntry maps to account id 4; index 0 is the No Selection entry.
    EXPECT_EQ(e.accountId, 4);
    // With an account chosen, years is 438; with No Selection it stays 0.
    EXPECT_EQ(e.years, 438);
    EXPECT_EQ(e.inflationAdjust, 1);
    // auxA follows the smart withdrawal box: one click gives 1, and two clicks give 0 in a later
    // test.
    EXPECT_EQ(e.auxA, 1);
    EXPECT_EQ(e.oneTime, 0);
    // Add mode raised the live count from 0 to 1.
    EXPECT_EQ(session.eventCountLive, 1);
    EXPECT_TRUE(session.resultsStale);
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_FALSE(session.eventDialogCancelled);
    EXPECT_TRUE(ui.boxes.empty());
    // OK also removes the dialog from the registry of open event dialogs.
    EXPECT_FALSE(isEventDialogOpen(session, EventDialog::Withdrawal));
}

TEST_F(WithdrawalTest, OneTimeEndAgeIsTruncatedWithoutARangeCheck) {
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        // With one-time ticked, the end age skips its range check but is still truncated, so 130.7
        // becomes 130 with no box.
        d.click(kOneTimeBox);
        d.type(kEndAgeField, "130.7");
        d.click(kIdOk);
    });
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(slot(0).oneTime, 1);
    EXPECT_EQ(slot(0).endAge, 130.0f);

    // The first OK raised the count to 1, so this run writes slot 1, and 80.5 becomes 80 because
    // one-time is on.
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kOneTimeBox);
        d.type(kEndAgeField, "80.5");
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(1).endAge, 80.0f);
}

TEST_F(WithdrawalTest, NoSelectionStoresNoAccountAndNoMark) {
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        EXPECT_EQ(d.itemText(kAccountPicker, 0), "No Selection");
        EXPECT_EQ(d.selection(kAccountPicker), 0); // a new event names no account
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(0).accountId, -1);
    // -1 read as an unsigned 16-bit value equals kNoAccount.
    EXPECT_EQ(static_cast<std::uint16_t>(slot(0).accountId), kNoAccount);
    EXPECT_EQ(slot(0).years, 0);
}

TEST_F(WithdrawalTest, AssetAllocationAccountIsRefusedOnOkAndOnCancel) {
    const MessageBox refusal = stopBox(
        "You cannot select an account that is part of an Asset Allocation!", "Account Warning");
    const int result = run(openWithdrawalDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        // The IRA belongs to an asset allocation, so both OK and Cancel raise the refusal and keep
        // the dialog open; Cancel ends it only after another account is picked.
        d.select(kAccountPicker, kIraEntry);
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        d.click(kIdCancel);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(ui.boxes, (std::vector<MessageBox>{refusal, refusal}));
        d.select(kAccountPicker, kBrokerageEntry);
        d.click(kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    // The final Cancel raised no third box, and nothing was added to the table.
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(session.eventCountLive, 0);
    EXPECT_TRUE(session.eventDialogCancelled);
}

TEST_F(WithdrawalTest, CheckBoxesWriteAtOnceAndCancelKeepsThem) {
    load(R"([{"kind": 6, "description": "Travel", "startAge": 62.0, "endAge": 70.0,
              "amount": 8000.0, "accountId": 7, "years": 438}])");
    editSlot(0);
    const int result = run(openWithdrawalDialog, [&](HeadlessDialog& d) {
        d.click(kOneTimeBox);
        EXPECT_EQ(slot(0).oneTime, 1); // before OK
        // Two clicks on the smart box bring auxA back to 0.
        d.click(kSmartWithdrawalBox);
        d.click(kSmartWithdrawalBox);
        d.type(kAmountField, "9999");
        d.click(kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(slot(0).oneTime, 1);
    EXPECT_EQ(slot(0).auxA, 0);
    EXPECT_EQ(slot(0).amount, 8000.0f); // typed, never stored
    EXPECT_TRUE(session.eventDialogCancelled);
    // Cancel keeps the one-time write in the slot yet leaves scenarioModified false.
    EXPECT_FALSE(session.scenarioModified);
}

TEST_F(WithdrawalTest, ChangeModeShowsTheRecordAndKeepsItsSlot) {
    // Slot 0 holds a deposit, so the edited withdrawal sits at slot 1 and must stay there after
    // OK.
    load(R"([{"kind": 2, "startAge": 60.0, "amount": 1.0},
             {"kind": 6, "description": "Travel", "startAge": 62.0, "endAge": 70.5,
              "amount": 8000.0, "adjustRate": -1.5, "propertyTaxes": 1234.5, "accountId": 7,
              "years": 438, "inflationAdjust": 1}])");
    editSlot(1);
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kDescriptionField), "Travel");
        // Loaded values show two decimals and trailing spaces: age and rate texts end in one
        // space, and amount texts are padded to eleven characters.
        EXPECT_EQ(d.text(kStartAgeField), "62.00 ");
        EXPECT_EQ(d.text(kEndAgeField), "70.50 ");
        EXPECT_EQ(d.text(kAmountField), "8000.00    ");
        EXPECT_EQ(d.text(kApplyRateField), "-1.50 ");
        EXPECT_EQ(d.text(kMinimumSmartField), "1234.50    ");
        // Account id 7 maps back to the brokerage entry.
        EXPECT_EQ(d.selection(kAccountPicker), kBrokerageEntry);
        EXPECT_TRUE(d.checked(kInflationBox));
        EXPECT_FALSE(d.checked(kOneTimeBox));
        d.type(kAmountField, "9000");
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(1).amount, 9000.0f);
    EXPECT_EQ(slot(1).accountId, 7);
    EXPECT_EQ(session.eventCountLive, 2); // the caller restores the saved count
    EXPECT_EQ(slot(0).kind, kDeposit);
}

TEST_F(WithdrawalTest, AddModeStartsFromAClearedRecord) {
    // Slot 0 is filled with values first so the add-mode clearing is visible.
    slot(0).amount = 777;
    slot(0).oneTime = 1;
    setBufferText(slot(0).description, "left over");
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kDescriptionField), "");
        EXPECT_EQ(d.text(kAmountField), "0.00       ");
        EXPECT_FALSE(d.checked(kOneTimeBox));
        d.click(kIdCancel);
    });
    // Cancel does not bring back the old values, so the slot stays cleared.
    EXPECT_EQ(slot(0).amount, 0.0f);
    EXPECT_EQ(slot(0).kind, kClearedEvent); // not counted, not a withdrawal
}

TEST_F(WithdrawalTest, DescriptionIsCutTo49Characters) {
    const std::string longText(60, 'x');
    run(openWithdrawalDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.type(kDescriptionField, longText);
        d.click(kIdOk);
    });
    // Of the 60 typed characters, only the first 49 are kept.
    EXPECT_EQ(std::string(bufferText(slot(0).description)), std::string(49, 'x'));
}

TEST_F(WithdrawalTest, HelpShowsItsTopic) {
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    // Help records topic 516 for this dialog.
    EXPECT_EQ(ui.helpContexts, std::vector<int>{516});
}

TEST_F(WithdrawalTest, OpenDialogIsBroughtForwardAndDepositRefused) {
    int secondWithdrawal = -1;
    int deposit = -1;
    run(openWithdrawalDialog, [&](HeadlessDialog& d) {
        EXPECT_TRUE(isEventDialogOpen(session, EventDialog::Withdrawal));
        EXPECT_TRUE(anyEventDialogOpen(session));
        // While an event dialog is open, opening another withdrawal or a deposit returns 0 and
        // runs nothing.
        secondWithdrawal = openWithdrawalDialog(session);
        deposit = openDepositDialog(session);
        d.click(kIdCancel);
    });
    EXPECT_EQ(secondWithdrawal, 0);
    EXPECT_EQ(deposit, 0);
    // Only the first dialog ran, and closing it leaves no event dialog open.
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"withdrawal"});
    EXPECT_FALSE(anyEventDialogOpen(session));

    int withdrawal = -1;
    run(openDepositDialog, [&](HeadlessDialog& d) {
        withdrawal = openWithdrawalDialog(session);
        d.click(kIdCancel);
    });
    EXPECT_EQ(withdrawal, 0);
    // The deposit dialog is recorded as income and blocks a withdrawal the same way.
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"withdrawal", "income"}));
}

TEST_F(WithdrawalTest, A151stEventIsRefused) {
    // Fill all kMaxEvents slots so add mode has no free slot.
    for (int i = 0; i < kMaxEvents; ++i) {
        slot(i).kind = kDeposit;
        slot(i).startAge = 60;
    }
    session.eventCountLive = kMaxEvents;
    // At the limit, add mode returns 0 without running the dialog, shows the EVENT LIMIT box and
    // leaves the count unchanged.
    EXPECT_EQ(openWithdrawalDialog(session), 0);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_EQ(ui.boxes, std::vector<MessageBox>{stopBox(
                            "The scenario already holds 150 events, as many as it can. Delete an "
                            "event before adding another one.",
                            "EVENT LIMIT")});
    EXPECT_EQ(session.eventCountLive, kMaxEvents);

    // Changing an event of a full table is fine.
    editSlot(149);
    run(openWithdrawalDialog, [](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kIdOk);
    });
    // The slot held a deposit and now holds the withdrawal.
    EXPECT_EQ(slot(149).kind, kWithdrawal);
}

} // namespace
} // namespace velmora::testing

// Account Information in its three modes, the Add refusal at 50 accounts, the double-click
// guard and Delete with its guards, used the way a user does through the dialog host.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "accounts_test_support.h"
#include "calculators/effective_rate.h"
#include "common/text_format.h"
#include "editing/account_dialog.h"
#include "editing/event_dialogs.h"
#include "model/scenario.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using namespace account_info;
using testing::stopBox;
using testing::TestSession;
using testing::warningBox;

// Checking (id 5) is the account of a Withdrawal that draws from it (years 438); IRA (id 7)
// is a Retirement account with the penalty, in MRD table 2 and the Asset Allocation.
constexpr const char* kTwoAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "Checking", "accessOrder": "A", "amount": 1500.0, "rate": 1.5, "type": 2,
       "randomMinRate": 0.5, "randomMaxRate": 2.5, "id": 5, "groupIndex": 1, "slot": 0},
      {"name": "IRA", "accessOrder": "C", "amount": 80000.0, "rate": 7.0, "type": 3,
       "randomMinRate": 2.0, "randomMaxRate": 12.0, "id": 7, "penaltyApplies": 1,
       "groupIndex": 0, "slot": 1}
    ],
    "nextAccountId": 8
  },
  "groups": {"groupNames": ["Retirement", "Bank", "x", "alpha", "", "", "", "", "", ""]},
  "accountExtras": {
    "penaltyAge": [55.0, 59.5],
    "penaltyRate": [10.0, 12.5],
    "aaSelected": [0, 1],
    "mrdCode": [0, 20]
  },
  "events": [
    {"kind": 6, "description": "Groceries", "startAge": 60.0, "endAge": 70.0,
     "amount": 5000.0, "accountId": 5, "years": 438},
    {"kind": 6, "description": "Travel", "startAge": 60.0, "endAge": 70.0,
     "amount": 5000.0, "accountId": 7, "years": 0}
  ]
})";

// Fixture that loads kTwoAccounts into a fresh session. It works on its own, as the loops below
// use it, and also as a base of AccountDialogTest. `s` and `table` are references into `t`, so `t`
// must stay declared before them, because members are initialized in declaration order.
struct TwoAccounts {
    TestSession t;
    Scenario& s = t.session.scenario;
    AccountTable& table = s.accounts;

    TwoAccounts() {
        EXPECT_TRUE(testing::loadJsonScenario(t.session, kTwoAccounts));
        // Cleared after loading, so a later true value can only come from the action under test.
        t.session.resultsStale = false;
    }

    // Queues a callback that the dialog host runs for the next dialog it opens. Scripts are used
    // in the order they were pushed, one per dialog. TheEffectiveRateCalculatorFillsTheRate shows
    // this with two scripts for the account dialog and the calculator it opens.
    void script(std::function<void(HeadlessDialog&)> user) {
        t.ui.dialogScripts.push_back(std::move(user));
    }
    // Position is the row in the table's name-sorted order, not the id. For example, account(1)
    // here is IRA (id 7), because Checking sorts first.
    Account& account(int position) { return table.accounts[static_cast<std::size_t>(position)]; }
    // Index into the per-account extras arrays (penaltyRate, penaltyAge, aaSelected, mrdCode).
    // Rows move when the list is re-sorted or a row is deleted, but an account keeps its slot, so
    // extras must be read through this and not through the position.
    std::size_t slot(int position) { return static_cast<std::size_t>(slotOf(account(position))); }
};

struct AccountDialogTest : ::testing::Test, TwoAccounts {};

// Change mode on IRA: every control shows the record and the extras of its slot. Cancel then makes
// editAccount return false and leaves accountDialogOpen cleared.
TEST_F(AccountDialogTest, ChangeModeShowsTheRecord) {
    bool seen = false;
    script([&](HeadlessDialog& d) {
        seen = true;
        EXPECT_EQ(d.dialogTemplate().name, "accountinfo");
        EXPECT_EQ(d.dialogTemplate().title, "Account Information");
        EXPECT_EQ(d.text(kName), "IRA");
        // Numbers are shown padded with trailing blanks to a fixed width: 13 characters for
        // two-decimal amounts, 8 for three-decimal rates and 6 for the two-decimal penalty age.
        EXPECT_EQ(d.text(kAmount), "80000.00     ");
        EXPECT_EQ(d.text(kRate), "7.000   ");
        EXPECT_EQ(d.text(kRandomMin), "2.000   ");
        EXPECT_EQ(d.text(kRandomMax), "12.000  ");
        EXPECT_EQ(d.text(kAccessOrder), "C");
        EXPECT_EQ(d.text(kPenaltyRate), "12.500  ");
        EXPECT_EQ(d.text(kPenaltyAge), "59.50 ");
        ASSERT_EQ(d.itemCount(kType), 5);
        EXPECT_EQ(d.itemText(kType, 4), "Tax Free Savings  ");
        // The type picker's selection index equals the stored type value: IRA has type 3 and shows
        // selection 3.
        EXPECT_EQ(d.selection(kType), 3);
        // Groups of two characters or more, sorted byte by byte: Bank, Retirement, alpha.
        ASSERT_EQ(d.itemCount(kGroup), 3);
        EXPECT_EQ(d.itemText(kGroup, 0), "Bank");
        EXPECT_EQ(d.itemText(kGroup, 1), "Retirement");
        EXPECT_EQ(d.itemText(kGroup, 2), "alpha");
        // Picker position 1 is "Retirement", which is entry 0 of groupNames, so a picker position
        // is not a group index.
        EXPECT_EQ(d.selection(kGroup), 1);
        // IRA's slot holds aaSelected 1 and mrdCode 20, shown as the Asset Allocation box and the
        // table 2 box checked.
        EXPECT_TRUE(d.checked(kAssetAllocationBox));
        EXPECT_FALSE(d.checked(kMrdTable1Box));
        EXPECT_TRUE(d.checked(kMrdTable2Box));
        EXPECT_FALSE(d.checked(kMrdTable3Box));
        // The penalty box and its two fields are enabled because IRA is type 3 with penaltyApplies
        // 1.
        EXPECT_TRUE(d.enabled(kPenaltyBox));
        EXPECT_TRUE(d.checked(kPenaltyBox));
        EXPECT_TRUE(d.enabled(kPenaltyRate));
        EXPECT_TRUE(d.enabled(kPenaltyAge));
        EXPECT_TRUE(d.hasFocus(kAmount));
        d.click(kIdCancel);
    });
    EXPECT_FALSE(editAccount(t.session, 1));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(t.session.accountDialogOpen);
}

// A valid OK in change mode writes every typed field and closes without a message box.
TEST_F(AccountDialogTest, ChangeModeOkStoresEveryField) {
    script([](HeadlessDialog& d) {
        d.type(kName, "IRA Rollover");
        d.type(kAmount, "2500.25");
        d.type(kRate, "4.5");
        d.type(kRandomMin, "-3");
        d.type(kRandomMax, "9");
        d.type(kAccessOrder, "ZZZZ");
        d.type(kPenaltyRate, "15");
        d.type(kPenaltyAge, "59.5");
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(editAccount(t.session, 1));
    EXPECT_TRUE(t.ui.boxes.empty());
    // The list is sorted by name again: Checking, IRA Rollover.
    const Account& a = account(1);
    EXPECT_EQ(bufferText(a.name), "IRA Rollover");
    EXPECT_FLOAT_EQ(a.amount, 2500.25f);
    EXPECT_FLOAT_EQ(a.workingAmount, 2500.25f);
    EXPECT_FLOAT_EQ(a.rate, 4.5f);
    EXPECT_FLOAT_EQ(a.workingRate, 4.5f);
    EXPECT_FLOAT_EQ(a.randomMinRate, -3.0f);
    EXPECT_FLOAT_EQ(a.randomMaxRate, 9.0f);
    // The access order keeps only its first three characters: "ZZZZ" is stored as "ZZZ".
    EXPECT_EQ(bufferText(a.accessOrder), "ZZZ");
    EXPECT_FLOAT_EQ(s.extras.penaltyRate[slot(1)], 15.0f);
    // The penalty age is cut to whole years, so 59.5 is stored as 59.
    EXPECT_FLOAT_EQ(s.extras.penaltyAge[slot(1)], 59.0f);
    // The boxes were not touched, so IRA keeps aaSelected 1 and mrdCode 20.
    EXPECT_EQ(s.extras.aaSelected[slot(1)], 1);
    EXPECT_EQ(s.extras.mrdCode[slot(1)], 20);
    // Change mode keeps the id and does not count a new row.
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(table.accountCount, 2);
    // A stored change marks results stale and the scenario modified, and sets currentFolder to 1.
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_TRUE(t.session.scenarioModified);
    EXPECT_EQ(t.session.currentFolder, 1);
}

// Each number field in turn: accepted or refused with its message, and on refusal the fields
// before it are stored while it and the ones after it are not.
TEST_F(AccountDialogTest, FieldChecksInOrder) {
    // Step: one number field, a text it accepts, the value that text stores, and a reader for
    // where the value lands.
    struct Step {
        int field;
        const char* valid;
        double stored; // what `valid` stores
        std::function<double(TwoAccounts&)> read;
    };
    // The steps are listed in the order the OK handler checks them. The refusal assertions below
    // depend on this order.
    const Step steps[] = {
        {kAmount, "2500.25", 2500.25, [](auto& f) { return f.account(1).amount; }},
        {kRate, "4.5", 4.5, [](auto& f) { return f.account(1).rate; }},
        {kRandomMin, "-3", -3, [](auto& f) { return f.account(1).randomMinRate; }},
        {kRandomMax, "9", 9, [](auto& f) { return f.account(1).randomMaxRate; }},
        {kPenaltyRate, "15", 15, [](auto& f) { return f.s.extras.penaltyRate[f.slot(1)]; }},
        {kPenaltyAge, "62.9", 62, [](auto& f) { return f.s.extras.penaltyAge[f.slot(1)]; }},
    };
    const char* amountMessage =
        "This amount must be greater than -100000000.00 and less than 100000000.00.";
    const char* rateMessage = "This amount must be greater than -200.00 and less than 200.00.";
    const char* ageMessage = "This amount must be greater than 0.00 and less than 120.00.";
    // Case: which step gets `typed` in place of its valid text, and either the value stored or the
    // expected message and caption.
    struct Case {
        std::size_t step;
        const char* typed;
        double stored;       // when accepted
        const char* message; // nullptr: accepted
        const char* caption;
    };
    // Both ends of each range are accepted: 100000000 and -100000000 store as typed, while
    // 100000000.5 is refused. Rates take -200..200 and the penalty age takes 0..120. Text that is
    // not a number, such as "abc", is accepted as 0.
    const Case cases[] = {
        {0, "100000000", 100000000, nullptr, nullptr},
        {0, "-100000000", -100000000, nullptr, nullptr},
        {0, "abc", 0, nullptr, nullptr},
        {0, "100000000.5", 0, amountMessage, "AMOUNT ERROR"},
        {0, "-100000001", 0, amountMessage, "AMOUNT ERROR"},
        // Eleven characters are read: 12345678901 is too large.
        {0, "123456789012", 0, amountMessage, "AMOUNT ERROR"},
        {1, "200", 200, nullptr, nullptr},
        {1, "-200", -200, nullptr, nullptr},
        {1, "200.5", 0, rateMessage, "RATE ERROR"},
        {2, "-200.01", 0, rateMessage, "RATE ERROR"},
        {3, "250", 0, rateMessage, "RATE ERROR"},
        {4, "201", 0, rateMessage, "RATE ERROR"},
        {5, "120", 120, nullptr, nullptr},
        {5, "0", 0, nullptr, nullptr},
        {5, "59.5", 59, nullptr, nullptr},
        {5, "120.5", 0, ageMessage, "PENALTY AGE ERROR"},
        {5, "-1", 0, ageMessage, "PENALTY AGE ERROR"},
    };
    // Each case builds its own TwoAccounts, so values stored by one case cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "field " << steps[c.step].field << " \"" << c.typed << "\"");
        TwoAccounts f;
        // The stored values before the dialog, which the refused field and the fields after it
        // must still hold.
        std::vector<double> before;
        for (const Step& step : steps)
            before.push_back(step.read(f));
        bool ended = false;
        f.script([&](HeadlessDialog& d) {
            // The name is typed first and asserted stored even on refusal, so it is written before
            // any number check runs.
            d.type(kName, "Renamed");
            for (const Step& step : steps)
                d.type(step.field, step.valid);
            // Only the field under test gets the case's text; every other field keeps its valid
            // text.
            d.type(steps[c.step].field, c.typed);
            d.click(kIdOk);
            ended = d.ended();
        });
        // Calls openAccountDialog directly and ignores its return value. The outcome is read from
        // `ended` and the message boxes.
        openAccountDialog(f.t.session, AccountDialogMode::Change, 1);
        EXPECT_EQ(bufferText(f.account(1).name), "Renamed");
        if (c.message == nullptr) {
            EXPECT_TRUE(ended);
            EXPECT_TRUE(f.t.ui.boxes.empty());
            EXPECT_FLOAT_EQ(static_cast<float>(steps[c.step].read(f)),
                            static_cast<float>(c.stored));
            continue;
        }
        EXPECT_FALSE(ended);
        ASSERT_EQ(f.t.ui.boxes.size(), 1u);
        EXPECT_EQ(f.t.ui.boxes[0], stopBox(c.message, c.caption));
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(i);
            // For example, "-200.01" in the random minimum (step 2) leaves amount 2500.25 and rate
            // 4.5 stored, while the random minimum keeps 2.0 and the maximum keeps 12.0.
            const double expected = i < c.step ? steps[i].stored : before[i];
            EXPECT_FLOAT_EQ(static_cast<float>(steps[i].read(f)), static_cast<float>(expected));
        }
        EXPECT_EQ(f.table.accountCount, 2);
        // A refused OK neither counts a row nor marks the scenario modified, even though earlier
        // fields were already written.
        EXPECT_FALSE(f.t.session.scenarioModified);
    }
}

// With two bad fields, each OK shows only one message: AMOUNT ERROR first, then RATE ERROR once
// the amount is fixed. That makes exactly two boxes before the third OK succeeds.
TEST_F(AccountDialogTest, OnlyTheFirstFailingCheckSpeaks) {
    script([](HeadlessDialog& d) {
        d.type(kAmount, "999999999");
        d.type(kRate, "999");
        d.click(kIdOk);
        ASSERT_EQ(d.ended(), false);
        d.type(kAmount, "10");
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        d.type(kRate, "9");
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(editAccount(t.session, 0));
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[0].caption, "AMOUNT ERROR");
    EXPECT_EQ(t.ui.boxes[1].caption, "RATE ERROR");
    EXPECT_FLOAT_EQ(account(0).amount, 10.0f);
    EXPECT_FLOAT_EQ(account(0).rate, 9.0f);
}

// Add mode opens on a free row: the text is empty, neither picker has a selection (-1), and the
// penalty, Asset Allocation and MRD controls are disabled and unchecked.
TEST_F(AccountDialogTest, AddModeStartsBlankWithTheBoxesOff) {
    script([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kName), "");
        EXPECT_EQ(d.text(kAmount), "");
        EXPECT_EQ(d.selection(kType), -1);
        EXPECT_EQ(d.selection(kGroup), -1);
        // The free record's penalty settings (New values of its slot).
        EXPECT_EQ(d.text(kPenaltyRate), "10.000  ");
        EXPECT_EQ(d.text(kPenaltyAge), "59.00 ");
        for (int id : {kPenaltyBox, kPenaltyRate, kPenaltyAge, kAssetAllocationBox, kMrdTable1Box,
                       kMrdTable2Box, kMrdTable3Box}) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(d.enabled(id));
            EXPECT_FALSE(d.checked(id));
        }
        d.click(kIdCancel);
    });
    // Cancel in add mode returns false and does not count the free row.
    EXPECT_FALSE(addAccount(t.session));
    EXPECT_EQ(table.accountCount, 2);
}

// Add mode with a type chosen: choosing the type enables the penalty box, and checking the box
// enables its rate and age fields.
TEST_F(AccountDialogTest, AddModeOkCountsTheNewAccount) {
    script([](HeadlessDialog& d) {
        d.type(kName, "Roth IRA");
        d.type(kAmount, "40000");
        d.type(kRate, "6.5");
        d.type(kRandomMin, "1");
        d.type(kRandomMax, "11");
        d.type(kAccessOrder, "D");
        d.select(kType, kTaxFreeSavings);
        EXPECT_TRUE(d.enabled(kPenaltyBox));
        EXPECT_FALSE(d.enabled(kPenaltyRate));
        d.click(kPenaltyBox);
        EXPECT_TRUE(d.enabled(kPenaltyRate));
        d.type(kPenaltyRate, "8");
        d.type(kPenaltyAge, "59.5");
        // Picker position 0 is Bank, which is groupIndex 1, as asserted below.
        d.select(kGroup, 0); // Bank
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(addAccount(t.session));
    ASSERT_EQ(table.accountCount, 3);
    // The new account takes the old nextAccountId (8), and the counter moves on to 9.
    EXPECT_EQ(table.nextAccountId, 9u);
    // Sorted by name: Checking, IRA, Roth IRA.
    const Account& a = account(2);
    EXPECT_EQ(bufferText(a.name), "Roth IRA");
    EXPECT_EQ(a.id, 8);
    EXPECT_EQ(a.type, kTaxFreeSavings);
    EXPECT_EQ(a.penaltyApplies, 1);
    EXPECT_EQ(a.groupIndex, 1);
    EXPECT_FLOAT_EQ(a.amount, 40000.0f);
    EXPECT_FLOAT_EQ(s.extras.penaltyRate[slot(2)], 8.0f);
    EXPECT_FLOAT_EQ(s.extras.penaltyAge[slot(2)], 59.0f);
    // The untouched Asset Allocation and MRD boxes store 0 in the new slot.
    EXPECT_EQ(s.extras.aaSelected[slot(2)], 0);
    EXPECT_EQ(s.extras.mrdCode[slot(2)], 0);
    // Every used account keeps a slot of its own.
    EXPECT_NE(slot(2), slot(0));
    EXPECT_NE(slot(2), slot(1));
    EXPECT_TRUE(t.session.scenarioModified);
}

// Fills rows 2 to 49 with distinct names and ids, then sets the count to kMaxAccounts. All three
// ways to add show the same warning, open no dialog and leave the count unchanged.
TEST_F(AccountDialogTest, AddingThe51stAccountIsRefused) {
    for (int i = 2; i < kMaxAccounts; ++i) {
        setBufferText(account(i).name, strprintf("Account %02d", i));
        account(i).id = static_cast<std::uint16_t>(100 + i);
    }
    table.accountCount = kMaxAccounts;
    const MessageBox refusal = warningBox("Maximum number of accounts reached!", "Account Warning");

    EXPECT_FALSE(addAccount(t.session));
    // A refused add returns kIdCancel from openAccountDialog.
    EXPECT_EQ(openAccountDialog(t.session, AccountDialogMode::PrefilledAdd), kIdCancel);
    EXPECT_EQ(openAccountDialog(t.session, AccountDialogMode::Add), kIdCancel);
    EXPECT_TRUE(t.ui.dialogsRun.empty());
    ASSERT_EQ(t.ui.boxes.size(), 3u);
    for (const MessageBox& box : t.ui.boxes)
        EXPECT_EQ(box, refusal);
    EXPECT_EQ(table.accountCount, kMaxAccounts);
}

// addAccount clamps a negative count to 0 and still opens its dialog; the scripted Cancel closes
// it. In change mode, positions 2 (equal to the count) and -1 return kIdCancel without opening
// one, so only one dialog runs.
TEST_F(AccountDialogTest, ADamagedCountNeverOpensOutsideTheTable) {
    table.accountCount = -5;
    script([](HeadlessDialog& d) { d.click(kIdCancel); });
    EXPECT_FALSE(addAccount(t.session));
    EXPECT_EQ(table.accountCount, 0);

    table.accountCount = 2;
    EXPECT_EQ(openAccountDialog(t.session, AccountDialogMode::Change, 2), kIdCancel);
    EXPECT_EQ(openAccountDialog(t.session, AccountDialogMode::Change, -1), kIdCancel);
    EXPECT_EQ(t.ui.dialogsRun.size(), 1u);
}

// Picker and box changes are written to the record while the dialog is open. The asserts read
// account(1) before OK.
TEST_F(AccountDialogTest, TypeAndPenaltyBox) {
    script([&](HeadlessDialog& d) {
        // Investment savings turns the penalty off: penaltyApplies becomes 0 and the box and both
        // fields are disabled.
        d.select(kType, kInvestmentSavings);
        EXPECT_EQ(account(1).type, kInvestmentSavings);
        EXPECT_EQ(account(1).penaltyApplies, 0);
        EXPECT_FALSE(d.enabled(kPenaltyBox));
        EXPECT_FALSE(d.checked(kPenaltyBox));
        EXPECT_FALSE(d.enabled(kPenaltyRate));
        EXPECT_FALSE(d.enabled(kPenaltyAge));

        // Retirement savings enables the box unchecked. Each click toggles penaltyApplies and
        // enables or disables the age field with it.
        d.select(kType, kRetirementSavings);
        EXPECT_TRUE(d.enabled(kPenaltyBox));
        EXPECT_FALSE(d.checked(kPenaltyBox));
        EXPECT_FALSE(d.enabled(kPenaltyAge));
        d.click(kPenaltyBox);
        EXPECT_EQ(account(1).penaltyApplies, 1);
        EXPECT_TRUE(d.enabled(kPenaltyAge));
        d.click(kPenaltyBox);
        EXPECT_EQ(account(1).penaltyApplies, 0);
        EXPECT_FALSE(d.enabled(kPenaltyAge));
        d.click(kPenaltyBox);

        // Any type but 3 and 4 drops the penalty, whatever the box showed.
        d.select(kType, kAsset);
        d.click(kIdOk);
    });
    EXPECT_TRUE(editAccount(t.session, 1));
    EXPECT_EQ(account(1).type, kAsset);
    EXPECT_EQ(account(1).penaltyApplies, 0);
}

// The group picker writes groupIndex at once, and Cancel does not undo it. Picker position 2 is
// "alpha", which is entry 3 of groupNames. scenarioModified still stays false.
TEST_F(AccountDialogTest, PickersAndBoxesActAtOnceAndCancelKeepsThat) {
    script([](HeadlessDialog& d) {
        d.select(kGroup, 2); // alpha, group index 3
        d.click(kMrdTable1Box);
        EXPECT_TRUE(d.checked(kMrdTable1Box));
        EXPECT_FALSE(d.checked(kMrdTable2Box));
        d.type(kAmount, "5");
        d.click(kIdCancel);
    });
    EXPECT_FALSE(editAccount(t.session, 1));
    EXPECT_EQ(account(1).groupIndex, 3);
    // The typed amount and the box are not stored by Cancel.
    EXPECT_FLOAT_EQ(account(1).amount, 80000.0f);
    EXPECT_EQ(s.extras.mrdCode[slot(1)], 20);
    EXPECT_FALSE(t.session.scenarioModified);
}

// At most one MRD box is checked. Tables 1, 2 and 3 store codes 10, 20 and 30, a later click
// replaces an earlier one, and clicking the box already checked stores 0.
TEST_F(AccountDialogTest, MrdBoxesAreExclusive) {
    struct Case {
        std::vector<int> clicks;
        std::int16_t code;
    };
    const Case cases[] = {
        {{kMrdTable1Box}, 10},
        {{kMrdTable3Box}, 30},
        {{kMrdTable3Box, kMrdTable1Box}, 10},
        {{kMrdTable2Box}, 0}, // unchecks the shown table 2
    };
    for (const Case& c : cases) {
        // Fresh fixture per case, so each case starts from IRA's stored code 20.
        TwoAccounts f;
        f.script([&](HeadlessDialog& d) {
            for (int box : c.clicks)
                d.click(box);
            int checked = 0;
            // Counts the checked boxes over the ids from the table 1 box to the table 3 box.
            for (int box = kMrdTable1Box; box <= kMrdTable3Box; ++box)
                checked += d.checked(box) ? 1 : 0;
            EXPECT_LE(checked, 1);
            d.click(kIdOk);
        });
        EXPECT_TRUE(editAccount(f.t.session, 1));
        EXPECT_EQ(f.s.extras.mrdCode[f.slot(1)], c.code);
    }
}

// Checking is the account of the Groceries withdrawal. The first OK is refused with a stop box and
// the box is unchecked, but the amount is already written. The second OK then succeeds with
// aaSelected 0.
TEST_F(AccountDialogTest, AssetAllocationRefusedForAWithdrawalAccount) {
    script([&](HeadlessDialog& d) {
        d.click(kAssetAllocationBox);
        d.type(kAmount, "1750");
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        EXPECT_FALSE(d.checked(kAssetAllocationBox));
        // Everything before the check is stored already.
        EXPECT_FLOAT_EQ(account(0).amount, 1750.0f);
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(editAccount(t.session, 0));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0],
              stopBox("You cannot assign this account for Asset Allocation Withdrawal\nwhile it "
                      "is selected as a Withdrawal Event Account",
                      "Asset Allocation Problem"));
    EXPECT_EQ(s.extras.aaSelected[slot(0)], 0);
}

TEST_F(AccountDialogTest, AssetAllocationAllowedWhenTheWithdrawalChoseNoAccount) {
    // IRA is named by the "Travel" withdrawal, but that one has no own account (years 0).
    script([](HeadlessDialog& d) { d.click(kIdOk); });
    EXPECT_TRUE(editAccount(t.session, 1));
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(s.extras.aaSelected[slot(1)], 1);
}

// PrefilledAdd shows what is already in the first free row (row 2). The row is counted before the
// Asset Allocation check refuses the first OK, and the second OK does not count it again. So the
// count stays 3, the id is 8 and nextAccountId is 9.
TEST_F(AccountDialogTest, PrefilledAddIsCountedOnceWhenALaterCheckFails) {
    // A withdrawal already names id 8, the id the new account will get.
    s.events[1].accountId = 8;
    s.events[1].years = kOwnWithdrawalAccount;
    setBufferText(account(2).name, "Imported");
    account(2).amount = 321.5f;
    script([&](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kName), "Imported");
        EXPECT_EQ(d.text(kAmount), "321.50       ");
        EXPECT_TRUE(d.enabled(kAssetAllocationBox));
        d.click(kAssetAllocationBox);
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(table.accountCount, 3);
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(openAccountDialog(t.session, AccountDialogMode::PrefilledAdd), kIdOk);
    EXPECT_EQ(table.accountCount, 3);
    EXPECT_EQ(table.nextAccountId, 9u);
    EXPECT_EQ(account(2).id, 8);
}

// The count is damaged while the dialog is open; closing with Cancel still clamps it back to 0.
TEST_F(AccountDialogTest, CancelRepairsANegativeCount) {
    script([&](HeadlessDialog& d) {
        table.accountCount = -2;
        d.click(kIdCancel);
    });
    EXPECT_FALSE(editAccount(t.session, 0));
    EXPECT_EQ(table.accountCount, 0);
}

// Two scripts: the first drives the account dialog, the second the calculator it opens from the
// Calculate button. For example, 1.01^12 = 1.126825, which shows as the rate 12.6825.
TEST_F(AccountDialogTest, TheEffectiveRateCalculatorFillsTheRate) {
    script([&](HeadlessDialog& d) {
        d.click(kCalculateRate);
        // 12 % compounded monthly: (1 + 0.01)^12 - 1.
        EXPECT_EQ(d.text(kRate).substr(0, 7), "12.6825");
        d.click(kIdOk);
    });
    script([](HeadlessDialog& calculator) {
        EXPECT_EQ(calculator.dialogTemplate().name, "effective");
        calculator.type(kErNominal, "12");
        calculator.click(kErMonthly);
        calculator.click(kErUseRate);
        calculator.click(kIdOk);
    });
    EXPECT_TRUE(editAccount(t.session, 0));
    EXPECT_NEAR(account(0).rate, 12.6825, 0.0001);
    // dialogsRun records template names in the order the dialogs opened.
    EXPECT_EQ(t.ui.dialogsRun, (std::vector<std::string>{"accountinfo", "effective"}));
}

// Help records one help context and leaves the dialog open; Cancel then closes it.
TEST_F(AccountDialogTest, Help) {
    script([](HeadlessDialog& d) {
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    editAccount(t.session, 0);
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{518});
}

// A double click opens Account Information only when no Initial Values form is on screen, no
// account dialog is flagged open and no print job is busy. For the Initial Values case, the double
// click is made from inside that form's script, while the form is showing.
TEST_F(AccountDialogTest, DoubleClickIsIgnoredWhileAnotherDialogOrPrintJobIsOpen) {
    struct Case {
        bool initialValues, accountInfo, printing;
        bool opens;
    };
    const Case cases[] = {{false, false, false, true},
                          {true, false, false, false},
                          {false, true, false, false},
                          {false, false, true, false}};
    for (const Case& c : cases) {
        TestSession fresh;
        ASSERT_TRUE(testing::loadJsonScenario(fresh.session, kTwoAccounts));
        fresh.session.accountDialogOpen = c.accountInfo;
        fresh.session.printBusy = c.printing;
        if (c.initialValues) {
            // The double click comes while the Initial Values form is up.
            fresh.ui.dialogScripts.push_back([&](HeadlessDialog& initial) {
                editAccountByDoubleClick(fresh.session, 0);
                initial.click(kIdCancel);
            });
            openInitialValuesDialog(fresh.session);
        } else {
            editAccountByDoubleClick(fresh.session, 0);
        }
        // Only "accountinfo" runs are counted, because the Initial Values form also appears in
        // dialogsRun.
        EXPECT_EQ(std::count(fresh.ui.dialogsRun.begin(), fresh.ui.dialogsRun.end(), "accountinfo"),
                  c.opens ? 1 : 0);
    }
}

// A, B, C, D, E with ids 1..5. A Loan and a Deposit put money into B; a Withdrawal draws from
// C; a Transfer moves money from D (auxA) to A.
constexpr const char* kFiveAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "A", "id": 1, "slot": 0, "amount": 1.0},
      {"name": "B", "id": 2, "slot": 1, "amount": 2.0},
      {"name": "C", "id": 3, "slot": 2, "amount": 3.0},
      {"name": "D", "id": 4, "slot": 3, "amount": 4.0},
      {"name": "E", "id": 5, "slot": 4, "amount": 5.0}
    ],
    "nextAccountId": 6
  },
  "accountExtras": {
    "penaltyAge": [59.0, 59.0, 61.0, 59.0, 59.0],
    "penaltyRate": [10.0, 10.0, 11.0, 10.0, 10.0],
    "aaSelected": [0, 0, 1, 0, 0],
    "mrdCode": [0, 0, 30, 0, 0]
  },
  "events": [
    {"kind": 3, "description": "Car loan", "startAge": 50.0, "accountId": 2, "auxA": 1},
    {"kind": 2, "description": "Salary", "startAge": 50.0, "accountId": 2},
    {"kind": 6, "description": "Rent", "startAge": 50.0, "accountId": 3, "years": 438},
    {"kind": 5, "description": "Move", "startAge": 50.0, "accountId": 1, "auxA": 4},
    {"kind": 1, "description": "Rates", "startAge": 50.0, "accountId": -1}
  ]
})";

// Fixture with five one-letter accounts, so names() gives the used rows as one string in table
// order, for example "ABCDE".
struct FiveAccounts {
    TestSession t;
    Scenario& s = t.session.scenario;
    FiveAccounts() {
        EXPECT_TRUE(testing::loadJsonScenario(t.session, kFiveAccounts));
        t.session.resultsStale = false;
    }
    std::string names() const {
        std::string out;
        for (const Account& a : usedAccounts(s.accounts))
            out += bufferText(a.name);
        return out;
    }
};

struct DeleteTest : ::testing::Test, FiveAccounts {};

// Deleting an account that an event needs is refused. There is one warning per such event, in
// event order, then a closing warning. The table and resultsStale stay as they were.
TEST_F(DeleteTest, AnAccountThatEventsNeedIsKept) {
    struct Case {
        int position;
        std::vector<const char*> events;
    };
    // Position 1 is B, needed by Car loan and Salary; position 3 is D, needed by Move through
    // auxA.
    const Case cases[] = {{1, {"Car loan", "Salary"}}, {3, {"Move"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        FiveAccounts f;
        EXPECT_FALSE(deleteAccount(f.t.session, c.position));
        ASSERT_EQ(f.t.ui.boxes.size(), c.events.size() + 1);
        for (std::size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(
                f.t.ui.boxes[i],
                warningBox(strprintf("This account is required by the %s event.", c.events[i]),
                           "Account Deletion Problem!"));
        EXPECT_EQ(f.t.ui.boxes.back(),
                  warningBox("Make the necessary changes to your Financial Scenario.",
                             "Cannot delete this account!"));
        EXPECT_EQ(f.names(), "ABCDE");
        EXPECT_FALSE(f.t.session.resultsStale);
    }
}

// C can be deleted although the Rent withdrawal draws on it, and its slot's extras are zeroed. A
// can be deleted although it is Move's target. The rows after it shift up, and B keeps id 2 and
// slot 1 at position 0.
TEST_F(DeleteTest, WithdrawalAccountsAndTransferTargetsCanGo) {
    EXPECT_TRUE(deleteAccount(t.session, 2)); // C, drawn on by the Withdrawal
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(names(), "ABDE");
    // C's per-account settings (slot 2) are cleared.
    EXPECT_EQ(s.extras.aaSelected[2], 0);
    EXPECT_EQ(s.extras.mrdCode[2], 0);
    EXPECT_FLOAT_EQ(s.extras.penaltyAge[2], 0.0f);
    EXPECT_FLOAT_EQ(s.extras.penaltyRate[2], 0.0f);
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_TRUE(t.session.scenarioModified);

    EXPECT_TRUE(deleteAccount(t.session, 0)); // A, the Transfer's target
    EXPECT_EQ(names(), "BDE");
    EXPECT_EQ(s.accounts.accounts[0].id, 2);
    EXPECT_EQ(s.accounts.accounts[0].slot, 1);
}

// Deleting the last row only lowers the count; E's data stays in the array past the count.
TEST_F(DeleteTest, DeletingTheLastRowOnlyShortensTheTable) {
    EXPECT_TRUE(deleteAccount(t.session, 4));
    EXPECT_EQ(s.accounts.accountCount, 4);
    EXPECT_EQ(names(), "ABCD");
    EXPECT_EQ(bufferText(s.accounts.accounts[4].name), "E");
}

// Position -1 and position 5 (equal to the count) are treated as no row: delete returns false with
// no message and no change.
TEST_F(DeleteTest, NoRowSelected) {
    EXPECT_FALSE(deleteAccount(t.session, -1));
    EXPECT_FALSE(deleteAccount(t.session, 5));
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(s.accounts.accountCount, 5);
}

} // namespace
} // namespace velmora

// The account picker and the sorted account table it leaves behind.

#include <gtest/gtest.h>

#include "editing/account_picker.h"
#include "editing_test_support.h"

namespace velmora::testing {
namespace {

// Control id of the dialog's only list box. The template gives the picker this id, and every fill
// and query call names it.
constexpr int kPicker = 7;

// One list box that fills the whole 100 by 100 dialog, so the picker is the only control the tests
// read.
const DialogTemplate kPickerDialog{
    "picker", "Picker", 100, 100, {{kPicker, ControlKind::ListBox, "", 0, 0, 100, 100}}};

// Its init and command do nothing, so only fillAccountPicker and the test's own calls change the
// list box.
class NoProc final : public DialogProc {
public:
    void init(Controls&) override {}
    void command(Controls&, int, Notification) override {}
};

class AccountPickerTest : public EditingTest {
protected:
    AccountTable& table() { return session.scenario.accounts; }
    // Reads the used accounts in table order, so after a fill it shows the order the picker left
    // in the table rather than the order of the list rows.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Account& a : usedAccounts(table()))
            out.emplace_back(bufferText(a.name));
        return out;
    }
    NoProc proc;
    // Declared after proc because members are built in declaration order, so proc already exists
    // when the dialog receives it.
    HeadlessDialog dialog{kPickerDialog, proc};
};

TEST_F(AccountPickerTest, SortsTheTableByNameIgnoringCase) {
    // With adds the "No Selection" row at index 0, so five accounts give six rows. The account
    // with id 9 is the one to select.
    fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::With, 9);
    const std::vector<std::string> sorted = {"annuity", "Brokerage", "Cabin", "ira", "savings"};
    EXPECT_EQ(names(), sorted);
    ASSERT_EQ(dialog.itemCount(kPicker), 6);
    EXPECT_EQ(dialog.itemText(kPicker, 0), "No Selection");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dialog.itemText(kPicker, i + 1), sorted[static_cast<std::size_t>(i)]);
    // Cabin is at table position 2, so with the extra row its list row is 3. pickedAccount
    // reverses the shift and maps the selection back to account(2).
    EXPECT_EQ(dialog.selection(kPicker), kCabinEntry);
    // Whole records moved: ids and slots travel with their names.
    EXPECT_EQ(account(0).id, 12);
    EXPECT_EQ(account(0).slot, 4);
    EXPECT_EQ(account(3).id, 2);
    EXPECT_EQ(account(3).slot, 2);
    EXPECT_EQ(pickedAccount(dialog, kPicker, table(), NoSelectionEntry::With), &account(2));
}

TEST_F(AccountPickerTest, EqualNamesKeepTheirOrder) {
    setBufferText(account(1).name, "SAVINGS"); // id 7, after "savings" (id 4)
    // Without the extra row, list rows equal table positions. The stable sort leaves id 7 at
    // position 4, so selecting id 7 selects row 4.
    fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::Without, 7);
    EXPECT_EQ(account(3).id, 4);
    EXPECT_EQ(account(4).id, 7);
    EXPECT_EQ(dialog.selection(kPicker), 4);
}

TEST_F(AccountPickerTest, AnUnknownIdSelectsNoSelectionOrNothing) {
    // Id 99 matches no account. With the extra row the selection falls back to row 0, which
    // pickedAccount reports as nullptr. Without it, nothing is selected and the selection is -1.
    fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::With, 99);
    EXPECT_EQ(dialog.selection(kPicker), 0);
    EXPECT_EQ(pickedAccount(dialog, kPicker, table(), NoSelectionEntry::With), nullptr);
    fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::Without, kNoAccount);
    EXPECT_EQ(dialog.selection(kPicker), -1);
    EXPECT_EQ(pickedAccount(dialog, kPicker, table(), NoSelectionEntry::Without), nullptr);
}

TEST_F(AccountPickerTest, ACountOutsideTheTableIsResetToNoAccounts) {
    // The three counts are below zero, one past the 50 accepted below, and the int16 maximum. Each
    // is reset to 0, which leaves only the "No Selection" row, selected.
    for (std::int16_t count : {std::int16_t{-3}, std::int16_t{51}, std::int16_t{32767}}) {
        SCOPED_TRACE(count);
        table().accountCount = count;
        fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::With, 4);
        EXPECT_EQ(table().accountCount, 0);
        EXPECT_EQ(dialog.itemCount(kPicker), 1);
        EXPECT_EQ(dialog.selection(kPicker), 0);
    }
    // 50 is the largest count kept, and the list then has exactly one row per account.
    table().accountCount = 50;
    fillAccountPicker(dialog, kPicker, table(), NoSelectionEntry::Without, 0);
    EXPECT_EQ(table().accountCount, 50);
    EXPECT_EQ(dialog.itemCount(kPicker), 50);
}

TEST_F(AccountPickerTest, EveryDialogWithAPickerLeavesTheTableSorted) {
    const std::vector<std::string> sorted = {"annuity", "Brokerage", "Cabin", "ira", "savings"};
    const std::pair<const char*, Opener> dialogs[] = {{"withdrawal", openWithdrawalDialog},
                                                      {"income", openDepositDialog},
                                                      {"transfer", openTransferDialog},
                                                      {"fundamentals", openFundamentalsDialog},
                                                      {"loan", openLoanDialog}};
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        // The ASSERT confirms the table is unsorted again after the load, so each dialog must sort
        // it itself.
        load("[]");
        ASSERT_NE(names(), sorted);
        // Cancel is clicked at once, so the sorting must already have happened while the dialog
        // was set up, not on OK.
        run(open, [](HeadlessDialog& d) { d.click(kIdCancel); });
        EXPECT_EQ(names(), sorted);
    }
}

} // namespace
} // namespace velmora::testing

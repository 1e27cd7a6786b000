// The Accounts folder's list: columns, cell texts and colours, the sort orders and the
// "Sort by withdrawal order" box, the count and total below the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_format.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// Four accounts in table order; slots 0..3, ids 20..23.
constexpr const char* kFourAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "savings", "accessOrder": "B", "amount": 1000.0, "rate": 2.0, "type": 2,
       "randomMinRate": 1.0, "randomMaxRate": 3.5, "id": 20, "groupIndex": 1, "slot": 0},
      {"name": "401k", "accessOrder": "c", "amount": 250000.5, "rate": 7.25, "type": 3,
       "id": 21, "penaltyApplies": 1, "groupIndex": 0, "slot": 1},
      {"name": "Brokerage", "accessOrder": "A", "amount": 1000.0, "rate": -1.5, "type": 2,
       "id": 22, "groupIndex": 2, "slot": 2},
      {"name": "Roth", "accessOrder": "a", "amount": 5000.0, "rate": 6.0, "type": 1,
       "id": 23, "penaltyApplies": 1, "groupIndex": 12, "slot": 3}
    ],
    "nextAccountId": 24,
    "aaMode": 0
  },
  "groups": {"groupNames": ["retirement", "Bank", "taxable", "", "", "", "", "", "", ""]},
  "accountExtras": {
    "penaltyAge": [59.0, 59.5, 55.0, 60.0],
    "penaltyRate": [10.0, 12.5, 10.0, 10.0],
    "aaSelected": [0, 1, 1, 0],
    "mrdCode": [0, 20, 0, 30]
  }
})";

struct ListFixture : ::testing::Test {
    TestSession t;
    // Bound after t is built, since members initialise in declaration order. Tests edit the
    // scenario through s.
    Scenario& s = t.session.scenario;
    // An ASSERT in SetUp stops the test if the JSON fails to load, so no test body runs on an
    // empty scenario.
    void SetUp() override { ASSERT_TRUE(testing::loadJsonScenario(t.session, kFourAccounts)); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Account& a : usedAccounts(s.accounts))
            out.emplace_back(bufferText(a.name));
        return out;
    }
};

using Names = std::vector<std::string>;

TEST(AccountListColumns, WidthsTitlesAndAlignment) {
    // Gives seven pixels per character, so measured widths are predictable: "Penalty Age" has 11
    // characters and measures 77.
    const TextWidth sevenPerChar = [](std::string_view text) {
        return static_cast<int>(text.size()) * 7;
    };
    // 600 * weight / 540, cut towards zero.
    const std::vector<AccountListColumn> columns = accountListColumns(600, false, sevenPerChar);
    struct Expected {
        const char* title;
        int width;
        bool titleRight, cellRight;
    };
    // The first nine widths scale from 600. The last four are their titles' measured widths, for
    // example "Min Random Rate" at 15 × 7 = 105.
    const Expected expected[] = {
        {"Account", 117, false, false},
        {"Group", 117, false, false},
        {"P", 21, false, false},
        {"M", 22, false, false},
        {"A", 21, false, false},
        {"Account Type", 116, true, false},
        {"Rate", 44, true, true},
        {"Amount", 77, true, true},
        {"Order", 44, true, true},
        {"Penalty Age", 11 * 7, true, true},
        {"Penalty Rate", 12 * 7, true, true},
        {"Min Random Rate", 15 * 7, true, true},
        {"Max Random Rate", 15 * 7, true, true},
    };
    ASSERT_EQ(columns.size(), std::size(expected));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(columns[i].title, expected[i].title);
        EXPECT_EQ(columns[i].width, expected[i].width);
        EXPECT_EQ(columns[i].titleRight, expected[i].titleRight);
        EXPECT_EQ(columns[i].cellRight, expected[i].cellRight);
    }

    // Passing true appends the ID column as the fourteenth, at 50 wide in this case.
    const std::vector<AccountListColumn> withId = accountListColumns(600, true, sevenPerChar);
    ASSERT_EQ(withId.size(), 14u);
    EXPECT_EQ(withId[13].title, "ID");
    EXPECT_EQ(withId[13].width, 50);
    EXPECT_TRUE(withId[13].cellRight);
}

TEST_F(ListFixture, CellTexts) {
    struct Case {
        int position, column;
        const char* text;
    };
    // Positions are table positions. Rates are 8 wide with three decimals, amounts 13 wide with
    // two decimals, ids 5 wide and penalty ages 6 wide. In column 3, mrdCode 20 shows "2", 30
    // shows "3" and 0 is blank. The extras arrays are read by slot, so 401k (slot 1) shows
    // penaltyAge 59.5 and penaltyRate 12.5.
    const Case cases[] = {
        {0, 0, "savings"},
        {0, 1, "Bank"},
        {0, 2, ""},
        {0, 3, ""},
        {0, 4, ""},
        {0, 5, "Investment Savings"},
        {0, 6, "   2.000"},
        {0, 7, "      1000.00"},
        {0, 8, "B"},
        {0, 9, ""},
        {0, 10, ""},
        {0, 11, "   1.000"},
        {0, 12, "   3.500"},
        {0, 13, "   20"},
        // A retirement account with the penalty: the penalty columns are filled.
        {1, 1, "retirement"},
        {1, 2, "x"},
        {1, 3, "2"},
        {1, 4, "x"},
        {1, 5, "Retirement Savings"},
        {1, 7, "    250000.50"},
        {1, 9, " 59.50"},
        {1, 10, "  12.500"},
        // An Equity account never shows the penalty, whatever its flag says; a group index
        // outside the table names no group.
        {3, 1, ""},
        {3, 2, ""},
        {3, 3, "3"},
        {3, 5, "Equity            "},
        {3, 9, ""},
        {3, 10, ""},
        // Past the used accounts there is nothing.
        {4, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.position << " column " << c.column);
        EXPECT_EQ(accountCellText(s, c.position, c.column), c.text);
    }
}

TEST_F(ListFixture, RowColoursAndBanding) {
    // aaMode 0: the "x" of an account marked for the switched-off withdrawal is red.
    AccountListRow row = accountListRow(s, 1, false, false);
    ASSERT_EQ(row.cells.size(), 13u);
    EXPECT_EQ(row.background, RowBackground::Band);
    EXPECT_EQ(row.cells[4].text, "x");
    EXPECT_EQ(row.cells[4].color, CellColor::Red);
    EXPECT_EQ(row.cells[2].color, CellColor::Black);
    EXPECT_FALSE(row.cells[5].rightAligned);
    EXPECT_TRUE(row.cells[6].rightAligned);

    EXPECT_EQ(accountListRow(s, 0, false, false).background, RowBackground::White);
    EXPECT_EQ(accountListRow(s, 2, false, true).cells.size(), 14u);

    // A selected row is drawn in white; the switched-off mark stays red.
    row = accountListRow(s, 2, true, false);
    EXPECT_EQ(row.background, RowBackground::Selected);
    EXPECT_EQ(row.cells[0].color, CellColor::White);
    EXPECT_EQ(row.cells[4].color, CellColor::Red);

    // With the withdrawal switched on the mark is ordinary text.
    s.accounts.aaMode = 1;
    EXPECT_EQ(accountListRow(s, 1, false, false).cells[4].color, CellColor::Black);

    // Position 7 is past the four used accounts, so the row has no cells at all.
    EXPECT_TRUE(accountListRow(s, 7, false, false).cells.empty());
}

TEST_F(ListFixture, CountAndTotal) {
    // The count is right-aligned in two characters; later tests show "50" for a full table.
    EXPECT_EQ(accountCountText(s.accounts), " 4");
    // 1000 + 250000.5 + 1000 + 5000
    EXPECT_EQ(accountTotalText(s.accounts), "$257,000.50");
    // With no used accounts, the sum starts and ends at zero.
    s.accounts.accountCount = 0;
    EXPECT_EQ(accountCountText(s.accounts), " 0");
    EXPECT_EQ(accountTotalText(s.accounts), "$0.00");
}

TEST_F(ListFixture, RefreshSortsByNameIgnoringCaseAtStart) {
    // Loading leaves the table in file order. Refresh sorts by name ascending, ignoring case, and
    // the digit in "401k" puts it first.
    refreshAccountsList(t.session);
    EXPECT_EQ(names(), (Names{"401k", "Brokerage", "Roth", "savings"}));
}

TEST_F(ListFixture, TwoClicksOnAmountSortAscendingThenDescendingAndStably) {
    clickAccountListHeader(t.session, kSortByAmount);
    // savings and Brokerage have equal amounts and keep their table order.
    EXPECT_EQ(names(), (Names{"savings", "Brokerage", "Roth", "401k"}));
    clickAccountListHeader(t.session, kSortByAmount);
    // Plain reversal of the ascending result would put Brokerage before savings. The descending
    // sort is stable too, so savings stays first among the equal amounts.
    EXPECT_EQ(names(), (Names{"401k", "Roth", "savings", "Brokerage"}));
    EXPECT_EQ(t.session.accountList.sortMode, kSortByAmount);
}

TEST_F(ListFixture, EverySortKey) {
    struct Case {
        int mode;
        Names firstClick; // the first click sorts ascending (directions start at 0)
    };
    // Each order can be traced from the fixture data. Group names are "" for Roth, then Bank,
    // retirement and taxable. MRD codes are 0, 0, 20 and 30. Slot-indexed aaSelected gives 0 for
    // savings and Roth and 1 for the others. Access orders A, a, B and c compare without case, and
    // Brokerage stays before Roth.
    const Case cases[] = {
        // Group names, letter case ignored; the out-of-range group is an empty name.
        {kSortByGroup, {"Roth", "savings", "401k", "Brokerage"}},
        {kSortByPenalty, {"savings", "Brokerage", "401k", "Roth"}},
        {kSortByMrdTable, {"savings", "Brokerage", "401k", "Roth"}},
        {kSortByAssetAllocation, {"savings", "Roth", "401k", "Brokerage"}},
        {kSortByType, {"Roth", "savings", "Brokerage", "401k"}},
        {kSortByRate, {"Brokerage", "savings", "Roth", "401k"}},
        {kSortByAccessOrder, {"Brokerage", "Roth", "savings", "401k"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case loads a fresh session, so every sort starts from file order with all
        // directions at 0.
        TestSession fresh;
        ASSERT_TRUE(testing::loadJsonScenario(fresh.session, kFourAccounts));
        clickAccountListHeader(fresh.session, c.mode);
        Names got;
        for (const Account& a : usedAccounts(fresh.session.scenario.accounts))
            got.emplace_back(bufferText(a.name));
        EXPECT_EQ(got, c.firstClick);
    }
}

TEST_F(ListFixture, SortingMovesWholeRecordsAndKeepsTheirSlots) {
    clickAccountListHeader(t.session, kSortByRate);
    const Account& first = s.accounts.accounts[0];
    EXPECT_EQ(bufferText(first.name), "Brokerage");
    EXPECT_EQ(first.id, 22);
    EXPECT_EQ(first.slot, 2);
    // Brokerage keeps slot 2, so its slot-indexed aaSelected value (1) still shows "x" at position
    // 0.
    EXPECT_EQ(accountCellText(s, 0, kAssetAllocationColumn), "x");
}

TEST_F(ListFixture, SortByWithdrawalOrderBox) {
    AccountListState& list = t.session.accountList;
    // Ticking the box sorts by access order, ascending.
    setSortByWithdrawalOrder(t.session, true);
    EXPECT_EQ(list.sortMode, kSortByAccessOrder);
    EXPECT_EQ(names(), (Names{"Brokerage", "Roth", "savings", "401k"}));

    // The Order header flips its direction and the box follows it.
    clickAccountListHeader(t.session, kSortByAccessOrder);
    EXPECT_FALSE(list.sortByWithdrawalOrder);
    // Descending access order runs c, B, then A and a, which compare equal. Brokerage stays before
    // Roth because the sort is stable.
    EXPECT_EQ(names(), (Names{"401k", "savings", "Brokerage", "Roth"}));
    clickAccountListHeader(t.session, kSortByAccessOrder);
    EXPECT_TRUE(list.sortByWithdrawalOrder);

    // Any other header clears the box.
    clickAccountListHeader(t.session, kSortByRate);
    EXPECT_FALSE(list.sortByWithdrawalOrder);

    // Clearing the box sorts by name, ascending, whatever the name direction was.
    list.directions[kSortByName] = 0;
    setSortByWithdrawalOrder(t.session, false);
    EXPECT_EQ(list.sortMode, kSortByName);
    // The stored name direction ends at 1, and the names come out ascending.
    EXPECT_EQ(list.directions[kSortByName], 1);
    EXPECT_EQ(names(), (Names{"401k", "Brokerage", "Roth", "savings"}));
}

TEST_F(ListFixture, HeadersPastOrderDoNotSort) {
    // 11 and -1 are outside the sort keys. Nothing changes: the mode stays name and the table
    // keeps its file order.
    clickAccountListHeader(t.session, 11);
    clickAccountListHeader(t.session, -1);
    EXPECT_EQ(t.session.accountList.sortMode, kSortByName);
    EXPECT_EQ(names(), (Names{"savings", "401k", "Brokerage", "Roth"}));
}

TEST_F(ListFixture, CountOutsideTheTableIsReset) {
    struct Case {
        int count;
        const char* shown; // what the list shows before the repair: never past the table
    };
    // Counts past the table show "50" and a negative count shows " 0", so the display never reads
    // beyond the table before the repair.
    for (const Case c : {Case{51, "50"}, Case{3000, "50"}, Case{-1, " 0"}}) {
        SCOPED_TRACE(c.count);
        s.accounts.accountCount = static_cast<std::int16_t>(c.count);
        // Set to a nonzero value so the check below shows that refresh resets the id counter along
        // with the count.
        s.accounts.nextAccountId = 77;
        EXPECT_EQ(accountCountText(s.accounts), c.shown);
        // Position 50 gets no cells even though the stored count claims more accounts than that.
        EXPECT_TRUE(accountListRow(s, 50, false, false).cells.empty());
        refreshAccountsList(t.session);
        EXPECT_EQ(s.accounts.accountCount, 0);
        EXPECT_EQ(s.accounts.nextAccountId, 0u);
    }
}

} // namespace
} // namespace velmora

/*
 * Builds what the Accounts list shows and reorders the account table behind it. The column layout
 * comes from kColumns. Each cell's text is formatted from the account record and, for the MRD,
 * asset-allocation and penalty columns, from the scenario's extras arrays indexed by the account's
 * slot. Sorting is a stable exchange sort over the used accounts that moves whole records, so list
 * positions are table positions. Header clicks and the withdrawal-order box set the session's sort
 * mode and direction, then refreshAccountsList repairs the count and sorts again.
 */
#include "editing/accounts_list.h"

#include <utility>

#include "common/money_text.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "session/session.h"

namespace velmora {

namespace {

struct ColumnDef {
    const char* title;
    // Example: a weight of 106 in a list 540 pixels wide gives 106 pixels.
    int weight; // of 540; 0: the width of `widthText`
    const char* widthText;
};

// Entries 0..12 match the column numbers of accountCellText; the ID column is appended separately,
// as column 13.
constexpr ColumnDef kColumns[] = {
    {"Account", 106, nullptr},
    {"Group", 106, nullptr},
    {"P", 19, nullptr},
    {"M", 20, nullptr},
    {"A", 19, nullptr},
    {"Account Type", 105, nullptr},
    {"Rate", 40, nullptr},
    {"Amount", 70, nullptr},
    {"Order", 40, nullptr},
    {"Penalty Age", 0, "Penalty Age"},
    {"Penalty Rate", 0, "Penalty Rate"},
    {"Min Random Rate", 0, "Random Min Rate"},
    {"Max Random Rate", 0, "Random Max Rate"},
};

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII A-Z are folded to lower case; other bytes compare as unsigned values. When one name
// is a prefix of the other, the shorter sorts first: "ab" before "abc".
int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

template <class T> int compareValues(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// A groupIndex outside 0..kGroupCount-1 gives an empty name, which sorts before every non-empty
// group name.
std::string_view groupName(const Scenario& scenario, const Account& account) {
    const int group = account.groupIndex;
    if (group < 0 || group >= kGroupCount)
        return {};
    return bufferText(scenario.groups.groupNames[static_cast<std::size_t>(group)]);
}

// The penalty mark and penalty columns appear only for retirement or tax-free savings accounts
// whose penaltyApplies is exactly 1.
bool showsPenalty(const Account& a) {
    return (a.type == kRetirementSavings || a.type == kTaxFreeSavings) && a.penaltyApplies == 1;
}

// Bubble sort: neighbours are swapped only when strictly out of order, so equal keys keep
// their order.
template <class Compare> void exchangeSort(AccountTable& table, Compare compare) {
    // Always runs size-1 full passes with no early stop; with kMaxAccounts records at most that is
    // about kMaxAccounts squared comparisons.
    const std::span<Account> accounts = usedAccounts(table);
    for (std::size_t pass = 1; pass < accounts.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < accounts.size(); ++i) {
            if (compare(accounts[i], accounts[i + 1]) > 0)
                std::swap(accounts[i], accounts[i + 1]);
        }
    }
}

// The extras arrays are indexed by the account's slot, not its table position, so they stay tied
// to the account while records move. Modes outside 0..8 compare equal, which leaves the order
// unchanged.
int compareByMode(const Scenario& s, int mode, const Account& a, const Account& b) {
    const AccountExtras& x = s.extras;
    const auto at = [](const auto& array, const Account& account) {
        return array[static_cast<std::size_t>(slotOf(account))];
    };
    switch (mode) {
    case kSortByName:
        return compareIgnoringCase(bufferText(a.name), bufferText(b.name));
    case kSortByGroup:
        return compareIgnoringCase(groupName(s, a), groupName(s, b));
    case kSortByPenalty:
        return compareValues(a.penaltyApplies, b.penaltyApplies);
    case kSortByMrdTable:
        return compareValues(at(x.mrdCode, a), at(x.mrdCode, b));
    case kSortByAssetAllocation:
        return compareValues(at(x.aaSelected, a), at(x.aaSelected, b));
    case kSortByType:
        return compareValues(a.type, b.type);
    case kSortByRate:
        return compareValues(a.rate, b.rate);
    case kSortByAmount:
        return compareValues(a.amount, b.amount);
    case kSortByAccessOrder:
        // Access order is compared as text, ignoring case, so "10" sorts before "9".
        return compareIgnoringCase(bufferText(a.accessOrder), bufferText(b.accessOrder));
    default:
        return 0;
    }
}

void sortInCurrentMode(Session& session) {
    const AccountListState& list = session.accountList;
    // A direction of 1 means ascending.
    sortAccounts(session.scenario, list.sortMode,
                 list.directions[static_cast<std::size_t>(list.sortMode)] == 1);
}

} // namespace

std::vector<AccountListColumn> accountListColumns(int listWidth, bool withIdColumn,
                                                  const TextWidth& textWidth) {
    std::vector<AccountListColumn> columns;
    int index = 0;
    for (const ColumnDef& column : kColumns) {
        AccountListColumn c;
        c.title = column.title;
        // Example: a 270-pixel list gives "Account" 270*106/540 = 53 pixels by integer division.
        // Entries with weight 0 take the measured width of their widthText.
        c.width = column.weight > 0 ? listWidth * column.weight / 540 : textWidth(column.widthText);
        // Titles are right-aligned from column 5 on, and cell text from column 6 on.
        c.titleRight = index > kAssetAllocationColumn;
        c.cellRight = index > 5;
        columns.push_back(c);
        ++index;
    }
    if (withIdColumn)
        columns.push_back({"ID", 50, true, true});
    return columns;
}

std::string accountCellText(const Scenario& scenario, int position, int column) {
    const std::span<const Account> accounts = usedAccounts(scenario.accounts);
    if (position < 0 || position >= static_cast<int>(accounts.size()))
        return {};
    const Account& a = accounts[static_cast<std::size_t>(position)];
    const auto slot = static_cast<std::size_t>(slotOf(a));
    const AccountExtras& x = scenario.extras;
    switch (column) {
    case 0:
        return std::string(bufferText(a.name));
    case 1:
        return std::string(groupName(scenario, a));
    case 2:
        return showsPenalty(a) ? "x" : "";
    case 3: {
        // mrdCode holds the table number in its tens: 23 shows "2" when kMrdTableCount is at least
        // 2; codes 0..9 show nothing.
        const int table = x.mrdCode[slot] / 10;
        return table >= 1 && table <= kMrdTableCount ? strprintf("%d", table) : "";
    }
    case kAssetAllocationColumn:
        return x.aaSelected[slot] == 1 ? "x" : "";
    case 5:
        return std::string(accountKindName(a.type));
    case 6:
        return strprintf("%8.3f", static_cast<double>(a.rate));
    case 7:
        return strprintf("%13.2f", static_cast<double>(a.amount));
    case 8:
        return std::string(bufferText(a.accessOrder));
    case 9:
        return showsPenalty(a) ? strprintf("%6.2f", static_cast<double>(x.penaltyAge[slot])) : "";
    case 10:
        return showsPenalty(a) ? strprintf("%8.3f", static_cast<double>(x.penaltyRate[slot])) : "";
    case 11:
        return strprintf("%8.3f", static_cast<double>(a.randomMinRate));
    case 12:
        return strprintf("%8.3f", static_cast<double>(a.randomMaxRate));
    case kAccountIdColumn:
        return strprintf("%5d", static_cast<int>(a.id));
    default:
        return {};
    }
}

AccountListRow accountListRow(const Scenario& scenario, int position, bool selected,
                              bool withIdColumn) {
    AccountListRow row;
    if (position < 0 || position >= static_cast<int>(usedAccounts(scenario.accounts).size()))
        return row;
    // Unselected rows alternate, with odd positions banded.
    row.background = selected            ? RowBackground::Selected
                     : position % 2 == 1 ? RowBackground::Band
                                         : RowBackground::White;
    // The ID column, number 13, is the only one dropped when withIdColumn is false.
    const int columns = withIdColumn ? kAccountIdColumn + 1 : kAccountIdColumn;
    for (int c = 0; c < columns; ++c) {
        AccountListCell cell;
        cell.text = accountCellText(scenario, position, c);
        cell.rightAligned = c > 5;
        // An account marked for an Asset Allocation Withdrawal that is switched off stands out.
        if (c == kAssetAllocationColumn && cell.text == "x" && scenario.accounts.aaMode == 0)
            cell.color = CellColor::Red;
        else if (selected)
            cell.color = CellColor::White;
        row.cells.push_back(std::move(cell));
    }
    return row;
}

std::string accountCountText(const AccountTable& table) {
    return strprintf("%2d", static_cast<int>(usedAccounts(table).size()));
}

std::string accountTotalText(const AccountTable& table) {
    // Summed in float, in table order.
    float total = 0;
    for (const Account& a : usedAccounts(table))
        total += a.amount;
    return moneyText("%13.2f", total);
}

void sortAccounts(Scenario& scenario, int mode, bool ascending) {
    exchangeSort(scenario.accounts, [&](const Account& a, const Account& b) {
        const int order = compareByMode(scenario, mode, a, b);
        // Descending negates the comparison; an equal pair stays 0, so the sort stays stable in
        // both directions.
        return ascending ? order : -order;
    });
}

void sortAccountsByNameIgnoringCase(AccountTable& table) {
    exchangeSort(table, [](const Account& a, const Account& b) {
        return compareIgnoringCase(bufferText(a.name), bufferText(b.name));
    });
}

void sortAccountsByNameBytes(AccountTable& table) {
    exchangeSort(table, [](const Account& a, const Account& b) {
        // Byte order puts every upper-case ASCII letter before the lower-case ones: "Zeta" sorts
        // before "alpha".
        return bufferText(a.name).compare(bufferText(b.name));
    });
}

void repairAccountCount(AccountTable& table) {
    // nextAccountId is reset together with the count.
    if (table.accountCount < 0 || table.accountCount > kMaxAccounts) {
        table.accountCount = 0;
        table.nextAccountId = 0;
    }
}

void refreshAccountsList(Session& session) {
    repairAccountCount(session.scenario.accounts);
    sortInCurrentMode(session);
}

void clickAccountListHeader(Session& session, int column) {
    if (column < 0 || column >= kAccountSortModes)
        return;
    AccountListState& list = session.accountList;
    list.sortMode = column;
    int& direction = list.directions[static_cast<std::size_t>(column)];
    // Each click flips the column's direction: from 0 the first click makes it 1 (ascending), and
    // the next click makes it 0 again.
    direction = direction == 1 ? 0 : 1;
    // The withdrawal-order box follows the header: it is on only for an ascending access-order
    // sort.
    list.sortByWithdrawalOrder = column == kSortByAccessOrder && direction == 1;
    refreshAccountsList(session);
}

void setSortByWithdrawalOrder(Session& session, bool checked) {
    AccountListState& list = session.accountList;
    list.sortByWithdrawalOrder = checked;
    list.sortMode = checked ? kSortByAccessOrder : kSortByName;
    // Forces the chosen mode to ascending; clearing the box sorts by name, ascending.
    list.directions[static_cast<std::size_t>(list.sortMode)] = 1;
    refreshAccountsList(session);
}

} // namespace velmora

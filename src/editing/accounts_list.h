#pragma once
// The Accounts folder's list: its columns, the text and colour of every cell, the sort
// orders (which reorder the account table itself), the count and the total below it.
// A Qt delegate paints what these functions say.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace velmora {

class Session;
struct Scenario;

// Sort modes, one per column header 0..8.
enum AccountSortMode {
    kSortByName = 0,
    kSortByGroup,
    kSortByPenalty,
    kSortByMrdTable,
    kSortByAssetAllocation,
    kSortByType,
    kSortByRate,
    kSortByAmount,
    kSortByAccessOrder,
};

// Column 4 ("A") and column 13 ("ID", only with the "LOXQ" word).
inline constexpr int kAssetAllocationColumn = 4;
inline constexpr int kAccountIdColumn = 13;

struct AccountListColumn {
    std::string title;
    int width = 0;
    bool titleRight = false; // title alignment
    bool cellRight = false;  // cell text alignment
};

// Width of a text in the list's font, in pixels.
using TextWidth = std::function<int(std::string_view)>;

// The columns of a list `listWidth` pixels wide.
std::vector<AccountListColumn> accountListColumns(int listWidth, bool withIdColumn,
                                                  const TextWidth& textWidth);

enum class CellColor { Black, Red, White };
enum class RowBackground { White, Band, Selected };

struct AccountListCell {
    std::string text;
    bool rightAligned = false;
    CellColor color = CellColor::Black;
};

struct AccountListRow {
    RowBackground background = RowBackground::White;
    std::vector<AccountListCell> cells;
};

// The text of one cell of the account at table position `position`.
std::string accountCellText(const Scenario& scenario, int position, int column);
// The whole row as it is painted; an empty row for a position that is not a used account.
AccountListRow accountListRow(const Scenario& scenario, int position, bool selected,
                              bool withIdColumn);

// "Number of Accounts" and "Total" below the list.
std::string accountCountText(const AccountTable& table);
std::string accountTotalText(const AccountTable& table);

// Stable exchange sort of the used accounts (whole records move) by the key of `mode`.
void sortAccounts(Scenario& scenario, int mode, bool ascending);
// By name with letter case ignored, ascending: the order every account picker shows.
void sortAccountsByNameIgnoringCase(AccountTable& table);
// By name compared byte by byte, ascending: the order Re-Index numbers the accounts in.
void sortAccountsByNameBytes(AccountTable& table);

// An account count outside 0..50 (from a damaged file) becomes 0, and nextAccountId with it.
void repairAccountCount(AccountTable& table);
// Repairs the account count and sorts the
// table in the list's current mode and direction.
void refreshAccountsList(Session& session);
// A click on column header `column`: modes 0..8 flip their direction and sort.
void clickAccountListHeader(Session& session, int column);
// The "Sort by withdrawal order" box was set or cleared.
void setSortByWithdrawalOrder(Session& session, bool checked);

} // namespace velmora

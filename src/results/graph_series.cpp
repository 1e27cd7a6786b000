/*
 * Builds the series a graph draws from a run's results. The row count is the run's year count,
 * bounded to the result table. Each row's age comes from the year records. Account graphs take one
 * series per account balance column. Group graphs sum the balances of the accounts in each group.
 * The other kinds take fixed year-record columns paired with legend names. graphTitle gives each
 * kind's title word.
 */
#include "results/graph_series.h"

#include <algorithm>

#include "common/text_format.h"
#include "model/scenario.h"

namespace velmora {

namespace {

struct FieldSeries {
    const char* name;
    YearField field;
};

// Each entry pairs a legend name with the year-record column it reads. Kinds with no entry here,
// such as the pie, give an empty list and so no series.
std::vector<FieldSeries> fieldSeries(GraphKind kind) {
    switch (kind) {
    case kGraphNetWorth:
        return {{"Net Worth", kYearNetWorth},        {"Investment Accounts", kYearInvestment},
                {"Tax-free Accounts", kYearTaxFree}, {"Retirement Accounts", kYearRetirement},
                {"Asset Accounts", kYearAssets},     {"Equity", kYearEquity}};
    case kGraphIncomingOutgoing:
        return {{"Incoming", kYearTotalIncoming}, {"Outgoing", kYearTotalOutgoing}};
    case kGraphIncoming:
        return {{"Total Incoming", kYearTotalIncoming},
                {"Deposits", kYearDeposits},
                {"Taxable Income", kYearTaxableIncome},
                {"Non Taxable Income", kYearNonTaxableIncome},
                {"Loans", kYearLoans},
                {"Assets", kYearAppreciation},
                {"Equity", kYearPropertySales}};
    case kGraphOutgoing:
        return {{"Total Outgoing", kYearTotalOutgoing},
                {"Withdrawals", kYearWithdrawals},
                {"Interest Paid", kYearInterestPaid},
                {"Other/Loan/Mortgage", kYearDepreciationAndClosing},
                {"Taxes Paid", kYearTaxes},
                {"Penalties Paid", kYearPenalties}};
    default:
        return {};
    }
}

} // namespace

const char* graphTitle(GraphKind kind) {
    switch (kind) {
    case kGraphNetWorth:
        return "NET WORTH";
    case kGraphIncomingOutgoing:
        return "INCOMING / OUTGOING";
    case kGraphIncoming:
        return "INCOMING";
    case kGraphOutgoing:
        return "OUTGOING";
    case kGraphAccounts:
        return "ACCOUNTS";
    case kGraphGroups:
        return "GROUPS";
    default:
        return "";
    }
}

GraphSeries graphSeries(const RunResults& results, const Scenario& scenario, GraphKind kind,
                        int firstAccount, int accountEnd) {
    GraphSeries series;
    series.kind = kind;
    // A negative year count gives zero rows, and a count past kMaxResultRows is cut to it.
    series.rowCount = std::clamp(results.yearCount, 0, kMaxResultRows);
    const auto rows = static_cast<std::size_t>(series.rowCount);
    series.ages.resize(rows);
    for (std::size_t r = 0; r < rows; ++r)
        series.ages[r] = results.yearRecords[r][kYearAge];

    const int accounts = std::clamp(results.accountCount, 0, kMaxAccounts);
    // The account range is clamped twice so that end is never before first. With ten accounts,
    // first 4 and end 20 give accounts 4 to 9, which is six series. With the default accountEnd of
    // 0, end equals first and no series is made.
    if (kind == kGraphAccounts) {
        const int first = std::clamp(firstAccount, 0, accounts);
        const int end = std::clamp(accountEnd, first, accounts);
        for (int a = first; a < end; ++a) {
            const auto p = static_cast<std::size_t>(a);
            series.names.emplace_back(bufferText(results.resultAccountNames[p]));
            std::vector<float>& values = series.values.emplace_back(rows);
            for (std::size_t r = 0; r < rows; ++r)
                values[r] = results.accountBalances[r][p];
        }
    } else if (kind == kGraphGroups) {
        // The groups that are named or hold an account, in group order.
        const auto used = usedAccounts(scenario.accounts);
        // Run column a is paired with used[a]. Taking the smaller count keeps both the balance
        // table and the used list within bounds.
        const int runAccounts = std::min(accounts, static_cast<int>(used.size()));
        for (int g = 0; g < kGroupCount; ++g) {
            const std::string name(
                bufferText(scenario.groups.groupNames[static_cast<std::size_t>(g)]));
            bool member = false;
            for (int a = 0; a < runAccounts; ++a)
                member = member || used[static_cast<std::size_t>(a)].groupIndex == g;
            // A group with no name is still listed, with an empty legend name, when it holds a run
            // account. A named group with no accounts is listed with all-zero values.
            if (name.empty() && !member)
                continue;
            series.names.push_back(name);
            std::vector<float>& values = series.values.emplace_back(rows, 0.0f);
            for (int a = 0; a < runAccounts; ++a) {
                if (used[static_cast<std::size_t>(a)].groupIndex != g)
                    continue;
                for (std::size_t r = 0; r < rows; ++r)
                    values[r] += results.accountBalances[r][static_cast<std::size_t>(a)];
            }
        }
    } else {
        // Every listed field becomes a series, even when its values are all zero.
        for (const FieldSeries& field : fieldSeries(kind)) {
            series.names.emplace_back(field.name);
            std::vector<float>& values = series.values.emplace_back(rows);
            for (std::size_t r = 0; r < rows; ++r)
                values[r] = results.yearRecords[r][static_cast<std::size_t>(field.field)];
        }
    }
    return series;
}

} // namespace velmora

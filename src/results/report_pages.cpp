// The reports made from the result series: Net Worth, Incoming, Outgoing, Account, Group.

#include "results/report_pages.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <vector>

#include "common/text_format.h"
#include "engine/run_results.h"
#include "results/report_kinds.h"
#include "session/session.h"

namespace velmora {

namespace {

// Rows of a report: every result row but the last (the end age).
int listedRows(const RunResults& results) {
    // Clamping to kMaxResultRows first keeps the loops inside the result arrays; a yearCount of 0
    // gives -1, so the row loops do not run.
    return std::clamp(results.yearCount, 0, kMaxResultRows) - 1;
}

// The smaller of the caller's and the run's account counts, clamped to 0..kMaxAccounts so it can
// index the balance rows.
int accountsOf(const RunResults& results, int accountCount) {
    return std::clamp(std::min(accountCount, results.accountCount), 0, kMaxAccounts);
}

// The age's whole part selects the slot, e.g. 65.5 reads slot 65; ages outside 0..kAgeSlots-1 give
// 0.
float liabilitiesAt(const RunResults& results, float age) {
    const int slot = static_cast<int>(age);
    return slot >= 0 && slot < kAgeSlots ? results.liabilitiesByAge[static_cast<std::size_t>(slot)]
                                         : 0.0f;
}

// Describes one of the three year-record reports: its header line, the counter value after that
// header, and which record fields fill its columns in order.
struct YearReport {
    const char* header;
    int counterStart;
    std::array<int, 7> fields; // year record fields after the age; -1 the per-age liabilities
    int fieldCount;
};

constexpr int kLiabilitiesField = -1;

const YearReport& yearReport(int kind) {
    assert(kind == kNetWorthReport || kind == kIncomingReport || kind == kOutgoingReport);
    static const YearReport netWorth{
        " Age\tNet Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset "
        "Accounts\tEquity Accounts\tLiabilities\n",
        8,
        {kYearNetWorth, kYearInvestment, kYearTaxFree, kYearRetirement, kYearAssets, kYearEquity,
         kLiabilitiesField},
        7};
    static const YearReport incoming{
        " Age\tTotal Incoming\tDeposits\tInterest From Taxable\tInterest From Non "
        "Taxable\tLoans\tAssets\tEquity\n",
        7,
        {kYearTotalIncoming, kYearDeposits, kYearTaxableIncome, kYearNonTaxableIncome, kYearLoans,
         kYearAppreciation, kYearPropertySales},
        7};
    // Only six fields are used; the trailing 0 is never read because fieldCount is 6.
    static const YearReport outgoing{
        " Age\t Total Outgoing\tWithdrawals\tInterest\tLoan/Mortgage\tTaxes\tPenalties\n",
        7,
        {kYearTotalOutgoing, kYearWithdrawals, kYearInterestPaid, kYearDepreciationAndClosing,
         kYearTaxes, kYearPenalties, 0},
        6};
    return kind == kNetWorthReport ? netWorth : kind == kIncomingReport ? incoming : outgoing;
}

// The header for accounts first..end-1 is " Age", then each account's name, each followed by a
// tab; e.g. two accounts A and B give " Age\tA\tB\t\n".
std::string namesHeader(const RunResults& results, int first, int end) {
    std::string header = " Age\t";
    for (int i = first; i < end; ++i) {
        header += bufferText(results.resultAccountNames[static_cast<std::size_t>(i)]);
        header += '\t';
    }
    return header + "\n";
}

} // namespace

int generateYearReportPages(Session& session, const RunResults& results, int kind,
                            PageTarget target) {
    const YearReport& report = yearReport(kind);
    ReportPageWriter pages(session, target, report.counterStart, "Dooooone");
    if (!pages.begin(report.header))
        return 0;
    for (int row = 0; row < listedRows(results); ++row) {
        const auto& record = results.yearRecords[static_cast<std::size_t>(row)];
        // Each row starts with the age in a 5-wide field with one decimal, then every field,
        // tab-separated, 13 wide with two decimals.
        std::string line = strprintf("%5.1f", record[kYearAge]);
        for (int f = 0; f < report.fieldCount; ++f) {
            const int field = report.fields[static_cast<std::size_t>(f)];
            const float value = field == kLiabilitiesField
                                    ? liabilitiesAt(results, record[kYearAge])
                                    : record[static_cast<std::size_t>(field)];
            line += strprintf("\t%13.2f", value);
        }
        // A failed page open stops the rows; finish() then returns 0.
        if (!pages.row(line + "\n"))
            break;
    }
    return pages.finish();
}

int generateAccountPages(Session& session, const RunResults& results, int accountCount,
                         PageTarget target) {
    const int count = accountsOf(results, accountCount);
    // The screen shows every account at once; paper takes them ten at a time.
    const int setSize = target == PageTarget::Screen ? std::max(count, 1) : 10;
    ReportPageWriter pages(session, target, 6, "Dooooone");
    if (!pages.begin(namesHeader(results, 0, std::min(count, setSize))))
        return 0;
    // On paper, an empty account list gets the single line instead of age rows with no values; the
    // screen still lists bare ages.
    if (count == 0 && target == PageTarget::Print) {
        pages.row(std::string(kNothingToReport) + "\n");
        return pages.finish();
    }
    // The first == 0 test runs the first set even when count is 0, so the screen still gets its
    // age rows.
    for (int first = 0; first == 0 || first < count; first += setSize) {
        const int end = std::min(count, first + setSize);
        // Each later set starts a new page headed by only its own accounts' names.
        if (first > 0 && !pages.nextSet(namesHeader(results, first, end)))
            break;
        for (int row = 0; row < listedRows(results); ++row) {
            const auto& balances = results.accountBalances[static_cast<std::size_t>(row)];
            std::string line =
                strprintf("%5.1f\t", results.yearRecords[static_cast<std::size_t>(row)][kYearAge]);
            for (int i = first; i < end; ++i)
                line += strprintf("%13.2f\t", balances[static_cast<std::size_t>(i)]);
            if (!pages.row(line + "\n"))
                return pages.finish();
        }
    }
    return pages.finish();
}

int generateGroupPages(Session& session, const RunResults& results, PageTarget target) {
    const GroupTable& groups = session.scenario.groups;
    const int count = accountsOf(results, kMaxAccounts);
    std::string header = " Age\t";
    std::vector<int> shown;
    for (int g = 0; g < kGroupCount; ++g) {
        const std::string_view name = bufferText(groups.groupNames[static_cast<std::size_t>(g)]);
        // Only groups whose name is longer than one character are shown, and the columns follow
        // the group index.
        if (name.size() > 1) {
            shown.push_back(g);
            header += std::string(name) + "\t";
        }
    }
    ReportPageWriter pages(session, target, 7, "Dooooone");
    if (!pages.begin(header + "\n"))
        return 0;
    // With no accounts or no shown groups, paper gets the single nothing-to-report line.
    if ((count == 0 || shown.empty()) && target == PageTarget::Print) {
        pages.row(std::string(kNothingToReport) + "\n");
        return pages.finish();
    }
    for (int row = 0; row < listedRows(results); ++row) {
        const auto& balances = results.accountBalances[static_cast<std::size_t>(row)];
        std::string line =
            strprintf("%5.1f\t", results.yearRecords[static_cast<std::size_t>(row)][kYearAge]);
        for (int g : shown) {
            float sum = 0;
            // Each shown group's cell sums the balances of every account whose groupIndex matches,
            // e.g. balances 100 and 250 in group 2 give 350.00.
            for (int i = 0; i < count; ++i) {
                if (session.scenario.accounts.accounts[static_cast<std::size_t>(i)].groupIndex == g)
                    sum += balances[static_cast<std::size_t>(i)];
            }
            line += strprintf("%13.2f\t", sum);
        }
        if (!pages.row(line + "\n"))
            break;
    }
    return pages.finish();
}

int generateReportPages(Session& session, const RunResults& results, int kind, PageTarget target) {
    switch (kind) {
    case kNetWorthReport:
    case kIncomingReport:
    case kOutgoingReport:
        return generateYearReportPages(session, results, kind, target);
    case kAccountReport:
        // The scenario's own account count is passed; accountsOf then limits it to the run's
        // count.
        return generateAccountPages(session, results, session.scenario.accounts.accountCount,
                                    target);
    case kGroupReport:
        return generateGroupPages(session, results, target);
    case kIncomingEventsReport:
    case kOutgoingEventsReport:
        return generateEventPages(session, kind == kOutgoingEventsReport, target);
    case kAccountsInOutReport:
        return generateAccountsInOutPages(session, target);
    default:
        // Kinds 9 and 10 and unknown kinds yield 0 pages here; the selected-age pages come from
        // generateSelectedAgePages.
        return 0;
    }
}

} // namespace velmora

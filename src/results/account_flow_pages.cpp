// The Accounts/Incoming/Outgoing report and its selected-age detail, from the run's work
// files "infile.tmp" (amounts entering an account) and "outfile.tmp" (amounts leaving one).

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/text_format.h"
#include "engine/run_results.h"
#include "model/scenario.h"
#include "results/report_kinds.h"
#include "results/report_pages.h"
#include "session/session.h"

namespace velmora {

namespace {

// Caps the lines counted in each work file; only lines with two distinct tabs count, so malformed
// lines do not use up the limit, while lines later skipped for their age or account do.
constexpr int kMaxFlowLines = 5000;
// Ages 1 to 120 are kept; the arrays have one slot more so an age indexes them directly and slot 0
// stays unused.
constexpr int kMaxFlowAge = 120;
constexpr int kPrintAccountsPerSet = 10;

using AgeAmounts = std::array<std::array<double, kMaxAccounts>, kMaxFlowAge + 1>;

struct AccountFlows {
    std::vector<std::string> names; // from the head of "infile.tmp", in the run's order
    AgeAmounts incoming{};
    AgeAmounts outgoing{};
    std::array<bool, kMaxFlowAge + 1> agePresent{};

    // Linear search: with duplicate names the first one takes every amount; -1 when the name is
    // not in the head.
    int indexOf(const std::string& name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
};

// "age\tname\tamount" lines until the terminator, at most kMaxFlowLines of them.
void readFlowLines(std::ifstream& in, AccountFlows& flows, AgeAmounts& amounts) {
    // For "45.7\tSavings\t1200.50" the age is 45 (the float truncated), the name is the text
    // between the first and last tab, and 1200.50 is added to amounts[45] for that account, so
    // repeated lines sum; an age such as 0.5 truncates to 0 and is dropped.
    std::string line;
    int read = 0;
    while (read < kMaxFlowLines && std::getline(in, line)) {
        if (isPageTerminator(line))
            break;
        const std::size_t first = line.find('\t');
        const std::size_t last = line.rfind('\t');
        if (first == std::string::npos || last == first)
            continue;
        ++read;
        const int age = static_cast<int>(std::strtof(line.c_str(), nullptr));
        if (age <= 0 || age > kMaxFlowAge)
            continue;
        const int account = flows.indexOf(line.substr(first + 1, last - first - 1));
        if (account < 0)
            continue;
        amounts[static_cast<std::size_t>(age)][static_cast<std::size_t>(account)] +=
            std::strtod(line.c_str() + last + 1, nullptr);
        flows.agePresent[static_cast<std::size_t>(age)] = true;
    }
}

// infile.tmp holds a count line, that many account names, then flow lines; outfile.tmp holds only
// flow lines, read against those names. Either open failure shows the error, clears printBusy and
// returns false.
bool readAccountFlows(Session& session, AccountFlows& flows) {
    std::ifstream in("infile.tmp");
    if (!in) {
        showError(session.ui, "Cannot open infile.tmp", "FILE OPEN ERROR");
        session.printBusy = false;
        return false;
    }
    std::string line;
    std::getline(in, line);
    const int count = std::clamp(std::atoi(line.c_str()), 0, kMaxAccounts);
    for (int i = 0; i < count && std::getline(in, line); ++i)
        flows.names.push_back(line);
    readFlowLines(in, flows, flows.incoming);

    std::ifstream out("outfile.tmp");
    if (!out) {
        showError(session.ui, "Cannot open outfile.tmp", "FILE OPEN ERROR");
        session.printBusy = false;
        return false;
    }
    readFlowLines(out, flows, flows.outgoing);
    return true;
}

std::string flowHeader(const AccountFlows& flows, int first, int end, bool lastSet) {
    std::string header = "Age\t";
    for (int i = first; i < end; ++i)
        header += flows.names[static_cast<std::size_t>(i)] + "\t";
    return header + (lastSet ? "Total" : "") + "\n";
}

// The age goes through a double, so "%5.1f-I\t" with 45 gives " 45.0-I\t". Total sums all count
// accounts, not only this set's, so printing 23 accounts puts the whole total after accounts 20 to
// 22.
std::string flowRow(const char* format, int age, const std::array<double, kMaxAccounts>& amounts,
                    int first, int end, int count, bool lastSet) {
    std::string row = strprintf(format, static_cast<double>(age));
    for (int i = first; i < end; ++i)
        row += strprintf("%13.2f\t", amounts[static_cast<std::size_t>(i)]);
    if (!lastSet)
        return row + "\n";
    double total = 0;
    for (int i = 0; i < count; ++i)
        total += amounts[static_cast<std::size_t>(i)];
    return row + strprintf("%13.2f\n", total);
}

struct DetailEntry {
    std::string name;
    double amount = 0;
    int kind = 0;
    int group = 0;
};

// A section with no entry gets no subtotal, and the total adds the subtotals. The closing "Dooone"
// line is the same terminator the Accounts/Incoming/Outgoing report's writer is given.
void writeDetailPage(std::FILE* file, const char* column, const std::vector<DetailEntry>& entries,
                     bool byGroup, const GroupTable& groups) {
    std::fprintf(file, "Accounts\t%s\n------------------------------\n", column);
    double total = 0;
    const int sections = byGroup ? kGroupCount : 5;
    for (int section = 0; section < sections; ++section) {
        double subTotal = 0;
        bool any = false;
        for (const DetailEntry& e : entries) {
            if ((byGroup ? e.group : e.kind) != section)
                continue;
            std::fprintf(file, "%s\t%s\n", e.name.c_str(), strprintf("%13.2f", e.amount).c_str());
            subTotal += e.amount;
            any = true;
        }
        if (!any)
            continue;
        if (byGroup) {
            const std::string name(
                bufferText(groups.groupNames[static_cast<std::size_t>(section)]));
            std::fprintf(file, "\tSub Total -- %s Group\t%13.2f\n", name.c_str(), subTotal);
        } else {
            std::fprintf(file, "\tSub Total -- %s Accounts\t%13.2f\n",
                         std::string(accountKindName(section)).c_str(), subTotal);
        }
        total += subTotal;
    }
    std::fprintf(file, "\tTotal\t%13.2f\n", total);
    std::fputs("Dooone\n", file);
}

} // namespace

int generateAccountsInOutPages(Session& session, PageTarget target) {
    AccountFlows flows;
    if (!readAccountFlows(session, flows))
        return 0;
    const int count = static_cast<int>(flows.names.size());
    // Keeps the step at least 1: with no accounts, first += 0 would loop for ever.
    const int setSize = target == PageTarget::Screen ? std::max(count, 1) : kPrintAccountsPerSet;

    ReportPageWriter pages(session, target, 4, "Dooone\n");
    const int firstEnd = std::min(count, setSize);
    if (!pages.begin(flowHeader(flows, 0, firstEnd, firstEnd == count)))
        return 0;
    // first == 0 makes one pass even with no accounts, giving an "Age\tTotal" header and a 0.00
    // total per age. Printing 23 accounts, sets start at 0, 10 and 20.
    for (int first = 0; first == 0 || first < count; first += setSize) {
        const int end = std::min(count, first + setSize);
        const bool lastSet = end == count;
        // The first set's header went to begin(), so only later sets open with nextSet; a refused
        // set ends the loop and finishes the pages.
        if (first > 0 && !pages.nextSet(flowHeader(flows, first, end, lastSet)))
            break;
        for (int age = 1; age <= kMaxFlowAge; ++age) {
            if (!flows.agePresent[static_cast<std::size_t>(age)])
                continue;
            const std::size_t a = static_cast<std::size_t>(age);
            const std::string rows =
                flowRow("%5.1f-I\t", age, flows.incoming[a], first, end, count, lastSet) +
                flowRow("%5.1f-O\t", age, flows.outgoing[a], first, end, count, lastSet);
            if (!pages.row(rows, 2))
                return pages.finish();
        }
    }
    return pages.finish();
}

// Reads back a row's label: " 45.0-I\t..." stops at the '.', so the age is atoi(" 45") = 45, and
// an 'I' anywhere in the text picks the incoming side, else outgoing.
SelectedAge selectedAgeOf(std::string_view rowText) {
    const std::size_t end = rowText.find_first_of(".IO");
    const std::string ageText(rowText.substr(0, end));
    const bool incoming = rowText.find('I') != std::string_view::npos;
    return {std::atoi(ageText.c_str()), incoming ? kSelectedAgeIncoming : kSelectedAgeOutgoing};
}

// Page 1 subtotals by account kind, page 2 by group. An age outside 1 to 120 writes both pages
// with no entries and a 0.00 total. Returns 2, or 0 on a read or open failure, even after page 1
// was written.
int generateSelectedAgePages(Session& session, SelectedAge selected) {
    AccountFlows flows;
    if (!readAccountFlows(session, flows))
        return 0;
    const bool incoming = selected.kind == kSelectedAgeIncoming;
    std::vector<DetailEntry> entries;
    if (selected.age > 0 && selected.age <= kMaxFlowAge) {
        const auto& amounts =
            (incoming ? flows.incoming : flows.outgoing)[static_cast<std::size_t>(selected.age)];
        // Only names with a nonzero amount that match a used account by name text get an entry;
        // the rest are left out of the pages and their totals.
        const std::span<const Account> accounts = usedAccounts(session.scenario.accounts);
        for (std::size_t i = 0; i < flows.names.size(); ++i) {
            if (amounts[i] == 0)
                continue;
            const auto account =
                std::find_if(accounts.begin(), accounts.end(), [&](const Account& a) {
                    return bufferText(a.name) == flows.names[i];
                });
            if (account == accounts.end())
                continue;
            // A group or kind from a damaged file lands in the first one rather than nowhere.
            const int kind = account->type <= kTaxFreeSavings ? account->type : 0;
            const int group = account->groupIndex >= 0 && account->groupIndex < kGroupCount
                                  ? account->groupIndex
                                  : 0;
            entries.push_back({flows.names[i], amounts[i], kind, group});
        }
    }
    const char* column = incoming ? "Incoming" : "Outgoing";
    for (int page = 1; page <= 2; ++page) {
        const std::string name = reportPageName(PageTarget::Print, page);
        std::FILE* file = std::fopen(name.c_str(), "w");
        if (file == nullptr) {
            showError(session.ui, name, "FILE OPEN ERROR");
            session.printBusy = false;
            return 0;
        }
        writeDetailPage(file, column, entries, page == 2, session.scenario.groups);
        std::fclose(file);
    }
    return 2;
}

} // namespace velmora

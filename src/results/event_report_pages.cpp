// The Incoming Events and Outgoing Events reports, from the run's work file "bigfile.tmp":
// one column per event, one row per age.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/text_format.h"
#include "results/report_pages.h"
#include "session/session.h"

namespace velmora {

namespace {

// Once 50 names are held, lines of a new name are dropped with their amounts, while names already
// held keep adding up.
constexpr int kMaxEventColumns = 50;
constexpr int kPrintEventsPerSet = 7;

// ages takes every parsed line's age whatever its kind or amount, so an age with no matching event
// still gets a row of zeros.
struct EventTable {
    std::vector<std::string> ages;  // "%5.1f" of each age in the file, in file order
    std::vector<std::string> names; // the events with an amount, in order of appearance
    std::map<std::pair<std::size_t, std::size_t>, double> amounts; // (age, name) -> sum
};

// A line is "age\tdescription\tkind\tamount"; the description is whatever lies between the
// first tab and the last two.
bool splitEventLine(const std::string& line, float& age, std::string& name, std::string& code,
                    double& amount) {
    // "45.0\tPension\t2\t1500" gives age 45.0, name "Pension", code "2" and amount 1500; a line
    // with only two tabs has beforeLast equal to first and is rejected. last - 1 cannot wrap,
    // since last lies past first.
    const std::size_t first = line.find('\t');
    const std::size_t last = line.rfind('\t');
    if (first == std::string::npos || last == first)
        return false;
    const std::size_t beforeLast = line.rfind('\t', last - 1);
    if (beforeLast == first || beforeLast == std::string::npos)
        return false;
    char* end = nullptr;
    age = std::strtof(line.c_str(), &end);
    if (end == line.c_str())
        return false;
    name = line.substr(first + 1, beforeLast - first - 1);
    code = line.substr(beforeLast + 1, last - beforeLast - 1);
    amount = std::strtod(line.c_str() + last + 1, nullptr);
    return true;
}

EventTable readEventTable(std::ifstream& in, bool outgoing) {
    const int wanted = outgoing ? 6 : 2;
    EventTable table;
    std::string line;
    while (std::getline(in, line)) {
        if (isPageTerminator(line))
            break;
        float age = 0;
        std::string name, code;
        double amount = 0;
        if (!splitEventLine(line, age, name, code, amount))
            continue;
        // Ages are keyed by their "%5.1f" text, so 45.02 and 45.04 share the row " 45.0".
        const std::string ageText = strprintf("%5.1f", age);
        auto ageAt = std::find(table.ages.begin(), table.ages.end(), ageText);
        if (ageAt == table.ages.end())
            ageAt = table.ages.insert(table.ages.end(), ageText);
        // Only lines whose code reads as 6 (outgoing) or 2 (incoming) and whose amount is above 0
        // fill the table; the negated test also drops a NaN amount.
        if (std::atoi(code.c_str()) != wanted || !(amount > 0))
            continue;
        auto nameAt = std::find(table.names.begin(), table.names.end(), name);
        if (nameAt == table.names.end()) {
            if (static_cast<int>(table.names.size()) == kMaxEventColumns)
                continue;
            nameAt = table.names.insert(table.names.end(), name);
        }
        // Two events of one description in one year add up rather than hide each other.
        table.amounts[{static_cast<std::size_t>(ageAt - table.ages.begin()),
                       static_cast<std::size_t>(nameAt - table.names.begin())}] += amount;
    }
    return table;
}

} // namespace

// Returns pages.finish(), or 0 when bigfile.tmp cannot be opened or the first page cannot be
// begun. Columns go in sets of 7 when printing and in one set on screen, max(count, 1) keeping the
// step nonzero.
int generateEventPages(Session& session, bool outgoing, PageTarget target) {
    std::ifstream in("bigfile.tmp");
    if (!in) {
        showError(session.ui, "Cannot open bigfile.tmp", "FILE OPEN ERROR");
        session.printBusy = false;
        return 0;
    }
    const EventTable table = readEventTable(in, outgoing);
    const int count = static_cast<int>(table.names.size());
    const int setSize = target == PageTarget::Screen ? std::max(count, 1) : kPrintEventsPerSet;

    auto header = [&](int first, int end) {
        std::string text = "Age\t";
        for (int i = first; i < end; ++i)
            text += strprintf("%15s\t", table.names[static_cast<std::size_t>(i)].c_str());
        return text + "\n";
    };
    ReportPageWriter pages(session, target, 4, "Dooooone\n");
    if (!pages.begin(header(0, std::min(count, setSize))))
        return 0;
    // On screen an empty table still lists every age with no columns; in print it gets one
    // kNothingToReport line instead.
    if (count == 0 && target == PageTarget::Print) {
        pages.row(std::string(kNothingToReport) + "\n");
        return pages.finish();
    }
    // first == 0 makes one pass even with no events.
    for (int first = 0; first == 0 || first < count; first += setSize) {
        const int end = std::min(count, first + setSize);
        if (first > 0 && !pages.nextSet(header(first, end)))
            break;
        for (std::size_t a = 0; a < table.ages.size(); ++a) {
            std::string line = table.ages[a] + "\t";
            for (int i = first; i < end; ++i) {
                const auto found = table.amounts.find({a, static_cast<std::size_t>(i)});
                // An absent pair prints as an unpadded "0.00", a present one padded to 13
                // characters.
                line += found == table.amounts.end() ? std::string("0.00")
                                                     : strprintf("%13.2f", found->second);
                line += '\t';
            }
            if (!pages.row(line + "\n"))
                return pages.finish();
        }
    }
    return pages.finish();
}

} // namespace velmora

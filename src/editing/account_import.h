#pragma once
// Accounts from the balance reports of other money programs and spreadsheets: a converter
// turns a tab- or comma-delimited file into lines of name, TAB, amount ("tabout.tmp",
// "csvout.tmp" in the working folder); the update and create steps read those lines.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

class LineSink;
class Session;
struct Scenario;

inline constexpr const char* kTabIntermediateFile = "tabout.tmp";
inline constexpr const char* kCommaIntermediateFile = "csvout.tmp";
// Characters of a line that are read; the rest of a longer line is dropped.
inline constexpr std::size_t kImportLineLimit = 119;
// A balance report is a few kilobytes; a file larger than this is refused, not read to its
// end (a device such as /dev/zero never ends).
inline constexpr std::size_t kImportFileLimit = 1024 * 1024;

// What an import did with the lines of a balance file. Each line is counted once: it
// updated accounts, added one, or was skipped; a skipped line's reason goes to `notes`
// (when given) as "line N: [name: ]reason".
struct ImportReport {
    LineSink* notes = nullptr;
    int linesRead = 0;
    int updated = 0;
    int added = 0;
    int skipped = 0;
    // Lines whose account was turned away (Account Information refused it, or the table was
    // full): the import is incomplete.
    int refused = 0;
    // Why the file could not be imported at all; empty when it could.
    std::string failure;
};

// "12 lines read: 7 accounts updated, 2 added, 3 skipped" (and how many were refused): the
// summary shown after an import.
std::string importSummaryText(const ImportReport& report);

// Write the intermediate file from a tab- or comma-delimited file; false (with a note on
// stderr only, and the reason in `report`) when a file cannot be opened, the input is a
// folder or far larger than any balance report.
bool convertTabFile(const std::string& path, ImportReport* report = nullptr);
bool convertCommaFile(const std::string& path, ImportReport* report = nullptr);

// In place: a currency sign before the number out, thousands separators and parentheses out
// (a parenthesised amount is negative), trailing junk off; text that is still not a number
// becomes empty.
void cleanAmountText(std::string& text);

// Update Accounts From a File: sets the amounts of the accounts the file names (letter case
// matters) after asking, and offers to add the others. False when nothing was updated.
bool updateAccountsFromFile(Session& session, const std::string& path, bool comma,
                            ImportReport* report = nullptr);
// Create New Accounts From a file, on a scenario just started: every usable line becomes an
// account through Account Information, up to 50. False when the file could not be read.
bool createAccountsFromFile(Session& session, const std::string& path, bool comma,
                            ImportReport* report = nullptr);

// The record after the used accounts, filled as an imported account: rate 10, Investment
// Savings, random range 0 to 20, access order = its position.
void fillImportedAccount(Scenario& scenario, std::string_view name, std::string_view amount);

} // namespace velmora

#pragma once
// Accounts from the balance reports of other money programs and spreadsheets: a converter
// turns a tab- or comma-delimited file into lines of name, TAB, amount ("tabout.tmp",
// "csvout.tmp" in the working folder); the update and create steps read those lines.

#include <string>
#include <string_view>

namespace velmora {

class Session;
struct Scenario;

inline constexpr const char* kTabIntermediateFile = "tabout.tmp";
inline constexpr const char* kCommaIntermediateFile = "csvout.tmp";
// Characters of a line that are read; the rest of a longer line is dropped.
inline constexpr std::size_t kImportLineLimit = 119;

// Write the intermediate file from a tab- or comma-delimited file; false (with a note on
// stderr only) when a file cannot be opened.
bool convertTabFile(const std::string& path);
bool convertCommaFile(const std::string& path);

// In place: thousands separators and parentheses out (a parenthesised amount is negative),
// trailing junk off; text that is still not a number becomes empty.
void cleanAmountText(std::string& text);

// Update Accounts From a File: sets the amounts of the accounts the file names (letter case
// matters) after asking, and offers to add the others. False when nothing was updated.
bool updateAccountsFromFile(Session& session, const std::string& path, bool comma);
// Create New Accounts From a file, on a scenario just started: every usable line becomes an
// account through Account Information, up to 50. False when the file could not be read.
bool createAccountsFromFile(Session& session, const std::string& path, bool comma);

// The record after the used accounts, filled as an imported account: rate 10, Investment
// Savings, random range 0 to 20, access order = its position.
void fillImportedAccount(Scenario& scenario, std::string_view name, std::string_view amount);

} // namespace velmora

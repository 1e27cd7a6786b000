#pragma once
// Export Accounts to a File: the file dialog and the header line; a run then appends one row
// per reported year.

#include <optional>
#include <string>

namespace velmora {

class Session;
struct AccountTable;

// The save dialog of the tab (*.vme) or comma (*.csv) export: the chosen path, or nothing.
std::optional<std::string> chooseExportFile(Session& session, bool comma);

// "Age", each account's name in table order, "Equity" and "Total", each followed by the
// delimiter, except that the tab header ends "Total\n" and the comma header "Total,\n".
std::string exportHeaderLine(const AccountTable& table, bool comma);

} // namespace velmora

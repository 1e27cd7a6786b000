#pragma once
// The File and Edit menu commands on accounts and their settings, as operations the window
// calls: New (1), Export Account Results (12), Import Account Data (13), Re-Index Accounts
// (14), New from a tab or comma file (441, 442), Update Accounts (444, 445), Export (446,
// 447), Asset Allocation Withdrawal Options (888) and Minimum Required Distribution (889).
// New by hand (443) is one of the file commands.

namespace velmora {

class Session;

// 1: asks to save, then the "Create New Accounts" choice and the chosen way of creating.
bool newScenarioCommand(Session& session);
// 14: renumbers the accounts 0, 1, 2, ... in name order after asking.
bool reindexAccountsCommand(Session& session);
// 441, 442: a new scenario whose accounts come from a tab- or comma-delimited file.
bool newFromFileCommand(Session& session, bool comma);
// 13: the "Update Accounts From a File" choice, then 444 or 445.
bool importAccountDataCommand(Session& session);
// 444, 445: the accounts' amounts from a tab- or comma-delimited file.
bool updateAccountsCommand(Session& session, bool comma);
// 12: the "Export Accounts to a File" choice, then 446 or 447.
bool exportAccountResultsCommand(Session& session);
// 446, 447: the header line, then a run that writes one row per reported year.
bool exportAccountsCommand(Session& session, bool comma);
// 888, 889: the Asset Allocation and MRD options; an existing event of their kind is edited
// in place.
bool assetAllocationCommand(Session& session);
bool mrdOptionsCommand(Session& session);

} // namespace velmora

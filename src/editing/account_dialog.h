#pragma once
// Account Information ("accountinfo"): one account created or changed with every check,
// and the Accounts folder's Add, Edit and Delete.

#include "platform/dialog.h"

namespace velmora {

class Session;

// Controls of "accountinfo".
namespace account_info {
inline constexpr int kName = 101;
inline constexpr int kAmount = 102;
inline constexpr int kRate = 103;
inline constexpr int kRandomMin = 104;
inline constexpr int kRandomMax = 105;
inline constexpr int kAccessOrder = 106;
inline constexpr int kPenaltyRate = 107;
inline constexpr int kPenaltyAge = 108;
inline constexpr int kType = 109;
inline constexpr int kGroup = 110;
inline constexpr int kPenaltyBox = 111;
inline constexpr int kAssetAllocationBox = 112;
inline constexpr int kMrdTable1Box = 113; // tables 2 and 3 follow
inline constexpr int kMrdTable2Box = 114;
inline constexpr int kMrdTable3Box = 115;
inline constexpr int kCalculateRate = 116; // "Calculate Effective Yearly Rate"
inline constexpr int kHelpContext = 518;
} // namespace account_info

DialogTemplate accountInfoTemplate();

enum class AccountDialogMode {
    Add,          // a new account in the first free record
    Change,       // the record at a given position
    PrefilledAdd, // a new account whose record an import has filled: shown as Change, counted as
                  // Add
};

// Runs Account Information on the account at `position` (Change) or at the first free
// record (the add modes, which refuse a full table with a message). kIdOk when stored.
int openAccountDialog(Session& session, AccountDialogMode mode, int position = -1);

// The page's Add button and the Add Account command: refused at 50 accounts. True on OK.
bool addAccount(Session& session);
// The Edit button: change mode for the account at `position`. True on OK.
bool editAccount(Session& session, int position);
// A double click on a row: as Edit, but ignored while Initial Values or Account Information
// is open or a print job runs.
bool editAccountByDoubleClick(Session& session, int position);

// Delete: refused (with a box per event that needs the account) while a Deposit, Loan or
// Fundamentals event refers to it or a Transfer draws from it. True when deleted.
bool deleteAccount(Session& session, int position);

} // namespace velmora

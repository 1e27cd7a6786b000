#pragma once
// The commands that open the Initial Values and event dialogs from the menu, the event list
// and the Add Event palette, with the refresh that follows an event edit.

namespace velmora {

class Session;

inline constexpr int kInitialValuesCommand = 7;
inline constexpr int kAddEventPaletteCommand = 10;
inline constexpr int kAddWithdrawalCommand = 101;
inline constexpr int kAddDepositCommand = 106;
inline constexpr int kAddLoanCommand = 107;
inline constexpr int kAddMortgageCommand = 108;
inline constexpr int kAddTransferCommand = 109;
inline constexpr int kAddFundamentalsCommand = 110;
inline constexpr int kAssetAllocationCommand = 888;
inline constexpr int kMinimumDistributionCommand = 889;

// The command that edits an event of this kind; 0 for a kind no dialog edits.
int eventCommandForKind(int kind);

// Command 7: guarded; the Initial Values dialog. True when it was confirmed; after Cancel
// the count edited in place comes back.
bool initialValuesCommand(Session& session);

// Commands 7, 10, 101, 106-110, 888 and 889. Each is guarded (nothing happens while a tool
// window is open); the event dialogs are followed by the refresh after an event edit, and
// the Scenario folder shows the Asset Allocation and MRD options once they are stored.
// False for any other command.
bool runEventCommand(Session& session, int command);

} // namespace velmora

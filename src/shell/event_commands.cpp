/*
 * Runs the commands that open the Initial Values, event, Asset Allocation and MRD dialogs, and
 * maps an event record's kind back to the command that edits it. runEventCommand tries the
 * palette, Asset Allocation and MRD, Initial Values, and then the six event dialogs in turn. Each
 * dialog path first clears session.eventDialogCancelled, so only the dialog just shown can set it.
 * When a caller has set editInPlace, savedEventCount is copied back into eventCountLive after the
 * dialog.
 */
#include "shell/event_commands.h"

#include "editing/event_dialogs.h"
#include "model/records.h"
#include "shell/account_commands.h"
#include "shell/add_event_palette.h"
#include "shell/event_list_page.h"
#include "session/session.h"

namespace velmora {

namespace {

using Launcher = int (*)(Session&);

// A null result means the command is not one of the six event dialogs, and runEventCommand then
// returns false.
Launcher eventLauncher(int command) {
    switch (command) {
    case kAddWithdrawalCommand:
        return openWithdrawalDialog;
    case kAddDepositCommand:
        return openDepositDialog;
    case kAddLoanCommand:
        return openLoanDialog;
    case kAddMortgageCommand:
        return openMortgageDialog;
    case kAddTransferCommand:
        return openTransferDialog;
    case kAddFundamentalsCommand:
        return openFundamentalsDialog;
    default:
        return nullptr;
    }
}

// After OK the count edited in place comes back and the Scenario folder shows the change;
// after Cancel only the count comes back.
void refreshAfterEventEdit(Session& session) {
    // On Cancel the flag is cleared so the next dialog starts clean, and the Scenario folder is
    // not relisted.
    if (session.eventDialogCancelled) {
        if (session.editInPlace)
            session.eventCountLive = session.savedEventCount;
        session.eventDialogCancelled = false;
        return;
    }
    if (session.editInPlace) {
        session.eventCountLive = session.savedEventCount;
        session.editInPlace = false;
    }
    // Relisting happens only while the page exists, so without it currentFolder is left as it was.
    if (session.eventListPage != nullptr)
        selectScenarioFolder(session);
}

} // namespace

// Asset Allocation and MRD marker kinds map to 888 and 889, which runEventCommand handles without
// the refresh that follows the event dialogs.
int eventCommandForKind(int kind) {
    switch (kind) {
    case kFundamentals:
        return kAddFundamentalsCommand;
    case kDeposit:
        return kAddDepositCommand;
    case kLoan:
        return kAddLoanCommand;
    case kMortgage:
        return kAddMortgageCommand;
    case kTransfer:
        return kAddTransferCommand;
    case kWithdrawal:
        return kAddWithdrawalCommand;
    case kAssetAllocation:
        return kAssetAllocationCommand;
    case kMrdMarker:
        return kMinimumDistributionCommand;
    default:
        return 0;
    }
}

// Returns false in two cases: a tool window was open and was only brought forward, or the dialog
// was cancelled. The cancel flag is cleared both before and after.
bool initialValuesCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    session.eventDialogCancelled = false;
    openInitialValuesDialog(session);
    if (!session.eventDialogCancelled)
        return true;
    if (session.editInPlace)
        session.eventCountLive = session.savedEventCount;
    session.eventDialogCancelled = false;
    return false;
}

bool runEventCommand(Session& session, int command) {
    if (command == kAddEventPaletteCommand) {
        showAddEventPalette(session);
        return true;
    }
    // The Scenario folder is relisted only when the command reports that its options were stored.
    if (command == kAssetAllocationCommand || command == kMinimumDistributionCommand) {
        const bool stored = command == kAssetAllocationCommand ? assetAllocationCommand(session)
                                                               : mrdOptionsCommand(session);
        if (stored && session.eventListPage != nullptr)
            selectScenarioFolder(session);
        return true;
    }
    // The dialog's result is not used; the command counts as handled either way.
    if (command == kInitialValuesCommand) {
        initialValuesCommand(session);
        return true;
    }
    const Launcher launch = eventLauncher(command);
    if (launch == nullptr)
        return false;
    // A blocked command still returns true, so the caller treats it as handled and does not look
    // for another handler.
    if (bringToolWindowToFront(session))
        return true;
    // A flag left by a dialog nobody refreshed after must not pass for this one's Cancel.
    session.eventDialogCancelled = false;
    launch(session);
    refreshAfterEventEdit(session);
    return true;
}

} // namespace velmora

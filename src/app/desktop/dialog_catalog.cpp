/*
 * Maps each dialog's template name to a title and an opener on a Session, all held in one static
 * table that dialogCatalog hands out in order and findDialog searches by name. Most openers call a
 * dialog's own open function. The account, mortgage schedule and refinance openers first pick a
 * target from the scenario (the first account or the first mortgage event) and fall back when
 * there is none. The table is built on first use and lives until the program ends, so the spans
 * and pointers handed out stay valid.
 */
#include "desktop/dialog_catalog.h"

#include <algorithm>
#include <vector>

#include "calculators/accelerated_payment.h"
#include "calculators/effective_rate.h"
#include "calculators/inflation_calculator.h"
#include "calculators/mortgage_calculator.h"
#include "calculators/mortgage_schedule.h"
#include "calculators/refinance.h"
#include "calculators/tax_inflation_investment.h"
#include "calculators/trade_off.h"
#include "editing/account_choice_dialogs.h"
#include "editing/account_dialog.h"
#include "editing/asset_allocation_dialog.h"
#include "editing/event_dialogs.h"
#include "editing/groups_dialog.h"
#include "editing/mrd_dialog.h"
#include "editing/preferences_dialog.h"
#include "editing/reports_options_dialog.h"
#include "model/scenario.h"
#include "session/session.h"
#include "shell/add_event_palette.h"

namespace velmora::desktop {

namespace {

// The first event of `kind`, or -1.
int firstEvent(const Session& session, EventKind kind) {
    // Only live events are searched, and the scan also stops at kMaxEvents so a live count above
    // the table size cannot index past it. With a mortgage at slot 2 of 3 live events the result
    // is 2; with no mortgage it is -1.
    for (int i = 0; i < session.eventCountLive && i < kMaxEvents; ++i) {
        if (session.scenario.events[static_cast<std::size_t>(i)].kind == kind)
            return i;
    }
    return -1;
}

// The account dialogs change the first account; a scenario without one adds one.
void openAccount(Session& session) {
    // Change mode needs an account to change, so index 0 is used only when at least one account
    // exists.
    if (session.scenario.accounts.accountCount > 0)
        openAccountDialog(session, AccountDialogMode::Change, 0);
    else
        openAccountDialog(session, AccountDialogMode::Add);
}

// Takes the first of the used accounts; with none, nothing opens and the command does nothing.
void openAccountRate(Session& session) {
    const std::span<Account> accounts = usedAccounts(session.scenario.accounts);
    if (!accounts.empty())
        openAccountRateDialog(session, accounts.front());
}

// Without a mortgage event the schedule still opens, on an empty MortgageScheduleDialog run
// directly through the session's UI.
void openMortgageScheduleOfScenario(Session& session) {
    const int mortgage = firstEvent(session, kMortgage);
    if (mortgage >= 0) {
        openMortgageSchedule(session, mortgage);
        return;
    }
    MortgageScheduleDialog empty({});
    session.ui.runDialog(mortgageScheduleTemplate(), empty);
}

// The refinance analysis gets the first mortgage event, or null when the scenario has none.
void openRefinanceOfScenario(Session& session) {
    const int mortgage = firstEvent(session, kMortgage);
    openRefinanceAnalysis(
        session,
        mortgage >= 0 ? &session.scenario.events[static_cast<std::size_t>(mortgage)] : nullptr);
}

// The order of this table is the order of dialogCatalog, so it sets the order of the launcher's
// buttons and of --list-dialogs. The function-local static is built once, on first call, and
// findDialog compares names exactly, so "AA" and "MRW" must be given in those cases.
const std::vector<DialogEntry>& entries() {
    static const std::vector<DialogEntry> all = {
        {"withdrawal", "Withdrawal event", [](Session& s) { openWithdrawalDialog(s); }},
        {"income", "Deposit event", [](Session& s) { openDepositDialog(s); }},
        {"transfer", "Transfer event", [](Session& s) { openTransferDialog(s); }},
        {"fundamentals", "Fundamentals event", [](Session& s) { openFundamentalsDialog(s); }},
        {"mortgage", "Mortgage event", [](Session& s) { openMortgageDialog(s); }},
        {"loan", "Loan event", [](Session& s) { openLoanDialog(s); }},
        {"AA", "Asset Allocation Withdrawal Options",
         [](Session& s) { openAssetAllocationDialog(s); }},
        {"initial", "Initial Values", [](Session& s) { openInitialValuesDialog(s); }},
        {"accountinfo", "Account Information", openAccount},
        {"account", "Account Rate", openAccountRate},
        {"newtab", "Create New Accounts",
         [](Session& s) { chooseAccountOperation(s, AccountChoiceDialog::CreateNew); }},
        {"updatetab", "Update Accounts From a File",
         [](Session& s) { chooseAccountOperation(s, AccountChoiceDialog::Update); }},
        {"export", "Export Accounts to a File",
         [](Session& s) { chooseAccountOperation(s, AccountChoiceDialog::Export); }},
        {"groups", "Groups", [](Session& s) { openGroupsDialog(s); }},
        {"options", "Report Options", [](Session& s) { openReportOptionsDialog(s); }},
        {"MRW", "MRD Options", [](Session& s) { openMrdOptionsDialog(s); }},
        {"mrdtable", "MRD table 1", [](Session& s) { openMrdTableDialog(s, 1); }},
        {"pref", "Preferences", [](Session& s) { openPreferencesDialog(s); }},
        {"events", "Add Event palette", showAddEventPalette},
        {"mortgagec", "Mortgage Calculator", [](Session& s) { openMortgageCalculator(s); }},
        {"moschedule", "Mortgage Schedule", openMortgageScheduleOfScenario},
        {"refinance", "Refinance Analysis", openRefinanceOfScenario},
        {"accel", "Accelerated Payment Analysis", [](Session& s) { openAcceleratedAnalysis(s); }},
        {"effective", "Effective Rate Calculator",
         [](Session& s) { openEffectiveRateCalculator(s); }},
        {"inflate", "Inflation Calculator", [](Session& s) { openInflationCalculator(s); }},
        {"taxinf", "Tax, Inflation and Investment",
         [](Session& s) { openTaxInflationInvestment(s); }},
        {"trade", "Trade-Off Analysis", [](Session& s) { openTradeOffAnalysis(s); }},
    };
    return all;
}

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const DialogEntry> dialogCatalog() {
    return entries();
}

// A linear search by exact name. With duplicate names the earlier entry wins, and the returned
// pointer points into the static table.
const DialogEntry* findDialog(std::string_view name) {
    const auto& all = entries();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [name](const DialogEntry& e) { return e.name == name; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace velmora::desktop

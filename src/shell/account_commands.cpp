/*
 * Carries out the account menu commands. Each one takes the session, shows any file choice or
 * message it needs, and passes the real work to the import, export, run and dialog code. The
 * choice commands (New, Import, Export) ask which way to go and then call the tab or comma
 * variant. Commands that change accounts mark the scenario modified and the results stale, and
 * rerun the scenario when folder 3 or 0 is current. The two settings commands pair
 * editExistingEvent with finishSettingsEvent, which share the session's live event count, saved
 * event count and in-place flag.
 */
#include "shell/account_commands.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "common/line_sink.h"
#include "common/text_format.h"
#include "editing/account_choice_dialogs.h"
#include "editing/account_import.h"
#include "editing/accounts_list.h"
#include "editing/asset_allocation_dialog.h"
#include "editing/mrd_dialog.h"
#include "engine/export_rows.h"
#include "engine/run.h"
#include "engine/run_state.h"
#include "model/export_file.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "session/session.h"
#include "shell/file_commands.h"

namespace velmora {

namespace {

// Open dialog for tab-delimited imports, with filters running from the tab format to all files and
// vmi as the default extension.
FileDialog tabImportDialog(const char* title) {
    return {title,
            {{"Import Tab Files (*.VMI)", "*.vmi"},
             {"Text Files (*.TXT)", "*.txt"},
             {"All Files (*.*)", "*.*"}},
            "vmi",
            true};
}

// Same shape as the tab dialog, but for comma files, with csv as the default extension and an
// extra PRN filter.
FileDialog commaImportDialog(const char* title) {
    return {title,
            {{"Import CSV Files (*.CSV)", "*.csv"},
             {"Text Files (*.TXT)", "*.txt"},
             {"'123' Files (*.PRN)", "*.prn"},
             {"All Files (*.*)", "*.*"}},
            "csv",
            true};
}

// A run as the Results folder makes it.
void runScenarioForResults(Session& session) {
    // The initial values are synced before the run, the same order exportAccountsCommand and the
    // window's Run and Print Preview commands keep.
    syncInitialValues(session.scenario);
    RunScenario(session, kRunToWindow);
}

// Comma picks the CSV export dialog (csv default, PRN filter), otherwise the VME tab dialog; an
// empty result makes exportAccountsCommand stop before opening any file.
std::optional<std::string> chooseExportFile(Session& session, bool comma) {
    const FileDialog dialog = comma ? FileDialog{"Export Results To a Comma-delimited File (*.CSV)",
                                                 {{"Export CSV Files (*.CSV)", "*.csv"},
                                                  {"Text Files (*.TXT)", "*.txt"},
                                                  {"'123' Files (*.PRN)", "*.prn"},
                                                  {"All Files (*.*)", "*.*"}},
                                                 "csv",
                                                 false}
                                    : FileDialog{"Export Results To a Tab-delimited File (*.VME)",
                                                 {{"Export Tab Files (*.VME)", "*.vme"},
                                                  {"Text Files (*.TXT)", "*.txt"},
                                                  {"All Files (*.*)", "*.*"}},
                                                 "vme",
                                                 false};
    return session.ui.saveFileName(dialog);
}

// The Asset Allocation event and the MRD marker are edited where they are, when one exists.
void editExistingEvent(Session& session, std::int16_t kind) {
    // A second call while already editing in place returns at once, so savedEventCount keeps the
    // count from the first call rather than the shortened one.
    if (session.editInPlace)
        return;
    // The live count is clamped to 0..kMaxEvents before it bounds the search over the events
    // array; a negative count searches nothing.
    const int count = std::clamp(session.eventCountLive, 0, kMaxEvents);
    for (int i = 0; i < count; ++i) {
        // Only the first event of this kind is used. Example: live count 5 with the kind at index
        // 2 saves 5, sets the live count to 2 and marks the edit in place; finishSettingsEvent
        // must follow to put 5 back.
        if (session.scenario.events[static_cast<std::size_t>(i)].kind == kind) {
            session.savedEventCount = session.eventCountLive;
            session.eventCountLive = i;
            session.editInPlace = true;
            return;
        }
    }
}

// Ends a settings command whatever the dialog did: the live event count is restored first, then a
// cancelled dialog clears the cancel flag and returns false, and a stored one updates the folder.
bool finishSettingsEvent(Session& session, bool stored) {
    if (session.editInPlace) {
        session.eventCountLive = session.savedEventCount;
        session.editInPlace = false;
    }
    if (!stored) {
        session.eventDialogCancelled = false;
        return false;
    }
    // Folders 0 to 2 stay as they are; folder 3 is marked stale and rerun at once so its results
    // show the change; any other value is replaced by folder 4.
    switch (session.currentFolder) {
    case 1:
    case 2:
    case 0:
        break;
    case 3:
        session.resultsStale = true;
        runScenarioForResults(session);
        break;
    default:
        session.currentFolder = 4;
        break;
    }
    return true;
}

// After an import that could read its file, one box says what it did and why lines were
// skipped (a file that could not be read has had its own message).
void showImportSummary(Ui& ui, const ImportReport& report, const LineList& notes) {
    // No box appears when the import reported a failure, which has had its own message, or when it
    // read no lines.
    if (!report.failure.empty() || report.linesRead == 0)
        return;
    // At most 12 notes are listed: with 15 notes, 12 lines follow the summary and then "... and 3
    // more".
    constexpr std::size_t kNotesShown = 12;
    std::string text = importSummaryText(report) + ".";
    for (std::size_t i = 0; i < notes.lines.size() && i < kNotesShown; ++i)
        text += "\n" + notes.lines[i];
    if (notes.lines.size() > kNotesShown)
        text += strprintf("\n... and %zu more", notes.lines.size() - kNotesShown);
    MessageBox box;
    box.text = text;
    box.caption = "Import Accounts";
    box.icon = MessageIcon::Information;
    ui.messageBox(box);
}

} // namespace

bool newScenarioCommand(Session& session) {
    // Cancelling the save question leaves the current scenario untouched and returns false.
    if (confirmSave(session) == MessageAnswer::Cancel)
        return false;
    // Choices 0 and 1 create from a tab or comma file and 2 by hand; any other answer returns
    // false.
    switch (chooseAccountOperation(session, AccountChoiceDialog::CreateNew)) {
    case 0:
        return newFromFileCommand(session, false);
    case 1:
        return newFromFileCommand(session, true);
    case 2:
        return newByHandCommand(session);
    default:
        return false;
    }
}

bool reindexAccountsCommand(Session& session) {
    Ui& ui = session.ui;
    // Only a No answer stops the command; the box offers Yes and No.
    if (ui.messageBox({"This may change the account assignments in your scenario!\nDo you wish "
                       "to continue?",
                       "Accounts", MessageIcon::Exclamation, MessageButtons::YesNo, true}) ==
        MessageAnswer::No)
        return false;
    AccountTable& table = session.scenario.accounts;
    // The account count is repaired before the sort and the renumbering read it.
    repairAccountCount(table);
    // Ids restart at 0 and are handed out in sorted order, so accounts named B and A end as A=0
    // and B=1, and nextAccountId ends equal to the number of used accounts.
    table.nextAccountId = 0;
    sortAccountsByNameBytes(table);
    // The accounts list is set to name order with direction 1 and withdrawal-order sorting off, so
    // it matches the new numbering.
    session.accountList.sortMode = kSortByName;
    session.accountList.directions[kSortByName] = 1;
    session.accountList.sortByWithdrawalOrder = false;
    for (Account& a : usedAccounts(table))
        a.id = static_cast<std::uint16_t>(table.nextAccountId++);
    // The events now point at other accounts: the results and the file are out of date.
    session.resultsStale = true;
    session.scenarioModified = true;
    showWarning(ui,
                "The Accounts have been re-indexed.\nPlease check the account assignments in "
                "your scenario.",
                "Accounts");
    // The command selects folder 2, which the window follows after dispatch.
    session.currentFolder = 2;
    return true;
}

bool newFromFileCommand(Session& session, bool comma) {
    // Nothing happens when a new scenario file cannot be created.
    if (!createNewScenarioFile(session))
        return false;
    // Reset now, so that a cancelled file choice leaves no MRD or Asset Allocation marks of
    // the previous scenario on the new one's accounts.
    resetForNewByHand(session.scenario);
    const std::optional<std::string> path = session.ui.openFileName(
        comma ? commaImportDialog("Read Accounts From a CSV (comma-delimited) File")
              : tabImportDialog("Read Accounts From a Tab File"));
    if (!path)
        return false;
    ImportReport report;
    LineList notes;
    report.notes = &notes;
    // The notes list is filled through report.notes during the import, so it must live until
    // showImportSummary has read it.
    const bool read = createAccountsFromFile(session, *path, comma, &report);
    showImportSummary(session.ui, report, notes);
    return read;
}

bool importAccountDataCommand(Session& session) {
    // Choice 0 updates from a tab file and 1 from a comma file; anything else returns false.
    switch (chooseAccountOperation(session, AccountChoiceDialog::Update)) {
    case 0:
        return updateAccountsCommand(session, false);
    case 1:
        return updateAccountsCommand(session, true);
    default:
        return false;
    }
}

bool updateAccountsCommand(Session& session, bool comma) {
    // While a tool window is open, nothing is imported and the command returns false.
    if (bringToolWindowToFront(session))
        return false;
    const std::optional<std::string> path = session.ui.openFileName(
        comma ? commaImportDialog("Update Accounts From a Comma-delimited(*.CSV) File")
              : tabImportDialog("Update Accounts From a Tab File"));
    if (!path)
        return false;
    ImportReport report;
    LineList notes;
    report.notes = &notes;
    const bool updated = updateAccountsFromFile(session, *path, comma, &report);
    showImportSummary(session.ui, report, notes);
    // The scenario is marked modified and stale even when the update returned false.
    session.scenarioModified = true;
    session.resultsStale = true;
    // With folder 3 or 0 current, the scenario is rerun and folder 3 is selected, so the updated
    // amounts show at once.
    if (session.currentFolder == 3 || session.currentFolder == 0) {
        runScenarioForResults(session);
        session.currentFolder = 3;
    }
    return updated;
}

bool exportAccountResultsCommand(Session& session) {
    switch (chooseAccountOperation(session, AccountChoiceDialog::Export)) {
    case 0:
        return exportAccountsCommand(session, false);
    case 1:
        return exportAccountsCommand(session, true);
    default:
        return false;
    }
}

bool exportAccountsCommand(Session& session, bool comma) {
    // A cancelled file choice or a file that cannot be opened ends the command with false before
    // any header is written.
    const std::optional<std::string> path = chooseExportFile(session, comma);
    if (!path)
        return false;
    FilePtr file = openExportFile(session, *path);
    if (!file)
        return false;
    writeExportHeader(session, file.get(), comma);
    // The run writes a row per reported year and closes the file.
    session.exportFile = file.release();
    (comma ? session.exportCsvActive : session.exportTabActive) = true;
    syncInitialValues(session.scenario);
    // Success means RunScenario returned 1; any other value gives false, although the header is
    // already in the file.
    const bool ran = RunScenario(session, kRunToWindow) == 1;
    session.exportTabActive = false;
    session.exportCsvActive = false;
    // Both flags are cleared first; if the run left the file open, it is closed here, so the
    // session never keeps a stale handle.
    if (session.exportFile != nullptr) {
        std::fclose(session.exportFile);
        session.exportFile = nullptr;
    }
    return ran;
}

bool assetAllocationCommand(Session& session) {
    // Guarded like the other tool-window commands; an existing Asset Allocation event is opened in
    // place, and finishSettingsEvent runs after every dialog result so the event count is
    // restored.
    if (bringToolWindowToFront(session))
        return false;
    editExistingEvent(session, kAssetAllocation);
    return finishSettingsEvent(session, openAssetAllocationDialog(session) == kIdOk);
}

bool mrdOptionsCommand(Session& session) {
    // Same sequence as assetAllocationCommand, for the MRD marker.
    if (bringToolWindowToFront(session))
        return false;
    editExistingEvent(session, kMrdMarker);
    return finishSettingsEvent(session, openMrdOptionsDialog(session) == kIdOk);
}

} // namespace velmora

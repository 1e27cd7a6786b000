/*
 * Runs the File menu's commands on the session. Every file choice goes through chooseFile, which
 * sets fileDialogBusy while the dialog is up; the event list page checks that flag. Open and Save
 * As share openOrSaveAs: it switches scenarioPath to the chosen name before openScenarioFile, then
 * either adds the old path to the recent list or undoes the switch. Most commands first call
 * bringToolWindowToFront and return false when it reports an open tool window. Commands that load
 * a scenario end by running it at once.
 */
#include "shell/file_commands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/text_format.h"
#include "engine/run.h"
#include "model/accounts_file.h"
#include "model/graph_copy.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/state_file.h"
#include "session/session.h"

namespace velmora {

namespace {

enum class DialogKind { Open, Save };

const FileFilter kAllFiles{"All Files (*.*)", "*.*"};
const FileFilter kAccountFiles{"Account Files (*.ACC)", "*.acc"};

// Shows a file dialog with the busy flag set while it is up.
std::optional<std::string> chooseFile(Session& session, DialogKind kind, const FileDialog& dialog) {
    // The flag stays set for the whole time the dialog is shown, and is cleared on OK and on
    // Cancel alike.
    session.fileDialogBusy = true;
    std::optional<std::string> name = kind == DialogKind::Open ? session.ui.openFileName(dialog)
                                                               : session.ui.saveFileName(dialog);
    session.fileDialogBusy = false;
    return name;
}

// The results are those of the scenario now held: it is run at once, as the Results folder
// runs it.
void runHeldScenario(Session& session) {
    // Marks the results stale and syncs the initial values before the run, in the same order the
    // Results folder uses.
    session.resultsStale = true;
    syncInitialValues(session.scenario);
    RunScenario(session, kRunToWindow);
}

// The Open and Save As commands around openScenarioFile.
bool openOrSaveAs(Session& session, bool saveAs) {
    const FileDialog dialog{saveAs ? "Save Scenario With a New Name" : "Open a Scenario",
                            {{"Scenario Files (*.RET)", "*.ret"}},
                            "ret",
                            !saveAs};
    const std::optional<std::string> name =
        chooseFile(session, saveAs ? DialogKind::Save : DialogKind::Open, dialog);
    bool done = false;
    // A cancelled dialog leaves done false, but the tool-window flags are still closed and the
    // scenario is still rerun below.
    if (name) {
        // Both paths are saved before the switch, so a failed Save As can put them back.
        const std::string oldPath = session.scenarioPath;
        const std::string oldSavePath = session.savePath;
        session.scenarioPath = *name;
        done = openScenarioFile(session, saveAs);
        if (done) {
            session.scenarioModified = false;
            // The path held before the switch, not the new one, goes to the recent list.
            addRecentFile(session, oldPath);
        } else {
            // Any failure sends the window to folder 0. A failed Open also clears the modified
            // flag, since the user was already asked to save.
            session.currentFolder = 0;
            if (saveAs) {
                // Nothing was saved: the scenario keeps its name and its unsaved changes,
                // so closing still asks to save them.
                session.scenarioPath = oldPath;
                session.savePath = oldSavePath;
            } else {
                session.scenarioModified = false;
            }
        }
    }
    // These two steps run on every path, including Cancel and failure.
    closeToolWindowsFlags(session);
    runHeldScenario(session);
    return done;
}

} // namespace

bool openCommand(Session& session) {
    // The save question comes first; answering Cancel aborts before any file dialog is shown.
    if (confirmSave(session) == MessageAnswer::Cancel)
        return false;
    return openOrSaveAs(session, false);
}

bool saveCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    return writeScenario(session);
}

bool saveAsCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    return openOrSaveAs(session, true);
}

bool newByHandCommand(Session& session) {
    // The MRD tables are reset only after the new working file was created.
    if (!createNewScenarioFile(session))
        return false;
    resetForNewByHand(session.scenario);
    session.resultsStale = true;
    return true;
}

bool saveAccountsCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    const std::optional<std::string> name = chooseFile(
        session, DialogKind::Save, {"Write Accounts", {kAccountFiles, kAllFiles}, "acc", false});
    if (!name)
        return false;
    // The message names the chosen file; the command then returns false.
    if (!writeAccountsFile(session, *name)) {
        showError(session.ui, strprintf("Cannot write %s accounts file!", name->c_str()),
                  "Write Error");
        return false;
    }
    return true;
}

bool readAccountsCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    const std::optional<std::string> name = chooseFile(
        session, DialogKind::Open, {"Read Accounts", {kAccountFiles, kAllFiles}, "acc", true});
    if (!name)
        return false;
    if (!readAccountsFile(session, *name)) {
        showError(session.ui, strprintf("Cannot read %s accounts file!", name->c_str()),
                  "Read Error");
        return false;
    }
    // Reading the accounts marks the scenario modified and the results stale, and selects folder
    // 1, the Accounts tab.
    session.resultsStale = true;
    session.scenarioModified = true;
    session.currentFolder = 1;
    return true;
}

bool saveGraphsCommand(Session& session) {
    if (bringToolWindowToFront(session))
        return false;
    const std::optional<std::string> name = chooseFile(
        session, DialogKind::Save,
        {"Save Graphs To a File", {{"Plot Files (*.VMP)", "*.vmp"}, kAllFiles}, "vmp", false});
    if (!name)
        return false;
    return saveGraphs(session, *name);
}

void exitCommand(Session& session) {
    writeStateFile(session);
}

bool openRecentFileCommand(Session& session, int command) {
    // The command's position in kRecentFileCommands indexes recentFiles. Example: the third id in
    // that list reads recentFiles[2].
    const auto* item = std::find(kRecentFileCommands.begin(), kRecentFileCommands.end(), command);
    if (item == kRecentFileCommands.end())
        return false;
    const std::string entry =
        session.recentFiles[static_cast<std::size_t>(item - kRecentFileCommands.begin())];
    // An empty slot of the recent list opens nothing.
    if (entry.empty())
        return false;
    // The save question comes before the tool-window check, so the user may be asked to save and
    // then find the open blocked.
    if (confirmSave(session) == MessageAnswer::Cancel)
        return false;
    if (bringToolWindowToFront(session))
        return false;
    const std::string oldPath = session.scenarioPath;
    session.scenarioPath = entry;
    const bool opened = openScenarioFile(session, false);
    if (opened)
        addRecentFile(session, oldPath);
    // As after Open: the user has had the chance to save what was held before.
    session.scenarioModified = false;
    runHeldScenario(session);
    return opened;
}

} // namespace velmora

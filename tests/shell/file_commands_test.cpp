// The File menu's commands on the session: Open, Save, Save As, New by hand, the accounts
// file, graph copies, Exit and the recent files.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_format.h"
#include "model/accounts_file.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/state_file.h"
#include "shell/file_commands.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readBytes;
using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeBytes;
using testing::writeText;

using Recent = std::array<std::string, kRecentFileCount>;

// Expected dialog filters to compare against what each command asks the recording UI for; the
// scenario dialogs list one filter, and the accounts dialogs add an all-files entry second.
const std::vector<FileFilter> kScenarioFilter{{"Scenario Files (*.RET)", "*.ret"}};
const std::vector<FileFilter> kAccountFilters{{"Account Files (*.ACC)", "*.acc"},
                                              {"All Files (*.*)", "*.*"}};

// Compares two dialog requests field by field, because the tests check a recorded FileDialog
// against an expected one built in place; the filters match only when both lists have the same
// length and each label and pattern agree in order.
bool sameDialog(const FileDialog& a, const FileDialog& b) {
    return a.title == b.title && a.defaultExtension == b.defaultExtension &&
           a.mustExist == b.mustExist && a.filters.size() == b.filters.size() &&
           std::equal(a.filters.begin(), a.filters.end(), b.filters.begin(),
                      [](const FileFilter& x, const FileFilter& y) {
                          return x.label == y.label && x.pattern == y.pattern;
                      });
}

// Two scenario files on disk, "a.ret" (no events) and "b.ret" (two events), and a session
// that has "a.ret" open.
struct FileCommandsTest : ::testing::Test {
    // Members initialise in declaration order, so the temporary folder exists before the test
    // session is built in it.
    TempDir dir;
    TestSession t;
    Session& session = t.session;

    // SetUp writes both files with the real encoder and then loads "a.ret" through readScenario,
    // so every test starts from an open, unmodified scenario whose results count as current.
    void SetUp() override {
        Scenario b = newByHandScenario();
        // Two live events give b.ret an event count of 2, so the open tests can tell which file
        // was loaded from eventCountLive and the tax rate of 28.
        b.events[0].kind = kDeposit;
        b.events[1].kind = kWithdrawal;
        b.header.taxRate = 28;
        writeBytes("a.ret", encodeScenarioFile(newByHandScenario(), 0));
        writeBytes("b.ret", encodeScenarioFile(b, 2));
        session.scenarioPath = "a.ret";
        ASSERT_TRUE(readScenario(session));
        // Cleared so that each test sees only what its own command does to the stale flag.
        session.resultsStale = false;
    }

    // Any guarded command must only bring the open tool window to the front.
    void expectBlocked(bool (*command)(Session&)) {
        // The folder snapshot is taken after the calculator window is opened, so any difference
        // can only come from a file the command itself wrote.
        setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
        const auto files = testing::folderEntries(dir.path());
        EXPECT_FALSE(command(session));
        EXPECT_TRUE(t.ui.fileDialogs.empty());
        EXPECT_TRUE(t.ui.boxes.empty());
        EXPECT_EQ(testing::folderEntries(dir.path()), files);
        EXPECT_TRUE(isToolWindowOpen(session, ToolWindow::MortgageCalculator));
    }
};

// Each command gets a queued file name and a pending change, so a command that got past the guard
// would open a dialog, ask a question or write a file, and fail one of expectBlocked's checks.
TEST_F(FileCommandsTest, GuardedCommandsDoNothingWhileAToolWindowIsOpen) {
    for (auto command : {saveCommand, saveAsCommand, saveAccountsCommand, readAccountsCommand,
                         saveGraphsCommand}) {
        t.ui.fileNames = {"x.ret"};
        session.scenarioModified = true;
        expectBlocked(command);
        // Cleared after each pass so that a name left unused cannot be taken by the next command.
        t.ui.fileNames.clear();
    }
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileAndRemembersThePreviousOne) {
    t.ui.fileNames = {"b.ret"};
    // Open is not one of the guarded commands: it still runs with the calculator open, and
    // afterwards toolWindowBlocks is false.
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
    // The scenario is unmodified, so no save question comes before the file dialog.
    session.scenarioModified = false;

    EXPECT_TRUE(openCommand(session));

    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(sameDialog(t.ui.fileDialogs[0], {"Open a Scenario", kScenarioFilter, "ret", true}));
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(session.scenarioPath, "b.ret");
    EXPECT_EQ(session.savePath, "b.ret");
    EXPECT_EQ(session.scenario.header.taxRate, 28.0f);
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - b.ret");
    EXPECT_EQ(session.currentFolder, 2);
    EXPECT_FALSE(session.scenarioModified);
    // The scenario opened has been run: its results are current.
    EXPECT_FALSE(session.resultsStale);
    // The plot file starts with "1\n" (2 characters) and then "File: b.ret\n" (12), so its first
    // 14 characters show that the run used the newly opened file.
    EXPECT_EQ(readText("plotinf01.tmp").substr(0, 14), "1\nFile: b.ret\n");
    EXPECT_FALSE(toolWindowBlocks(session));
    // Only the file that was open before goes into the recent list; the newly opened b.ret is not
    // added.
    EXPECT_EQ(session.recentFiles, (Recent{"a.ret", "", "", "", "", ""}));
}

TEST_F(FileCommandsTest, TheRecentListFollowsTheOpenedFiles) {
    // Three names are queued, and each openCommand below takes the next one in turn.
    for (const char* name : {"b.ret", "a.ret", "b.ret"})
        t.ui.fileNames.push_back(name);
    ASSERT_TRUE(openCommand(session));
    EXPECT_EQ(recentFileMenuTexts(session), std::vector<std::string>{"(1) a.ret"});
    ASSERT_TRUE(openCommand(session));
    // Trace: the first open pushed a.ret; the second pushes b.ret on top of it, giving b, a.
    EXPECT_EQ(recentFileMenuTexts(session), (std::vector<std::string>{"(1) b.ret", "(2) a.ret"}));
    ASSERT_TRUE(openCommand(session));
    // The third open pushes a.ret again, and it moves to the top instead of appearing twice: the
    // list is a, b rather than a, b, a.
    EXPECT_EQ(recentFileMenuTexts(session), (std::vector<std::string>{"(1) a.ret", "(2) b.ret"}));
}

TEST_F(FileCommandsTest, OpenFirstAsksToSaveChangesAndCancelAbandonsIt) {
    session.scenarioModified = true;
    t.ui.fileNames = {"b.ret"};
    // Cancel on the save question ends the command before any file dialog, so the queued b.ret is
    // never used.
    t.ui.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(openCommand(session));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Do you wish to save the file a.ret?");
    EXPECT_TRUE(t.ui.fileDialogs.empty());
    EXPECT_EQ(session.scenarioPath, "a.ret");
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_FALSE(session.resultsStale);
}

TEST_F(FileCommandsTest, ACancelledOpenKeepsTheScenarioButRunsItAgain) {
    session.scenarioModified = true;
    session.scenario.header.taxRate = 44;
    // No declines saving; with no file name queued, the open dialog returns nothing, so the
    // command fails after showing the dialog.
    t.ui.answers = {MessageAnswer::No};
    setToolWindowOpen(session, ToolWindow::GraphWindow, true);
    EXPECT_FALSE(openCommand(session));
    EXPECT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(session.scenarioPath, "a.ret");
    EXPECT_EQ(session.scenario.header.taxRate, 44.0f);
    EXPECT_FALSE(session.resultsStale);
    // Nothing was opened, yet the current scenario was run again with its unsaved tax rate of 44,
    // as the plot file and the run values show, and the graph window was closed.
    EXPECT_EQ(readText("plotinf01.tmp").substr(0, 14), "1\nFile: a.ret\n");
    EXPECT_EQ(session.run.runTaxRate, 44.0f);
    EXPECT_FALSE(toolWindowBlocks(session));
    EXPECT_EQ(session.recentFiles, Recent{});
}

TEST_F(FileCommandsTest, OpeningAnInvalidFileLeavesANewScenarioOnTheSummaryFolder) {
    // 79 bytes of filler that the scenario decoder rejects.
    writeBytes("bad.ret", std::vector<std::uint8_t>(79, 1));
    t.ui.fileNames = {"bad.ret"};
    session.currentFolder = 3;
    EXPECT_FALSE(openCommand(session));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text,
              "bad.ret doesn't seem to be a valid Velmora Retirement and Financial Planner file.");
    // A failed open does not keep the previous scenario: the session falls back to a fresh working
    // scenario on the Summary folder (0) and runs it. The plot header "1\n" plus "File:
    // tmp01.ret\n" is 18 characters.
    EXPECT_EQ(session.scenarioPath, "tmp01.ret");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - tmp01.ret");
    EXPECT_EQ(session.currentFolder, 0);
    EXPECT_FALSE(session.scenarioModified);
    EXPECT_FALSE(session.resultsStale);
    EXPECT_EQ(readText("plotinf01.tmp").substr(0, 18), "1\nFile: tmp01.ret\n");
    // Neither the rejected file nor the previous a.ret enters the recent list.
    EXPECT_EQ(session.recentFiles, Recent{});
}

TEST_F(FileCommandsTest, SaveWritesToTheSavePathWithoutAsking) {
    session.scenario.header.taxRate = 31;
    session.scenarioModified = true;
    EXPECT_TRUE(saveCommand(session));
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_TRUE(t.ui.fileDialogs.empty());
    // Save writes to the savePath set up as "a.ret" with an event count of 0, which matches the
    // scenario loaded from a.ret with no events.
    EXPECT_EQ(readBytes("a.ret"), encodeScenarioFile(session.scenario, 0));
    EXPECT_FALSE(session.scenarioModified);
}

TEST_F(FileCommandsTest, SaveAsWritesTheNewFileAndMakesItCurrent) {
    session.scenario.header.taxRate = 31;
    session.scenarioModified = true;
    // The Save As dialog returns the queued name; c.ret does not exist, so no overwrite question
    // is asked.
    t.ui.fileNames = {"c.ret"};
    // The file holds the scenario as it was saved, before the run that follows changes its
    // derived values.
    const std::vector<std::uint8_t> saved = encodeScenarioFile(session.scenario, 0);
    EXPECT_TRUE(saveAsCommand(session));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(sameDialog(t.ui.fileDialogs[0],
                           {"Save Scenario With a New Name", kScenarioFilter, "ret", false}));
    EXPECT_EQ(readBytes("c.ret"), saved);
    EXPECT_EQ(session.scenarioPath, "c.ret");
    EXPECT_EQ(session.savePath, "c.ret");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - c.ret");
    EXPECT_FALSE(session.scenarioModified);
    EXPECT_FALSE(session.resultsStale);
    EXPECT_EQ(readText("plotinf01.tmp").substr(0, 14), "1\nFile: c.ret\n");
    // The previous name a.ret enters the recent list, as it does on Open.
    EXPECT_EQ(session.recentFiles, (Recent{"a.ret", "", "", "", "", ""}));
}

TEST_F(FileCommandsTest, SaveAsDeclinedLeavesBothFilesAndTheUnsavedChanges) {
    const std::vector<std::uint8_t> a = readBytes("a.ret");
    const std::vector<std::uint8_t> b = readBytes("b.ret");
    session.scenario.header.taxRate = 31;
    session.scenarioModified = true;
    // b.ret already exists, so Save As asks before overwriting, and the queued No refuses.
    t.ui.fileNames = {"b.ret"};
    t.ui.answers = {MessageAnswer::No};

    EXPECT_FALSE(saveAsCommand(session));

    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"b.ret exits - Overwrite anyway?", "FILE WARNING",
                                         MessageIcon::Stop, MessageButtons::YesNo, true}));
    // Both files are compared byte for byte with copies read before the command ran.
    EXPECT_EQ(readBytes("a.ret"), a);
    EXPECT_EQ(readBytes("b.ret"), b);
    // Nothing was saved: the scenario is still "a.ret" and still asks to be saved.
    EXPECT_EQ(session.scenarioPath, "a.ret");
    EXPECT_EQ(session.savePath, "a.ret");
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_EQ(session.currentFolder, 0);
    EXPECT_EQ(session.recentFiles, Recent{});
    EXPECT_EQ(confirmSave(session), MessageAnswer::No);
}

TEST_F(FileCommandsTest, NewByHandStartsAWorkingFileWithTheMrdTablesReset) {
    // The counter is set so that the working file name can be checked below; with 4, the expected
    // name is "./temp41.ret".
    session.state.startCounter = 4;
    // The per-account MRD settings and a table name are changed first so that the reset is
    // visible.
    session.scenario.extras.mrdCode[3] = 20;
    session.scenario.extras.aaSelected[3] = 1;
    setBufferText(session.scenario.extras.mrdTableNames[0], "Mine");
    EXPECT_TRUE(newByHandCommand(session));
    const AccountExtras& extras = session.scenario.extras;
    EXPECT_EQ(extras.mrdCode[3], 0);
    EXPECT_EQ(extras.aaSelected[3], 0);
    EXPECT_EQ(extras.mrdTable1StartAge, 70);
    EXPECT_EQ(extras.mrdTable2StartAge, 70);
    EXPECT_EQ(extras.mrdTable3StartAge, 70);
    EXPECT_EQ(bufferText(extras.mrdTableNames[0]), "IRA 1");
    EXPECT_EQ(bufferText(extras.mrdTableNames[2]), "IRA 3");
    EXPECT_EQ(session.scenarioPath, "./temp41.ret");
    // The working file is written to disk at once, not only named.
    EXPECT_EQ(readBytes("temp41.ret").size(), 4204u);
    // A new scenario starts with stale results and no unsaved changes.
    EXPECT_TRUE(session.resultsStale);
    EXPECT_FALSE(session.scenarioModified);
}

TEST_F(FileCommandsTest, SaveAccountsWritesTheChosenFile) {
    // One named account, so the file compared below holds real account data.
    session.scenario.accounts.accountCount = 1;
    setBufferText(session.scenario.accounts.accounts[0].name, "Savings");
    t.ui.fileNames = {"mine.acc"};
    EXPECT_TRUE(saveAccountsCommand(session));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(sameDialog(t.ui.fileDialogs[0], {"Write Accounts", kAccountFilters, "acc", false}));
    EXPECT_EQ(readBytes("mine.acc"), encodeAccountsFile(session.scenario));
    // The busy flag is cleared again once the dialog is done.
    EXPECT_FALSE(session.fileDialogBusy);
}

TEST_F(FileCommandsTest, SaveAccountsThatCannotBeWrittenSaysSo) {
    // The folder does not exist, so the write fails and the command reports it in a single Write
    // Error box.
    t.ui.fileNames = {"no/such/folder/mine.acc"};
    EXPECT_FALSE(saveAccountsCommand(session));
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{
                              {"Cannot write no/such/folder/mine.acc accounts file!", "Write Error",
                               MessageIcon::Stop, MessageButtons::Ok, true}}));
}

TEST_F(FileCommandsTest, ReadAccountsReplacesTheAccountsAndShowsThem) {
    Scenario other = newByHandScenario();
    other.accounts.accountCount = 2;
    setBufferText(other.accounts.accounts[1].name, "Roth");
    writeBytes("other.acc", encodeAccountsFile(other));
    t.ui.fileNames = {"other.acc"};
    // Starting on folder 3 shows that a successful read moves to folder 1, the Accounts tab.
    session.currentFolder = 3;

    EXPECT_TRUE(readAccountsCommand(session));

    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(sameDialog(t.ui.fileDialogs[0], {"Read Accounts", kAccountFilters, "acc", true}));
    EXPECT_EQ(session.scenario.accounts.accountCount, 2);
    EXPECT_EQ(bufferText(session.scenario.accounts.accounts[1].name), "Roth");
    // Reading accounts counts as an edit: the scenario needs saving and its results need a new
    // run.
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_TRUE(session.resultsStale);
    EXPECT_EQ(session.currentFolder, 1);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(FileCommandsTest, AnAccountsFileOfTheWrongLengthGetsBothMessages) {
    // 5000 zero bytes, a length the accounts reader does not accept.
    writeBytes("odd.acc", std::vector<std::uint8_t>(5000, 0));
    t.ui.fileNames = {"odd.acc"};
    session.currentFolder = 3;
    EXPECT_FALSE(readAccountsCommand(session));
    // The validity warning comes first and the read error second.
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{
                              {"The file odd.acc does not appear to be a valid accounts file!",
                               "FILE WARNING", MessageIcon::Stop, MessageButtons::Ok, true},
                              {"Cannot read odd.acc accounts file!", "Read Error",
                               MessageIcon::Stop, MessageButtons::Ok, true}}));
    // A failed read leaves the folder and the modified flag as they were.
    EXPECT_EQ(session.currentFolder, 3);
    EXPECT_FALSE(session.scenarioModified);
}

TEST_F(FileCommandsTest, SaveGraphsCopiesThePlotFile) {
    // A made-up plot file, which the command copies unchanged to the chosen name.
    const std::string plot = "1\nFile: a.ret\nDate\nTime\n0.00\n0\n"
                             "G0\nG1\nG2\nG3\nG4\nG5\nG6\nG7\nG8\nG9\nDone\n";
    writeText("plotinf01.tmp", plot);
    t.ui.fileNames = {"graphs.vmp"};
    EXPECT_TRUE(saveGraphsCommand(session));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(sameDialog(t.ui.fileDialogs[0],
                           {"Save Graphs To a File",
                            {{"Plot Files (*.VMP)", "*.vmp"}, {"All Files (*.*)", "*.*"}},
                            "vmp",
                            false}));
    EXPECT_EQ(readText("graphs.vmp"), plot);
}

TEST_F(FileCommandsTest, ACancelledFileDialogDoesNothing) {
    // No file names are queued, so each dialog is cancelled: each command returns false, shows no
    // box and leaves the busy flag clear, and one dialog is recorded per command.
    for (auto command : {saveAccountsCommand, readAccountsCommand, saveGraphsCommand}) {
        EXPECT_FALSE(command(session));
        EXPECT_FALSE(session.fileDialogBusy);
    }
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(t.ui.fileDialogs.size(), 3u);
}

TEST_F(FileCommandsTest, ExitWritesTheStateFile) {
    session.state.startCounter = 2;
    session.recentFiles = {"b.ret", "", "", "", "", ""};
    // exitCommand writes finance.dat in three parts: the current scenario path, a line of numbers
    // that begins with the start counter (2, printed as 2.00), and the recent names; the five
    // empty entries are not written.
    exitCommand(session);
    EXPECT_EQ(readText("finance.dat"),
              "a.ret\n  2.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\nb.ret\n");
}

TEST_F(FileCommandsTest, ARecentFileOpensAndTakesThePreviousPlaceOnTop) {
    session.recentFiles = {"b.ret", "c.ret", "", "", "", ""};
    // 602 opens the first entry, b.ret, without any file dialog.
    EXPECT_TRUE(openRecentFileCommand(session, 602));
    EXPECT_EQ(session.scenarioPath, "b.ret");
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - b.ret");
    // The previous file goes on top and the list grows to a.ret, b.ret, c.ret; b.ret, now open,
    // keeps its place in the list.
    EXPECT_EQ(session.recentFiles, (Recent{"a.ret", "b.ret", "c.ret", "", "", ""}));
    EXPECT_FALSE(session.resultsStale);
    EXPECT_EQ(readText("plotinf01.tmp").substr(0, 14), "1\nFile: b.ret\n");
    EXPECT_TRUE(t.ui.fileDialogs.empty());
}

TEST_F(FileCommandsTest, RecentFileItemsMapToTheirEntries) {
    session.recentFiles = {"x1.ret", "x2.ret", "x3.ret", "x4.ret", "x5.ret", "b.ret"};
    // With all six entries filled, 609 opens the sixth one.
    EXPECT_TRUE(openRecentFileCommand(session, 609));
    EXPECT_EQ(session.scenarioPath, "b.ret");
    // 607 is the separator, not an item; an empty entry opens nothing.
    EXPECT_FALSE(openRecentFileCommand(session, 607));
    session.recentFiles = {"a.ret", "", "", "", "", ""};
    // 603 selects the second entry, which is empty here.
    EXPECT_FALSE(openRecentFileCommand(session, 603));
    EXPECT_EQ(session.scenarioPath, "b.ret");
}

TEST_F(FileCommandsTest, ARecentFileAsksToSaveFirstAndIsGuarded) {
    session.recentFiles = {"b.ret", "", "", "", "", ""};
    session.scenarioModified = true;
    t.ui.answers = {MessageAnswer::Cancel};
    // Cancel on the save question stops the command with a.ret still open.
    EXPECT_FALSE(openRecentFileCommand(session, 602));
    EXPECT_EQ(session.scenarioPath, "a.ret");

    t.ui.answers = {MessageAnswer::No};
    setToolWindowOpen(session, ToolWindow::InflationCalculator, true);
    // With No answered and a calculator window open, the command still fails and a.ret stays open;
    // each attempt shows one message box.
    EXPECT_FALSE(openRecentFileCommand(session, 602));
    EXPECT_EQ(session.scenarioPath, "a.ret");
    EXPECT_EQ(t.ui.boxes.size(), 2u);
}

TEST_F(FileCommandsTest, AMissingRecentFileLeavesTheListAsItIs) {
    session.recentFiles = {"gone.ret", "b.ret", "", "", "", ""};
    // gone.ret does not exist: no message is shown, the list stays as it was, and the title loses
    // its file name.
    EXPECT_FALSE(openRecentFileCommand(session, 602));
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner");
    EXPECT_EQ(session.recentFiles, (Recent{"gone.ret", "b.ret", "", "", "", ""}));
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(FileCommandsTest, StartCounterNamesTheWorkingFileAcrossRuns) {
    // A state file whose start counter is 9.
    writeText("finance.dat", "a.ret\n  9.00 0 0 0 0 0 0 0 0\n");
    ASSERT_TRUE(readStateFile(session));
    ASSERT_TRUE(newByHandCommand(session));
    // After reading a counter of 9, New by hand names the working file temp01 and writes the
    // counter back to finance.dat as 1.
    EXPECT_EQ(session.scenarioPath, "./temp01.ret");
    EXPECT_EQ(readText("finance.dat").substr(0, 12), "a.ret\n  1.00");
}

} // namespace
} // namespace velmora

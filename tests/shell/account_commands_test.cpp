// The account commands: New with its choice, Re-Index, New from a file or by hand, Import
// Account Data and Update, and the Asset Allocation and MRD options with their in-place edit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../editing/accounts_test_support.h"
#include "common/file_io.h"
#include "common/text_format.h"
#include "editing/account_choice_dialogs.h"
#include "editing/accounts_list.h"
#include "editing/asset_allocation_dialog.h"
#include "editing/mrd_dialog.h"
#include "model/scenario.h"
#include "platform/headless_dialog.h"
#include "shell/account_commands.h"
#include "test_support.h"

namespace velmora {
namespace {

using account_choice_dialog::kFirstChoice;
using testing::questionBox;
using testing::TempDir;
using testing::TestSession;
using testing::warningBox;
using testing::writeText;

struct CommandTest : ::testing::Test {
    TestSession t;
    // The reference binds to the session's scenario at construction, so it must stay declared
    // after the member it reads from; members are initialised in declaration order.
    Scenario& s = t.session.scenario;
    // Each queued script drives one modal dialog, taken in the order queued, so a test pushes them
    // in the order the command opens its dialogs.
    void script(std::function<void(HeadlessDialog&)> user) {
        t.ui.dialogScripts.push_back(std::move(user));
    }
    // Only the accounts that usedAccounts yields are listed, in table order, so a comparison
    // checks both which accounts exist and their order after a command.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Account& a : usedAccounts(s.accounts))
            out.emplace_back(bufferText(a.name));
        return out;
    }
};

// ---- Re-Index Accounts

constexpr const char* kThreeAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "b", "id": 12, "slot": 0, "amount": 2.0},
      {"name": "a", "id": 40, "slot": 1, "amount": 1.0},
      {"name": "c", "id": 41, "slot": 2, "amount": 3.0}
    ],
    "nextAccountId": 42
  },
  "events": [
    {"kind": 2, "description": "Into b", "startAge": 50.0, "accountId": 12},
    {"kind": 5, "description": "a to c", "startAge": 50.0, "auxA": 40, "accountId": 41}
  ]
})";

// The JSON holds b, a, c with ids 12, 40, 41 and next id 42; sorting by name gives a, b, c
// renumbered 0, 1, 2 with next id 3.
TEST_F(CommandTest, ReIndexNumbersTheAccountsInNameOrder) {
    ASSERT_TRUE(testing::loadJsonScenario(t.session, kThreeAccounts));
    // Cleared first so the check below shows that re-indexing marks the results stale again.
    t.session.resultsStale = false;
    // Starts in amount order so the test can see the command switch the list to name order.
    t.session.accountList.sortMode = kSortByAmount;
    // Yes answers the confirmation question that the command asks before it changes anything.
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(reindexAccountsCommand(t.session));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.accounts.accounts[static_cast<std::size_t>(i)].id, i);
    // The next id becomes the account count, so the next new account would get id 3.
    EXPECT_EQ(s.accounts.nextAccountId, 3u);
    // Whole records moved: b keeps its amount and slot.
    EXPECT_FLOAT_EQ(s.accounts.accounts[1].amount, 2.0f);
    EXPECT_EQ(s.accounts.accounts[1].slot, 0);
    // The events still name the old ids.
    EXPECT_EQ(s.events[0].accountId, 12);
    EXPECT_EQ(s.events[1].auxA, 40);
    EXPECT_EQ(s.events[1].accountId, 41);
    EXPECT_EQ(t.session.accountList.sortMode, kSortByName);
    EXPECT_EQ(t.session.currentFolder, 2);
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_TRUE(t.session.scenarioModified);
    // Exactly two boxes, in this order: the confirmation question with an exclamation icon, then
    // the warning once the work is done.
    EXPECT_EQ(t.ui.boxes,
              (std::vector<MessageBox>{
                  questionBox("This may change the account assignments in your scenario!\nDo you "
                              "wish to continue?",
                              "Accounts", MessageIcon::Exclamation),
                  warningBox("The Accounts have been re-indexed.\nPlease check the account "
                             "assignments in your scenario.",
                             "Accounts")}));
}

// The third account becomes "Zed"; a byte comparison puts 'Z' (0x5A) before 'a' (0x61), so Zed
// sorts first rather than last.
TEST_F(CommandTest, ReIndexComparesNamesByteByByte) {
    ASSERT_TRUE(testing::loadJsonScenario(t.session, kThreeAccounts));
    setBufferText(s.accounts.accounts[2].name, "Zed");
    t.ui.answers = {MessageAnswer::Yes};
    reindexAccountsCommand(t.session);
    EXPECT_EQ(names(), (std::vector<std::string>{"Zed", "a", "b"}));
}

// With No, the command returns false and leaves the order b, a, c and the next id 42 as loaded;
// the question is the only box shown.
TEST_F(CommandTest, ReIndexAnsweredNoChangesNothing) {
    ASSERT_TRUE(testing::loadJsonScenario(t.session, kThreeAccounts));
    t.ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(reindexAccountsCommand(t.session));
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(s.accounts.nextAccountId, 42u);
    EXPECT_EQ(t.ui.boxes.size(), 1u);
}

// ---- New and its choices

struct NewTest : CommandTest {
    // New writes temp01.ret and the tests read and write files by bare names, so a temporary
    // folder holds them.
    TempDir dir;
    // Non-default values are planted here so expectNewByHandSettings can prove New resets them
    // rather than finding them already at their defaults.
    void SetUp() override {
        // What the previous scenario leaves in the settings New must not carry over.
        s.extras.mrdCode[0] = 30;
        s.extras.aaSelected[1] = 1;
        setBufferText(s.extras.mrdTableNames[0], "Old");
    }
    // The defaults a new scenario gets: no MRD codes or Asset Allocation marks, tables named "IRA
    // 1" to "IRA 3", and start age 70. The file-based New paths are checked against the same
    // values.
    void expectNewByHandSettings() {
        EXPECT_EQ(s.extras.mrdCode[0], 0);
        EXPECT_EQ(s.extras.aaSelected[1], 0);
        EXPECT_EQ(bufferText(s.extras.mrdTableNames[0]), "IRA 1");
        EXPECT_EQ(bufferText(s.extras.mrdTableNames[2]), "IRA 3");
        EXPECT_EQ(s.extras.mrdTable1StartAge, 70);
        EXPECT_EQ(s.extras.mrdTable3StartAge, 70);
    }
};

// A modified scenario with a save path makes New ask to save; Cancel there returns false before
// any dialog runs, and the planted MRD code 30 is still in place.
TEST_F(NewTest, CancelAtTheSavePromptStops) {
    t.session.scenarioModified = true;
    t.session.savePath = "mine.ret";
    t.ui.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(newScenarioCommand(t.session));
    EXPECT_TRUE(t.ui.dialogsRun.empty());
    EXPECT_EQ(s.extras.mrdCode[0], 30);
}

// The choice dialog's third option (kFirstChoice + 2) with OK makes an empty scenario, saved as
// ./temp01.ret and named in the window title.
TEST_F(NewTest, ByHand) {
    script([](HeadlessDialog& d) {
        d.click(kFirstChoice + 2);
        d.click(kIdOk);
    });
    EXPECT_TRUE(newScenarioCommand(t.session));
    expectNewByHandSettings();
    EXPECT_EQ(t.session.scenarioPath, "./temp01.ret");
    EXPECT_TRUE(fileExists("temp01.ret"));
    EXPECT_EQ(t.session.windowTitle, "Retirement and Financial Planner - ./temp01.ret");
    EXPECT_EQ(s.accounts.accountCount, 0);
}

// The parenthesised "(20.00)" reads as -20, "1,234.56" keeps its thousands separator, and the
// TOTAL line does not become an account. The two further scripts accept the dialogs that follow
// the file choice.
TEST_F(NewTest, FromATabFile) {
    writeText("bank.vmi", "Checking\t1,234.56\r\nSavings\t(20.00)\r\nTOTAL\t1,214.56\r\n");
    script([](HeadlessDialog& d) { d.click(kIdOk); }); // the first choice: a tab file
    // The file dialog's answer comes from this queue; std::nullopt in a later test stands for the
    // user cancelling it.
    t.ui.fileNames = {std::string("bank.vmi")};
    for (int i = 0; i < 2; ++i)
        script([](HeadlessDialog& d) { d.click(kIdOk); });
    EXPECT_TRUE(newScenarioCommand(t.session));

    // The tab file dialog must ask for an existing file and offers three filters, the .vmi filter
    // first.
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    const FileDialog& dialog = t.ui.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Read Accounts From a Tab File");
    EXPECT_EQ(dialog.defaultExtension, "vmi");
    EXPECT_TRUE(dialog.mustExist);
    ASSERT_EQ(dialog.filters.size(), 3u);
    EXPECT_EQ(dialog.filters[0].label, "Import Tab Files (*.VMI)");
    EXPECT_EQ(dialog.filters[0].pattern, "*.vmi");
    EXPECT_EQ(dialog.filters[1].label, "Text Files (*.TXT)");
    EXPECT_EQ(dialog.filters[2].label, "All Files (*.*)");

    EXPECT_EQ(names(), (std::vector<std::string>{"Checking", "Savings"}));
    EXPECT_FLOAT_EQ(s.accounts.accounts[1].amount, -20.0f);
    expectNewByHandSettings();
}

// The second option picks a comma file; cancelling the file dialog makes New return false,
// although by then the new scenario has already been created.
TEST_F(NewTest, FromACommaFileWhoseChoiceIsCancelled) {
    script([](HeadlessDialog& d) {
        d.click(kFirstChoice + 1);
        d.click(kIdOk);
    });
    t.ui.fileNames = {std::nullopt};
    EXPECT_FALSE(newScenarioCommand(t.session));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    const FileDialog& dialog = t.ui.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Read Accounts From a CSV (comma-delimited) File");
    EXPECT_EQ(dialog.defaultExtension, "csv");
    // The comma dialog has four filters, one more than the tab dialog; the third is for .prn
    // files.
    ASSERT_EQ(dialog.filters.size(), 4u);
    EXPECT_EQ(dialog.filters[0].label, "Import CSV Files (*.CSV)");
    EXPECT_EQ(dialog.filters[2].label, "'123' Files (*.PRN)");
    EXPECT_EQ(dialog.filters[2].pattern, "*.prn");
    // The new scenario exists, without the old scenario's MRD and Asset Allocation marks.
    EXPECT_TRUE(fileExists("temp01.ret"));
    expectNewByHandSettings();
}

// ---- Import Account Data and Update Accounts

constexpr const char* kBankAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "Checking", "amount": 10.0, "type": 2, "id": 1, "slot": 0},
      {"name": "Savings", "amount": 20.0, "type": 2, "id": 2, "slot": 1}
    ],
    "nextAccountId": 3
  }
})";

// Each test starts from two accounts, Checking at 10 and Savings at 20, with fresh results and a
// comma file that updates both. The values in the file are quoted and use thousands separators.
struct UpdateCommandTest : CommandTest {
    TempDir dir;
    void SetUp() override {
        ASSERT_TRUE(testing::loadJsonScenario(t.session, kBankAccounts));
        t.session.resultsStale = false;
        writeText("bank.csv", "\"Checking\",\"1,500.00\"\r\n\"Savings\",\"2,500.00\"\r\n");
    }
};

// The second option of the choice dialog leads to the comma-delimited update; "1,500.00" in quotes
// reads as 1500.
TEST_F(UpdateCommandTest, ImportAccountDataChoosesTheCommaFile) {
    t.session.currentFolder = 0;
    script([](HeadlessDialog& d) {
        d.click(kFirstChoice + 1);
        d.click(kIdOk);
    });
    t.ui.fileNames = {std::string("bank.csv")};
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(importAccountDataCommand(t.session));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(t.ui.fileDialogs[0].title, "Update Accounts From a Comma-delimited(*.CSV) File");
    EXPECT_EQ(t.ui.fileDialogs[0].defaultExtension, "csv");
    EXPECT_FLOAT_EQ(s.accounts.accounts[0].amount, 1500.0f);
    EXPECT_FLOAT_EQ(s.accounts.accounts[1].amount, 2500.0f);
    EXPECT_TRUE(t.session.scenarioModified);
    // With the Summary showing, the scenario runs again and the Results come to the front.
    EXPECT_FALSE(t.session.resultsStale);
    EXPECT_GT(t.session.results.yearCount, 0);
    EXPECT_EQ(t.session.currentFolder, 3);
}

// With false, the command asks for a tab file, as the dialog title checked below shows. The file
// updates only Savings, to 30.
TEST_F(UpdateCommandTest, UpdateFromATabFileKeepsTheFolder) {
    writeText("bank.vmi", "Savings\t30.00\r\n");
    t.session.currentFolder = 1;
    t.ui.fileNames = {std::string("bank.vmi")};
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(updateAccountsCommand(t.session, false));
    EXPECT_EQ(t.ui.fileDialogs[0].title, "Update Accounts From a Tab File");
    EXPECT_FLOAT_EQ(s.accounts.accounts[1].amount, 30.0f);
    EXPECT_EQ(t.session.currentFolder, 1);
    // The Results are not on view: the run waits for them.
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_EQ(t.session.results.yearCount, 0);
}

// Savings is updated and the "Total" line is skipped. The first line of the box counts 2 lines
// read, 1 updated, 0 added and 1 skipped.
TEST_F(UpdateCommandTest, SaysWhatTheImportDidInOneBox) {
    writeText("bank.vmi", "Savings\t30.00\r\nTotal\t30.00\r\n");
    t.ui.fileNames = {std::string("bank.vmi")};
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(updateAccountsCommand(t.session, false));
    ASSERT_FALSE(t.ui.boxes.empty());
    const MessageBox& summary = t.ui.boxes.back();
    EXPECT_EQ(summary.caption, "Import Accounts");
    EXPECT_EQ(summary.icon, MessageIcon::Information);
    // Only the text before the first newline is compared, because the lines giving the reasons
    // follow it.
    EXPECT_EQ(summary.text.substr(0, summary.text.find('\n')),
              "2 lines read: 1 account updated, 0 added, 1 skipped.");
    // The skipped line's reason follows the count.
    EXPECT_NE(summary.text.find("line 2"), std::string::npos) << summary.text;
}

// A file that cannot be read may still raise other boxes; the loop only requires that none of them
// is the import summary.
TEST_F(UpdateCommandTest, AFileThatCannotBeReadGetsNoSummary) {
    t.ui.fileNames = {std::string("missing.vmi")};
    updateAccountsCommand(t.session, false);
    for (const MessageBox& box : t.ui.boxes)
        EXPECT_NE(box.caption, "Import Accounts");
}

// While the Mortgage Calculator is open, all three commands return false without opening a file
// dialog or a dialog and without marking the scenario modified.
TEST_F(UpdateCommandTest, GuardedWhileAToolWindowIsOpen) {
    setToolWindowOpen(t.session, ToolWindow::MortgageCalculator, true);
    EXPECT_FALSE(updateAccountsCommand(t.session, true));
    EXPECT_FALSE(assetAllocationCommand(t.session));
    EXPECT_FALSE(mrdOptionsCommand(t.session));
    EXPECT_TRUE(t.ui.fileDialogs.empty());
    EXPECT_TRUE(t.ui.dialogsRun.empty());
    EXPECT_FALSE(t.session.scenarioModified);
}

// ---- Export Account Results

// Bonds grows 10 % a year in a Tax Free account; Cash stays. Cash comes first by access order.
constexpr const char* kExportScenario = R"({
  "header": {"startAge": 60.0, "endAge": 62.0},
  "accounts": {
    "accounts": [
      {"name": "Bonds", "accessOrder": "B", "amount": 1000.0, "rate": 10.0, "type": 4,
       "id": 0, "slot": 0},
      {"name": "Cash, spare", "accessOrder": "A", "amount": 500.25, "rate": 0.0, "type": 2,
       "id": 1, "slot": 1}
    ],
    "nextAccountId": 2
  }
})";

// The scenario runs from age 60 to 62; Cash ("A") comes before Bonds ("B") in access order, so
// Cash takes the first column.
struct ExportTest : CommandTest {
    TempDir dir;
    void SetUp() override { ASSERT_TRUE(testing::loadJsonScenario(t.session, kExportScenario)); }
    // Whatever the outcome, an export must clear both export flags and release its file.
    void expectExportDone() {
        EXPECT_FALSE(t.session.exportTabActive);
        EXPECT_FALSE(t.session.exportCsvActive);
        EXPECT_EQ(t.session.exportFile, nullptr);
    }
};

// With false, the command writes a tab-delimited .vme file. Each row's total is Cash plus Bonds
// plus equity, e.g. 500.25 + 1210.00 + 0 = 1710.25 at age 62.
TEST_F(ExportTest, TabFile) {
    t.ui.fileNames = {std::string("out.vme")};
    EXPECT_TRUE(exportAccountsCommand(t.session, false));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    const FileDialog& dialog = t.ui.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Export Results To a Tab-delimited File (*.VME)");
    EXPECT_EQ(dialog.defaultExtension, "vme");
    ASSERT_EQ(dialog.filters.size(), 3u);
    EXPECT_EQ(dialog.filters[0].label, "Export Tab Files (*.VME)");
    EXPECT_EQ(dialog.filters[0].pattern, "*.vme");
    EXPECT_EQ(dialog.filters[1].label, "Text Files (*.TXT)");
    EXPECT_EQ(dialog.filters[2].label, "All Files (*.*)");
    // Rows: age, Cash, Bonds (1000, 1000 x 1.1, 1000 x 1.1 x 1.1), equity, their total.
    EXPECT_EQ(testing::readText("out.vme"), "Age\tCash, spare\tBonds\tEquity\tTotal\n"
                                            "60.00\t500.25\t1000.00\t0.00\t1500.25\n"
                                            "61.00\t500.25\t1100.00\t0.00\t1600.25\n"
                                            "62.00\t500.25\t1210.00\t0.00\t1710.25\n");
    // A successful export raises no message box.
    EXPECT_TRUE(t.ui.boxes.empty());
    expectExportDone();
}

// The second option of the choice dialog leads to the comma file. The header field "Cash, spare"
// holds a comma, so it is written in quotes.
TEST_F(ExportTest, CommaFileThroughTheChoice) {
    script([](HeadlessDialog& d) {
        d.click(kFirstChoice + 1);
        d.click(kIdOk);
    });
    t.ui.fileNames = {std::string("out.csv")};
    EXPECT_TRUE(exportAccountResultsCommand(t.session));
    const FileDialog& dialog = t.ui.fileDialogs.at(0);
    EXPECT_EQ(dialog.title, "Export Results To a Comma-delimited File (*.CSV)");
    EXPECT_EQ(dialog.defaultExtension, "csv");
    ASSERT_EQ(dialog.filters.size(), 4u);
    EXPECT_EQ(dialog.filters[0].label, "Export CSV Files (*.CSV)");
    EXPECT_EQ(dialog.filters[2].label, "'123' Files (*.PRN)");
    const std::string text = testing::readText("out.csv");
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Age,\"Cash, spare\",Bonds,Equity,Total,\n");
    EXPECT_NE(text.find("\n62.00,500.25,1210.00,0.00,1710.25\n"), std::string::npos);
    // Export leaves the scenario as it was.
    EXPECT_FALSE(t.session.scenarioModified);
    expectExportDone();
}

// The overwrite question comes before any run: after No, the command returns false, the file still
// reads "keep me", and no result years were computed.
TEST_F(ExportTest, AnExistingFileIsKeptWhenTheUserSaysNo) {
    writeText("out.vme", "keep me");
    t.ui.fileNames = {std::string("out.vme")};
    t.ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(exportAccountsCommand(t.session, false));
    EXPECT_EQ(t.ui.boxes,
              (std::vector<MessageBox>{questionBox("out.vme exits - Overwrite anyway?",
                                                   "FILE WARNING", MessageIcon::Stop)}));
    EXPECT_EQ(testing::readText("out.vme"), "keep me");
    EXPECT_EQ(t.session.results.yearCount, 0);
    expectExportDone();
}

// The first call's file dialog is cancelled, so no run happens. The second call's choice dialog is
// cancelled, so no file dialog opens and the count stays at one.
TEST_F(ExportTest, ACancelledFileDialogExportsNothing) {
    t.ui.fileNames = {std::nullopt};
    EXPECT_FALSE(exportAccountsCommand(t.session, true));
    EXPECT_EQ(t.session.results.yearCount, 0);
    script([](HeadlessDialog& d) { d.click(kIdCancel); });
    EXPECT_FALSE(exportAccountResultsCommand(t.session));
    EXPECT_EQ(t.ui.fileDialogs.size(), 1u);
    expectExportDone();
}

// ---- Asset Allocation Withdrawal Options and Minimum Required Distribution

struct OptionsCommandTest : CommandTest {
    TempDir dir; // a run writes its files into the working folder
    // Two live events: event 0 is an Asset Allocation with amount 100 and event 1 a deposit, so
    // the tests can tell an edit from an append.
    void SetUp() override {
        ASSERT_TRUE(testing::loadJsonScenario(t.session, kBankAccounts));
        t.session.eventCountLive = 2;
        s.events[0].kind = kAssetAllocation;
        s.events[0].amount = 100;
        s.events[1].kind = kDeposit;
    }
    // Types a start age of 65 and the given minimum, then confirms.
    static void setAssetAllocation(HeadlessDialog& d, const char* minimum) {
        d.type(asset_allocation_dialog::kStartAge, "65");
        d.type(asset_allocation_dialog::kMinimum, minimum);
        d.click(kIdOk);
    }
};

// The existing Asset Allocation event at index 0 takes the new amount 750; the count stays at 2,
// the deposit is untouched, and the in-place flag is cleared once the command ends.
TEST_F(OptionsCommandTest, AnExistingAssetAllocationEventIsEditedInPlace) {
    t.session.currentFolder = 2;
    script([](HeadlessDialog& d) { setAssetAllocation(d, "750"); });
    EXPECT_TRUE(assetAllocationCommand(t.session));
    EXPECT_EQ(t.session.eventCountLive, 2);
    EXPECT_FALSE(t.session.editInPlace);
    EXPECT_FLOAT_EQ(s.events[0].amount, 750.0f);
    EXPECT_EQ(s.events[1].kind, kDeposit);
    EXPECT_EQ(t.session.currentFolder, 2);
}

// With no Asset Allocation event, the dialog's event is appended at index 2 and the live count
// rises to 3.
TEST_F(OptionsCommandTest, WithoutOneTheEventIsAppended) {
    s.events[0].kind = kWithdrawal;
    t.session.currentFolder = 6;
    script([](HeadlessDialog& d) { setAssetAllocation(d, "750"); });
    EXPECT_TRUE(assetAllocationCommand(t.session));
    EXPECT_EQ(t.session.eventCountLive, 3);
    EXPECT_EQ(s.events[2].kind, kAssetAllocation);
    // From a graph folder the Net Worth graph comes to the front.
    EXPECT_EQ(t.session.currentFolder, 4);
}

// A cancelled edit leaves the amount at 100 although 5 was typed, keeps the count at 2, and clears
// both the in-place and the cancelled flags.
TEST_F(OptionsCommandTest, CancelledInPlaceRestoresTheCount) {
    script([](HeadlessDialog& d) {
        d.type(asset_allocation_dialog::kMinimum, "5");
        d.click(kIdCancel);
    });
    EXPECT_FALSE(assetAllocationCommand(t.session));
    EXPECT_EQ(t.session.eventCountLive, 2);
    EXPECT_FALSE(t.session.editInPlace);
    EXPECT_FALSE(t.session.eventDialogCancelled);
    EXPECT_FLOAT_EQ(s.events[0].amount, 100.0f);
}

// A marker exists only for table 2, while MRD codes use tables 1 and 2; confirming keeps that
// marker and adds one for table 1, giving three events.
TEST_F(OptionsCommandTest, MrdOptionsEditTheMarkerInPlaceAndAddTheMissingOnes) {
    s.events[0].kind = kMrdMarker;
    s.events[0].auxA = 2;
    s.extras.mrdCode[0] = 10; // Checking in table 1
    s.extras.mrdCode[1] = 20; // Savings in table 2
    t.session.currentFolder = 3;
    t.session.resultsStale = false;
    script([](HeadlessDialog& d) { d.click(kIdOk); });
    EXPECT_TRUE(mrdOptionsCommand(t.session));
    EXPECT_FALSE(t.session.editInPlace);
    ASSERT_EQ(t.session.eventCountLive, 3);
    // One marker per table in use, the deposit kept (the run orders the table by age).
    int markers[3] = {};
    int deposits = 0;
    for (int i = 0; i < 3; ++i) {
        const FinancialEvent& e = s.events[static_cast<std::size_t>(i)];
        if (e.kind == kMrdMarker && e.auxA >= 1 && e.auxA <= 2)
            ++markers[e.auxA];
        deposits += e.kind == kDeposit ? 1 : 0;
    }
    EXPECT_EQ(markers[1], 1);
    EXPECT_EQ(markers[2], 1);
    EXPECT_EQ(deposits, 1);
    // The Results page is showing: it runs again.
    EXPECT_FALSE(t.session.resultsStale);
    EXPECT_GT(t.session.results.yearCount, 0);
    EXPECT_EQ(t.session.currentFolder, 3);
}

// With no script queued, the dialog is closed by its window box; the command returns false and
// adds no marker.
TEST_F(OptionsCommandTest, MrdOptionsClosedByTheWindowBox) {
    s.events[0].kind = kMrdMarker;
    EXPECT_FALSE(mrdOptionsCommand(t.session)); // no script: the window is closed
    EXPECT_EQ(t.session.eventCountLive, 2);
    EXPECT_FALSE(t.session.editInPlace);
}

} // namespace
} // namespace velmora

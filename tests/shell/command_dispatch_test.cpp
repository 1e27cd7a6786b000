// Every command id of the main window reaching its action: external programs, help, guarded
// commands, folder changes, printing a graph, reports and the switches.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/text_format.h"
#include "editing/event_dialogs.h"
#include "editing/preferences_dialog.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/state_file.h"
#include "platform/dialog.h"
#include "platform/headless_dialog.h"
#include "shell/add_event_palette.h"
#include "shell/command_dispatch.h"
#include "shell/event_commands.h"
#include "shell/menus.h"
#include "main_window_fixture.h"

namespace velmora {
namespace {

using testing::MainWindowHarness;
using testing::writeBytes;

namespace fs = std::filesystem;

// Handlers that do nothing, giving the headless calculator window a dialog procedure that reacts
// to no input.
class IdleProc final : public DialogProc {
public:
    void init(Controls&) override {}
    void command(Controls&, int, Notification) override {}
    void close(Controls&) override {}
};

// Accounts b, a, c with ids 12, 40, 41, each holding 100, from age 60 to 70, and one deposit of 5
// into b (id 12) at 62. Used for both plan.ret and other.ret.
Scenario threeAccounts() {
    Scenario s = newByHandScenario();
    const char* names[] = {"b", "a", "c"};
    const std::uint16_t ids[] = {12, 40, 41};
    for (int i = 0; i < 3; ++i) {
        Account& a = s.accounts.accounts[static_cast<std::size_t>(i)];
        setBufferText(a.name, names[i]);
        a.id = ids[i];
        a.slot = static_cast<std::int16_t>(i);
        a.amount = 100;
    }
    s.accounts.accountCount = 3;
    s.accounts.nextAccountId = 42;
    s.header.startAge = 60;
    s.header.endAge = 70;
    s.events[0].kind = kDeposit;
    s.events[0].startAge = 62;
    s.events[0].amount = 5;
    s.events[0].accountId = 12;
    setBufferText(s.events[0].description, "Into b");
    return s;
}

struct DispatchTest : MainWindowHarness, ::testing::Test {
    ScriptedUi& ui = t.ui;
    IdleProc idle;
    // The template and the procedure are declared before the calculator because the calculator is
    // built from both, and members are initialised in declaration order.
    DialogTemplate calculatorTemplate{"mortcalc", "Mortgage Calculator", 100, 100, {}};
    HeadlessDialog calculator{calculatorTemplate, idle};

    // The state file names plan.ret and lists other.ret as a further file, so startUp opens
    // plan.ret and command 602 can open other.ret. Boxes from start-up are cleared so each test
    // sees only its own.
    void SetUp() override {
        writeBytes("plan.ret", encodeScenarioFile(threeAccounts(), 1));
        testing::writeText(kStateFileName, "plan.ret\n0 0 0 0 0 0 0 0 0\nother.ret\n");
        startUp(window, "");
        ui.boxes.clear();
    }

    // The id goes in as the whole command parameter; HelpAndQuickTips shows that only its low 16
    // bits choose the command.
    void send(int id) { window.command(id); }
};

// Each program id is sent twice: once with starting set to succeed, which records the command line
// and shows no box, and once set to fail, which shows exactly the one error box listed.
TEST_F(DispatchTest, ExternalProgramsAndTheirFailures) {
    struct Case {
        int id;
        const char* commandLine;
        MessageBox failure;
    };
    for (const Case& c :
         {Case{501, "vmplot3.exe plotinf01.tmp",
               {"The program vmplot3.exe plotinf01.tmp could not be started.", "Execution Error"}},
          Case{178, "vmcomp.exe plotinf01.tmp",
               {"The program vmcomp.exe plotinf01.tmp could not be started.", "Execution Error"}},
          Case{884, "calc.exe",
               {"The Window's Calculator could not be found in the path.", "Execution Error"}}}) {
        ui.startedPrograms.clear();
        ui.boxes.clear();
        ui.programStartSucceeds = true;
        send(c.id);
        EXPECT_EQ(ui.startedPrograms, std::vector<std::string>{c.commandLine}) << c.id;
        EXPECT_TRUE(ui.boxes.empty());
        ui.programStartSucceeds = false;
        send(c.id);
        ASSERT_EQ(ui.boxes.size(), 1u) << c.id;
        EXPECT_EQ(ui.boxes[0], c.failure);
    }
}

// Mail opens a URL starting with "mailto:"; when opening fails, a single exclamation box with an
// OK button follows.
TEST_F(DispatchTest, MailGoesThroughAMailtoUrl) {
    send(887);
    ASSERT_EQ(ui.openedUrls.size(), 1u);
    EXPECT_EQ(ui.openedUrls[0].rfind("mailto:", 0), 0u);
    EXPECT_TRUE(ui.boxes.empty());
    ui.urlOpenSucceeds = false;
    send(887);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0], (MessageBox{"There is a problem opening up you Email program.",
                                       "Email Error", MessageIcon::Exclamation,
                                       MessageButtons::Ok, false}));
}

// Each help id opens exactly one help context, with 104 asking for context 0. 105 and 6 go to the
// view instead.
TEST_F(DispatchTest, HelpAndQuickTips) {
    const std::vector<std::pair<int, int>> cases{
        {104, 0},     {776, 1542}, {777, 1543}, {778, 1544}, {779, 1553}, {780, 1554},
        {781, 1557},  {782, 1576}, {783, 1574}, {784, 1575}, {785, 1577}, {786, 1584}};
    for (const auto& [id, context] : cases) {
        ui.helpContexts.clear();
        send(id);
        EXPECT_EQ(ui.helpContexts, std::vector<int>{context}) << id;
    }
    send(105);
    EXPECT_EQ(view.helpOnHelp, 1);
    send(6);
    EXPECT_EQ(view.abouts, 1);
    // The id is the low 16 bits of the parameter.
    send((1 << 16) | 6);
    EXPECT_EQ(view.abouts, 2);
}

// With the calculator open, every listed id only raises it again: the raise count grows each time,
// and no box, dialog, program or printout appears.
TEST_F(DispatchTest, GuardedCommandsOnlyRaiseAnOpenMortgageCalculator) {
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, true, &calculator);
    const int accounts = session.scenario.accounts.accountCount;
    const std::vector<int> guarded{3,   4,   7,   8,   9,   10,  11,  101, 102, 106, 107,
                                   108, 109, 110, 177, 178, 179, 180, 200, 401, 405, 444,
                                   445, 501, 510, 602, 881, 882, 883, 886, 888, 889, 5000};
    int raised = calculator.timesRaised();
    for (int id : guarded) {
        send(id);
        EXPECT_GT(calculator.timesRaised(), raised) << id;
        raised = calculator.timesRaised();
        EXPECT_TRUE(ui.boxes.empty()) << id;
        EXPECT_TRUE(ui.fileDialogs.empty()) << id;
        EXPECT_TRUE(ui.dialogsRun.empty()) << id;
        EXPECT_TRUE(ui.startedPrograms.empty()) << id;
        EXPECT_TRUE(view.recordingPrinter.documents.empty()) << id;
        EXPECT_TRUE(isToolWindowOpen(session, ToolWindow::MortgageCalculator));
    }
    // Still the single deposit and three accounts of plan.ret, so no guarded command changed the
    // scenario.
    EXPECT_EQ(session.eventCountLive, 1);
    EXPECT_EQ(session.scenario.accounts.accountCount, accounts);
    EXPECT_EQ(session.scenarioPath, "plan.ret");
    // Print Results first goes to the Results folder, as the program did.
    EXPECT_EQ(window.state.shownFolder, kResultsFolder);
}

// Id 14 runs Re-Index: a, b, c get ids 0 to 2, the deposit still names 12, and the second box is
// the closing warning.
TEST_F(DispatchTest, ReIndexOrdersByNameAndShowsTheScenario) {
    ui.answers = {MessageAnswer::Yes};
    send(14);
    const AccountTable& table = session.scenario.accounts;
    EXPECT_EQ(bufferText(table.accounts[0].name), "a");
    EXPECT_EQ(bufferText(table.accounts[1].name), "b");
    EXPECT_EQ(bufferText(table.accounts[2].name), "c");
    EXPECT_EQ(table.accounts[0].id, 0);
    EXPECT_EQ(table.accounts[1].id, 1);
    EXPECT_EQ(table.accounts[2].id, 2);
    EXPECT_EQ(table.nextAccountId, 3);
    EXPECT_EQ(session.scenario.events[0].accountId, 12);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text,
              "The Accounts have been re-indexed.\nPlease check the account assignments in your "
              "scenario.");
    EXPECT_EQ(window.state.shownFolder, kScenarioFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Scenario);
}

// Without preview enabled, 890 does nothing and writes no ptmpsch.dat; once enabled, it writes
// that file and opens one preview, leaving printBusy cleared.
TEST_F(DispatchTest, PrintPreviewOnlyWithLoxq) {
    send(890);
    EXPECT_EQ(view.previews, 0);
    EXPECT_FALSE(fs::exists("ptmpsch.dat"));
    session.previewEnabled = true;
    send(890);
    EXPECT_EQ(view.previews, 1);
    EXPECT_TRUE(fs::exists("ptmpsch.dat"));
    EXPECT_FALSE(session.printBusy);
}

// Printing depends on the folder: nothing from the Accounts folder, one page per copy for an
// account graph, and a single combined page for the Summary.
TEST_F(DispatchTest, PrintCurrentGraphDrawsTheFolderChartOrTheFourSummaryCharts) {
    // Not on a page without a graph.
    selectFolder(window, kAccountsFolder);
    send(403);
    EXPECT_TRUE(view.recordingPrinter.documents.empty());

    selectFolder(window, kFirstAccountFolder);
    // Two copies give two "Printing Graph" documents and two pages, both of the account graph.
    view.recordingPrinter.choosePrint = [](PrintRequest& r) { r.copies = 2; };
    send(404);
    EXPECT_EQ(view.recordingPrinter.documents,
              (std::vector<std::string>{"Printing Graph", "Printing Graph"}));
    ASSERT_EQ(view.recordingPrinter.pages.size(), 2u);
    // The graph of the three accounts, with their names in the legend.
    const std::vector<std::string> texts = view.recordingPrinter.pages[0].texts();
    for (const char* name : {"a", "b", "c"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    EXPECT_FALSE(session.printBusy);
    EXPECT_FALSE(window.state.resultsBuilt);

    view.recordingPrinter.choosePrint = [](PrintRequest& r) { r.copies = 1; };
    selectFolder(window, kSummaryFolder); // the start folder was shown at start-up
    selectFolder(window, kSummaryFolder);
    const std::size_t shown = view.shown.size();
    const std::size_t pages = view.recordingPrinter.pages.size();
    send(896);
    // The Summary's four parts on one page: the three captions of the quadrants, the panel
    // and the page's own "Summary" line.
    ASSERT_EQ(view.recordingPrinter.pages.size(), pages + 1);
    const std::vector<std::string> summary = view.recordingPrinter.pages.back().texts();
    for (const char* text : {"Net Worth", "Incoming", "Outgoing", "Age", "Summary"})
        EXPECT_NE(std::find(summary.begin(), summary.end(), text), summary.end()) << text;
    EXPECT_EQ(view.shown.size(), shown + 1); // the Summary is selected again

    // Cancelled in the Print dialog: nothing printed, nothing busy.
    view.recordingPrinter.confirmPrint = false;
    send(403);
    EXPECT_EQ(view.recordingPrinter.pages.size(), pages + 1);
    EXPECT_FALSE(session.printBusy);
}

// Monte Carlo needs the scenario menus enabled. Another open tool window blocks it, while its own
// open window makes the view be asked again.
TEST_F(DispatchTest, MonteCarloAnalysisOpensOnlyWithAScenarioAndGivesWayToToolWindows) {
    session.scenarioMenusEnabled = false;
    send(kMonteCarloCommand);
    EXPECT_EQ(view.monteCarloWindows, 0);

    session.scenarioMenusEnabled = true;
    send(kMonteCarloCommand);
    EXPECT_EQ(view.monteCarloWindows, 1);
    // Another tool window open: the command gives way to it.
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
    send(kMonteCarloCommand);
    EXPECT_EQ(view.monteCarloWindows, 1);
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, false);
    // Its own window open: the view is asked again, to raise it.
    setToolWindowOpen(session, ToolWindow::MonteCarloAnalysis, true);
    send(kMonteCarloCommand);
    EXPECT_EQ(view.monteCarloWindows, 2);
    setToolWindowOpen(session, ToolWindow::MonteCarloAnalysis, false);
}

// The overlay command is enabled, and counted, only on folders 4 and 8 and the first account
// folder; elsewhere sending it changes nothing.
TEST_F(DispatchTest, RandomOverlayOnlyOnTheGraphFolders) {
    struct Case {
        int folder;
        bool overlay;
    };
    // The Summary twice: the start folder was shown at start-up, its graph comes next.
    const Case cases[] = {{kAccountsFolder, false}, {kScenarioFolder, false},
                          {kResultsFolder, false},  {kSummaryFolder, false},
                          {kSummaryFolder, false},  {4, true},
                          {8, true},                {kFirstAccountFolder, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        selectFolder(window, c.folder);
        EXPECT_EQ(menuItemEnabled(session, window.state, kRandomOverlayCommand), c.overlay);
        const int before = view.overlays;
        send(kRandomOverlayCommand);
        EXPECT_EQ(view.overlays, before + (c.overlay ? 1 : 0));
    }
    // The graph the overlay draws is the folder's: the accounts of the account folder.
    EXPECT_EQ(chartGraph(window.state.chart).kind, kGraphAccounts);
    EXPECT_EQ(chartGraph(window.state.chart).firstAccount, 0);
    EXPECT_EQ(chartGraph(window.state.chart).accountEnd, 3);
}

// Each report id is stored as the window's report command and opens one report dialog.
TEST_F(DispatchTest, ReportsRememberTheirCommand) {
    for (int id : {891, 892, 893, 894, 895, 897, 898, 899}) {
        const int before = view.reportDialogs;
        send(id);
        EXPECT_EQ(window.state.reportCommand, id);
        EXPECT_EQ(view.reportDialogs, before + 1) << id;
    }
}

// 901 flips the chart shading and 922 toggles the toolbar with one relayout. 9001 jumps to the
// Summary, and 5 writes the state file again before asking the view to close.
TEST_F(DispatchTest, SwitchesSummaryAndExit) {
    const bool darker = session.darkerCharts;
    send(901);
    EXPECT_NE(session.darkerCharts, darker);
    send(922);
    EXPECT_FALSE(session.live.toolbarVisible);
    EXPECT_EQ(view.relayouts, 1);
    send(922);
    EXPECT_TRUE(session.live.toolbarVisible);

    selectFolder(window, kAccountsFolder);
    send(9001);
    EXPECT_EQ(window.state.shownFolder, kSummaryFolder);

    fs::remove(kStateFileName);
    send(5);
    EXPECT_TRUE(fs::exists(kStateFileName));
    EXPECT_EQ(view.closeRequests, 1);
}

// Opening other.ret (tax rate 33) pushes plan.ret, the scenario open before, to the head of the
// recent list.
TEST_F(DispatchTest, RecentFileOpensTheEntryAndShowsItsFolder) {
    Scenario other = threeAccounts();
    other.header.taxRate = 33;
    writeBytes("other.ret", encodeScenarioFile(other, 1));
    send(602);
    EXPECT_EQ(session.scenarioPath, "other.ret");
    EXPECT_EQ(session.scenario.header.taxRate, 33);
    EXPECT_EQ(session.recentFiles[0], "plan.ret");
    // A scenario with events opens on the Scenario folder.
    EXPECT_EQ(window.state.shownFolder, kScenarioFolder);
}

// Id 8 asks for a file under "Write Accounts". With mine.acc supplied, 8 writes the accounts and 9
// reads them back; reading discards the view once, returns to the Accounts folder unbuilt, and
// marks the scenario modified.
TEST_F(DispatchTest, ReadAccountsShowsTheAccountsFolderAfresh) {
    send(8);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].title, "Write Accounts");
    ui.fileNames = {"mine.acc"};
    send(8);
    ui.fileNames = {"mine.acc"};
    send(9);
    EXPECT_EQ(view.discarded, 1);
    EXPECT_EQ(window.state.shownFolder, kAccountsFolder);
    EXPECT_FALSE(window.state.resultsBuilt);
    EXPECT_TRUE(session.scenarioModified);
}

// Each id must open the named modal template, or a file dialog with the given title, as the first
// one it opens. No tool window may be left blocking the next command.
TEST_F(DispatchTest, EachCommandOpensItsDialog) {
    struct Case {
        int id;
        const char* dialog;     // the modal dialog's template
        const char* fileDialog; // or the file dialog's title
    };
    // Those that start a new scenario come last.
    const std::vector<Case> cases{
        {7, "initial", nullptr},
        {12, "export", nullptr},
        {13, "updatetab", nullptr},
        {101, "withdrawal", nullptr},
        {106, "income", nullptr},
        {107, "loan", nullptr},
        {108, "mortgage", nullptr},
        {109, "transfer", nullptr},
        {110, "fundamentals", nullptr},
        {102, "groups", nullptr},
        {111, "pref", nullptr},
        {177, "inflate", nullptr},
        {179, "trade", nullptr},
        {180, "taxinf", nullptr},
        {200, "accountinfo", nullptr},
        {405, "options", nullptr},
        {881, "mortgagec", nullptr},
        {882, "refinance", nullptr},
        {883, "accel", nullptr},
        {886, "effective", nullptr},
        {888, "AA", nullptr},
        {889, "MRW", nullptr},
        {2, nullptr, "Open a Scenario"},
        {4, nullptr, "Save Scenario With a New Name"},
        {8, nullptr, "Write Accounts"},
        {9, nullptr, "Read Accounts"},
        {11, nullptr, "Save Graphs To a File"},
        {444, nullptr, "Update Accounts From a Tab File"},
        {445, nullptr, "Update Accounts From a Comma-delimited(*.CSV) File"},
        {446, nullptr, "Export Results To a Tab-delimited File (*.VME)"},
        {447, nullptr, "Export Results To a Comma-delimited File (*.CSV)"},
        {1, "newtab", nullptr},
        {441, nullptr, "Read Accounts From a Tab File"},
        {442, nullptr, "Read Accounts From a CSV (comma-delimited) File"},
    };
    for (const Case& c : cases) {
        ui.dialogsRun.clear();
        ui.fileDialogs.clear();
        send(c.id);
        if (c.dialog != nullptr) {
            ASSERT_FALSE(ui.dialogsRun.empty()) << c.id;
            EXPECT_EQ(ui.dialogsRun.front(), c.dialog) << c.id;
        } else {
            ASSERT_FALSE(ui.fileDialogs.empty()) << c.id;
            EXPECT_EQ(ui.fileDialogs.front().title, c.fileDialog) << c.id;
        }
        EXPECT_FALSE(toolWindowBlocks(session)) << c.id;
    }
}

// Id 10 opens the modeless "events" palette and switches to the Scenario folder.
TEST_F(DispatchTest, AddEventPaletteOpensOnTheScenarioFolder) {
    send(10);
    ASSERT_EQ(ui.modelessWindows.size(), 1u);
    EXPECT_EQ(ui.modelessWindows[0].host->dialogTemplate().name, "events");
    EXPECT_EQ(window.state.shownFolder, kScenarioFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Scenario);
}

// A palette button runs its event dialog. Cancel leaves the Accounts folder showing, while a
// filled-in OK adds one event and brings back the Scenario folder.
TEST_F(DispatchTest, AnEventAddedThroughThePaletteIsShownOnTheScenarioFolder) {
    send(10);
    ASSERT_EQ(ui.modelessWindows.size(), 1u);
    selectFolder(window, kAccountsFolder);
    ASSERT_EQ(window.state.shownFolder, kAccountsFolder);
    // Cancelled: the folder stays; confirmed: the Scenario folder comes back with the event.
    ui.dialogScripts.push_back([](HeadlessDialog& d) { d.click(kIdCancel); });
    ui.modelessWindows[0].host->click(kPaletteWithdrawalButton);
    EXPECT_EQ(window.state.shownFolder, kAccountsFolder);
    const int before = session.eventCountLive;
    ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(kDescriptionField, "Palette gift");
        d.type(kStartAgeField, "62");
        d.type(kEndAgeField, "70");
        d.type(kAmountField, "500");
        d.click(kIdOk);
    });
    ui.modelessWindows[0].host->click(kPaletteWithdrawalButton);
    EXPECT_EQ(session.eventCountLive, before + 1);
    EXPECT_EQ(window.state.shownFolder, kScenarioFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Scenario);
}

// With default fonts on, only 112 consumes the queued font and sets the folder font to -21; 113
// and 114 leave the queue untouched. With default fonts off, 113 and 114 set their fonts.
TEST_F(DispatchTest, FontsOfTheValuesOnlyWithoutDefaultFonts) {
    LogFont chosen;
    chosen.height = -21;
    const auto font = [&](DisplayFont which) {
        return session.scenario.fonts[static_cast<std::size_t>(which)].height;
    };
    session.scenario.preferences.useDefaultFonts = 1;
    for (int id : {112, 113, 114}) {
        ui.fonts = {chosen};
        send(id);
        EXPECT_EQ(ui.fonts.empty(), id == 112) << id;
    }
    EXPECT_EQ(font(DisplayFont::Folder), -21);
    session.scenario.preferences.useDefaultFonts = 0;
    chosen.height = -30;
    ui.fonts = {chosen};
    send(113);
    EXPECT_EQ(font(DisplayFont::ResultsValue), -30);
    chosen.height = -40;
    ui.fonts = {chosen};
    send(114);
    EXPECT_EQ(font(DisplayFont::Report), -40);
}

// 401 switches to Results and prints, 406 opens one page setup, and 402 adds one print request.
TEST_F(DispatchTest, PrintResultsShowsTheResultsAndPrintsTheSchedule) {
    send(401);
    EXPECT_EQ(window.state.shownFolder, kResultsFolder);
    EXPECT_FALSE(view.recordingPrinter.documents.empty());
    EXPECT_FALSE(session.printBusy);
    send(406);
    EXPECT_EQ(view.recordingPrinter.pageSetups.size(), 1u);
    const std::size_t requests = view.recordingPrinter.printRequests.size();
    send(402);
    EXPECT_EQ(view.recordingPrinter.printRequests.size(), requests + 1);
}

// Three accounts give 10 tabs. New by hand (443) leaves no accounts and 9 tabs, and the view
// receives the same tab list.
TEST_F(DispatchTest, NewScenarioByHandDropsTheAccountTabs) {
    selectFolder(window, kAccountsFolder);
    ASSERT_EQ(window.state.tabs.size(), 10u);
    send(443);
    EXPECT_EQ(session.scenario.accounts.accountCount, 0);
    EXPECT_EQ(window.state.tabs.size(), 9u);
    EXPECT_EQ(view.tabs.back(), window.state.tabs);
}

// The birth date matches in the scenario and the session, so confirming shows no box and makes the
// view reread once. The second call has no script and is closed, causing no reread.
TEST_F(DispatchTest, InitialValuesConfirmedMakeTheResultsReadTheRunAgain) {
    session.scenario.header.birthMonth = 5;
    session.scenario.header.birthDay = 17;
    session.birthMonth = 5;
    session.birthDay = 17;
    ui.dialogScripts = {[](HeadlessDialog& d) { d.click(kIdOk); }};
    send(kInitialValuesCommand);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(view.rereads, 1);
    send(kInitialValuesCommand); // closed by its close box
    EXPECT_EQ(view.rereads, 1);
    EXPECT_FALSE(session.eventDialogCancelled);
}

// The calculator leaves other folders alone, but from the Scenario folder it discards that page
// and shows it again once.
TEST_F(DispatchTest, MortgageCalculatorRenewsTheScenarioPage) {
    selectFolder(window, kAccountsFolder);
    send(881);
    EXPECT_EQ(view.discarded, 0);
    EXPECT_EQ(window.state.shownFolder, kAccountsFolder);
    selectFolder(window, kScenarioFolder);
    const std::size_t shown = view.shown.size();
    send(881);
    EXPECT_EQ(view.discarded, 1);
    ASSERT_EQ(view.shown.size(), shown + 1);
    EXPECT_EQ(view.shown.back().page, FolderPage::Scenario);
}

// Ids with no command, including 0 and 65535, show no box or help and trigger no refresh.
TEST_F(DispatchTest, UnknownIdsDoNothing) {
    const int refreshes = view.refreshes;
    for (int id : {0, 15, 999, 4999, 65535}) {
        send(id);
        EXPECT_TRUE(ui.boxes.empty()) << id;
        EXPECT_TRUE(ui.helpContexts.empty()) << id;
    }
    EXPECT_EQ(view.refreshes, refreshes);
}

} // namespace
} // namespace velmora

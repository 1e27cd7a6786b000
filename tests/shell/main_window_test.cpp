// The main window's logic: start-up, closing, the folder tabs, the folder switch with its
// runs, and the page layouts.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/state_file.h"
#include "results/pie_chart.h"
#include "main_window_fixture.h"
#include "shell/menus.h"

namespace velmora {
namespace {

using testing::MainWindowHarness;
using testing::writeBytes;
using testing::writeText;

namespace fs = std::filesystem;

// A scenario with `accounts` accounts and two events, one of them an Asset Allocation
// Withdrawal.
Scenario scenarioWithAccounts(int accounts, std::int16_t aaMode = 0) {
    // Each account gets the name acctNN, an amount of 1000 and a slot equal to its index, and
    // assignAccountId runs after each one.
    Scenario s = newByHandScenario();
    for (int i = 0; i < accounts; ++i) {
        Account& a = s.accounts.accounts[static_cast<std::size_t>(i)];
        setBufferText(a.name, strprintf("acct%02d", i));
        a.amount = 1000;
        a.slot = static_cast<std::int16_t>(i);
        assignAccountId(s.accounts);
    }
    // With aaMode 0 the Asset Allocation event is dropped at start-up, and with 1 it stays, as the
    // start folder tests show.
    s.accounts.aaMode = aaMode;
    s.header.startAge = 60;
    s.header.endAge = 70;
    s.events[0].kind = kWithdrawal;
    s.events[0].startAge = 65;
    s.events[0].amount = 10;
    setBufferText(s.events[0].description, "Spend");
    s.events[1].kind = kAssetAllocation;
    s.events[1].startAge = 61;
    setBufferText(s.events[1].description, "Allocate");
    return s;
}

struct MainWindowTest : MainWindowHarness, ::testing::Test {
    // finance.dat naming `path`, which holds `scenario`.
    void storeLastScenario(const Scenario& scenario, const std::string& path = "plan.ret",
                           int events = 2) {
        writeBytes(path, encodeScenarioFile(scenario, events));
        // finance.dat names `path` as the last scenario, has a line of nine zeros, and lists
        // older.ret as the only recent file.
        writeText(kStateFileName, path + "\n0 0 0 0 0 0 0 0 0\nolder.ret\n");
    }

    // Whether a run happens: every run writes the plot data file afresh.
    bool runs(const std::function<void()>& action) {
        // Removing the plot file first means that finding it afterwards shows the action ran the
        // scenario.
        fs::remove(kPlotDataFile);
        action();
        return fs::exists(kPlotDataFile);
    }

    // TabClick marks the request as the user's, which an open tool window can refuse; selectFolder
    // without it is the program's own request.
    void click(int folder) { selectFolder(window, folder, FolderRequest::TabClick); }
};

// ---- Start-up

TEST_F(MainWindowTest, StartWithoutStateFileOffersANewScenarioWithoutScenarioMenus) {
    // With no finance.dat, the session gets a new working scenario, tmp01.ret, and writes the
    // state file.
    startUp(window, "velmora");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - tmp01.ret");
    EXPECT_FALSE(session.scenarioMenusEnabled);
    EXPECT_FALSE(menuItemEnabled(session, window.state, 3));
    EXPECT_TRUE(fs::exists(kStateFileName));
    ASSERT_FALSE(view.shown.empty());
    EXPECT_EQ(view.shown.back().folder, 0);
    EXPECT_EQ(view.shown.back().page, FolderPage::StartFolder);
    // While the start folder has not been left, the first tab reads "Velmora Software" instead of
    // "Summary"; there are 9 tabs because there are no accounts.
    EXPECT_EQ(window.state.tabs.front(), "Velmora Software");
    EXPECT_EQ(window.state.tabs.size(), 9u);
    EXPECT_EQ(window.state.geometry.frame, (Rect{100, 100, 700, 600}));
}

TEST_F(MainWindowTest, StartReloadsAndRunsTheLastScenario) {
    storeLastScenario(scenarioWithAccounts(7, 1));
    ASSERT_TRUE(runs([&] { startUp(window, ""); }));
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - plan.ret");
    EXPECT_TRUE(session.scenarioMenusEnabled);
    EXPECT_EQ(session.recentFiles[0], "older.ret");
    EXPECT_EQ(session.eventCountLive, 2);
    // Nine fixed tabs plus one tab for accounts 1 to 7.
    ASSERT_EQ(window.state.tabs.size(), 10u);
    EXPECT_EQ(window.state.tabs[9], "Accounts 1-7");
    // Print Current Graph stays off on the start folder.
    EXPECT_FALSE(menuItemEnabled(session, window.state, 403));
    EXPECT_TRUE(menuItemEnabled(session, window.state, 3));
}

TEST_F(MainWindowTest, AScenarioNamedOnTheCommandLineIsOpenedAfterTheLastOne) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    writeBytes("named.ret", encodeScenarioFile(scenarioWithAccounts(12, 1), 2));
    // plan.ret from finance.dat loads first and then named.ret replaces it, which puts plan.ret at
    // the top of the recent list above older.ret; 12 accounts give two account tabs, 1-10 and
    // 11-12, for 11 tabs in all.
    ASSERT_TRUE(runs([&] { startUp(window, "named.ret", 96, "named.ret"); }));
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - named.ret");
    EXPECT_EQ(session.scenarioPath, "named.ret");
    EXPECT_FALSE(session.scenarioModified);
    EXPECT_EQ(session.recentFiles[0], "plan.ret");
    EXPECT_EQ(session.recentFiles[1], "older.ret");
    ASSERT_EQ(window.state.tabs.size(), 11u);
    EXPECT_EQ(window.state.tabs[10], "Accounts 11-12");
    // The start folder is still what the program opens on.
    EXPECT_EQ(view.shown.back().page, FolderPage::StartFolder);
    EXPECT_EQ(window.state.tabs.front(), "Velmora Software");
}

TEST_F(MainWindowTest, AMissingCommandLineScenarioLeavesTheLastOne) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    // missing.ret cannot be opened, so the scenario loaded from finance.dat stays.
    startUp(window, "", 96, "missing.ret");
    EXPECT_EQ(session.scenarioPath, "plan.ret");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - plan.ret");
    EXPECT_EQ(session.scenario.accounts.accountCount, 3);
}

TEST_F(MainWindowTest, StartPlacesTheWindowFromThePreferences) {
    PreferencesRecord p;
    p.windowLeft = 500;
    p.windowTop = 5;
    p.windowWidth = 400;
    p.windowHeight = 480;
    writeBytes(kPreferencesFile, encodeRecord(p));
    startUp(window, "");
    // The stored placement is not used as it is stored: the expected frame differs from every
    // stored value, so startUp adjusts it before use.
    EXPECT_EQ(window.state.geometry.frame, (Rect{10, 10, 650, 490}));
}

TEST_F(MainWindowTest, CommandLineWordsAreFoundAnywhere) {
    struct Case {
        const char* line;
        CommandLineWords words;
    };
    // Words match case-sensitively anywhere in the line, even inside other text; going by these
    // cases, the three flags are for LOXQ, LIGHTER and DARKER in that order.
    for (const Case& c : {Case{"velmora", {}}, Case{"velmora LOXQ", {true, false, false}},
                          Case{"xxLIGHTERxx", {false, true, false}},
                          Case{"DARKER plan.ret LOXQ", {true, false, true}},
                          Case{"loxq lighter darker", {}},
                          Case{"LOXQLIGHTERDARKER", {true, true, true}}})
        EXPECT_EQ(commandLineWords(c.line), c.words) << c.line;
    startUp(window, "velmora LIGHTER DARKER");
    EXPECT_FALSE(session.previewEnabled);
    EXPECT_TRUE(session.lighterBanding);
    EXPECT_TRUE(session.darkerCharts);
}

// ---- Closing

TEST_F(MainWindowTest, CancelOnCloseKeepsTheProgramAndWritesNoPreferences) {
    startUp(window, "");
    session.scenarioModified = true;
    t.ui.answers = {MessageAnswer::Cancel};
    // Cancel on the save question refuses the close, and no preferences file is written until a
    // close goes ahead.
    EXPECT_FALSE(closeMainWindow(window, {20, 20, 700, 600}));
    EXPECT_FALSE(fs::exists(kPreferencesFile));
    t.ui.answers = {MessageAnswer::Cancel};
    // Ending the session asks the same question and is also refused on Cancel.
    EXPECT_FALSE(queryEndSession(window));

    t.ui.answers = {MessageAnswer::No};
    // No discards the changes, so the close goes ahead and the preferences are written.
    EXPECT_TRUE(closeMainWindow(window, {20, 20, 700, 600}));
    EXPECT_EQ(fs::file_size(kPreferencesFile), 152u);
}

// ---- Tabs

TEST(FolderTabs, OneTabPerBlockOfTenAccounts) {
    const std::vector<std::string> fixed{"Summary",  "Accounts",          "Scenario",
                                         "Results",  "Net Worth",         "Incoming/Outgoing",
                                         "Incoming", "Outgoing",          "Groups"};
    struct Case {
        int accounts;
        std::vector<std::string> blocks;
    };
    // Nine fixed tabs come first, then one tab for each block of ten accounts, labelled "Account
    // n" when the block holds one account; 23 accounts give 1-10, 11-20 and 21-23.
    for (const Case& c :
         {Case{0, {}}, Case{1, {"Account 1"}}, Case{7, {"Accounts 1-7"}},
          Case{10, {"Accounts 1-10"}}, Case{11, {"Accounts 1-10", "Account 11"}},
          Case{21, {"Accounts 1-10", "Accounts 11-20", "Account 21"}},
          Case{23, {"Accounts 1-10", "Accounts 11-20", "Accounts 21-23"}},
          Case{50,
               {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40",
                "Accounts 41-50"}},
          // A damaged count never makes more tabs than the table holds.
          Case{-3, {}}}) {
        std::vector<std::string> want = fixed;
        want.insert(want.end(), c.blocks.begin(), c.blocks.end());
        EXPECT_EQ(folderTabLabels(c.accounts, true), want) << c.accounts;
    }
    EXPECT_EQ(folderTabLabels(0, false).front(), "Velmora Software");
    // 60 accounts still give 9 + 5 = 14 tabs: the account tabs stop at five blocks, which is fifty
    // accounts.
    EXPECT_EQ(folderTabLabels(60, true).size(), 14u);
}

// ---- Folder switch

TEST_F(MainWindowTest, ResultsClickedTwiceRunsOnceAndAgainAfterAnEdit) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    startUp(window, "");
    // The first visit to Results runs the scenario and builds the page; the second visit finds the
    // page built and current.
    EXPECT_TRUE(runs([&] { click(kResultsFolder); }));
    EXPECT_TRUE(window.state.resultsBuilt);
    EXPECT_TRUE(view.shown.back().rebuild);
    EXPECT_FALSE(runs([&] { click(kResultsFolder); }));
    EXPECT_FALSE(view.shown.back().rebuild);
    EXPECT_EQ(view.shown.back().page, FolderPage::Results);

    session.resultsStale = true; // as every edit leaves it
    EXPECT_TRUE(runs([&] { click(kResultsFolder); }));
    EXPECT_TRUE(view.shown.back().rebuild);
}

TEST_F(MainWindowTest, GraphFoldersRunOnlyWhenResultsAreStaleOrNotBuilt) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    startUp(window, "");
    click(kResultsFolder);
    // The results are already built and current, so folder 4 reuses them without a run.
    EXPECT_FALSE(runs([&] { click(4); }));
    session.resultsStale = true;
    EXPECT_TRUE(runs([&] { click(5); }));
    // A stale run takes the Results page with it: the next graph folder runs again.
    EXPECT_FALSE(window.state.resultsBuilt);
    EXPECT_TRUE(runs([&] { click(6); }));
    // The Accounts folder does not run the scenario here.
    EXPECT_FALSE(runs([&] { click(kAccountsFolder); }));
}

TEST_F(MainWindowTest, StartFolderIsShownOnceAndDropsAnAssetAllocationThatIsOff) {
    storeLastScenario(scenarioWithAccounts(3, 0));
    startUp(window, "");
    EXPECT_EQ(view.shown.back().page, FolderPage::StartFolder);
    // With aaMode 0 the Asset Allocation event is dropped on load, leaving only the withdrawal.
    EXPECT_EQ(session.eventCountLive, 1);
    EXPECT_EQ(session.scenario.events[0].kind, kWithdrawal);
    EXPECT_EQ(window.state.tabs.front(), "Velmora Software");

    click(kAccountsFolder);
    // Once another folder has been shown, the first tab reads "Summary".
    EXPECT_EQ(window.state.tabs.front(), "Summary");
    click(kSummaryFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Graph);
    EXPECT_EQ(window.state.chart, (ChartSpec{1, "NET WORTH"}));

    // A pie view in bars left on another folder: the Summary comes back as lines of kind 1.
    click(7);
    window.state.graph.style = kGraphBars;
    ASSERT_TRUE(enterPieView(window.state.graph, 0));
    click(kSummaryFolder);
    EXPECT_EQ(window.state.graph.kind, kGraphNetWorth);
    EXPECT_EQ(window.state.graph.style, kGraphLines);
}

TEST_F(MainWindowTest, AssetAllocationThatIsOnStaysAndHiddenStartFolderIsSkipped) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    Scenario base;
    startUpScenario(base);
    PreferencesRecord p = base.preferences;
    // The defaults come from startUpScenario, so the hidden start folder is the only difference
    // from a fresh preferences record.
    p.hideStartFolder = 1;
    writeBytes(kPreferencesFile, encodeRecord(p));
    startUp(window, "");
    EXPECT_EQ(session.eventCountLive, 2);
    // With the start folder hidden, the program opens on the Summary graph.
    EXPECT_EQ(view.shown.back().page, FolderPage::Graph);
    EXPECT_EQ(window.state.tabs.front(), "Summary");
}

TEST_F(MainWindowTest, EachGraphFolderDrawsItsChartAndEnablesGraphPrinting) {
    storeLastScenario(scenarioWithAccounts(23, 1));
    startUp(window, "");
    struct Case {
        int folder;
        ChartSpec chart;
    };
    // Folders 4 to 8 show fixed charts; 9, 10 and 11 are the account tabs, showing accounts 1-10,
    // 11-20 and the last 3 of the 23.
    for (const Case& c : {Case{4, {1, "NET WORTH"}}, Case{5, {2, "INCOMING / OUTGOING"}},
                          Case{6, {3, "INCOMING"}}, Case{7, {4, "OUTGOING"}},
                          Case{8, {7, "GROUPS"}}, Case{9, {5, "ACCOUNTS", 0, 10}},
                          Case{10, {5, "ACCOUNTS", 10, 10}}, Case{11, {5, "ACCOUNTS", 20, 3}}}) {
        click(c.folder);
        EXPECT_EQ(window.state.chart, c.chart) << c.folder;
        EXPECT_EQ(session.chartKind, c.chart.kind);
        EXPECT_EQ(view.shown.back().page, FolderPage::Graph);
        EXPECT_TRUE(menuItemEnabled(session, window.state, 403));
        EXPECT_TRUE(menuItemEnabled(session, window.state, 404));
        EXPECT_EQ(window.state.shownFolder, c.folder);
        EXPECT_EQ(session.currentFolder, c.folder);
    }
    for (int folder : {0, 1, 2, 3}) {
        // The folders 0 to 3 are not graph folders, and they turn the graph printing items off.
        click(folder);
        EXPECT_FALSE(menuItemEnabled(session, window.state, 403)) << folder;
        EXPECT_FALSE(menuItemEnabled(session, window.state, 404)) << folder;
    }
    // There is no tab for accounts 31 and on.
    click(12);
    // 23 accounts give tabs up to folder 11, so folder 12 is refused and folder 3 from the loop
    // stays shown.
    EXPECT_EQ(window.state.shownFolder, 3);
}

TEST_F(MainWindowTest, TabClickWhileAToolWindowIsOpenRaisesItAndKeepsTheFolder) {
    storeLastScenario(scenarioWithAccounts(3, 1));
    startUp(window, "");
    click(kAccountsFolder);
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
    // A tab click is refused while the calculator is open, so the Accounts folder stays shown.
    click(kResultsFolder);
    EXPECT_EQ(window.state.shownFolder, kAccountsFolder);
    EXPECT_EQ(view.shown.back().folder, kAccountsFolder);
    // A program's request still goes where it asks.
    selectFolder(window, kScenarioFolder);
    EXPECT_EQ(window.state.shownFolder, kScenarioFolder);
    // The Add Event palette lets the user change folders.
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, false);
    setToolWindowOpen(session, ToolWindow::AddEventPalette, true);
    click(kAccountsFolder);
    EXPECT_EQ(window.state.shownFolder, kAccountsFolder);
}

TEST_F(MainWindowTest, AccountsAndScenarioFoldersTidyTheEventTable) {
    Scenario s = scenarioWithAccounts(3, 1);
    s.extras.mrdCode[0] = 20; // account 0 uses MRD table 2
    s.events[2].kind = 0;     // a dead slot inside the count
    s.events[2].startAge = 50;
    storeLastScenario(s, "plan.ret", 3);
    startUp(window, "");
    click(kAccountsFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Accounts);
    // The dead slot is removed and an MRD marker is added for the table that account 0 uses, so
    // two real events plus one marker keep the count at 3.
    ASSERT_EQ(session.eventCountLive, 3);
    int markers = 0;
    for (int i = 0; i < session.eventCountLive; ++i) {
        EXPECT_NE(session.scenario.events[static_cast<std::size_t>(i)].kind, 0);
        markers += session.scenario.events[static_cast<std::size_t>(i)].kind == kMrdMarker;
    }
    EXPECT_EQ(markers, 1);
    click(kScenarioFolder);
    EXPECT_EQ(view.shown.back().page, FolderPage::Scenario);
    EXPECT_EQ(session.eventCountLive, 3);
    // Ordered by age: the marker at its table's start age comes last.
    EXPECT_EQ(session.scenario.events[0].kind, kAssetAllocation);
}

// ---- Layout

TEST(PageLayout, FrameAndPagesAsRectangles) {
    const FrameLayout f = frameLayout({640, 480}, 2, true);
    // The expected values agree with each other: the page runs from x 5 to 635, which is the
    // content width of 630, and from y 48 (the tab rows) to 441, which is 48 + 393; the tab
    // control starts under the 29-pixel toolbar.
    EXPECT_EQ(f.tabRowsHeight, 48);
    EXPECT_EQ(f.toolbarHeight, 29);
    EXPECT_EQ(f.contentWidth, 630);
    EXPECT_EQ(f.contentHeight, 393);
    EXPECT_EQ(f.page, (Rect{5, 48, 635, 441}));
    EXPECT_EQ(f.tabControl, (Rect{0, 29, 640, 480}));
    // With one tab row and no toolbar, the content height is 441.
    EXPECT_EQ(frameLayout({640, 480}, 1, false).contentHeight, 441);

    // Each page layout is computed from the frame layout alone.
    const ScenarioPageLayout s = scenarioPageLayout(f);
    EXPECT_EQ(s.list, (Rect{10, 0, 620, 313}));
    EXPECT_EQ(s.columnWidths, (std::array<int, 2>{32, 587}));
    EXPECT_EQ(s.note, (Point{10, 338}));
    EXPECT_EQ(s.buttons[0], (Rect{180, 353, 228, 381}));
    EXPECT_EQ(s.buttons[4], (Rect{412, 353, 460, 381}));

    const AccountsPageLayout a = accountsPageLayout(f);
    EXPECT_EQ(a.list, (Rect{10, 0, 620, 293}));
    EXPECT_EQ(a.note, (Point{10, 303}));
    EXPECT_EQ(a.sortBox, (Point{10, 325}));
    EXPECT_EQ(a.countLabel, (Point{415, 304}));
    EXPECT_EQ(a.countField, (Point{535, 299}));
    EXPECT_EQ(a.totalLabel, (Point{495, 330}));
    EXPECT_EQ(a.totalField, (Point{535, 325}));
    EXPECT_EQ(a.buttons[2], (Rect{296, 353, 344, 381}));

    const ResultsPageLayout r = resultsPageLayout(f);
    EXPECT_EQ(r.pageHeight, 383);
    EXPECT_EQ(r.list, (Rect{10, 0, 620, 288}));
    EXPECT_EQ(r.columnWidths, (std::array<int, 8>{33, 80, 80, 80, 78, 78, 80, 80}));
    EXPECT_EQ(r.save, (Rect{28, 353, 72, 381}));
    EXPECT_EQ(r.print, (Rect{77, 353, 121, 381}));
    EXPECT_EQ(r.randomAccountRates, (Rect{126, 353, 296, 381}));
    EXPECT_EQ(r.randomGroupRates, (Rect{300, 353, 455, 381}));
    EXPECT_EQ(r.help, (Rect{460, 353, 504, 381}));
    EXPECT_EQ(r.goTo, (Rect{510, 353, 554, 381}));
    EXPECT_EQ(r.ageField, (Rect{560, 353, 600, 381}));
    EXPECT_EQ(r.showDetailedResults, (Rect{10, 298, 160, 326}));
    EXPECT_EQ(r.showAccounts, (Rect{10, 318, 160, 346}));
    EXPECT_EQ(r.top, (Rect{570, 293, 620, 321}));
    EXPECT_EQ(r.bottom, (Rect{570, 323, 620, 351}));
    EXPECT_EQ(r.editInitialValues, (Rect{220, 293, 420, 321}));
    EXPECT_EQ(r.runAgain, (Rect{278, 323, 363, 351}));

    // The start folder's rectangle, placed within the tab control for two tab rows.
    EXPECT_EQ(startFolderRect(f.tabControl, 2), (Rect{10, 85, 630, 448}));
}

} // namespace
} // namespace velmora

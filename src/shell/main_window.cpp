/*
 * Runs the main window's start-up, folder switching and page layout on a Session it shares with
 * the rest of the shell. startUp reads the command line, preferences, state file and scenario,
 * builds the tabs and then shows the Summary. selectFolder is the single path for changing
 * folders: it rejects indexes past the tabs, reruns the scenario when results are stale, prepares
 * the folder's page and records the folder it shows. The layout functions compute each page's
 * rectangles from the client size and the number of tab rows. MainWindow registers itself in
 * session.mainWindow for as long as it exists.
 */
#include "shell/main_window.h"

#include <algorithm>

#include "calculators/trade_off.h"
#include "common/file_io.h"
#include "common/line_sink.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "engine/run_state.h"
#include "model/event_table.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/state_file.h"
#include "shell/command_dispatch.h"
#include "shell/event_list_page.h"

namespace velmora {

namespace {

// Initial values are synced before each run so the run uses the current scenario.
void runInWindow(Session& session) {
    syncInitialValues(session.scenario);
    RunScenario(session, kRunToWindow);
}

// Turns a width and height into right and bottom edges: rectAt(10, 0, 100, 20) is {10, 0, 110,
// 20}.
Rect rectAt(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

// The five buttons in a row under the Scenario and Accounts lists.
std::array<Rect, 5> pageButtons(const FrameLayout& frame) {
    std::array<Rect, 5> buttons{};
    const int middle = frame.clientWidth / 2;
    for (int k = 0; k < 5; ++k)
        buttons[static_cast<std::size_t>(k)] =
            rectAt(middle - 140 + 58 * k, frame.contentHeight - 40, 48, 28);
    return buttons;
}

// Folders 4 to 8 have fixed charts; any other folder shows ten accounts at a time. Example: with
// 23 accounts, the third account folder starts at account 20 and shows min(23 - 20, 10) = 3.
ChartSpec graphFolderChart(int folder, int accountCount) {
    switch (folder) {
    case 4:
        return {1, "NET WORTH"};
    case 5:
        return {2, "INCOMING / OUTGOING"};
    case 6:
        return {3, "INCOMING"};
    case 7:
        return {4, "OUTGOING"};
    case 8:
        return {7, "GROUPS"};
    default: {
        const int first = (folder - kFirstAccountFolder) * 10;
        return {5, "ACCOUNTS", first, std::clamp(accountCount - first, 0, 10)};
    }
    }
}

// What every folder but the start folder does: the splash goes for good and tab 0 is
// "Summary" from now on.
void leaveStartFolder(MainWindow& window) {
    window.state.startFolderDone = true;
    rebuildFolderTabs(window);
}

} // namespace

// The account range ends one past the last account: a first account of 20 with a count of 3 gives
// 20 and 23.
GraphChoice chartGraph(const ChartSpec& chart) {
    return {static_cast<GraphKind>(chart.kind), chart.firstAccount,
            chart.firstAccount + chart.accountCount};
}

// Each word counts if it appears anywhere, case-sensitively, including inside a longer word.
CommandLineWords commandLineWords(std::string_view commandLine) {
    const auto has = [&](std::string_view word) {
        return commandLine.find(word) != std::string_view::npos;
    };
    return {has("LOXQ"), has("LIGHTER"), has("DARKER")};
}

StartGeometry startWindowGeometry(const LiveSettings& live, int dpi) {
    StartGeometry g;
    if (dpi <= 96) {
        const int width = live.windowWidth >= 600 ? live.windowWidth : 640;
        g.frame = rectAt(live.windowLeft, live.windowTop, width, live.windowHeight);
        g.listHeight = 275;
        g.minWindowWidth = 600;
    } else {
        const int width = static_cast<int>(600.0 * dpi / 96.0) + 40;
        g.frame = rectAt(10, 10, width, 590);
        g.listHeight = 350;
        g.minWindowWidth = width;
    }
    return g;
}

MainWindow::MainWindow(Session& session_, MainWindowView& view_)
    : session(session_), view(view_) {
    session.mainWindow = this;
}

// The session's pointer is cleared only while it still names this window.
MainWindow::~MainWindow() {
    if (session.mainWindow == this)
        session.mainWindow = nullptr;
}

void MainWindow::command(int id) {
    dispatchCommand(*this, id);
}

// A Program request is not held back by an open tool window the way a tab click is.
void MainWindow::goToFolder(int folder) {
    selectFolder(*this, folder, FolderRequest::Program);
    view.refresh();
}

namespace {

// A scenario named on the command line: opened as a recent file is, the one held before
// going to the recent list.
void openStartScenario(Session& session, const std::string& path) {
    // A name that is not there leaves the scenario loaded before as it is.
    if (!fileExists(path))
        return;
    const std::string oldPath = session.scenarioPath;
    session.scenarioPath = path;
    if (openScenarioFile(session, false)) {
        session.scenarioModified = false;
        // The old path is not added when it names the file just opened.
        if (oldPath != path)
            addRecentFile(session, oldPath);
        sortEventsByAge(session);
    } else {
        session.scenarioPath = oldPath;
    }
    // The run happens whether or not the open succeeded, but only when the file exists.
    session.resultsStale = true;
    runInWindow(session);
}

} // namespace

void startUp(MainWindow& window, std::string_view commandLine, int dpi,
             const std::string& startScenario) {
    Session& session = window.session;
    // The steps run in order: scenario defaults, command-line flags, preferences, then geometry,
    // which depends on the live settings the preferences fill in.
    newScenario(session.scenario);
    session.recentFiles = {};

    const CommandLineWords words = commandLineWords(commandLine);
    session.previewEnabled = words.loxq;
    session.lighterBanding = words.lighter;
    session.darkerCharts = words.darker;

    session.scenario.fonts = {};
    readPreferences(session);
    window.state.geometry = startWindowGeometry(session.live, dpi);
    session.windowTitle = kMainWindowTitle;

    loadTradeOffState(session);

    // If the state file reads but the scenario does not, the title and the menu flag are left as
    // they are. Only a failed state file sets the failed-load title and disables the scenario
    // menus.
    if (readStateFile(session)) {
        if (readScenario(session)) {
            runInWindow(session);
            sortEventsByAge(session);
            session.scenarioMenusEnabled = true;
            setScenarioTitle(session, session.scenarioPath);
        }
    } else {
        setScenarioTitle(session, kFailedLoadName);
        session.scenarioMenusEnabled = false;
    }
    if (!startScenario.empty())
        openStartScenario(session, startScenario);
    // The tabs must exist before selectFolder, which rejects any folder at or past the tab count.
    rebuildFolderTabs(window);
    selectFolder(window, kSummaryFolder);
    window.view.refresh();
}

bool closeMainWindow(MainWindow& window, const WindowFrame& frame) {
    // On Cancel the window stays open and the preferences are not written.
    if (confirmSave(window.session) == MessageAnswer::Cancel)
        return false;
    writePreferences(window.session, frame);
    return true;
}

bool queryEndSession(MainWindow& window) {
    return confirmSave(window.session) != MessageAnswer::Cancel;
}

// Nine fixed tabs are followed by one tab per ten accounts, with the count clamped to
// 0..kMaxAccounts. Example: 23 accounts give "Accounts 1-10", "Accounts 11-20" and "Accounts
// 21-23"; 21 accounts end with "Account 21".
std::vector<std::string> folderTabLabels(int accountCount, bool startFolderDone) {
    std::vector<std::string> labels{startFolderDone ? "Summary" : "Velmora Software",
                                    "Accounts",
                                    "Scenario",
                                    "Results",
                                    "Net Worth",
                                    "Incoming/Outgoing",
                                    "Incoming",
                                    "Outgoing",
                                    "Groups"};
    const int count = std::clamp(accountCount, 0, kMaxAccounts);
    for (int start = 1; start <= count; start += 10) {
        const int end = std::min(start + 9, count);
        labels.push_back(end == start ? strprintf("Account %d", start)
                                      : strprintf("Accounts %d-%d", start, end));
    }
    return labels;
}

void rebuildFolderTabs(MainWindow& window) {
    window.state.tabs = folderTabLabels(window.session.scenario.accounts.accountCount,
                                        window.state.startFolderDone);
    window.view.setFolderTabs(window.state.tabs);
}

void selectFolder(MainWindow& window, int folder, FolderRequest request) {
    Session& session = window.session;
    FolderState& state = window.state;
    // A negative index or one past the last tab changes nothing.
    if (folder < 0 || folder >= static_cast<int>(state.tabs.size()))
        return;
    // While a tool window is open a click on a tab only brings it forward and the folder
    // shown stays; the Add Event palette lets the user switch folders.
    if (!isToolWindowOpen(session, ToolWindow::AddEventPalette) &&
        bringToolWindowToFront(session) && request == FolderRequest::TabClick)
        folder = state.shownFolder;

    state.previousFolder = state.shownFolder;
    // Stale results force the Results folder's list to be rebuilt the next time it is shown.
    if (session.resultsStale)
        state.resultsBuilt = false;
    // The Summary and every graph folder need current results before their page is shown.
    if (folder == kSummaryFolder || folder > kResultsFolder) {
        syncInitialValues(session.scenario);
        if (session.resultsStale || !state.resultsBuilt)
            RunScenario(session, kRunToWindow);
    }

    bool rebuild = false;
    switch (folder) {
    case kSummaryFolder:
        state.graphPrintEnabled = false;
        if (session.resultsStale)
            runInWindow(session);
        // A hideStartFolder value of 1 skips the splash and goes straight to the Net Worth graph.
        if (session.live.hideStartFolder == 1)
            state.startFolderDone = true;
        if (state.startFolderDone) {
            leaveStartFolder(window);
            state.page = FolderPage::Graph;
            state.chart = {1, "NET WORTH"};
            session.chartKind = 1;
            // The Summary starts as lines, out of any pie view another folder left.
            state.graph.kind = kGraphNetWorth;
            state.graph.style = kGraphLines;
        } else {
            // The first visit: a fresh run without an Asset Allocation event that is off.
            session.resultsStale = true;
            if (session.scenario.accounts.aaMode == 0)
                removeAssetAllocationEvents(session);
            runInWindow(session);
            state.page = FolderPage::StartFolder;
            // Shown once; the tab keeps its splash label until another folder is chosen.
            state.startFolderDone = true;
        }
        break;
    case kAccountsFolder:
        leaveStartFolder(window);
        state.graphPrintEnabled = false;
        // Events are compacted and the MRD markers regenerated before the Accounts page is shown.
        compactEvents(session);
        regenerateMrdMarkers(session);
        state.page = FolderPage::Accounts;
        break;
    case kScenarioFolder:
        leaveStartFolder(window);
        state.graphPrintEnabled = false;
        if (session.eventListPage != nullptr) {
            selectScenarioFolder(session);
        } else {
            // Without the page the event table is still opened, and the lines it produces are
            // dropped.
            LineList lines;
            openScenarioEventList(session, lines);
        }
        state.page = FolderPage::Scenario;
        break;
    case kResultsFolder:
        leaveStartFolder(window);
        state.graphPrintEnabled = false;
        syncInitialValues(session.scenario);
        if (session.resultsStale || !state.resultsBuilt) {
            RunScenario(session, kRunToWindow);
            state.resultsBuilt = true;
            // The rebuild flag tells the view to refill the Results list only after this run.
            rebuild = true;
        }
        state.page = FolderPage::Results;
        break;
    default:
        leaveStartFolder(window);
        if (session.resultsStale)
            runInWindow(session);
        state.chart = graphFolderChart(folder, session.scenario.accounts.accountCount);
        session.chartKind = state.chart.kind;
        // A zoom in force is dropped.
        state.graph.kind = static_cast<GraphKind>(state.chart.kind);
        // The zoom is reset to the whole run, with the year count clamped to 0..kMaxResultRows.
        resetZoom(state.graph, std::clamp(session.results.yearCount, 0, kMaxResultRows));
        state.graphPrintEnabled = true;
        state.page = FolderPage::Graph;
        break;
    }
    // The shown folder is recorded only after the page has been prepared, so previousFolder above
    // still names the folder that was left.
    state.shownFolder = folder;
    session.currentFolder = folder;
    window.view.showFolder(folder, state.page, rebuild);
}

// Example: a 640 × 480 client with 2 tab rows and the toolbar gives a toolbar of 29, tab rows of
// 48, content of 630 × (480 - 48 - 29 - 10) = 393, and a page rect of {5, 48, 635, 441}.
FrameLayout frameLayout(Size client, int tabRows, bool toolbarVisible) {
    FrameLayout f;
    f.clientWidth = client.width;
    f.toolbarHeight = toolbarVisible ? 29 : 0;
    f.tabRowsHeight = tabRows * 19 + 10;
    f.contentWidth = client.width - 10;
    f.contentHeight = client.height - f.tabRowsHeight - f.toolbarHeight - 10;
    f.page = rectAt(5, f.tabRowsHeight, f.contentWidth, f.contentHeight);
    f.tabControl = rectAt(0, f.toolbarHeight, f.contentWidth + 10,
                          f.contentHeight + f.tabRowsHeight + 10);
    return f;
}

ScenarioPageLayout scenarioPageLayout(const FrameLayout& frame) {
    const int w = frame.contentWidth;
    const int h = frame.contentHeight;
    const int listWidth = frame.clientWidth - 20;
    ScenarioPageLayout l;
    l.list = rectAt(10, 0, w - 20, h - 80);
    // The columns split clientWidth - 20 in the ratio 30 : 540 with integer division. A client
    // width of 640 gives 32 and 587.
    l.columnWidths = {30 * listWidth / 570, 540 * listWidth / 570};
    l.note = {10, h - 55};
    l.buttons = pageButtons(frame);
    return l;
}

AccountsPageLayout accountsPageLayout(const FrameLayout& frame) {
    const int w = frame.contentWidth;
    const int h = frame.contentHeight;
    AccountsPageLayout l;
    l.list = rectAt(10, 0, w - 20, h - 100);
    l.note = {10, h - 90};
    l.sortBox = {10, h - 68};
    l.countLabel = {w - 215, h - 89};
    l.countField = {w - 95, h - 94};
    l.totalLabel = {w - 135, h - 63};
    l.totalField = {w - 95, h - 68};
    l.buttons = pageButtons(frame);
    return l;
}

ResultsPageLayout resultsPageLayout(const FrameLayout& frame) {
    const int w = frame.contentWidth;
    const int h = frame.contentHeight;
    const int middle = frame.clientWidth / 2;
    // The bottom row of buttons is placed from b, 300 left of the middle; the age field ends at b
    // + 580.
    const int b = middle - 300;
    const int row = h - 40;
    ResultsPageLayout l;
    l.pageHeight = h - 10;
    l.list = rectAt(10, 0, w - 20, h - 105);
    constexpr std::array<int, 8> kShares{30, 72, 72, 72, 70, 70, 72, 72};
    for (std::size_t i = 0; i < kShares.size(); ++i)
        l.columnWidths[i] = kShares[i] * (frame.clientWidth - 40) / 534;
    l.save = rectAt(b + 8, row, 44, 28);
    l.print = rectAt(b + 57, row, 44, 28);
    l.randomAccountRates = rectAt(b + 106, row, 170, 28);
    l.randomGroupRates = rectAt(b + 280, row, 155, 28);
    l.help = rectAt(b + 440, row, 44, 28);
    l.goTo = rectAt(b + 490, row, 44, 28);
    l.ageField = rectAt(b + 540, row, 40, 28);
    l.showDetailedResults = rectAt(10, h - 95, 150, 28);
    l.showAccounts = rectAt(10, h - 75, 150, 28);
    l.top = rectAt(w - 60, h - 100, 50, 28);
    l.bottom = rectAt(w - 60, h - 70, 50, 28);
    l.editInitialValues = rectAt(middle - 100, h - 100, 200, 28);
    l.runAgain = rectAt(middle - 42, h - 70, 85, 28);
    return l;
}

Rect startFolderRect(const Rect& tabControl, int tabRows) {
    // Example: 2 tab rows give 38, so the rect starts 56 below the tab control's top, is inset 10
    // on each side and is 88 shorter than the control.
    const int rows = tabRows * 19;
    return rectAt(tabControl.left + 10, tabControl.top + rows + 18, tabControl.width() - 20,
                  tabControl.height() - rows - 50);
}

} // namespace velmora

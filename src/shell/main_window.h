#pragma once
// The main window's logic without a windowing system: start-up, closing, the folder tabs
// and the folder switch that starts runs, the page layouts, and the state the menus and
// the command dispatcher read. A windowing layer implements MainWindowView and forwards
// its tab clicks, commands and close requests here.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "results/graph_state.h"
#include "results/random_overlay.h"
#include "session/session.h"
#include "shell/preferences.h"

namespace velmora {

class Printer;

inline constexpr int kFolderCount = 14;
inline constexpr int kSummaryFolder = 0;
inline constexpr int kAccountsFolder = 1;
inline constexpr int kScenarioFolder = 2;
inline constexpr int kResultsFolder = 3;
inline constexpr int kFirstAccountFolder = 9;
inline constexpr const char* kMainWindowTitle = "Velmora Retirement and Financial Planner";
inline constexpr const char* kPlotDataFile = "plotinf01.tmp";

// What a graph folder (or the Summary graph) draws: the chart kind of the graph window
// (1 net worth, 2 incoming/outgoing, 3 incoming, 4 outgoing, 5 accounts, 7 groups), its
// heading, and for kind 5 the accounts drawn.
struct ChartSpec {
    int kind = 1;
    std::string heading = "NET WORTH";
    int firstAccount = 0;
    int accountCount = 0;
    bool operator==(const ChartSpec&) const = default;
};

// The graph a chart draws: its kind and, for kind 5, its accounts.
GraphChoice chartGraph(const ChartSpec& chart);

// The page a folder shows.
enum class FolderPage {
    StartFolder, // "vmsoftware": the splash, shown once
    Graph,       // "plot1" with the chart of FolderState::chart
    Accounts,    // "editaccounts"
    Scenario,    // "event_list"
    Results,     // "schedule"
};

// What the windowing layer does for the logic.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // The tab labels changed (their count too).
    virtual void setFolderTabs(const std::vector<std::string>& labels) = 0;
    // Selects the tab and shows its page as the state says: for the Results page, whether it
    // holds a new run (rebuild) or is the kept one brought to the front.
    virtual void showFolder(int folder, FolderPage page, bool rebuild) = 0;
    // The Results page and the current folder page are out of date: drop them, so that the
    // next showFolder builds them afresh.
    virtual void discardFolderPages() = 0;
    // The Results page reads the run again ("Run Again" and its current scroll mode).
    virtual void rereadResults() = 0;
    // Title, menus, toolbar, tabs or a page changed: show the session and state as they are.
    virtual void refresh() = 0;
    // The toolbar was shown or hidden: the pages are laid out again.
    virtual void relayout() = 0;
    virtual void showAbout() = 0;
    virtual void showHelpOnHelp() = 0;
    // The report prepared for `reportCommand`, in its dialog.
    virtual void showReportDialog() = 0;
    // The print file "ptmpsch.dat" in the print preview.
    virtual void showPrintPreview() = 0;
    // The graph folder's page draws the random overlay of its chart (drawRandomOverlay).
    virtual void showRandomOverlay() = 0;
    // Opens the Monte Carlo tool window, or raises it when it is open.
    virtual void showMonteCarloAnalysis() = 0;
    virtual Printer& printer() = 0;
    // The Exit command: the window is asked to close, as by its close box.
    virtual void requestClose() = 0;
};

// The screen the main window starts on.
struct StartGeometry {
    Rect frame;
    int listHeight = 275;     // the folder pages' list height
    int minWindowWidth = 600; // narrower windows are widened to it
};

// The command-line words the program knows, anywhere in the command line.
struct CommandLineWords {
    bool loxq = false;    // Print Preview stays in the menu; the account list shows IDs
    bool lighter = false; // lighter list banding
    bool darker = false;  // Summary labels drawn twice
    bool operator==(const CommandLineWords&) const = default;
};
CommandLineWords commandLineWords(std::string_view commandLine);

// The stored placement at 96 dots per inch or less (a stored width under 600 opens 640
// wide); above it a window scaled to the resolution at (10, 10).
StartGeometry startWindowGeometry(const LiveSettings& live, int dpi);

// State of the main window that outlives a command.
struct FolderState {
    int shownFolder = 0;   // the folder whose page is shown
    int previousFolder = 0;
    bool resultsBuilt = false;    // the Results page holds the current run
    bool startFolderDone = false; // the start folder has been shown (or skipped)
    bool graphPrintEnabled = false; // Print Current Graph (403, 404, toolbar 403)
    FolderPage page = FolderPage::StartFolder;
    ChartSpec chart;
    GraphState graph; // the graph folders' styles and zoom
    std::vector<std::string> tabs;
    int reportCommand = 0; // the report command handed to the report dialog
    // Where the schedule list goes after each run (0 bottom, 1 top, 2 the age GoToAge), and
    // the age last chosen by "Go To", the age spin or a double click.
    int ScheduleScrollMode = 0;
    int GoToAge = 0;
    StartGeometry geometry;
};

class MainWindow final : public CommandTarget {
public:
    MainWindow(Session& session, MainWindowView& view);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Menu, accelerator, toolbar and the ids pages and dialogs send.
    void command(int id) override;
    void goToFolder(int folder) override;

    Session& session;
    MainWindowView& view;
    FolderState state;
};

// Start-up in the program's order: a New scenario, the command-line words, the preferences,
// the window geometry, the trade-off options, the state file with the last scenario loaded
// and run, the tabs and the first folder. A `startScenario` (named on the command line) is
// opened after the state file's, as a recent file is: run, remembered, titled.
void startUp(MainWindow& window, std::string_view commandLine, int dpi = 96,
             const std::string& startScenario = {});

// The close box (and Exit after it): asks to save; Cancel keeps the program running and
// returns false. Otherwise the preferences are written with the window's frame.
bool closeMainWindow(MainWindow& window, const WindowFrame& frame);
// Log-off or shutdown: false (refused) when the save prompt is cancelled.
bool queryEndSession(MainWindow& window);

// The folder tab labels for `accountCount` accounts.
std::vector<std::string> folderTabLabels(int accountCount, bool startFolderDone);
// Recomputes the labels into the state and shows them.
void rebuildFolderTabs(MainWindow& window);

// How a folder switch was asked for: a click on its tab, or a program's request (which goes
// to the folder even while a tool window is open).
enum class FolderRequest { TabClick, Program };
void selectFolder(MainWindow& window, int folder, FolderRequest request = FolderRequest::Program);

// Page geometry. `tabRows` is the number of rows the tab control wraps its tabs into.
struct FrameLayout {
    int tabRowsHeight = 0;
    int toolbarHeight = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    int clientWidth = 0;
    Rect page;       // the folder page
    Rect tabControl; // the tab control
};
FrameLayout frameLayout(Size client, int tabRows, bool toolbarVisible);

// Controls whose size the page's font decides are given by their top left corner only.
struct ScenarioPageLayout {
    Rect list;
    std::array<int, 2> columnWidths{};
    Point note; // "Double click an event to edit."
    std::array<Rect, 5> buttons{}; // Add, Edit, Copy, Delete, Help
};
ScenarioPageLayout scenarioPageLayout(const FrameLayout& frame);

struct AccountsPageLayout {
    Rect list;
    Point note;
    Point sortBox; // "Sort by withdrawal order"
    Point countLabel;
    Point countField;
    Point totalLabel;
    Point totalField;
    std::array<Rect, 5> buttons{}; // Add, Edit, Import, Delete, Help
};
AccountsPageLayout accountsPageLayout(const FrameLayout& frame);

struct ResultsPageLayout {
    int pageHeight = 0;
    Rect list;
    std::array<int, 8> columnWidths{};
    Rect save, print, randomAccountRates, randomGroupRates, help, goTo, ageField;
    Rect showDetailedResults, showAccounts, top, bottom, editInitialValues, runAgain;
};
ResultsPageLayout resultsPageLayout(const FrameLayout& frame);

// The start folder's picture inside the tab control.
Rect startFolderRect(const Rect& tabControl, int tabRows);

} // namespace velmora

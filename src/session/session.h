#pragma once
// The session: the one open scenario with everything the program keeps beside it while it
// runs (flags, paths, live settings, recent files) and the platform services it talks to.
// Every operation takes the session it works on; there is no global state.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calculators/calculator_state.h"
#include "engine/random_rates.h"
#include "engine/run_results.h"
#include "engine/run_state.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "results/print_state.h"

namespace velmora {

class Controls;

// Whatever handles the main window's command ids (menu, accelerator, toolbar and the ids
// that pages and dialogs send it).
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual void command(int id) = 0;
    // A folder switch asked for by a tool window, whose buttons do not go through command().
    virtual void goToFolder(int folder) = 0;
};

// Modeless tool windows; while one is open most commands only bring it to the front.
enum class ToolWindow {
    AddEventPalette,
    MortgageCalculator,
    RefinanceAnalysis,
    AcceleratedPaymentAnalysis,
    EffectiveRateCalculator,
    InflationCalculator,
    TaxInflationInvestment,
    TradeOffAnalysis,
    GraphWindow,
    MonteCarloAnalysis,
    Count
};

// Print and display switches the program keeps live beside the stored preferences.
struct LiveSettings {
    // Print margins in thousandths of an inch, and the printer's resolution that turns them
    // into device units.
    std::int32_t marginLeft = 1000;
    std::int32_t marginTop = 1000;
    std::int32_t marginRight = 500;
    std::int32_t marginBottom = 1000;
    std::int32_t marginsSet = 0;
    int printerDpiX = 600;
    int printerDpiY = 600;

    std::int32_t reportUseColumns = 0;
    std::int32_t reportBoxing = 0;
    std::int32_t reportColorBanding = 0;
    std::int32_t colorBanding = 1;
    std::int32_t hideStartFolder = 0;
    bool toolbarVisible = true;

    int windowLeft = 100;
    int windowTop = 100;
    int windowWidth = 600;
    int windowHeight = 500;
};

// A margin in device units: thousandths of an inch at the printer's resolution, truncated.
int deviceMargin(std::int32_t thousandths, int dpi);

// Line 2 of the state file: the start counter and the values carried for their own sake.
struct StateCounters {
    float startCounter = 0;
    std::array<float, 7> carried{};
    int carriedDigit = 0;
};

// The event dialogs and the two forms beside them; each can be open only once.
enum class EventDialog {
    Withdrawal,
    Deposit,
    Transfer,
    Fundamentals,
    Mortgage,
    Loan,
    InitialValues,
    AccountRate,
    Count
};

inline constexpr int kRecentFileCount = 6;

// The Accounts folder's list order, kept while the program runs: the sort mode (0..8, the
// column clicked last) and one direction per mode (1 ascending, 0 descending).
inline constexpr int kAccountSortModes = 9;
struct AccountListState {
    int sortMode = 0;
    std::array<int, kAccountSortModes> directions{1, 0, 0, 0, 0, 0, 0, 0, 0};
    bool sortByWithdrawalOrder = false; // the page's "Sort by withdrawal order" box
};

// A mortgage the Mortgage Calculator hands to the next Mortgage event dialog ("Use this
// mortgage in plan"): the calculator's field texts, taken unchanged, once.
struct MortgageHandOver {
    bool pending = false;
    std::string years;
    std::string amount;
    std::string downPayment;
    std::string rate;
    std::string payment; // the calculator's payment text, before FormatDollars
};

class Session {
public:
    Session(Ui& ui, Clock& clock);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Ui& ui;
    Clock& clock;
    // The main window's command handler; none without a main window (the command line).
    CommandTarget* mainWindow = nullptr;

    Scenario scenario;

    // Run-time flags shared by every part of the program.
    int eventCountLive = 0;
    bool resultsStale = false;
    bool scenarioModified = false;
    bool editInPlace = false;
    int savedEventCount = 0;
    bool eventDialogCancelled = false;
    bool printBusy = false;
    bool fileDialogBusy = false;
    bool exportTabActive = false;
    bool exportCsvActive = false;
    bool scenarioMenusEnabled = false;
    int currentFolder = 0;
    std::array<bool, static_cast<std::size_t>(ToolWindow::Count)> toolWindowOpen{};
    // The open tool windows' controls, so that a guarded command can raise them.
    std::array<Controls*, static_cast<std::size_t>(ToolWindow::Count)> toolWindows{};

    // The event dialogs while they are open (their open flags), so that a second launch
    // brings the open one to the front.
    std::array<Controls*, static_cast<std::size_t>(EventDialog::Count)> openEventDialogs{};
    // A copied event waits for its dialog's OK; cancelling it takes the copy back.
    bool eventCopyInProgress = false;
    // The Scenario folder's event_list page while it exists, and the Add Event palette
    // while it is open.
    Controls* eventListPage = nullptr;
    Controls* addEventPalette = nullptr;

    // The birthday as the Initial Values dialog keeps it between loads.
    int birthMonth = 0;
    int birthDay = 0;

    std::string scenarioPath;
    std::string savePath;
    std::string windowTitle = "Velmora Retirement and Financial Planner";

    LiveSettings live;
    StateCounters state;
    std::array<std::string, kRecentFileCount> recentFiles;

    MortgageHandOver mortgageHandOver;
    // The calculators' fields and options, kept while the program runs.
    CalculatorState calculators;

    // Command-line word "LOXQ": Print Preview stays in the menu and the account list shows IDs.
    bool previewEnabled = false;
    // Command-line words "LIGHTER" (lighter list banding) and "DARKER" (Summary labels drawn
    // twice; command 901 toggles it).
    bool lighterBanding = false;
    bool darkerCharts = false;
    AccountListState accountList;
    // The Account Information dialog is open: a double click on the account or event list
    // then does nothing.
    bool accountDialogOpen = false;
    // The spacing factor that goes with the chosen folder font; Preferences restores it when
    // "Use default fonts" is cleared.
    float folderFontScale = 0.5f;
    // Print dialog choices kept between jobs, and the report being shown.
    PrintState printing;

    // Seed of the random rates, taken from the clock at start-up, and the generator it
    // seeded; runs do not reseed it (setRandomSeed in engine/run.h does).
    std::uint32_t randomSeed = 0;
    RandomGenerator random;

    // Schedule options the results views set for the next runs.
    bool showDetailedResults = false;
    bool showAccounts = false;
    bool accountRandomRates = false;
    bool groupRandomRates = false;
    int chartKind = 1; // the graph kind, first line of the plot file
    // Set around a call of RunScenario: write only the start of the output; leave out the
    // "??" marker line.
    bool headerOnly = false;
    bool noMarker = false;
    // The export file the export command opened; the run writes its rows and closes it.
    std::FILE* exportFile = nullptr;

    // The run in progress and what the last run left.
    RunState run;
    RunResults results;
};

// Sends the main window a command id, as pages and dialogs do; nothing without a main window.
void sendMainWindowCommand(Session& session, int id);

// The title "Retirement and Financial Planner - <path>".
void setScenarioTitle(Session& session, const std::string& path);

bool isToolWindowOpen(const Session& session, ToolWindow window);
// Marks a tool window open (with its controls, when it has a window) or closed.
void setToolWindowOpen(Session& session, ToolWindow window, bool open,
                       Controls* controls = nullptr);
// True while a tool window is open or a print job or file dialog is busy: guarded commands
// then do nothing.
bool toolWindowBlocks(const Session& session);
// What a guarded command does first: brings every open tool window to the front and says
// whether the command must give way (toolWindowBlocks).
bool bringToolWindowToFront(Session& session);
// Clears the open flags of the tool windows and the file-dialog busy flag.
void closeToolWindowsFlags(Session& session);

} // namespace velmora

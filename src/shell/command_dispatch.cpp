/*
 * Turns a main-window command into work: dispatchCommand takes the id from the low 16 bits and
 * runs the matching session command or view action. For every handled id, it rebuilds the folder
 * tabs when the account count changed them and refreshes the view. Many helpers first call
 * bringToolWindowToFront and stop when it reports an open tool window. Commands working on the
 * session choose a folder through session.currentFolder, which followFolder or goToFolder then
 * applies to the window's FolderState. Runs sync the initial values before calling RunScenario.
 */
#include "shell/command_dispatch.h"

#include <algorithm>
#include <vector>

#include "calculators/accelerated_payment.h"
#include "calculators/effective_rate.h"
#include "calculators/inflation_calculator.h"
#include "calculators/mortgage_calculator.h"
#include "calculators/refinance.h"
#include "calculators/tax_inflation_investment.h"
#include "calculators/trade_off.h"
#include "common/text_format.h"
#include "editing/account_dialog.h"
#include "editing/groups_dialog.h"
#include "editing/preferences_dialog.h"
#include "editing/reports_options_dialog.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "model/state_file.h"
#include "platform/printer.h"
#include "results/graph_print.h"
#include "results/graph_series.h"
#include "results/summary_page.h"
#include "results/print_job.h"
#include "results/report_view.h"
#include "session/session.h"
#include "shell/account_commands.h"
#include "shell/event_commands.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace velmora {

namespace {

// Goes to a folder as a program's request does: selected even while a tool window is open.
void goToFolder(MainWindow& window, int folder) {
    // FolderRequest::Program is passed for every folder change made in this file.
    selectFolder(window, folder, FolderRequest::Program);
}

// The commands written before the main window had its logic choose a folder by setting the
// session's current folder; the window follows.
void followFolder(MainWindow& window) {
    // The window switches only when the session's folder differs from the one shown.
    if (window.session.currentFolder != window.state.shownFolder)
        goToFolder(window, window.session.currentFolder);
}

void startExternalProgram(Session& session, const std::string& commandLine) {
    // A failed start shows an error that names the full command line.
    if (!session.ui.startProgram(commandLine))
        showError(session.ui,
                  strprintf("The program %s could not be started.", commandLine.c_str()),
                  "Execution Error");
}

// "vmplot3.exe" and "vmcomp.exe" read the plot data of the last run.
void startPlotProgram(MainWindow& window, const char* program) {
    if (bringToolWindowToFront(window.session))
        return;
    // The plot data file name is passed as the program's single argument.
    startExternalProgram(window.session, strprintf("%s %s", program, kPlotDataFile));
}

// Opens the tool window only when no tool window is already open; the callable receives the
// session.
template <class Open> void toolWindowCommand(Session& session, Open open) {
    if (!bringToolWindowToFront(session))
        open(session);
}

void eventDialogCommand(MainWindow& window, int id) {
    // The event command may set session.currentFolder, and the window follows it afterwards.
    runEventCommand(window.session, id);
    followFolder(window);
}

void initialValues(MainWindow& window) {
    // Results are reread only when the Initial Values command returns true.
    if (initialValuesCommand(window.session))
        window.view.rereadResults();
}

// 888, 889: once stored, the folder shown before shows the change (the Results folder after
// a new run).
void settingsEventCommand(MainWindow& window, bool (*command)(Session&)) {
    if (!command(window.session))
        return;
    // The folder comes from the session, which finishSettingsEvent may have just changed, for
    // example to folder 4.
    goToFolder(window, window.session.currentFolder);
    if (window.session.currentFolder == kResultsFolder)
        window.view.rereadResults();
}

// 13, 444, 445: accounts updated while the Results or Summary folder shows are run again
// into a rebuilt Results page.
void updateAccounts(MainWindow& window, bool (*command)(Session&)) {
    // The shown folder is read before the command runs; only a successful update seen from Results
    // or Summary clears resultsBuilt, so the Results page is built afresh.
    const int folder = window.state.shownFolder;
    if (command(window.session) && (folder == kResultsFolder || folder == kSummaryFolder)) {
        window.state.resultsBuilt = false;
        goToFolder(window, kResultsFolder);
    }
}

// These adapters give the account commands the bool(Session&) shape that updateAccounts takes.
bool importAccountData(Session& session) {
    return importAccountDataCommand(session);
}
bool updateFromTabFile(Session& session) {
    return updateAccountsCommand(session, false);
}
bool updateFromCommaFile(Session& session) {
    return updateAccountsCommand(session, true);
}

void readAccounts(MainWindow& window) {
    if (!readAccountsCommand(window.session))
        return;
    // After a read, cached folder pages are discarded and resultsBuilt is cleared before the
    // Accounts folder is shown.
    window.state.resultsBuilt = false;
    window.view.discardFolderPages();
    goToFolder(window, kAccountsFolder);
}

void printResultsReport(MainWindow& window) {
    // The Results folder is selected before the tool-window check, so it changes even when
    // printing does not go ahead.
    goToFolder(window, kResultsFolder);
    Session& session = window.session;
    if (bringToolWindowToFront(session))
        return;
    printResults(session, window.view.printer());
}

void printPreview(MainWindow& window) {
    Session& session = window.session;
    // Does nothing while preview is disabled; printBusy stays set for the whole run and is cleared
    // whatever the run returned.
    if (!session.previewEnabled)
        return;
    session.printBusy = true;
    syncInitialValues(session.scenario);
    // The preview is shown only when the run returns 1.
    if (RunScenario(session, 2) == 1)
        window.view.showPrintPreview();
    session.printBusy = false;
}

void printCurrentGraph(MainWindow& window) {
    Session& session = window.session;
    FolderState& state = window.state;
    // Only a graph page can be printed; other pages, or an open tool window, end the command.
    if (bringToolWindowToFront(session) || state.page != FolderPage::Graph)
        return;
    session.printBusy = true;
    Printer& printer = window.view.printer();
    const bool summary = state.shownFolder == kSummaryFolder;
    bool printed = false;
    // The Summary folder prints its graphs through printSummary; other folders build one series
    // from the chart choice's kind and account range.
    if (summary) {
        printed = printSummary(session, printer, state.graph);
    } else {
        const RunResults& results = session.results;
        const GraphChoice chart = chartGraph(state.chart);
        const GraphSeries series = graphSeries(results, session.scenario, chart.kind,
                                               chart.firstAccount, chart.accountEnd);
        printed = printGraph(session, printer, series, state.graph,
                             {results.plotFileLine, results.plotDateLine, results.plotTimeLine});
    }
    session.printBusy = false;
    // A failed print only refreshes the view and leaves resultsBuilt as it was.
    if (!printed) {
        window.view.refresh();
        return;
    }
    if (summary)
        goToFolder(window, kSummaryFolder);
    // After a print, the Results page is marked for rebuilding, and the Summary folder is selected
    // again when it was the one printed.
    state.resultsBuilt = false;
}

// Random Overlay: only a graph folder's graph, not the Summary's four.
void randomOverlay(MainWindow& window) {
    // randomOverlayAvailable checks the folder state before the view's overlay opens.
    if (bringToolWindowToFront(window.session) || !randomOverlayAvailable(window.state))
        return;
    window.view.showRandomOverlay();
}

// The Monte Carlo window is a widget of the view, not a dialog template: the session holds
// no controls for it, so the view raises it when it is already open.
void monteCarloAnalysis(MainWindow& window) {
    Session& session = window.session;
    if (!session.scenarioMenusEnabled)
        return;
    // Shown when it is already open, or when no tool window is open; when bringToolWindowToFront
    // reports a different tool window, nothing is shown.
    if (isToolWindowOpen(session, ToolWindow::MonteCarloAnalysis) ||
        !bringToolWindowToFront(session))
        window.view.showMonteCarloAnalysis();
}

void reportCommand(MainWindow& window, int id) {
    // The id is stored before prepareReport runs, and the dialog shows only when preparation
    // succeeds.
    window.state.reportCommand = id;
    if (prepareReport(window.session, window.session.results, id))
        window.view.showReportDialog();
}

void chooseFonts(MainWindow& window, int id) {
    Session& session = window.session;
    // 112 always chooses the folder font; 113 and 114 pick the results value font and the report
    // font only while useDefaultFonts is 0.
    if (id == 112) {
        chooseDisplayFont(session, DisplayFont::Folder);
    } else if (session.scenario.preferences.useDefaultFonts == 0) {
        chooseDisplayFont(session, id == 113 ? DisplayFont::ResultsValue : DisplayFont::Report);
    }
}

void mortgageCalculator(MainWindow& window) {
    Session& session = window.session;
    if (bringToolWindowToFront(session))
        return;
    openMortgageCalculator(session);
    // The calculator may have handed a mortgage to the plan: the event list is made afresh.
    if (window.state.page == FolderPage::Scenario) {
        window.view.discardFolderPages();
        goToFolder(window, kScenarioFolder);
    }
}

void windowsCalculator(Session& session) {
    if (!session.ui.startProgram("calc.exe"))
        showError(session.ui, "The Window's Calculator could not be found in the path.",
                  "Execution Error");
}

void contactByMail(Session& session) {
    if (!session.ui.openUrl(kContactMailUrl))
        session.ui.messageBox({"There is a problem opening up you Email program.", "Email Error",
                               MessageIcon::Exclamation, MessageButtons::Ok, false});
}

void openRecentFile(MainWindow& window, int id) {
    openRecentFileCommand(window.session, id);
    followFolder(window);
}

void toggleToolbar(MainWindow& window) {
    LiveSettings& live = window.session.live;
    // The view is laid out again so the toolbar's new visibility takes effect.
    live.toolbarVisible = !live.toolbarVisible;
    window.view.relayout();
}

void run(MainWindow& window) {
    Session& session = window.session;
    if (bringToolWindowToFront(session))
        return;
    syncInitialValues(session.scenario);
    // Mode 1 is passed here, mode 2 by print preview and kRunToWindow by the account commands.
    RunScenario(session, 1);
}

} // namespace

// Maps the quick-tip ids 776 to 786 to help contexts; 0 means no help and makes dispatchCommand
// ignore the id.
int quickTipHelpContext(int command) {
    switch (command) {
    case 776:
        return 1542;
    case 777:
        return 1543;
    case 778:
        return 1544;
    case 779:
        return 1553;
    case 780:
        return 1554;
    case 781:
        return 1557;
    case 782:
        return 1576;
    case 783:
        return 1574;
    case 784:
        return 1575;
    case 785:
        return 1577;
    case 786:
        return 1584;
    default:
        return 0;
    }
}

void dispatchCommand(MainWindow& window, int param) {
    Session& session = window.session;
    // Only the low 16 bits carry the command: a param of 0x00010005 dispatches id 5, Exit.
    const int id = param & 0xFFFF;
    switch (id) {
    case 1:
        newScenarioCommand(session);
        break;
    case 2:
        openCommand(session);
        followFolder(window);
        break;
    case 3:
        saveCommand(session);
        break;
    case 4:
        saveAsCommand(session);
        followFolder(window);
        break;
    case 5:
        exitCommand(session);
        // After exitCommand, the view is always asked to close.
        window.view.requestClose();
        break;
    case 6:
        window.view.showAbout();
        break;
    case kInitialValuesCommand:
        initialValues(window);
        break;
    case 8:
        saveAccountsCommand(session);
        break;
    case 9:
        readAccounts(window);
        break;
    case kAddEventPaletteCommand:
    case kAddWithdrawalCommand:
    case kAddDepositCommand:
    case kAddLoanCommand:
    case kAddMortgageCommand:
    case kAddTransferCommand:
    case kAddFundamentalsCommand:
        eventDialogCommand(window, id);
        break;
    case 11:
        saveGraphsCommand(session);
        break;
    case 12:
        exportAccountResultsCommand(session);
        break;
    case 13:
        updateAccounts(window, importAccountData);
        break;
    case 14:
        reindexAccountsCommand(session);
        followFolder(window);
        break;
    case 102:
        // The Groups dialog opens only when no tool window is open, and the Accounts folder is
        // then shown.
        if (!bringToolWindowToFront(session)) {
            openGroupsDialog(session);
            goToFolder(window, kAccountsFolder);
        }
        break;
    case 104:
        session.ui.showHelp(0);
        break;
    case 105:
        window.view.showHelpOnHelp();
        break;
    case 111:
        openPreferencesDialog(session);
        break;
    case 112:
    case 113:
    case 114:
        chooseFonts(window, id);
        break;
    case 177:
        toolWindowCommand(session, openInflationCalculator);
        break;
    case 178:
        startPlotProgram(window, "vmcomp.exe");
        break;
    case 179:
        toolWindowCommand(session, openTradeOffAnalysis);
        break;
    case 180:
        toolWindowCommand(session, openTaxInflationInvestment);
        break;
    case 200:
        // The Accounts folder is shown only when addAccount returns true.
        if (!bringToolWindowToFront(session) && addAccount(session))
            goToFolder(window, kAccountsFolder);
        break;
    case 401:
        printResultsReport(window);
        break;
    case 402: {
        // The print dialog gets a default-constructed PrintRequest.
        PrintRequest request;
        window.view.printer().printDialog(request);
        break;
    }
    case 403:
    case 404:
    case 896:
        printCurrentGraph(window);
        break;
    case 405:
        toolWindowCommand(session, openReportOptionsDialog);
        break;
    case 406:
        pageSetup(session, window.view.printer());
        break;
    case 441:
    case 442:
        // 442 is the comma variant and 441 the tab one; 447 and 446 split the same way below.
        newFromFileCommand(session, id == 442);
        break;
    case 443:
        newByHandCommand(session);
        break;
    case 444:
        updateAccounts(window, updateFromTabFile);
        break;
    case 445:
        updateAccounts(window, updateFromCommaFile);
        break;
    case 446:
    case 447:
        exportAccountsCommand(session, id == 447);
        break;
    case 501:
        startPlotProgram(window, "vmplot3.exe");
        break;
    case kRandomOverlayCommand:
        randomOverlay(window);
        break;
    case kMonteCarloCommand:
        monteCarloAnalysis(window);
        break;
    case 602:
    case 603:
    case 604:
    case 605:
    case 606:
    case 609:
        openRecentFile(window, id);
        break;
    case 881:
        mortgageCalculator(window);
        break;
    case 882:
        toolWindowCommand(session, [](Session& s) { openRefinanceAnalysis(s); });
        break;
    case 883:
        toolWindowCommand(session, openAcceleratedAnalysis);
        break;
    case 884:
        windowsCalculator(session);
        break;
    case 886:
        toolWindowCommand(session, [](Session& s) { openEffectiveRateCalculator(s); });
        break;
    case 887:
        contactByMail(session);
        break;
    case kAssetAllocationCommand:
        settingsEventCommand(window, assetAllocationCommand);
        break;
    case kMinimumDistributionCommand:
        settingsEventCommand(window, mrdOptionsCommand);
        break;
    case 890:
        printPreview(window);
        break;
    case 891:
    case 892:
    case 893:
    case 894:
    case 895:
    case 897:
    case 898:
    case 899:
        reportCommand(window, id);
        break;
    case 901:
        // Only the flag flips here; the refresh at the end of dispatch follows.
        session.darkerCharts = !session.darkerCharts;
        break;
    case 922:
        toggleToolbar(window);
        break;
    case 5000:
        run(window);
        break;
    case 9001:
        goToFolder(window, kSummaryFolder);
        break;
    default:
        // Unknown ids show help only when quickTipHelpContext gives a nonzero context, and they
        // return before the tab check and refresh.
        if (const int context = quickTipHelpContext(id))
            session.ui.showHelp(context);
        return;
    }
    // New scenarios, imports and the account dialog change the number of accounts.
    if (folderTabLabels(session.scenario.accounts.accountCount, window.state.startFolderDone) !=
        window.state.tabs)
        rebuildFolderTabs(window);
    // Every handled command ends with a refresh of the view.
    window.view.refresh();
}

} // namespace velmora

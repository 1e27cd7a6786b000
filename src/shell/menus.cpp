/*
 * Builds the main window's menu bar, accelerator table and toolbar as plain data, and decides
 * which commands are enabled. mainMenu rebuilds its vectors on each call from the session's recent
 * files and preview flag. The accelerator and toolbar tables are function-local statics built on
 * first use and returned by reference. menuItemEnabled uses the session's scenario flag and the
 * folder state's graph-print flag, so the windowing layer must ask again after either changes.
 */
#include "shell/menus.h"

#include <algorithm>

#include "model/state_file.h"
#include "session/session.h"
#include "shell/main_window.h"

namespace velmora {

namespace {

// A default MenuItem has empty text, id 0 and no submenu, which the header defines as a separator.
const MenuItem kSeparator{};

MenuItem item(std::string text, int id) {
    return {std::move(text), id, {}};
}

// Items off while no scenario is loaded or created.
constexpr int kScenarioItems[] = {3,   4,   7,   8,   9,   10,  11,  12,  13,  101, 102, 103,
                                  106, 107, 108, 109, 110, 177, 178, 179, 401, 402, 403, 404,
                                  501, 502, 503, 504, 505, kMonteCarloCommand, 776, 777, 778, 782, 783, 784, 881,
                                  882, 885, 888, 889, 891, 892, 893, 895, 897, 898, 899};

// A linear search of the fixed table, so a command listed twice or missing simply counts as in or
// out.
bool isScenarioItem(int command) {
    return std::find(std::begin(kScenarioItems), std::end(kScenarioItems), command) !=
           std::end(kScenarioItems);
}

// Only the menu ids; the Ctrl+g accelerator and the toolbar button send 403, so both ids are tied
// to the graph-print flag.
bool isGraphPrintItem(int command) {
    return command == 403 || command == 404;
}

} // namespace

std::vector<Menu> mainMenu(const Session& session) {
    // The separator that closes this list is always present, so with no recent files it sits
    // directly above About.
    std::vector<MenuItem> file{item("&New\tAlt+n", 1),
                               item("&Open...\tAlt+o", 2),
                               kSeparator,
                               item("&Save\tAlt+s", 3),
                               item("S&ave as..\tAlt+a", 4),
                               kSeparator,
                               item("&Import Account Data\tAlt+i", 13),
                               item("&Export Account Results\tAlt+e", 12),
                               kSeparator,
                               item("Save A&ccounts\tAlt+c", 8),
                               item("&Read Accounts\tAlt+r", 9),
                               item("Re-Index Accounts", 14),
                               kSeparator,
                               item("Save &Graphs\tAlt+g", 11),
                               kSeparator,
                               item("E&xit\tAlt+x", 5),
                               kSeparator};
    // Each recent text is paired by position with kRecentFileCommands, so the first recent file
    // gets kRecentFileCommands[0].
    const std::vector<std::string> recent = recentFileMenuTexts(session);
    for (std::size_t i = 0; i < recent.size(); ++i)
        file.push_back(item(recent[i], kRecentFileCommands[i]));
    // The 607 separator carries its own id, unlike kSeparator, and appears only when at least one
    // recent file was added.
    if (!recent.empty())
        file.push_back({"", kRecentFilesSeparator, {}});
    file.push_back(item("A&bout..\tAlt+b", 6));

    std::vector<MenuItem> reports{item("Print Results Report\tCtrl+F1", 401),
                                  kSeparator,
                                  item("Net Worth Report\tCtrl+F2", 891),
                                  item("Incoming Report\tCtrl+F3", 892),
                                  item("Outgoing Report\tCtrl+F4", 893),
                                  item("Account Report\tCtrl+F5", 894),
                                  item("Group Report\tCtrl+F6", 895),
                                  item("Incoming Events Report\tCtrl+F7", 897),
                                  item("Outgoing Events Report\tCtrl+F8", 898),
                                  item("Accounts/Input/Output Report\tCtrl+F9", 899),
                                  kSeparator,
                                  item("Page Setup\tCtrl+y", 406)};
    // Print Preview is inserted between Page Setup and the trailing separator only when the
    // session's preview flag is set.
    if (session.previewEnabled)
        reports.push_back(item("Print Pre&view\tCtrl+v", kPrintPreviewCommand));
    reports.push_back(kSeparator);
    reports.push_back(item("Report Option&s\tCtrl+s", 405));

    // The "Add Event To Scenario" entry has id 0 and a submenu of six event commands. Save Graphs
    // (11) and Page Setup (406) appear in two menus each with the same id.
    return {
        {"File", std::move(file)},
        {"Edit",
         {item("Initial &Values\tAlt+v", 7),
          item("Gro&up Names\tAlt+u", 102),
          item("Add Account\tAlt+k", 200),
          {"Add Event To Scenario",
           0,
           {item("&Withdrawal\tAlt+w", 101), item("&Deposit\tAlt+d", 106),
            item("&Loan\tAlt+l", 107), item("&Mortgage\tAlt+m", 108),
            item("&Transfer\tAlt+t", 109), item("&Fundamentals\tAlt+f", 110)}},
          item("Asset Allocation Wit&hdrawal Options\tAlt+h", 888),
          item("Minimum Re&quired Distribution\tAlt+q", 889)}},
        {"Tools/Aids",
         {item("M&ortgage Calculator\tCtrl+o", 881),
          item("&Refinance Analysis\tCtrl+r", 882),
          item("&Accelerated Mortgage Payment Analysis\tCtrl+a", 883),
          item("I&nflation Calculator\tCtrl+n", 177),
          item("Ta&xes/Inflation/Investment Analysis\tCtrl+x", 180),
          item("&Trade-off Analysis\tCtrl+t", 179),
          item("&Compare Scenarios\tCtrl+c", 178),
          item("Calculate &Effective Yearly Interest Rate\tCtrl+e", 886),
          kSeparator,
          item("&Window's Calculator\tCtrl+w", 884)}},
        {"Reports", std::move(reports)},
        {"Graphs",
         {item("Create Graph Window\tF2", 501), item("Random Overlay", kRandomOverlayCommand),
          item("Monte Carlo Analysis...", kMonteCarloCommand),
          kSeparator, item("Save &Graphs\tAlt+g", 11),
          kSeparator, item("Print Current &Graph\tCtrl+g", 404), kSeparator,
          item("Page Setup\tCtrl+y", 406)}},
        {"Quick Tips",
         {item("Importing Account Data From A Tab-Delimited File\tSHIFT F1", 776),
          item("Exporting Account Data To A Tab-Delimited File\tSHIFT F2", 777),
          item("Summary Folder\tSHIFT F3", 781),
          item("Accounts Folder\tSHIFT F4", 779),
          item("Results Folder\tSHIFT F5", 780),
          item("Graph Functionality\tSHIFT F6", 778),
          item("Asset Allocation Withdrawals\tSHIFT F7", 782),
          item("Minimum Required Distibution\tSHIFT F8", 783),
          item("Printing Reports\tSHIFT F9", 784),
          item("Revenue Code Section 529 (College Investment Plan)\tSHIFT F10", 785),
          item("Lighter Banding", 786)}},
        {"Help",
         {item("Table Of Contents\tF1", 104), item("Contact Velmora Software by Email\tF3", 887),
          item("Help On Help\tF4", 105)}},
    };
}

// Some entries have no menu item: Ctrl+f sends 112 and Alt+Shift+F12 sends 901. The same letter
// under Alt and Ctrl maps to different commands, for example Alt+a is 4 and Ctrl+a is 883.
const std::vector<Accelerator>& acceleratorTable() {
    using enum KeyModifier;
    // Built once on the first call, so every caller gets the same vector.
    static const std::vector<Accelerator> table{
        {Alt, "a", 4},      {Alt, "b", 6},      {Alt, "c", 8},      {Alt, "d", 106},
        {Alt, "e", 12},     {Alt, "f", 110},    {Alt, "g", 11},     {Alt, "h", 888},
        {Alt, "i", 13},     {Alt, "k", 200},    {Alt, "l", 107},    {Alt, "m", 108},
        {Alt, "n", 1},      {Alt, "o", 2},      {Alt, "q", 889},    {Alt, "r", 9},
        {Alt, "s", 3},      {Alt, "t", 109},    {Alt, "u", 102},    {Alt, "v", 7},
        {Alt, "w", 101},    {Alt, "x", 5},      {Ctrl, "a", 883},   {Ctrl, "c", 178},
        {Ctrl, "e", 886},   {Ctrl, "f", 112},   {Ctrl, "g", 403},   {Ctrl, "o", 881},
        {Ctrl, "n", 177},   {Ctrl, "r", 882},   {Ctrl, "s", 405},   {Ctrl, "t", 179},
        {Ctrl, "v", 890},   {Ctrl, "w", 884},   {Ctrl, "x", 180},   {Ctrl, "y", 406},
        {Ctrl, "F1", 401},  {Ctrl, "F2", 891},  {Ctrl, "F3", 892},  {Ctrl, "F4", 893},
        {Ctrl, "F5", 894},  {Ctrl, "F6", 895},  {Ctrl, "F7", 897},  {Ctrl, "F8", 898},
        {Ctrl, "F9", 899},  {None, "F1", 104},  {None, "F2", 501},  {None, "F3", 887},
        {None, "F4", 105},  {Shift, "F1", 776}, {Shift, "F2", 777}, {Shift, "F3", 781},
        {Shift, "F4", 779}, {Shift, "F5", 780}, {Shift, "F6", 778}, {Shift, "F7", 782},
        {Shift, "F8", 783}, {Shift, "F9", 784}, {Shift, "F10", 785}, {AltShift, "F12", 901},
    };
    return table;
}

const std::vector<ToolbarButton>& toolbarButtons() {
    // A default ToolbarButton has image -1, command 0 and no tooltip, matching the header's
    // separator form; it is only read while the static below is first built.
    const ToolbarButton separator{};
    // Image indices do not follow the order of the buttons: 22 comes before 20, and the Help
    // button at the end uses 12. Three separators in a row come before Help.
    static const std::vector<ToolbarButton> buttons{
        {0, 1, "Create a New Scenario"},
        {1, 2, "Open a Scenario"},
        {2, 3, "Save the Scenario"},
        {3, 4, "Save Scenario Under a Different Name"},
        separator,
        {4, 13, "Import Accounts"},
        {5, 12, "Export Accounts"},
        {6, 8, "Write Accounts To a File"},
        {7, 9, "Read Accounts From a File"},
        separator,
        {8, 401, "Print the Results"},
        separator,
        {9, 11, "Save Graphs To a File"},
        {10, 403, "Print Current Graph"},
        {11, 501, "Open A Graph Window"},
        separator,
        {13, 881, "Mortgage Calculator"},
        {14, 882, "Refinance Mortgage Calculator"},
        {15, 883, "Accelerated Mortgage Calculator"},
        {16, 177, "Inflation Calculator"},
        {17, 180, "Tax/Inflation/Investment Analysis"},
        {18, 179, "Trade-off Analysis"},
        {19, 178, "Compare Scenarios"},
        {22, 886, "Effective Interest Rate Calculator"},
        {20, 884, "Open Window's Calculator"},
        separator,
        {21, 6, "About the Retirement and Financial Planner"},
        separator,
        separator,
        separator,
        {12, 104, "Help"},
    };
    return buttons;
}

// Scans the toolbar in order and returns the first match's tooltip. For example, 881 gives
// "Mortgage Calculator", and 405, which has no button, gives an empty string.
std::string toolbarTooltip(int command) {
    for (const ToolbarButton& b : toolbarButtons()) {
        // Without the check for a nonzero command, asking for 0 would match the first separator
        // and return its empty tooltip by that route.
        if (b.command == command && command != 0)
            return b.tooltip;
    }
    return {};
}

// Reads only the folder state's graph-print flag, so Random Overlay is on exactly when Print
// Current Graph is.
bool randomOverlayAvailable(const FolderState& state) {
    return state.graphPrintEnabled;
}

// Graph printing and Random Overlay are decided before the scenario rule and ignore the scenario
// flag. For any other id, for example 401 with no scenario, the result is false because 401 is in
// the scenario list, while 104 stays enabled.
bool menuItemEnabled(const Session& session, const FolderState& state, int command) {
    if (isGraphPrintItem(command))
        return state.graphPrintEnabled;
    if (command == kRandomOverlayCommand)
        return randomOverlayAvailable(state);
    return session.scenarioMenusEnabled || !isScenarioItem(command);
}

} // namespace velmora

/*
 * Drives the Results folder's schedule page: buildScheduleTemplate lays out its controls once, and
 * SchedulePage gives the list its rows straight from the session's schedule lines and answers each
 * control's notification. The buttons that run again first write the start of the print file, then
 * run the scenario into the list. showRun then refreshes the check boxes, the age spin's range and
 * the list, and scrolls to the target. The folder state's ScheduleScrollMode and GoToAge persist
 * between runs and decide where scrollToTarget lands; Top, Bottom, Go To, the age arrows and a
 * double-click on an age row set them.
 */
#include "shell/schedule_page.h"

#include <algorithm>

#include "common/number_checks.h"
#include "common/text_format.h"
#include "editing/event_dialogs.h"
#include "engine/run.h"
#include "engine/run_state.h"
#include "model/scenario.h"
#include "results/schedule_rows.h"
#include "shell/event_commands.h"
#include "shell/event_list_page.h"

namespace velmora {

namespace {

// Plot and Print are passed on to the main window under these command ids; kClickedTextLength caps
// how much of a clicked row is kept for the double-click test.
constexpr int kPlotCommand = 501;
constexpr int kPrintResultsCommand = 401;
constexpr std::size_t kClickedTextLength = 30;

// One control entry with its fields in template order: id, kind, caption, then x, y, width and
// height.
ControlTemplate control(int id, ControlKind kind, std::string text, int x, int y, int width,
                        int height) {
    return {id, kind, std::move(text), x, y, width, height};
}

// The starting places of the fifteen controls; layout later gives every one of them new bounds.
// The list's caption holds its eight tab-separated column headings.
DialogTemplate buildScheduleTemplate() {
    DialogTemplate t;
    t.name = "schedule";
    t.width = 400;
    t.height = 250;
    t.controls = {
        control(kScheduleList, ControlKind::RowList,
                "Age\tInvestment\tTax-Free\tRetirement\tAsset\tEquity\tLiabilities\tNet Worth", 6,
                4, 388, 170),
        control(kScheduleShowDetailed, ControlKind::CheckBox, "Show detailed results", 6, 178, 100,
                10),
        control(kScheduleShowAccounts, ControlKind::CheckBox, "Show accounts", 6, 190, 100, 10),
        control(kScheduleEditInitialValues, ControlKind::Button, "Edit inital values and run again",
                130, 178, 130, 14),
        control(kScheduleRunAgain, ControlKind::Button, "Run Again", 165, 194, 60, 14),
        control(kScheduleTop, ControlKind::Button, "Top", 360, 178, 34, 14),
        control(kScheduleBottom, ControlKind::Button, "Bottom", 360, 194, 34, 14),
        control(kScheduleSave, ControlKind::Button, "Save", 6, 228, 30, 14),
        control(kSchedulePrint, ControlKind::Button, "Print", 40, 228, 30, 14),
        control(kScheduleRandomAccountRates, ControlKind::Button, "Run with random account rates",
                74, 228, 110, 14),
        control(kScheduleRandomGroupRates, ControlKind::Button, "Run with random group rates", 188,
                228, 104, 14),
        control(kScheduleHelp, ControlKind::Button, "Help", 296, 228, 30, 14),
        control(kScheduleGoTo, ControlKind::Button, "Go To", 330, 228, 30, 14),
        control(kScheduleAgeField, ControlKind::Edit, "", 364, 228, 22, 14),
        control(kScheduleAgeSpin, ControlKind::UpDown, "", 386, 228, 8, 14),
    };
    return t;
}

// The age field's arrows take the right end of its place.
Rect arrowsOf(const Rect& field) {
    return {field.right - 16, field.top, field.right, field.bottom};
}

// The edit keeps the rest of the field, so the two meet without overlap: a field from 300 to 340
// gives the edit 300..324 and the arrows 324..340.
Rect withoutArrows(const Rect& field) {
    return {field.left, field.top, field.right - 16, field.bottom};
}

// Whole ages, as the spin range and the age field use them.
int startAgeOf(const Session& session) {
    return static_cast<int>(session.scenario.header.startAge);
}

int endAgeOf(const Session& session) {
    return static_cast<int>(session.scenario.header.endAge);
}

// The initial values are synced before every run into the list, so the rows reflect the latest
// edits.
void runInList(Session& session) {
    syncInitialValues(session.scenario);
    RunScenario(session, kRunToWindow);
}

// Only the start of the print file: what the buttons that run again do first.
void writePrintFileStart(Session& session) {
    // headerOnly is set for this one run and cleared straight after, so the runs that follow write
    // in full.
    session.headerOnly = true;
    RunScenario(session, kRunToPrintFile);
    session.headerOnly = false;
}

} // namespace

// Built on first use and kept for the program's life; every caller gets the same template.
const DialogTemplate& schedulePageTemplate() {
    static const DialogTemplate page = buildScheduleTemplate();
    return page;
}

// The page becomes the list's row source before showRun asks the list to refresh, so the list
// reads its rows through rowCount and describeRow.
void SchedulePage::init(Controls& page) {
    page.setRowSource(kScheduleList, this);
    showRun(page);
}

int SchedulePage::rowCount() const {
    const RunResults& results = window_.session.results;
    // The count the run reports, held within the lines actually stored: a count of 250 with 240
    // lines gives 240, and a negative count gives 0, so every row index handed on is in range.
    return std::clamp(results.scheduleLineCount, 0, static_cast<int>(results.scheduleLines.size()));
}

void SchedulePage::describeRow(int row, bool selected, RowLook& look) const {
    const Session& session = window_.session;
    // A row outside the list gets a default look instead of reading past the lines.
    if (row < 0 || row >= rowCount()) {
        look = {};
        return;
    }
    describeScheduleRow(session.results.scheduleLines[static_cast<std::size_t>(row)], row, selected,
                        session.lighterBanding, look);
}

void SchedulePage::showRun(Controls& page) {
    Session& session = window_.session;
    page.setChecked(kScheduleShowDetailed, session.showDetailedResults);
    page.setChecked(kScheduleShowAccounts, session.showAccounts);
    // The up arrow goes to earlier ages.
    page.setUpDownRange(kScheduleAgeSpin, endAgeOf(session), startAgeOf(session));
    showAge(page, window_.state.GoToAge);
    // The run may have changed the number of rows, so the list re-reads it before the scroll.
    page.rowsChanged(kScheduleList);
    scrollToTarget(page);
}

void SchedulePage::showAge(Controls& page, int age) {
    const Session& session = window_.session;
    // The age is held to the scenario's span before it is shown; the max keeps the range valid
    // when the end age is below the start age, so start 60 and end 55 show 60 for any age. The
    // field pads it to three characters.
    const int shown =
        std::clamp(age, startAgeOf(session), std::max(startAgeOf(session), endAgeOf(session)));
    page.setText(kScheduleAgeField, strprintf("%3d", shown));
    page.setSelection(kScheduleAgeSpin, shown);
}

void SchedulePage::runAgain(Controls& page) {
    Session& session = window_.session;
    // Only Run Again resets chartKind to 1; the other run buttons leave it as it stands.
    session.chartKind = 1;
    writePrintFileStart(session);
    runInList(session);
    showRun(page);
}

// Only the page's size is known here: it goes in as the content size, with a client width 10
// wider, to the shared results layout, and each control takes its rectangle from the result.
void SchedulePage::layout(Controls& page, Size size) {
    FrameLayout frame;
    frame.contentWidth = size.width;
    frame.contentHeight = size.height;
    frame.clientWidth = size.width + 10;
    const ResultsPageLayout l = resultsPageLayout(frame);
    page.setBounds(kScheduleList, l.list);
    page.setColumnWidths(kScheduleList, l.columnWidths);
    page.setBounds(kScheduleSave, l.save);
    page.setBounds(kSchedulePrint, l.print);
    page.setBounds(kScheduleRandomAccountRates, l.randomAccountRates);
    page.setBounds(kScheduleRandomGroupRates, l.randomGroupRates);
    page.setBounds(kScheduleHelp, l.help);
    page.setBounds(kScheduleGoTo, l.goTo);
    page.setBounds(kScheduleAgeField, withoutArrows(l.ageField));
    page.setBounds(kScheduleAgeSpin, arrowsOf(l.ageField));
    page.setBounds(kScheduleShowDetailed, l.showDetailedResults);
    page.setBounds(kScheduleShowAccounts, l.showAccounts);
    page.setBounds(kScheduleTop, l.top);
    page.setBounds(kScheduleBottom, l.bottom);
    page.setBounds(kScheduleEditInitialValues, l.editInitialValues);
    page.setBounds(kScheduleRunAgain, l.runAgain);
}

void SchedulePage::scrollToTarget(Controls& page) {
    const int rows = rowCount();
    // An empty list has nothing to scroll to.
    if (rows == 0)
        return;
    page.scrollRowIntoView(kScheduleList, rows - 1);
    const FolderState& state = window_.state;
    // With kScrollToBottom, or a GoToAge outside 0..kAgeSlots-1, the list stays at the last row;
    // otherwise AgeLineTable gives the age's row.
    if (state.ScheduleScrollMode == kScrollToTop)
        page.scrollRowIntoView(kScheduleList, 0);
    else if (state.ScheduleScrollMode == kScrollToAge && state.GoToAge >= 0 &&
             state.GoToAge < kAgeSlots)
        page.scrollRowIntoView(
            kScheduleList,
            static_cast<int>(
                window_.session.results.AgeLineTable[static_cast<std::size_t>(state.GoToAge)]));
}

// Scrolls to the given age's row the same way, without changing the scroll mode; the spin arrows
// use it.
void SchedulePage::scrollToAge(Controls& page, int age) {
    const int rows = rowCount();
    if (rows == 0 || age < 0 || age >= kAgeSlots)
        return;
    page.scrollRowIntoView(kScheduleList, rows - 1);
    page.scrollRowIntoView(
        kScheduleList,
        static_cast<int>(window_.session.results.AgeLineTable[static_cast<std::size_t>(age)]));
}

void SchedulePage::goTo(Controls& page) {
    Session& session = window_.session;
    FolderState& state = window_.state;
    // The mode is set to age before the text is checked, so it stays at age even when the age is
    // refused.
    state.ScheduleScrollMode = kScrollToAge;
    const std::string text = page.text(kScheduleAgeField).substr(0, 4);
    const double age = parseDecimalText(text);
    // Written as a negation so that a value failing both comparisons is refused too.
    if (!(age >= 1.0 && age <= 120.0)) {
        showError(session.ui, "This age must be between 1.0 and 120.0.", "AGE ERROR");
        return;
    }
    // Any fraction is dropped. Ages before the start age go to row 0, ages after the end age to
    // the last row, and only those in between use the age's own line: with ages 55..95, 40 shows
    // row 0 and 100 the last row.
    state.GoToAge = static_cast<int>(age);
    const int rows = rowCount();
    if (state.GoToAge < startAgeOf(session)) {
        if (rows > 0)
            page.scrollRowIntoView(kScheduleList, 0);
    } else if (state.GoToAge > endAgeOf(session)) {
        if (rows > 0)
            page.scrollRowIntoView(kScheduleList, rows - 1);
    } else {
        scrollToTarget(page);
    }
}

void SchedulePage::doubleClick(Controls& page) {
    Session& session = window_.session;
    // Nothing opens while an event dialog or the account dialog is already open.
    if (anyEventDialogOpen(session) || session.accountDialogOpen)
        return;
    // The kept text counts as an age when its first character is a digit or its second is 1..9 (as
    // in " 65"); an age within the scenario's span moves the target there instead of opening an
    // event.
    const std::string_view head = std::string_view(clickedText_).substr(0, 5);
    const auto digit = [&](std::size_t i, char low) {
        return i < head.size() && head[i] >= low && head[i] <= '9';
    };
    if (digit(0, '0') || digit(1, '1')) {
        const int age = static_cast<int>(parseDecimalText(head));
        if (age >= startAgeOf(session) && age <= endAgeOf(session)) {
            FolderState& state = window_.state;
            state.ScheduleScrollMode = kScrollToAge;
            state.GoToAge = age;
            showAge(page, age);
            scrollToTarget(page);
            return;
        }
    }
    // Otherwise the selected row's entry in LineEventTable names the event slot; rows past
    // kMaxScheduleTags or the shown rows, and slots outside the live events, open nothing.
    const int row = page.selection(kScheduleList);
    if (row < 0 || row >= kMaxScheduleTags || row >= rowCount())
        return;
    const int slot = session.results.LineEventTable[static_cast<std::size_t>(row)];
    if (slot >= 0 && slot < kMaxEvents && slot < session.eventCountLive)
        openEvent(slot);
}

void SchedulePage::openEvent(int slot) {
    Session& session = window_.session;
    const int command =
        eventCommandForKind(session.scenario.events[static_cast<std::size_t>(slot)].kind);
    // An event kind that maps to command 0 has no dialog to open.
    if (command == 0)
        return;
    // The event dialogs edit the slot at the count: the count steps aside meanwhile.
    session.savedEventCount = session.eventCountLive;
    session.eventCountLive = slot;
    session.editInPlace = true;
    runEventCommand(session, command);
    session.editInPlace = false;
    // The live count comes back from savedEventCount once the command returns, with editInPlace
    // cleared first.
    session.eventCountLive = session.savedEventCount;
}

void SchedulePage::runWithOptions(Controls& page, bool accountRates, bool groupRates) {
    Session& session = window_.session;
    // The random-rate switches stay on only for this pair of runs and go off before showRun, so
    // later runs go without them.
    session.accountRandomRates = accountRates;
    session.groupRandomRates = groupRates;
    writePrintFileStart(session);
    runInList(session);
    session.accountRandomRates = false;
    session.groupRandomRates = false;
    showRun(page);
}

void SchedulePage::toggleOption(Controls& page, bool& option, int box) {
    // The flag flips and the scenario runs again at once so the list shows the new choice; unlike
    // the run buttons, no print-file start is written.
    option = !option;
    page.setChecked(box, option);
    runInList(window_.session);
    showRun(page);
}

void SchedulePage::save(Controls& page) {
    Session& session = window_.session;
    syncInitialValues(session.scenario);
    // noMarker is set for the results run only, then the print-file start is written; showRun
    // shows what the session holds afterwards.
    session.noMarker = true;
    RunScenario(session, kRunToResults);
    session.noMarker = false;
    writePrintFileStart(session);
    showRun(page);
}

void SchedulePage::command(Controls& page, int id, Notification notification) {
    Session& session = window_.session;
    if (id == kScheduleList) {
        // The row comes from the notification's detail, else the current selection; its first
        // kClickedTextLength characters are kept for doubleClick to read.
        const int row = page.detail().row >= 0 ? page.detail().row : page.selection(id);
        if (notification == Notification::SelectionChanged ||
            notification == Notification::DoubleClicked) {
            if (row >= 0 && row < rowCount())
                clickedText_ =
                    std::string(session.results.scheduleLines[static_cast<std::size_t>(row)].substr(
                        0, kClickedTextLength));
        }
        if (notification == Notification::DoubleClicked)
            doubleClick(page);
        return;
    }
    // While printing, every other control is ignored.
    if (session.printBusy)
        return;
    FolderState& state = window_.state;
    switch (id) {
    case kScheduleEditInitialValues:
        window_.command(kInitialValuesCommand);
        scrollToTarget(page);
        // After the Initial Values command, the scenario runs again only when the results are
        // marked stale, and the mark is cleared before that run.
        if (session.resultsStale) {
            session.resultsStale = false;
            runAgain(page);
        }
        break;
    case kScheduleSave:
        save(page);
        break;
    case kSchedulePrint:
        sendMainWindowCommand(session, kPrintResultsCommand);
        break;
    case kScheduleHelp:
        session.ui.showHelp(kScheduleHelpContext);
        break;
    case kScheduleClose:
        // Close goes back to the scenario folder when that folder is current, then ends the page.
        if (session.currentFolder == kScenarioFolder)
            selectScenarioFolder(session);
        page.end(kScheduleClose);
        break;
    case kScheduleTop:
        state.ScheduleScrollMode = kScrollToTop;
        scrollToTarget(page);
        break;
    case kScheduleTotalsAndClose:
        // The initial values are synced before the page ends.
        syncInitialValues(session.scenario);
        page.end(kScheduleTotalsAndClose);
        break;
    case kSchedulePlot:
        sendMainWindowCommand(session, kPlotCommand);
        break;
    case kScheduleRandomAccountRates:
        runWithOptions(page, true, false);
        break;
    case kScheduleRandomGroupRates:
        runWithOptions(page, false, true);
        break;
    case kScheduleRunAgain:
        runAgain(page);
        break;
    case kScheduleBottom:
        state.ScheduleScrollMode = kScrollToBottom;
        scrollToTarget(page);
        break;
    case kScheduleEditAccounts:
        // Runs like Run Again, but syncs the initial values before the print-file start and leaves
        // chartKind as it is.
        syncInitialValues(session.scenario);
        writePrintFileStart(session);
        runInList(session);
        showRun(page);
        break;
    case kScheduleShowDetailed:
        toggleOption(page, session.showDetailedResults, id);
        break;
    case kScheduleShowAccounts:
        toggleOption(page, session.showAccounts, id);
        break;
    case kScheduleGoTo:
        goTo(page);
        break;
    case kScheduleAgeSpin:
        if (notification == Notification::SelectionChanged) {
            // The spin reports its new position in detail().row; that becomes the target age and
            // the list scrolls there, while the scroll mode stays as it was.
            state.GoToAge = page.detail().row;
            showAge(page, state.GoToAge);
            scrollToAge(page, state.GoToAge);
        }
        break;
    default:
        break;
    }
}

} // namespace velmora

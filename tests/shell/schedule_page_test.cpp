// The Results folder's schedule page used as a user uses it: its rows, Go To, the age spin,
// Top and Bottom, double clicks, the option boxes and the buttons that run again.

#include <gtest/gtest.h>

#include <string>

#include "common/text_format.h"
#include "engine/run.h"
#include "engine/run_state.h"
#include "main_window_fixture.h"
#include "model/scenario.h"
#include "platform/headless_dialog.h"
#include "results/schedule_rows.h"
#include "shell/schedule_page.h"

namespace velmora::testing {
namespace {

// Members are built in declaration order. The SchedulePage needs the harness's window, and the
// HeadlessDialog takes the page, so the page must be declared before it.
class SchedulePageTest : public ::testing::Test {
protected:
    MainWindowHarness h;
    Session& session = h.session;
    SchedulePage page{h.window};
    HeadlessDialog host{schedulePageTemplate(), page};

    // The scenario is run to the window before the page opens, so the list is filled from real
    // results.
    void SetUp() override {
        ASSERT_TRUE(loadJsonFixture(session, "sample.json")); // ages 55 to 95
        syncInitialValues(session.scenario);
        ASSERT_EQ(RunScenario(session, kRunToWindow), 1);
        host.open();
    }
    // Row counts come from the list control, not from the results, so they show what the page
    // actually holds.
    int rows() const { return host.itemCount(kScheduleList); }
    int lastRow() const { return rows() - 1; }
    // AgeLineTable is indexed by whole age and gives the row where that age's lines begin.
    int ageRow(int age) const {
        return static_cast<int>(session.results.AgeLineTable[static_cast<std::size_t>(age)]);
    }
    std::string line(int row) const {
        return std::string(session.results.scheduleLines[static_cast<std::size_t>(row)]);
    }
    // The first row at or after `from` whose line satisfies `match`.
    template <class Match> int findRow(Match match, int from = 0) const {
        // Searches forward from `from` and gives -1 when no row matches.
        for (int r = from; r < rows(); ++r) {
            if (match(line(r)))
                return r;
        }
        return -1;
    }
    // Goes through the same field and button a user would, so the page's own parsing and checks
    // run.
    void goTo(const std::string& age) {
        host.type(kScheduleAgeField, age);
        host.click(kScheduleGoTo);
    }
};

// The list must hold exactly scheduleLineCount rows and start scrolled to the bottom.
TEST_F(SchedulePageTest, ShowsEveryLineOfTheRunAsTheCoreDescribesIt) {
    ASSERT_GT(rows(), 100);
    EXPECT_EQ(rows(), session.results.scheduleLineCount);
    EXPECT_EQ(host.scrolledRow(kScheduleList), lastRow()); // mode 0: the bottom
    // The check samples the first three rows, the middle row and the last row.
    for (int r : {0, 1, 2, rows() / 2, lastRow()}) {
        SCOPED_TRACE(line(r));
        RowLook expected;
        // Both flags are passed as false, giving the look expected for these rows before any
        // option box is used.
        describeScheduleRow(session.results.scheduleLines[static_cast<std::size_t>(r)], r, false,
                            false, expected);
        const RowLook look = host.rowLook(kScheduleList, r);
        EXPECT_EQ(look.tableRow, expected.tableRow);
        EXPECT_EQ(look.fill, expected.fill);
        EXPECT_EQ(look.textColor, expected.textColor);
        EXPECT_EQ(look.cells[0].text, expected.cells[0].text);
    }
    // The age field shows the start age until an age is chosen.
    EXPECT_EQ(host.text(kScheduleAgeField), " 55");
}

// Each input is rejected: zero, above 120, 0.5 (below 1), text that is not a number, and an empty
// field. Each gives one AGE ERROR box. The list stays at the bottom, yet the scroll mode is still
// set to kScrollToAge.
TEST_F(SchedulePageTest, GoToOutsideOneToOneHundredTwentyShowsTheAgeError) {
    for (const char* age : {"0", "121", "0.5", "abc", ""}) {
        SCOPED_TRACE(age);
        // The boxes are cleared for each input so the count of 1 belongs to this attempt.
        h.t.ui.boxes.clear();
        goTo(age);
        ASSERT_EQ(h.t.ui.boxes.size(), 1u);
        EXPECT_EQ(h.t.ui.boxes[0].text, "This age must be between 1.0 and 120.0.");
        EXPECT_EQ(h.t.ui.boxes[0].caption, "AGE ERROR");
        EXPECT_EQ(h.t.ui.boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(host.scrolledRow(kScheduleList), lastRow());
        EXPECT_EQ(h.window.state.ScheduleScrollMode, kScrollToAge);
    }
}

TEST_F(SchedulePageTest, GoToScrollsToTheAgeOrToTheTopOrBottomOutsideTheScenario) {
    struct Case {
        const char* typed;
        int goToAge;
        int row; // -1: the last row
    };
    // A row of -2 means the row of the age itself. Typing 62.9 goes to 62, so the fraction is cut
    // off, not rounded. Ages below the start age of 55 go to row 0, and ages above the end age of
    // 95 go to the last row.
    const Case cases[] = {
        {"70", 70, -2}, {"62.9", 62, -2}, {"40", 40, 0},
        {"1", 1, 0},    {"120", 120, -1}, {"96", 96, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        goTo(c.typed);
        EXPECT_TRUE(h.t.ui.boxes.empty());
        EXPECT_EQ(h.window.state.GoToAge, c.goToAge);
        // Picks the expected row: the age's own row for -2, the last row for -1, and otherwise the
        // given row.
        const int expected = c.row == -2 ? ageRow(c.goToAge) : c.row == -1 ? lastRow() : c.row;
        EXPECT_EQ(host.scrolledRow(kScheduleList), expected);
    }
    // The age's row is the one that begins with it.
    EXPECT_TRUE(line(ageRow(70)).starts_with("70.0"));
}

// The scroll mode survives a rerun. After Top, Run Again stays at row 0, and after going to 80,
// Run Again lands on age 80's row again.
TEST_F(SchedulePageTest, TopBottomAndTheNextRunFollowTheScrollMode) {
    host.click(kScheduleTop);
    EXPECT_EQ(host.scrolledRow(kScheduleList), 0);
    host.click(kScheduleRunAgain);
    EXPECT_EQ(host.scrolledRow(kScheduleList), 0);
    host.click(kScheduleBottom);
    EXPECT_EQ(host.scrolledRow(kScheduleList), lastRow());
    goTo("80");
    host.click(kScheduleRunAgain);
    EXPECT_EQ(host.scrolledRow(kScheduleList), ageRow(80));
}

// Choosing 60 on the spin sets GoToAge, writes " 60" (padded to three characters) into the field
// and scrolls to that row.
TEST_F(SchedulePageTest, TheAgeSpinRunsFromTheStartAgeDownToTheEndAge) {
    host.select(kScheduleAgeSpin, 60);
    EXPECT_EQ(h.window.state.GoToAge, 60);
    EXPECT_EQ(host.text(kScheduleAgeField), " 60");
    EXPECT_EQ(host.scrolledRow(kScheduleList), ageRow(60));
    // Outside the range the spin stays at its end.
    host.select(kScheduleAgeSpin, 200);
    EXPECT_EQ(h.window.state.GoToAge, 95);
}

// Age lines start with the age to one decimal, as in "63.0". Double-clicking one acts like Go To
// and opens no dialog.
TEST_F(SchedulePageTest, DoubleClickOnAnAgeLineGoesToThatAge) {
    const int row = findRow([](const std::string& l) { return l.starts_with("63.0"); });
    ASSERT_GE(row, 0);
    host.doubleClick(kScheduleList, row);
    EXPECT_EQ(h.window.state.ScheduleScrollMode, kScrollToAge);
    EXPECT_EQ(h.window.state.GoToAge, 63);
    EXPECT_EQ(host.text(kScheduleAgeField), " 63");
    EXPECT_TRUE(h.t.ui.dialogsRun.empty());
}

TEST_F(SchedulePageTest, DoubleClickOnAnEventLineOpensThatEventsDialog) {
    int row = -1;
    // The search stays below kMaxScheduleTags as well as rows(), so LineEventTable is only read
    // inside that limit. It looks for an indented Deposit line whose slot is a live event.
    for (int r = 0; r < rows() && r < kMaxScheduleTags; ++r) {
        const int slot = session.results.LineEventTable[static_cast<std::size_t>(r)];
        if (slot >= 0 && slot < session.eventCountLive && line(r).starts_with("  ") &&
            line(r).find("Deposit") != std::string::npos) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0);
    const int slot = session.results.LineEventTable[static_cast<std::size_t>(row)];
    std::string shown;
    // The queued script runs when the event dialog opens. It reads the description field, id 100,
    // then cancels.
    h.t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        shown = d.text(100); // the description field
        d.click(kIdCancel);
    });
    const int count = session.eventCountLive;
    host.doubleClick(kScheduleList, row);
    // Exactly one dialog, the "income" one, must have run. Cancelling leaves the event count
    // unchanged and editInPlace false.
    ASSERT_EQ(h.t.ui.dialogsRun.size(), 1u);
    EXPECT_EQ(h.t.ui.dialogsRun[0], "income");
    EXPECT_EQ(shown,
              bufferText(session.scenario.events[static_cast<std::size_t>(slot)].description));
    EXPECT_EQ(session.eventCountLive, count);
    EXPECT_FALSE(session.editInPlace);

    // A line of no event does nothing.
    const int heading = findRow([](const std::string& l) { return l == "Financial Events:"; });
    ASSERT_GE(heading, 0);
    // A heading has no event, so no second dialog may run.
    host.doubleClick(kScheduleList, heading);
    EXPECT_EQ(h.t.ui.dialogsRun.size(), 1u);
}

// Each box flips its session flag and reruns. Detailed results add rows, and switching them off
// returns the same count, so reruns are repeatable.
TEST_F(SchedulePageTest, TheOptionBoxesToggleTheirFlagAndRunAgain) {
    const int before = rows();
    host.click(kScheduleShowDetailed);
    EXPECT_TRUE(session.showDetailedResults);
    EXPECT_TRUE(host.checked(kScheduleShowDetailed));
    EXPECT_GT(rows(), before);
    host.click(kScheduleShowDetailed);
    EXPECT_FALSE(session.showDetailedResults);
    EXPECT_EQ(rows(), before);
    host.click(kScheduleShowAccounts);
    EXPECT_TRUE(session.showAccounts);
    EXPECT_NE(rows(), before);
}

TEST_F(SchedulePageTest, SaveWritesTheResultsFileAndTheStartOfThePrintFile) {
    // The print file is removed first so that a non-empty file afterwards proves this save wrote
    // it.
    std::remove(kPrintFileName);
    // The queued name answers the save dialog.
    h.t.ui.fileNames.push_back(h.dir.file("saved.sch"));
    host.click(kScheduleSave);
    const std::string saved = readText(h.dir.file("saved.sch"));
    EXPECT_NE(saved.find("Financial Events:"), std::string::npos);
    EXPECT_FALSE(readText(kPrintFileName).empty());
    EXPECT_FALSE(session.noMarker);
    EXPECT_FALSE(session.headerOnly);
}

// Each random rate button runs once with random rates and then clears its flag. The run must still
// have produced the full schedule.
TEST_F(SchedulePageTest, RandomRatesHoldForOneRunOnly) {
    host.click(kScheduleRandomAccountRates);
    EXPECT_FALSE(session.accountRandomRates);
    host.click(kScheduleRandomGroupRates);
    EXPECT_FALSE(session.groupRandomRates);
    EXPECT_GT(rows(), 100);
}

// Help records its context once. While printBusy is set, both Help and Top are ignored: no second
// context is recorded and the list stays at the bottom.
TEST_F(SchedulePageTest, HelpAndPrintAndNothingWhilePrinting) {
    host.click(kScheduleHelp);
    EXPECT_EQ(h.t.ui.helpContexts, std::vector<int>{kScheduleHelpContext});
    session.printBusy = true;
    host.click(kScheduleHelp);
    host.click(kScheduleTop);
    EXPECT_EQ(h.t.ui.helpContexts.size(), 1u);
    EXPECT_EQ(host.scrolledRow(kScheduleList), lastRow());
}

TEST_F(SchedulePageTest, LayoutRPlacesTheControlsAndTheColumns) {
    // The expected bounds come from resultsPageLayout. It is given the same 750 by 420 content and
    // a client width 10 wider.
    page.layout(host, {750, 420});
    FrameLayout frame;
    frame.contentWidth = 750;
    frame.contentHeight = 420;
    frame.clientWidth = 760;
    const ResultsPageLayout l = resultsPageLayout(frame);
    EXPECT_EQ(host.bounds(kScheduleList), l.list);
    EXPECT_EQ(host.bounds(kScheduleGoTo), l.goTo);
    EXPECT_EQ(host.bounds(kScheduleRunAgain), l.runAgain);
    EXPECT_EQ(host.bounds(kScheduleAgeSpin).right, l.ageField.right);
    EXPECT_EQ(host.bounds(kScheduleAgeField).left, l.ageField.left);
    const std::vector<int> widths(l.columnWidths.begin(), l.columnWidths.end());
    EXPECT_EQ(host.columnWidths(kScheduleList), widths);
    // 30 * 720 / 534 = 21600 / 534, which is 40 in integer division.
    EXPECT_EQ(widths[0], 30 * 720 / 534);
}

} // namespace
} // namespace velmora::testing

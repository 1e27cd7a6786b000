/*
 * Tests that map menu commands to report kinds and titles, fill the report dialog's column list
 * from the screen page spage1, place the dialog's controls, and print report pages. prepareReport
 * stores the chosen kind in session.printing.reportKind, and loadReportView and printReportPages
 * read it from there, so each test either calls prepareReport or sets that field first. Tests that
 * read or write page files such as spage1 and rpage1 by relative name first create a TempDir.
 * twoRows fills each field with a formula, so every expected cell can be worked out from its field
 * and row.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "engine/run_results.h"
#include "platform/recording_canvas.h"
#include "platform/recording_printer.h"
#include "results/report_kinds.h"
#include "results/report_view.h"
#include "session/session.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// Fills three year records. Record r has age 65 + r, and every other field f holds 100 * f + r.
// For example, field 6 of the first record is 600 and field 1 of the second is 101.
RunResults twoRows() {
    RunResults results;
    results.yearCount = 3;
    for (int r = 0; r < 3; ++r) {
        auto& record = results.yearRecords[static_cast<std::size_t>(r)];
        record[kYearAge] = 65.0f + static_cast<float>(r);
        for (int f = 1; f < kYearRecordFields; ++f)
            record[static_cast<std::size_t>(f)] = static_cast<float>(100 * f + r);
    }
    return results;
}

TEST(ReportCommands, MenuCommandsChooseTheirReports) {
    // Each command is paired by position with a title and a kind. Command 896 is left out of the
    // list and checked on its own below, because it chooses no report.
    const int commands[] = {891, 892, 893, 894, 895, 897, 898, 899};
    const char* titles[] = {"Net Worth Report",       "Incoming Report",
                            "Outgoing Report",        "Accounts Report",
                            "Group Report",           "Incoming Events Report",
                            "Outgoing Events Report", "Accounts/Incoming/Outgoing Report"};
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < 8; ++i) {
        // Both mappings are checked at the same index, so a shift in either table shows up as a
        // mismatch at that position.
        EXPECT_EQ(reportKindForCommand(commands[i]), kinds[i]);
        EXPECT_EQ(reportDialogTitle(kinds[i]), titles[i]);
    }
    EXPECT_EQ(reportKindForCommand(896), 0); // Print Current Graph
    // kAccountReport with age 0 prints its title alone, while kSelectedAgeOutgoing appends " --
    // Age" and the age.
    EXPECT_EQ(reportPrintTitle(kAccountReport, 0), "Account Report");
    EXPECT_EQ(reportPrintTitle(kSelectedAgeOutgoing, 70), "Accounts Outgoing Report -- Age 70");
}

TEST(ReportView, TheListComesFromTheScreenPage) {
    TempDir dir;
    TestSession t;
    // prepareReport writes the kind for 891 into the session and returns false for 896, which maps
    // to kind 0.
    ASSERT_TRUE(prepareReport(t.session, twoRows(), 891));
    EXPECT_EQ(t.session.printing.reportKind, kNetWorthReport);
    EXPECT_FALSE(prepareReport(t.session, twoRows(), 896));

    RecordingCanvas measure; // 8 units a character
    ReportView view;
    // A list width of 580 is what reportDialogLayout gives a 600-wide dialog (list.left 10, width
    // 580, see ButtonsLieAlongTheBottom).
    ASSERT_TRUE(loadReportView(t.session, measure, 580, view));
    EXPECT_EQ(view.title, "Net Worth Report");
    // The net worth report has no selected-age button, but kAccountsInOutReport has one (see the
    // missing-page test).
    EXPECT_FALSE(view.selectedAgeButton);
    const std::vector<std::string> titles = {"Age",
                                             "Net Worth",
                                             "Investment Accounts",
                                             "Tax-Free Accounts",
                                             "Retirement Accounts",
                                             "Asset Accounts",
                                             "Equity Accounts",
                                             "Liabilities"};
    ASSERT_EQ(view.columns.size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(view.columns[i].title, titles[i]);
        // Eight columns keep their natural widths: the title or the sample "99999" (age)
        // or "999999999.0", whichever is wider.
        const int sample = i == 0 ? 5 * 8 : 11 * 8;
        // For example, "Investment Accounts" is 19 characters, or 152 units, which is wider than
        // the 88-unit sample. The eight widths total 888, more than the 580 list, and are kept
        // unscaled.
        EXPECT_EQ(view.columns[i].width, std::max(sample, static_cast<int>(titles[i].size()) * 8));
    }
    // twoRows holds three records, but the list has two rows. loadReportView reads its rows from
    // spage1, which prepareReport wrote, so the count follows that page rather than yearCount.
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0][0], " 65.0");
    // 600 is 100 * 6 + 0, the value twoRows puts in field 6 of the first record, printed 13 wide
    // with two decimals.
    EXPECT_EQ(view.rows[0][1], strprintf("%13.2f", 600.0));
    EXPECT_EQ(view.rows[1][7], strprintf("%13.2f", 0.0)); // no liabilities
}

TEST(ReportView, AFewColumnsShareTheListWidth) {
    TempDir dir;
    TestSession t;
    t.session.printing.reportKind = kGroupReport;
    // spage1 holds tab-separated cells: a title line, one data line, then a closing "Dooooone"
    // line that is not read as a row.
    writeText("spage1", " Age\tCash\tStocks\t\n 60.0\t  1.00\t  2.00\t\nDooooone");
    RecordingCanvas measure;
    ReportView view;
    ASSERT_TRUE(loadReportView(t.session, measure, 600, view));
    // Natural widths 40, 88, 88 (sum 216) scaled to 600, truncated.
    ASSERT_EQ(view.columns.size(), 3u);
    // Worked out: 40 * 600 / 216 = 111 and 88 * 600 / 216 = 244, so the widths total 599. Integer
    // division drops the remainder, and no column receives it.
    EXPECT_EQ(view.columns[0].width, 40 * 600 / 216);
    EXPECT_EQ(view.columns[1].width, 88 * 600 / 216);
    EXPECT_EQ(view.columns[2].width, 88 * 600 / 216);
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0], (std::vector<std::string>{" 60.0", "  1.00", "  2.00"}));
}

TEST(ReportView, AMissingScreenPageIsReported) {
    TempDir dir;
    TestSession t;
    t.session.printing.reportKind = kAccountsInOutReport;
    RecordingCanvas measure;
    ReportView view;
    // The fresh TempDir has no spage1, so loading fails and one stop-icon box names the file.
    EXPECT_FALSE(loadReportView(t.session, measure, 600, view));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot open spage1", "FILE OPEN ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    // selectedAgeButton is still set for this kind even though loading failed.
    EXPECT_TRUE(view.selectedAgeButton);
}

TEST(ReportView, ButtonsLieAlongTheBottom) {
    const ReportDialogLayout plain = reportDialogLayout(kNetWorthReport, {600, 400});
    // OK and Print are 60 by 20, sit 10 apart, and end 5 units above the 400 bottom. Starting OK
    // at 235 centres the 130-unit pair in 600.
    EXPECT_EQ(plain.ok, (Rect{235, 375, 295, 395}));
    EXPECT_EQ(plain.print, (Rect{305, 375, 365, 395}));
    EXPECT_EQ(plain.ageLabel.left, 250);
    EXPECT_EQ(plain.ageEdit.left, 317);
    EXPECT_EQ(plain.list.left, 10);
    EXPECT_EQ(plain.list.width(), 580);
    EXPECT_EQ(plain.printSelectedAge, Rect{});

    const ReportDialogLayout flows = reportDialogLayout(kAccountsInOutReport, {600, 400});
    // The 160-wide Print Selected Age button shifts OK, Print and the age label and edit 80 units
    // left, which is half its width.
    EXPECT_EQ(flows.ok, (Rect{155, 375, 215, 395}));
    EXPECT_EQ(flows.print, (Rect{225, 375, 285, 395}));
    EXPECT_EQ(flows.ageLabel.left, 170);
    EXPECT_EQ(flows.ageEdit.left, 237);
    EXPECT_EQ(flows.printSelectedAge, (Rect{290, 375, 450, 395}));
}

TEST(ReportView, PrintMakesThePrintPagesOfTheReport) {
    TempDir dir;
    TestSession t;
    t.session.printing.reportKind = kOutgoingReport;
    RecordingPrinter printer;
    ASSERT_TRUE(printReportPages(t.session, printer, twoRows()));
    // printReportPages clears printBusy once it has finished.
    EXPECT_FALSE(t.session.printBusy);
    ASSERT_EQ(printer.pages.size(), 2u); // the title page and rpage1
    EXPECT_NE(printer.pages[1].findText(" Outgoing Report"), nullptr);
    EXPECT_NE(printer.pages[1].findText("1100.00"), nullptr); // total outgoing of age 65
    // rpage1 stays on disk and starts with the tab-separated Age title cell, in the same form as
    // spage1.
    EXPECT_EQ(testing::readText("rpage1").substr(0, 5), " Age\t");
}

TEST(ReportView, PrintSelectedAgePrintsTheDetailOfThatAge) {
    TempDir dir;
    TestSession t;
    Scenario& s = t.session.scenario;
    s.accounts.accountCount = 1;
    setBufferText(s.accounts.accounts[0].name, "Savings");
    s.accounts.accounts[0].type = kInvestmentSavings;
    s.accounts.accounts[0].groupIndex = 0;
    setBufferText(s.groups.groupNames[0], "Cash");
    // Both temp files end with a "Dooone" line. Only the outgoing file's 20.00 should reach the
    // printed page, never the incoming 500.00.
    writeText("infile.tmp", "1\nSavings\n 65.0\tSavings\t       500.00\nDooone\n");
    writeText("outfile.tmp", " 65.0\tSavings\t        20.00\nDooone\n");
    RecordingPrinter printer;

    // The row text " 65.0-O" leads to the outgoing detail for age 65, as the page title checked
    // below shows.
    ASSERT_TRUE(printSelectedAge(t.session, printer, " 65.0-O"));
    // pages[1] holds the account line and its type subtotal, and pages[2] holds the group
    // subtotal.
    ASSERT_EQ(printer.pages.size(), 3u);
    EXPECT_NE(printer.pages[1].findText("Accounts Outgoing Report -- Age 65"), nullptr);
    EXPECT_NE(printer.pages[1].findText("20.00"), nullptr);
    EXPECT_EQ(printer.pages[1].findText("500.00"), nullptr);
    EXPECT_NE(printer.pages[1].findText("Sub Total -- Investment Savings Accounts"), nullptr);
    EXPECT_NE(printer.pages[2].findText("Sub Total -- Cash Group"), nullptr);
}

} // namespace
} // namespace velmora

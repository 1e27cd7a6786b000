// The files of a run: plot file, work files, saved results and print file, and the messages
// when one cannot be written.

#include <filesystem>

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

// Savings: 1,000.00 at 10 %, no tax, from 60 to 62.
constexpr const char* kSmall = R"({"header": {"startAge": 60, "endAge": 62, "taxRate": 0},
  "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 1000,
                             "rate": 10}]}})";

// Adds nothing to EngineTest; it only groups the file cases under one name.
class RunFilesTest : public EngineTest {};

TEST_F(RunFilesTest, PlotFileHoldsTheHeaderTheRowsAndTheGroups) {
    load(kSmall);
    run();
    // Rows 60 and 61 with their year's flows (interest 100.00 and 110.00); the end-age row
    // repeats the flows of the last year. Ten empty group names, the account's group, Done.
    const std::string flows0 =
        "100.00 0.00 100.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00";
    const std::string flows1 =
        "110.00 0.00 110.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00";
    // The header lines come from the fixture's file name and clock. Each age then has a line with
    // its total, followed by the age row with its balances and its flows. Ages 61 and 62 both
    // carry 110.00 of interest.
    EXPECT_EQ(readText("plotinf01.tmp"),
              "1\nFile: fixture.ret\nDate: December 12, 2026\nTime: 2:05:09 PM \n3.00\n1\nSavings\n"
              "1000.00\n60.0 1000.00 0.00 0.00 0.00 0.00 1000.00 " +
                  flows0 +
                  "\n"
                  "1100.00\n61.0 1100.00 0.00 0.00 0.00 0.00 1100.00 " +
                  flows1 +
                  "\n"
                  "1210.00\n62.0 1210.00 0.00 0.00 0.00 0.00 1210.00 " +
                  flows1 +
                  "\n"
                  "\n\n\n\n\n\n\n\n\n\n0\nDone\n");
    // The same three header lines are also kept in session.results.
    EXPECT_EQ(session.results.plotFileLine, "File: fixture.ret");
    EXPECT_EQ(session.results.plotDateLine, "Date: December 12, 2026");
    EXPECT_EQ(session.results.plotTimeLine, "Time: 2:05:09 PM ");
}

TEST_F(RunFilesTest, WorkFilesListWhatEntersAndLeavesAndTheYearsFlows) {
    load(kSmall);
    run();
    // infile.tmp names the account and lists what enters it each year, here interest only, and
    // ends with a terminator line. Nothing leaves Savings, so outfile.tmp holds only that
    // terminator.
    EXPECT_EQ(readText("infile.tmp"),
              "1\nSavings\n 60.0\tSavings\t       100.00\n 61.0\tSavings\t       110.00\nDooone\n");
    EXPECT_EQ(readText("outfile.tmp"), "Dooone\n");
    std::string big;
    // bigfile.tmp has six category lines for every age, including the end age 62, which repeats
    // the last year's 110.00.
    for (const char* age : {" 60.0", " 61.0", " 62.0"}) {
        const std::string interest =
            std::string(age) == " 60.0" ? "       100.00" : "       110.00";
        big += std::string(age) + "\tInterest Earned\t2\t" + interest + "\n";
        big += std::string(age) + "\tEquity\t2\t         0.00\n";
        big += std::string(age) + "\tAppreciation\t2\t         0.00\n";
        big += std::string(age) + "\tTaxes\t6\t         0.00\n";
        big += std::string(age) + "\tInterest Paid\t6\t         0.00\n";
        big += std::string(age) + "\tPenalties\t6\t         0.00\n";
    }
    EXPECT_EQ(readText("bigfile.tmp"), big + "Dooone\n");
}

TEST_F(RunFilesTest, ReportTitlesReplaceThePlotHeaderLines) {
    // With useTitle2 and useTitle3 set, title2 and title3 take the places of the date and time
    // lines. The comparison stops at the first line after them.
    load(R"({"accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1}]},
      "reportTitles": {"title1": "Plan A", "title2": "For Pat", "title3": "Draft",
                       "useTitle2": 1, "useTitle3": 1}})");
    t.clock.set(TimeOfDay{0, 7, 3});
    run();
    const std::string plot = readText("plotinf01.tmp");
    EXPECT_EQ(plot.substr(0, plot.find("\n55.00\n")), "1\nFile: fixture.ret\nFor Pat\nDraft");
    EXPECT_EQ(session.results.plotDateLine, "For Pat");
    t.clock.set(TimeOfDay{12, 0, 0});
    // With title3 off the time line returns, in 12-hour form: noon reads 12:00:00 PM and 0:07:03
    // reads 12:07:03 AM.
    session.scenario.reportTitles.useTitle3 = 0;
    run();
    EXPECT_EQ(session.results.plotTimeLine, "Time: 12:00:00 PM ");
    t.clock.set(TimeOfDay{0, 7, 3});
    run();
    EXPECT_EQ(session.results.plotTimeLine, "Time: 12:07:03 AM ");
}

TEST_F(RunFilesTest, SavedResultsAskForAFileAndHoldTheEventsAndTheSchedule) {
    load(R"({"header": {"startAge": 60, "endAge": 61, "taxRate": 0},
      "accounts": {"accounts": [{"name": "Savings", "type": 2, "id": 1, "amount": 100}]},
      "events": [{"kind": 2, "description": "Pay", "startAge": 60, "endAge": 60, "oneTime": 1,
                  "amount": 10, "accountId": 1}]})");
    // The old file is longer than the new results, so any unwritten tail would show up in the
    // comparison below.
    writeText("results.sch", "an older and much longer file that must not show through\n");
    // The fake UI answers the next file dialog with this queued name. Mode 1 asks for it before
    // running.
    t.ui.fileNames.push_back(dir.file("results.sch"));
    session.noMarker = true;
    syncInitialValues(session.scenario);
    ASSERT_EQ(RunScenario(session, 1), 1);
    ASSERT_EQ(t.ui.fileDialogs.size(), 1u);
    const FileDialog& dialog = t.ui.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Save Results To A File");
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].label, "Result Files (*.SCH)");
    EXPECT_EQ(dialog.filters[0].pattern, "*.sch");
    EXPECT_EQ(dialog.defaultExtension, "sch");
    const std::string dashes184(184, '-');
    const std::string dashes185(185, '-');
    const std::string dashes175(175, '-');
    EXPECT_EQ(readText("results.sch"),
              " 60.0 Initial Rates  Tax=0.00% Inflation=4.00%\n"
              " 60.0 Pay - Deposit $10.00 after taxes to Savings.\n" +
                  dashes184 +
                  "\n"
                  "60.0 \t        $100.00\t          $0.00\t          $0.00\t          $0.00\t"
                  "          $0.00\t          $0.00\t        $100.00\n" +
                  dashes185 + "\nFinancial Events:\n  Pay - Deposit $10.00 to Savings\n" +
                  dashes175 +
                  "\n"
                  "61.0 \t        $110.00\t          $0.00\t          $0.00\t          $0.00\t"
                  "          $0.00\t          $0.00\t        $110.00\n" +
                  dashes175 + "\n");
    EXPECT_TRUE(t.ui.boxes.empty());
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              5); // results.sch, the plot file and the three work files
}

TEST_F(RunFilesTest, CancelledSaveDialogRunsNothing) {
    load(kSmall);
    // A queued empty answer stands for a cancelled dialog. The run returns 0 before any plot file
    // exists and shows no message.
    t.ui.fileNames.push_back(std::nullopt);
    EXPECT_EQ(RunScenario(session, 1), 0);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists("plotinf01.tmp"));
}

TEST_F(RunFilesTest, ResultsFileThatCannotBeMadeIsReported) {
    load(kSmall);
    // The folder does not exist, so the file cannot be created. The run stops with one box naming
    // the path, before the plot file.
    const std::string path = dir.file("missing/folder/results.sch");
    t.ui.fileNames.push_back(path);
    EXPECT_EQ(RunScenario(session, 1), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot open " + path, "FILE ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_FALSE(std::filesystem::exists("plotinf01.tmp"));
}

TEST_F(RunFilesTest, PrintFileThatCannotBeMadeIsReported) {
    load(kSmall);
    // A directory with the print file's name makes opening it fail. Mode 2 is the mode that writes
    // that file.
    std::filesystem::create_directory("ptmpsch.dat");
    EXPECT_EQ(RunScenario(session, 2), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot open temporary print file", "FILE ERROR",
                                         MessageIcon::Stop, MessageButtons::Ok, true}));
}

TEST_F(RunFilesTest, PlotFileThatCannotBeMadeEndsTheRunAndKeepsTheResultsFile) {
    load(kSmall);
    writeText("results.sch", "earlier results\n");
    // A directory takes the plot file's name. The run returns 0 and leaves results.sch as it was.
    std::filesystem::create_directory("plotinf01.tmp");
    t.ui.fileNames.push_back(dir.file("results.sch"));
    EXPECT_EQ(RunScenario(session, 1), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot open plot file.", "FILE ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_EQ(readText("results.sch"), "earlier results\n");
    // Only results.sch and the plot-file directory remain, so no work file was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(RunFilesTest, WorkFilesThatCannotBeMadeAreReportedAndTheRunGoesOn) {
    load(kSmall);
    // Each work file is blocked by a directory of its name. Each failure gives its own box, in the
    // order pinned below, and the run still finishes all three years with result 1.
    for (const char* name : {"bigfile.tmp", "outfile.tmp", "infile.tmp"})
        std::filesystem::create_directory(name);
    EXPECT_EQ(RunScenario(session, 0), 1);
    ASSERT_EQ(t.ui.boxes.size(), 3u);
    const char* texts[] = {"Cannot open temporary print file -- bigfile.tmp",
                           "Cannot open temporary print file -- iofile.tmp",
                           "Cannot open temporary print file -- infile.tmp"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(t.ui.boxes[i], (MessageBox{texts[i], "FILE ERROR", MessageIcon::Stop,
                                             MessageButtons::Ok, true}));
    EXPECT_EQ(session.results.yearCount, 3);
}

} // namespace
} // namespace velmora::testing

// Print Results from a scenario to the printer: the run into the print file, the page
// cutting and the pages printed.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run.h"
#include "model/scenario.h"
#include "platform/recording_printer.h"
#include "results/print_job.h"
#include "session/session.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;

class PrintResults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::loadJsonFixture(t.session, "rich_scenario.json"));
        syncInitialValues(t.session.scenario);
        t.session.showDetailedResults = true;
    }
    TempDir dir;
    TestSession t;
    RecordingPrinter printer;
};

bool drew(const RecordingCanvas& page, const std::string& text) {
    return page.findText(text) != nullptr;
}

TEST_F(PrintResults, PrintsTheTitlePageTheEventsAndTheTable) {
    ASSERT_TRUE(printResults(t.session, printer));
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_TRUE(t.ui.boxes.empty());

    // One document with every page from the title page on, once each.
    ASSERT_EQ(printer.documents, std::vector<std::string>{"Printing Schedule"});
    const int last = static_cast<int>(printer.pages.size()) - 1;
    ASSERT_GE(last, 3);
    EXPECT_EQ(printer.abortTexts().back(), "   Now printing Page " + std::to_string(last) + " of " +
                                               std::to_string(last) + ".....");
    EXPECT_TRUE(std::filesystem::exists("page" + std::to_string(last)));

    EXPECT_TRUE(drew(printer.pages[0], "File: rich_scenario.json"));
    EXPECT_TRUE(drew(printer.pages[0], "December 12, 2026"));
    const RecordingCanvas& first = printer.pages[1];
    EXPECT_TRUE(drew(first, "Page 1 of " + std::to_string(last)));
    EXPECT_TRUE(drew(first, "Financial Schedule"));
    EXPECT_TRUE(drew(first, "Financial Scenario:"));
    EXPECT_TRUE(drew(first, "Initial Rates:"));

    // The title block fills page 1; the table starts page 2 with its header and the first
    // row: Investment 15,000 + 300,000 + 12,000, Tax-Free 60,000, Retirement 600,000 +
    // 150,000, at the exact start age 58.5 (born 30 June, seen on 12 December).
    const RecordingCanvas& table = printer.pages[2];
    for (const char* text : {"Age", "Investment", "Net Worth", "58.5", "$327,000.00", "$60,000.00",
                             "$750,000.00", "Financial Events:"})
        EXPECT_TRUE(drew(table, text)) << text;
}

TEST_F(PrintResults, TheLastRunLeavesOnlyThePrintFilesStart) {
    ASSERT_TRUE(printResults(t.session, printer));
    const std::string printFile = readText(kPrintFileName);
    // The event list (the first run left the exact start age), without the schedule lines.
    EXPECT_NE(printFile.find(" 58.5 Initial Rates  Tax=20.00% Inflation=3.00%"), std::string::npos);
    EXPECT_EQ(printFile.find("Initial Rates:"), std::string::npos);
    EXPECT_EQ(printFile.find("$327,000.00"), std::string::npos);
    EXPECT_FALSE(t.session.headerOnly);
}

TEST_F(PrintResults, ARunWithoutAPrintFilePrintsNothing) {
    std::filesystem::create_directory(kPrintFileName);
    testing::writeText("page1", "          an old page\nDooooone\n");
    EXPECT_FALSE(printResults(t.session, printer));
    EXPECT_TRUE(printer.calls.empty());
    ASSERT_FALSE(t.ui.boxes.empty());
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE ERROR");
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot open temporary print file");
    EXPECT_FALSE(t.session.printBusy);
}

TEST_F(PrintResults, NoPagesMeansTheFileCannotBePrinted) {
    std::filesystem::create_directory("page1");
    EXPECT_FALSE(printResults(t.session, printer));
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"page1", "FILE OPEN ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_EQ(t.ui.boxes[1], (MessageBox{"Cannot print file!", "Print Results", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_FALSE(t.session.printBusy);
}

} // namespace
} // namespace velmora

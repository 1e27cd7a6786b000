#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "results/schedule_pages.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// Each line copied to a page starts with these ten blanks, so expected lines are built as kPrefix
// + text.
const std::string kPrefix(10, ' ');
// In the input files, this dashed line separates blocks. It is never copied to a page.
const std::string kDashes(184, '-');

// Splits at each '\n' and drops it. A trailing newline adds no empty last line, but an empty line
// between two newlines is kept: "a\n\nb\n" gives {"a", "", "b"}.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The header is split into lines once, so tests can compare it with a page's first six lines or
// search for it as a run of lines.
const std::vector<std::string> kHeaderBlock = linesOf(kAccountTableHeader);

TEST(SchedulePages, TheAccountTableHeaderBlockIsWrittenAsPrinted) {
    ASSERT_EQ(kHeaderBlock.size(), 6u);
    // Inside the header block the "?BO" and "?Bo" marker lines carry no prefix, unlike a "?Bo"
    // copied from the body (see MarkerLinesAreCopiedButNotCounted).
    EXPECT_EQ(kHeaderBlock[0], "?BO");
    EXPECT_EQ(kHeaderBlock[1], kPrefix + std::string(176, '-'));
    EXPECT_EQ(kHeaderBlock[2], "          \t      Investment\t       Tax-Free\t      Retirement\t"
                               "           Asset\t          Equity");
    EXPECT_EQ(kHeaderBlock[3],
              "          Age\t       Accounts\t       Accounts\t       Accounts\t"
              "       Accounts\t       Accounts\t    Liabilities\t       Net Worth");
    EXPECT_EQ(kHeaderBlock[4], kHeaderBlock[1]);
    EXPECT_EQ(kHeaderBlock[5], "?Bo");
}

TEST(SchedulePages, TheTitleBlockEndsItsPageAndTheTableStartsPageTwo) {
    TempDir dir;
    TestSession t;
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");

    // Two pages: the title block on page 1 and the table with its events on page 2.
    ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 2);

    const std::vector<std::string> page1 = linesOf(readText("page1"));
    const std::vector<std::string> expected1 = {
        "          Financial Scenario:",
        kPrefix + " 60.0 Initial Rates  Tax=15.00% Inflation=3.00%",
        kPrefix + " 62.0 Salary - Deposit $10,000.00/yr. after taxes to Savings until age 64.00.",
        kPrefix + "        This deposit will be adjusted each year by 3.00%",
        kPrefix + "Initial Rates:",
        kPrefix + " Savings = 5.00%",
        kPrefix + " Tax = 15.00%",
        kPrefix,
        kPrefix, // the "??" mark of the title block is dropped
        "Dooooone"};
    EXPECT_EQ(page1, expected1);

    const std::vector<std::string> page2 = linesOf(readText("page2"));
    ASSERT_GT(page2.size(), 8u);
    // Page 2 opens with the header block exactly, before any copied line.
    EXPECT_EQ(std::vector<std::string>(page2.begin(), page2.begin() + 6), kHeaderBlock);
    // The dashed lines are dropped; the rows follow the header.
    EXPECT_EQ(page2[6], kPrefix + strprintf("%-5.1f\t%15s\t%15s", 60.0, "$100,000.00", "$0.00") +
                            strprintf("\t%15s\t%15s\t%15s\t%15s\t%15s", "$50,000.00", "$0.00",
                                      "$0.00", "$0.00", "$150,000.00"));
    EXPECT_EQ(page2[7], kPrefix + "Financial Events:");
    // The last copied line is the final event, and the closing marker follows it.
    EXPECT_EQ(page2.back(), "Dooooone");
    EXPECT_EQ(page2[page2.size() - 2], kPrefix + " 61.0  A penalty was paid starting at this age.");
}

// A print file whose title block is one line, then `before` text lines and a "??" mark.
std::string markAfter(int before) {
    // The dashes end the title block, so "Event" stays on page 1 and the numbered lines go to page
    // 2. Six "after" lines follow the mark.
    std::string file = "Event\n" + kDashes + "\n";
    for (int i = 0; i < before; ++i)
        file += strprintf("line %d\n", i + 1);
    file += "??\n";
    for (int i = 0; i < 6; ++i)
        file += strprintf("after %d\n", i + 1);
    return file;
}

TEST(SchedulePages, AMarkInTheLastFourLinesOfAPageLeavesTheHeaderToTheNextPage) {
    struct Case {
        int before;      // text lines before the mark; page 2 starts at line count 6
        bool headerHere; // the mark writes the header on page 2
    };
    // The counter is 6 + before at the mark; the header fits while that plus 4 stays below 60.
    const Case cases[] = {{49, true}, {50, false}, {53, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " lines before the mark");
        TempDir dir;
        TestSession t;
        writeText("ptmpsch.dat", markAfter(c.before));
        // Page count is three in every case: page 2 fills up and page 3 starts with the header.
        ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 3);

        const std::vector<std::string> page2 = linesOf(readText("page2"));
        const auto headerAt =
            std::search(page2.begin() + 1, page2.end(), kHeaderBlock.begin(), kHeaderBlock.end());
        EXPECT_EQ(headerAt != page2.end(), c.headerHere);
        const std::vector<std::string> page3 = linesOf(readText("page3"));
        EXPECT_EQ(std::vector<std::string>(page3.begin(), page3.begin() + 6), kHeaderBlock);
        // Page 2 counts 54 printed lines after its header; a header written at the mark
        // counts as four of them.
        const int textLines = static_cast<int>(page2.size()) - 1 - 6 - (c.headerHere ? 6 : 0);
        // With 49 lines before the mark, page 2 holds 50 copied text lines beside the mark's
        // header, against 54 when the mark writes none.
        EXPECT_EQ(textLines, c.headerHere ? 50 : 54);
    }
}

TEST(SchedulePages, MarkerLinesAreCopiedButNotCounted) {
    TempDir dir;
    TestSession t;
    std::string file = "Event\n" + kDashes + "\n";
    for (int i = 0; i < 54; ++i)
        file += i == 10 ? "?Bo\n" : strprintf("line %d\n", i + 1);
    writeText("ptmpsch.dat", file);

    // 53 printed lines and one marker fit after page 2's header (6 + 53 = 59 < 60).
    ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 2);
    const std::vector<std::string> page2 = linesOf(readText("page2"));
    // The marker keeps its place at index 16 (6 header lines + 10 lines before it) and gains the
    // prefix like any copied line.
    EXPECT_EQ(page2[6 + 10], kPrefix + "?Bo");
    // The page has 6 header lines, 54 body lines including the marker, and the closing line. Had
    // the marker counted, 6 + 54 would reach 60 and spill onto a third page.
    EXPECT_EQ(page2.size(), 6u + 54u + 1u);
}

TEST(SchedulePages, ADashedLineNearThePageEndStartsANewPage) {
    TempDir dir;
    TestSession t;
    std::string file = "Event\n" + kDashes + "\n";
    for (int i = 0; i < 50; ++i)
        file += strprintf("line %d\n", i + 1);
    // A second dashed line comes after 50 body lines, followed by one more row.
    file += kDashes + "\n" + "row\n";
    writeText("ptmpsch.dat", file);

    // At the second dashed line the counter is 56: 56 + 4 reaches 60, so "row" goes over.
    ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 3);
    const std::vector<std::string> page3 = linesOf(readText("page3"));
    // Index 6 is the first line after page 3's header. The dashed line itself is dropped and "row"
    // comes next.
    EXPECT_EQ(page3[6], kPrefix + "row");
}

TEST(SchedulePages, ALongTitleBlockGoesOnWithoutTheTableHeader) {
    TempDir dir;
    TestSession t;
    std::string file;
    for (int i = 0; i < 70; ++i)
        file += strprintf("event %d\n", i + 1);
    // With no dashed line the whole file is title block, so no table header is ever written.
    writeText("ptmpsch.dat", file);

    ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 2);
    // Page 1: the heading and 59 lines; page 2 restarts at 2 and takes the other 11.
    EXPECT_EQ(linesOf(readText("page1")).size(), 1u + 59u + 1u);
    const std::vector<std::string> page2 = linesOf(readText("page2"));
    // "event 60" opens page 2 directly, with no header block before it.
    EXPECT_EQ(page2[0], kPrefix + "event 60");
    EXPECT_EQ(page2.size(), 11u + 1u);
}

TEST(SchedulePages, AnOverlongLineGoesOnInTheNextLine) {
    TempDir dir;
    TestSession t;
    writeText("ptmpsch.dat", std::string(262, 'a') + "bbb\n");
    ASSERT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 1);
    const std::vector<std::string> page1 = linesOf(readText("page1"));
    // page1[0] is the page heading. The first 262 characters fill one line, and "bbb" goes onto
    // the next, each with the prefix.
    EXPECT_EQ(page1[1], kPrefix + std::string(262, 'a'));
    EXPECT_EQ(page1[2], kPrefix + "bbb");
}

TEST(SchedulePages, AMissingPrintFileIsReportedAndClearsTheBusyMark) {
    TempDir dir;
    TestSession t;
    t.session.printBusy = true;
    // The function stops before making any page. The box text is just the file name.
    EXPECT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"ptmpsch.dat", "FILE OPEN ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    // printBusy is cleared on this failure path as well.
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_FALSE(std::filesystem::exists("page1"));
}

TEST(SchedulePages, APageFileThatCannotBeMadeStopsTheCutting) {
    TempDir dir;
    TestSession t;
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");
    // A directory named page2 means that page file cannot be created, so cutting stops with 0 and
    // a box naming "page2".
    std::filesystem::create_directory("page2");
    EXPECT_EQ(buildSchedulePages(t.session, "ptmpsch.dat"), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "page2");
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE OPEN ERROR");
}

} // namespace
} // namespace velmora

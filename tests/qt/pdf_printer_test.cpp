/*
 * Prints schedules and reports through the Qt PDF and PNG printers and checks the output. Each
 * test works in its own TempDir. The schedule tests copy print_short.dat to ptmpsch.dat, let
 * buildSchedulePages lay it out, and then hand the printer to printSchedule; the report test
 * writes a page file for printReport. PDF output is read back as text with the external pdftotext
 * tool, and PNG output is checked by pixel colour.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "qt/pdf_printer.h"
#include "qt/png_printer.h"
#include "results/print_job.h"
#include "results/report_kinds.h"
#include "results/schedule_pages.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;

std::string pdfText(const std::string& pdf) {
    // pdftotext must be on the PATH. -layout keeps each printed row on one text line, and the
    // output goes to pdf.txt in the current directory.
    const std::string command = "pdftotext -layout " + pdf + " pdf.txt";
    // A nonzero exit status fails the test, but the function still reads pdf.txt.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readText("pdf.txt");
}

TEST(QtPdfPrinter, PrintsTheScheduleWithItsHeadAndRows) {
    TempDir dir;
    TestSession t;
    t.session.scenarioPath = "retire.ret";
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");
    const int pages = buildSchedulePages(t.session, "ptmpsch.dat");
    ASSERT_EQ(pages, 2);

    qt::QtPdfPrinter printer("schedule.pdf");
    ASSERT_TRUE(printSchedule(t.session, printer, pages));
    // The printer counts three pages, while the schedule build reports two and the text reads
    // "Page 1 of 2" and "Page 2 of 2".
    EXPECT_EQ(printer.pagesPrinted(), 3);

    const std::string text = pdfText("schedule.pdf");
    for (const char* expected :
         {"Financial Schedule", "Page 1 of 2", "Page 2 of 2", "File: retire.ret",
          "December 12, 2026", "2:05:09 PM", "Financial Scenario:", "Investment", "Net Worth",
          "$100,000.00", "$150,000.00", "$176,707.50", "Red flags at age(s):"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in\n" << text;
    }
}

TEST(QtPdfPrinter, PrintsAReportUnderItsTitle) {
    TempDir dir;
    TestSession t;
    // The report page is written as rpage1: tab-separated columns under a dashed rule. printReport
    // is then asked for one page of kNetWorthReport.
    testing::writeText("rpage1", " Age\tNet Worth\tLiabilities\t\n---------------------------\n\n"
                                 " 60.0\t    123456.78\t        10.00\t\nDooooone");
    qt::QtPdfPrinter printer("report.pdf");
    ASSERT_TRUE(printReport(t.session, printer, 1, kNetWorthReport));
    const std::string text = pdfText("report.pdf");
    for (const char* expected : {"Net Worth Report", "Page 1 of 1", "123456.78", "Liabilities"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in\n" << text;
}

TEST(QtPdfPrinter, AnAbortedJobLeavesTheOldFile) {
    TempDir dir;
    TestSession t;
    testing::writeText("old.pdf", "old");
    qt::QtPdfPrinter printer("old.pdf");
    // The document is started, a page is drawn and ended, and only then is the job aborted, so the
    // file's survival rests on abortDocument alone.
    ASSERT_TRUE(printer.startDocument("Printing Schedule"));
    ASSERT_TRUE(printer.startPage());
    printer.pageCanvas().textOut({100, 100}, "new", TextAlign::Left);
    ASSERT_TRUE(printer.endPage());
    printer.abortDocument();
    // After abortDocument, old.pdf still holds its earlier contents, "old".
    EXPECT_EQ(readText("old.pdf"), "old");
}

TEST(QtPngPrinter, WritesEachPageAsAnImage) {
    TempDir dir;
    TestSession t;
    t.session.live.reportColorBanding = 1;
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");
    const int pages = buildSchedulePages(t.session, "ptmpsch.dat");
    // %d in the name pattern becomes the 1-based page number, as the three file names below show.
    qt::QtPngPrinter printer("page-%d.png", 60);
    ASSERT_TRUE(printSchedule(t.session, printer, pages));
    ASSERT_EQ(printer.files(),
              (std::vector<std::string>{"page-1.png", "page-2.png", "page-3.png"}));

    const QImage title("page-1.png");
    // 510 by 660 pixels is 8.5 by 11 times the 60 passed to the printer.
    ASSERT_EQ(title.size(), QSize(510, 660));
    // The title band runs from three to seven lines (of about three times 4 units) below
    // the 60 unit margin, from 12 units left of the column area (at 70) to 50 right of it.
    EXPECT_EQ(title.pixelColor(62, 60 + 5 * 12), QColor(212, 208, 200));
    // The margin row, y = 60, and nine lines down, y = 60 + 9 × 12 = 168, lie outside the band
    // that covers five lines down (y = 120), so both stay white.
    EXPECT_EQ(title.pixelColor(62, 60), QColor(Qt::white));
    EXPECT_EQ(title.pixelColor(62, 60 + 9 * 12), QColor(Qt::white));
}

} // namespace
} // namespace velmora

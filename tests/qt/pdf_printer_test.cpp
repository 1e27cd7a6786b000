#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "qt/pdf_printer.h"
#include "qt/png_printer.h"
#include "results/print_job.h"
#include "results/schedule_pages.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;

std::string pdfText(const std::string& pdf) {
    const std::string command = "pdftotext -layout " + pdf + " pdf.txt";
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
    EXPECT_EQ(printer.pagesPrinted(), 3);

    const std::string text = pdfText("schedule.pdf");
    for (const char* expected :
         {"Financial Schedule", "Page 1 of 2", "Page 2 of 2", "File: retire.ret",
          "December 12, 2026", "2:05:09 PM", "Financial Scenario:", "Investment", "Net Worth",
          "$100,000.00", "$150,000.00", "$176,707.50", "Red flags at age(s):"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in\n" << text;
    }
}

} // namespace
} // namespace velmora

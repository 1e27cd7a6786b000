// velmora-cli report and print, run as a user runs them: the rows of a report and the
// printed schedule and reports, read back with poppler's pdftotext and pdftoppm.

#include <gtest/gtest.h>


#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

// VELMORA_SAMPLE_JSON is a file path: it is passed to from-json and opened with an ifstream in the
// banding test.
std::string sampleJson() {
    return std::string(VELMORA_SAMPLE_JSON);
}

// Converts the scenario JSON at the given path into a .ret file with from-json; the ASSERT only
// ends this helper, not the calling test.
void convert(const std::string& json, const std::string& out) {
    const CliRun run = runCli("from-json '" + json + "' -o " + out);
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
}

// Splits at '\n'; a final newline adds no empty element.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cells of a listed row: separated by two blanks or more.
std::vector<std::string> cellsOf(const std::string& line) {
    // Cells are split at runs of two or more blanks, so titles with single blanks stay whole: "Age
    // Net Worth   Liabilities" gives {"Age", "Net Worth", "Liabilities"}.
    std::vector<std::string> cells;
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        std::size_t end = line.find("  ", start);
        // When no double blank follows, substr with npos takes the rest of the line as the last
        // cell.
        cells.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        // Skipping every blank after the separator lets a line that ends in blanks finish the loop
        // with npos instead of adding an empty cell.
        start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return cells;
}

std::string pdfText(const std::string& pdf) {
    // -layout keeps the columns of each line in their printed order, so row values stay next to
    // each other in pdf.txt.
    EXPECT_EQ(std::system(("pdftotext -layout " + pdf + " pdf.txt").c_str()), 0);
    return readText("pdf.txt");
}

int pdfPages(const std::string& pdf) {
    EXPECT_EQ(std::system(("pdfinfo " + pdf + " > info.txt").c_str()), 0);
    // pdfinfo prints "Pages:" followed by blanks and the count; atoi skips those leading blanks.
    // The function returns 0 when no such line is found.
    for (const std::string& line : linesOf(readText("info.txt"))) {
        if (line.starts_with("Pages:"))
            return std::atoi(line.substr(6).c_str());
    }
    return 0;
}

// Pixels of the band colour RGB(212, 208, 200) on a page, rendered as a binary PPM.
int bandPixels(const std::string& pdf, int page) {
    // Renders only the given page (-f and -l both set to it) at 30 dpi to keep the image small;
    // -singlefile makes the output file page.ppm, with no page number in its name.
    const std::string command = "pdftoppm -r 30 -singlefile -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " " + pdf + " page";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in("page.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    EXPECT_EQ(magic, "P6");
    int count = 0;
    // Reads three bytes per pixel, one per channel; past the end of the file get() returns EOF,
    // which never matches the band colour.
    for (int i = 0; i < width * height; ++i) {
        const int r = in.get(), g = in.get(), b = in.get();
        count += r == 212 && g == 208 && b == 200 ? 1 : 0;
    }
    return count;
}

// Each test gets its own TempDir and a freshly converted sample.ret; members are constructed
// before SetUp runs.
class CliReport : public ::testing::Test {
protected:
    void SetUp() override { convert(sampleJson(), "sample.ret"); }
    TempDir dir;
};

// The sample's accounts at its start: Investment = Brokerage 85,000 + Savings 25,000;
// Tax-Free = Roth IRA 40,000; Retirement = 401(k) 310,000 + Traditional IRA 95,000. The
// schedule labels the first row with the exact start age, 55 plus the part of a year since
// the 17 April birthday on 12 December: 55.7; the reports with the run's whole age, 55.0.
TEST_F(CliReport, ListsTheNetWorthReportAsTheDialogDoes) {
    const CliRun run = runCli("--today 2026-12-12 report networth sample.ret");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_FALSE(lines.empty());
    // The first line holds the column titles: Age, Net Worth, then the account kinds and
    // Liabilities.
    EXPECT_EQ(cellsOf(lines[0]),
              (std::vector<std::string>{"Age", "Net Worth", "Investment Accounts",
                                        "Tax-Free Accounts", "Retirement Accounts",
                                        "Asset Accounts", "Equity Accounts", "Liabilities"}));
    // Every age from 55 up to the end age 95, which is not listed: 40 rows.
    EXPECT_EQ(lines.size(), 1u + 40u);
    // Cell 1 (Net Worth) is not compared; cells 2 to 4 are the Investment, Tax-Free and Retirement
    // totals from the sums above.
    const std::vector<std::string> first = cellsOf(lines[1]);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], "55.0");
    EXPECT_EQ(first[2], "110000.00");
    EXPECT_EQ(first[3], "40000.00");
    EXPECT_EQ(first[4], "405000.00");
    EXPECT_EQ(cellsOf(lines[2])[0], "56.0");
    EXPECT_EQ(cellsOf(lines.back())[0], "94.0");
}

// Each age has an incoming row (-I) and an outgoing row (-O); in every row the Total cell must
// equal the sum of the eight account cells.
TEST_F(CliReport, TheAccountsIncomingOutgoingTotalsAddUp) {
    const CliRun run = runCli("--today 2026-12-12 report accounts-io sample.ret");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GT(lines.size(), 3u);
    const std::vector<std::string> titles = cellsOf(lines[0]);
    EXPECT_EQ(titles.front(), "Age");
    EXPECT_EQ(titles.back(), "Total");
    EXPECT_EQ(titles.size(), 1u + 8u + 1u); // the sample's eight accounts
    EXPECT_EQ(cellsOf(lines[1])[0], "55.0-I");
    EXPECT_EQ(cellsOf(lines[2])[0], "55.0-O");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = cellsOf(lines[i]);
        ASSERT_EQ(cells.size(), titles.size()) << lines[i];
        double sum = 0;
        // Starts at 1 and stops before the last cell, so the age label and the Total are left out
        // of the sum.
        for (std::size_t c = 1; c + 1 < cells.size(); ++c)
            sum += std::atof(cells[c].c_str());
        // The tolerance of 0.01 x 8 allows one cent of rounding in each of the eight account
        // cells.
        EXPECT_NEAR(std::atof(cells.back().c_str()), sum, 0.01 * 8) << lines[i];
    }
}

TEST_F(CliReport, PrintsTheScheduleToAPdf) {
    const CliRun run = runCli("--today 2026-12-12 print sample.ret -o schedule.pdf");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    // The page count includes the title page, while the footers number only the pages after it: 4
    // pages give "Page 1 of 3" through "Page 3 of 3".
    const int pages = pdfPages("schedule.pdf");
    ASSERT_GE(pages, 3);
    const std::string text = pdfText("schedule.pdf");
    // The sample's Title 1 replaces the file line; the date and time are the run's.
    for (const std::string& expected :
         {std::string("Financial Schedule"), "Page 1 of " + std::to_string(pages - 1),
          "Page " + std::to_string(pages - 1) + " of " + std::to_string(pages - 1),
          std::string("Retirement Plan for Pat Sample"), std::string("December 12, 2026"),
          std::string("12:00:00 PM"), std::string("Financial Scenario:"),
          std::string("Liabilities"), std::string("55.7"), std::string("$110,000.00"),
          std::string("$40,000.00"), std::string("$405,000.00")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(text.find("File: sample.ret"), std::string::npos);
}

TEST_F(CliReport, BandingFollowsTheScenarioUnlessTheCommandLineSaysOtherwise) {
    // Reads the sample JSON and writes a copy with the reportColorBanding preference set to 1, so
    // banding comes from the scenario itself.
    std::ifstream in(sampleJson());
    nlohmann::json banded = nlohmann::json::parse(in);
    banded["preferences"]["reportColorBanding"] = 1;
    writeText("banded.json", banded.dump());
    convert("banded.json", "banded.ret");

    struct Case {
        const char* arguments;
        bool bands;
    };
    // The scenario preference decides by default, and --banding or --no-banding overrides it
    // either way, for print and for report --pdf alike.
    const Case cases[] = {{"print sample.ret -o out.pdf", false},
                          {"print sample.ret --banding -o out.pdf", true},
                          {"print banded.ret -o out.pdf", true},
                          {"print banded.ret --no-banding -o out.pdf", false},
                          {"report networth banded.ret --pdf out.pdf", true},
                          {"report networth banded.ret --no-banding --pdf out.pdf", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(std::string("--today 2026-12-12 ") + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
        // Page 2 is the first page after the title page; the bands exist only if that page has
        // pixels in the band colour.
        EXPECT_EQ(bandPixels("out.pdf", 2) > 0, c.bands);
    }
}

TEST_F(CliReport, PrintsAReportToAPdf) {
    const CliRun run = runCli("--today 2026-12-12 report incoming sample.ret --pdf incoming.pdf");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    // Forty age rows fit on one page after the title page, so the footer reads "Page 1 of 1".
    EXPECT_EQ(pdfPages("incoming.pdf"), 2); // the title page and 40 rows on one page
    const std::string text = pdfText("incoming.pdf");
    for (const char* expected : {"Incoming Report", "Page 1 of 1", "Total Incoming",
                                 "Interest From Taxable", "55.0", "94.0"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(CliReport, TheSelectedAgeDetailListsAndPrints) {
    const CliRun list = runCli("--today 2026-12-12 report accounts-io sample.ret");
    ASSERT_EQ(list.exitCode, 0) << readText("stderr.txt");
    // The 55.0-I row's total is the detail's total.
    const std::vector<std::string> row = cellsOf(linesOf(list.out)[1]);
    ASSERT_EQ(row[0], "55.0-I");

    // The label passed to --selected-age names an age and a direction, as in the first column of
    // the listed rows.
    const CliRun run = runCli("--today 2026-12-12 report accounts-io sample.ret --selected-age 55.0-I");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(cellsOf(lines[0]), (std::vector<std::string>{"Accounts", "Incoming"}));
    int totals = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> cells = cellsOf(line);
        if (!cells.empty() && cells[0] == "Total") {
            ++totals; // by account kind, then by Group
            // Each Total of the detail must equal the Total of the 55.0-I row within a cent.
            EXPECT_NEAR(std::atof(cells[1].c_str()), std::atof(row.back().c_str()), 0.01);
        }
    }
    EXPECT_EQ(totals, 2);

    const CliRun pdf = runCli(
        "--today 2026-12-12 report accounts-io sample.ret --selected-age 55-O --pdf detail.pdf");
    ASSERT_EQ(pdf.exitCode, 0) << readText("stderr.txt");
    EXPECT_EQ(pdfPages("detail.pdf"), 3); // the title page and the two detail pages
    EXPECT_NE(pdfText("detail.pdf").find("Accounts Outgoing Report -- Age 55"), std::string::npos);

    // Usage errors (exit 2): a label without -I or -O, an age that is not a number, and a selected
    // age on a report that has no detail view.
    for (const char* wrong : {"report accounts-io sample.ret --selected-age 55",
                              "report accounts-io sample.ret --selected-age x-I",
                              "report networth sample.ret --selected-age 55.0-I"}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(runCli(wrong).exitCode, 2);
    }
}

TEST_F(CliReport, APrintedReportIsTitledForItself) {
    const CliRun run = runCli("--today 2026-12-12 report groups sample.ret --pdf groups.pdf");
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
    ASSERT_EQ(std::system("pdfinfo groups.pdf > info.txt"), 0);
    // pdfinfo pads "Title:" with blanks up to its value column; the match is made against the line
    // exactly as pdfinfo prints it.
    EXPECT_NE(readText("info.txt").find("Title:           Group Report"), std::string::npos)
        << readText("info.txt");
}

TEST_F(CliReport, ColumnRulesAreAReportOptionOnly) {
    // --columns is rejected as a usage error for print but accepted by report --pdf.
    EXPECT_EQ(runCli("print sample.ret --columns -o out.pdf").exitCode, 2);
    const CliRun run = runCli("--today 2026-12-12 report networth sample.ret --columns --pdf out.pdf");
    EXPECT_EQ(run.exitCode, 0) << readText("stderr.txt");
}

TEST_F(CliReport, UnknownReportsAndMissingScenariosFail) {
    // An unknown report kind is a usage error (exit 2), while a scenario that cannot be opened is
    // a run-time failure (exit 1).
    EXPECT_EQ(runCli("report pie sample.ret").exitCode, 2);
    const CliRun missing = runCli("report networth missing.ret");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(readText("stderr.txt").find("cannot open missing.ret"), std::string::npos);
    EXPECT_EQ(runCli("print missing.ret -o out.pdf").exitCode, 1);
}

} // namespace
} // namespace velmora::testing

/*
 * Tests for the report page generators, covering year, account, group, event, accounts in/out and
 * selected-age pages, plus reports with nothing to list. Helpers build RunResults whose values
 * encode their field and row. Other helpers write the bigfile.tmp, infile.tmp and outfile.tmp work
 * files in the line formats a run uses. Each test calls a generator with a PageTarget and reads
 * back the page files it wrote: spageN for the screen, rpageN for print. Each test makes its own
 * TempDir, so page files from one test never reach another.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "engine/run_results.h"
#include "results/report_kinds.h"
#include "results/report_pages.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// A run of `rows` result rows from age 60: field f of row r holds 1000 * f + r + 0.25, so a
// value names the field and row it came from.
RunResults resultRows(int rows) {
    RunResults results;
    results.yearCount = rows;
    // The last row is the run's end age; the year reports list only the rows before it, so `rows`
    // of 3 lists ages 60 and 61.
    for (int r = 0; r < rows; ++r) {
        auto& record = results.yearRecords[static_cast<std::size_t>(r)];
        record[kYearAge] = 60.0f + static_cast<float>(r);
        for (int f = 1; f < kYearRecordFields; ++f)
            record[static_cast<std::size_t>(f)] =
                1000.0f * static_cast<float>(f) + static_cast<float>(r) + 0.25f;
        // Liabilities are indexed by age rather than by row, so row r lands in slot 60 + r; rows
        // past kAgeSlots keep their field values but get no liability.
        if (60 + r < kAgeSlots) // long runs pass the last age; their rows are only counted
            results.liabilitiesByAge[static_cast<std::size_t>(60 + r)] =
                77.5f + static_cast<float>(r);
    }
    return results;
}

// Splits on '\n' without keeping the separators. A final newline adds no empty entry, but a blank
// line between two newlines is kept: "a\n\nb\n" gives {"a", "", "b"}, which the print-page checks
// rely on for their blank third line.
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

TEST(YearReportPages, NetWorthScreenPageHasTheHeaderTheRowsAndTheTerminator) {
    TempDir dir;
    TestSession t;
    const RunResults results = resultRows(3); // ages 60, 61 and the end age 62

    // A screen report is one page whatever its length, and it is written to spage1 only.
    EXPECT_EQ(generateYearReportPages(t.session, results, kNetWorthReport, PageTarget::Screen), 1);

    // Net Worth is field 6 yet comes first, followed by fields 1 to 5. Liabilities come from
    // liabilitiesByAge (77.5 + r), not from a year field. The screen page ends with the terminator
    // and no newline.
    const std::string expected =
        " Age\tNet Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset "
        "Accounts\tEquity Accounts\tLiabilities\n"
        " 60.0\t      6000.25\t      1000.25\t      2000.25\t      3000.25\t      4000.25\t"
        "      5000.25\t        77.50\n"
        " 61.0\t      6001.25\t      1001.25\t      2001.25\t      3001.25\t      4001.25\t"
        "      5001.25\t        78.50\n"
        "Dooooone";
    EXPECT_EQ(readText("spage1"), expected);
    EXPECT_FALSE(std::filesystem::exists("rpage1"));
}

TEST(YearReportPages, IncomingAndOutgoingTakeTheirFieldsInColumnOrder) {
    TempDir dir;
    TestSession t;
    const RunResults results = resultRows(2);

    generateYearReportPages(t.session, results, kIncomingReport, PageTarget::Screen);
    EXPECT_EQ(linesOf(readText("spage1"))[0],
              " Age\tTotal Incoming\tDeposits\tInterest From Taxable\tInterest From Non "
              "Taxable\tLoans\tAssets\tEquity");
    // total incoming 7, deposits 8, taxable 9, non-taxable 10, loans 16, appreciation 18,
    // selling of property 17
    EXPECT_EQ(linesOf(readText("spage1"))[1],
              " 60.0\t      7000.25\t      8000.25\t      9000.25\t     10000.25\t     16000.25\t"
              "     18000.25\t     17000.25");

    // The second call overwrites spage1, so the lines below come from the outgoing report alone.
    generateYearReportPages(t.session, results, kOutgoingReport, PageTarget::Screen);
    EXPECT_EQ(linesOf(readText("spage1"))[0],
              " Age\t Total Outgoing\tWithdrawals\tInterest\tLoan/Mortgage\tTaxes\tPenalties");
    // total outgoing 11, withdrawals 12, interest paid 14, depreciation and closing 19,
    // taxes 13, penalties 15
    EXPECT_EQ(linesOf(readText("spage1"))[1],
              " 60.0\t     11000.25\t     12000.25\t     14000.25\t     19000.25\t     13000.25\t"
              "     15000.25");
}

TEST(YearReportPages, PrintPagesBreakAfterTheirRowsPerPage) {
    struct Case {
        int kind;
        int rows; // listed rows
        int pages;
        int rowsOnFirstPage;
    };
    // Counter starts 8 (Net Worth) and 7 (Incoming, Outgoing) of 56 lines a page.
    const Case cases[] = {
        {kNetWorthReport, 48, 1, 48}, {kNetWorthReport, 49, 2, 48}, {kIncomingReport, 49, 1, 49},
        {kIncomingReport, 50, 2, 49}, {kOutgoingReport, 98, 2, 49}, {kOutgoingReport, 99, 3, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", " << c.rows << " rows");
        TempDir dir;
        TestSession t;
        // One extra row because the end-age row is never listed.
        const RunResults results = resultRows(c.rows + 1);
        ASSERT_EQ(generateYearReportPages(t.session, results, c.kind, PageTarget::Print), c.pages);
        const std::vector<std::string> first = linesOf(readText("rpage1"));
        ASSERT_GE(first.size(), 4u);
        EXPECT_EQ(first[1], "---------------------------");
        EXPECT_EQ(first[2], "");
        EXPECT_EQ(first.back(), "Dooooone");
        // A print page holds the header, the dashed line, the blank line and the terminator around
        // its rows, so its row count is its line count minus 4.
        EXPECT_EQ(static_cast<int>(first.size()) - 4, c.rowsOnFirstPage);
        if (c.pages > 1) {
            const std::vector<std::string> second = linesOf(readText("rpage2"));
            EXPECT_EQ(second[0], first[0]); // the header again
            // The continuation page's first row is the age after the first page's rows. With 48
            // rows on page 1, it starts at 60 + 48 = 108.0.
            EXPECT_EQ(second[3].substr(0, 5), strprintf("%5.1f", 60.0 + c.rowsOnFirstPage));
        }
        // The page after the last must not exist, so no empty trailing page is written.
        EXPECT_FALSE(std::filesystem::exists(strprintf("rpage%d", c.pages + 1)));
    }
}

// Account i (0-based) is named Acct(i+1), and its balance in row r is 100 * (i + 1) + r. Account 3
// in row 2 therefore holds 302.
RunResults accountRows(int accounts, int rows) {
    RunResults results = resultRows(rows);
    results.accountCount = accounts;
    for (int i = 0; i < accounts; ++i) {
        setBufferText(results.resultAccountNames[static_cast<std::size_t>(i)],
                      strprintf("Acct%d", i + 1));
        for (int r = 0; r < rows; ++r)
            results.accountBalances[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] =
                100.0f * static_cast<float>(i + 1) + static_cast<float>(r);
    }
    return results;
}

TEST(AccountPages, TwentyThreeAccountsPrintInSetsOfTen) {
    TempDir dir;
    TestSession t;
    const RunResults results = accountRows(23, 3);

    // Print pages take accounts in sets of ten, and each set gets its own page run: 23 accounts
    // give sets of 10, 10 and 3. Three listed-row-free runs of 2 rows each fit one page apiece.
    ASSERT_EQ(generateAccountPages(t.session, results, 23, PageTarget::Print), 3);
    auto header = [](int first, int last) {
        std::string text = " Age\t";
        for (int i = first; i <= last; ++i)
            text += strprintf("Acct%d\t", i);
        return text;
    };
    EXPECT_EQ(linesOf(readText("rpage1"))[0], header(1, 10));
    EXPECT_EQ(linesOf(readText("rpage2"))[0], header(11, 20));
    EXPECT_EQ(linesOf(readText("rpage3"))[0], header(21, 23));
    // Account 21's balance in row 1 is 2100 + 1; the row ends with a tab.
    EXPECT_EQ(linesOf(readText("rpage3"))[4],
              " 61.0\t      2101.00\t      2201.00\t      2301.00\t");

    // The screen puts all 23 accounts under one header, on one page.
    ASSERT_EQ(generateAccountPages(t.session, results, 23, PageTarget::Screen), 1);
    EXPECT_EQ(linesOf(readText("spage1"))[0], header(1, 23));
}

TEST(AccountPages, FiftyRowsFillAPrintPage) {
    TempDir dir;
    TestSession t;
    // 52 rows minus the end age leave 51 listed; 50 fill page 1 and 1 spills onto page 2.
    const RunResults results = accountRows(2, 52); // 51 listed rows
    ASSERT_EQ(generateAccountPages(t.session, results, 2, PageTarget::Print), 2);
    // Header, dashed line and blank line (3), then 50 rows, then the terminator.
    EXPECT_EQ(linesOf(readText("rpage1")).size(), 3u + 50u + 1u);
    EXPECT_EQ(linesOf(readText("rpage2")).size(), 3u + 1u + 1u);
}

TEST(GroupPages, NamedGroupsOnlyWithTheirAccountsSummed) {
    TempDir dir;
    TestSession t;
    GroupTable& groups = t.session.scenario.groups;
    setBufferText(groups.groupNames[0], "Cash");
    // A group needs a name of at least two characters to get a column.
    setBufferText(groups.groupNames[1], "X"); // one character: left out
    setBufferText(groups.groupNames[2], "");  // empty: left out
    setBufferText(groups.groupNames[3], "Stocks");
    // Clearing the remaining names makes Cash and Stocks the only groups that qualify.
    for (std::size_t g = 4; g < kGroupCount; ++g)
        setBufferText(groups.groupNames[g], "");
    AccountTable& table = t.session.scenario.accounts;
    table.accountCount = 4;
    // Group sums follow each account's groupIndex in the scenario; account 3 sits in the left-out
    // group "X", so its balance appears nowhere.
    table.accounts[0].groupIndex = 0;
    table.accounts[1].groupIndex = 3;
    table.accounts[2].groupIndex = 1;
    table.accounts[3].groupIndex = 3;
    // Row 0 balances are 100, 200, 300 and 400 for accounts 1 to 4.
    const RunResults results = accountRows(4, 2);

    ASSERT_EQ(generateGroupPages(t.session, results, PageTarget::Screen), 1);
    const std::vector<std::string> lines = linesOf(readText("spage1"));
    EXPECT_EQ(lines[0], " Age\tCash\tStocks\t");
    // Cash: account 1 (100); Stocks: accounts 2 and 4 (200 + 400).
    EXPECT_EQ(lines[1], " 60.0\t       100.00\t       600.00\t");
}

TEST(ReportPages, AContinuationPageThatCannotBeMadeStopsTheReport) {
    TempDir dir;
    TestSession t;
    // A directory with the page's name makes the file open fail. With 60 rows, a Net Worth print
    // report reaches page 2 (48 rows fit page 1), so the failure comes on the continuation page.
    std::filesystem::create_directory("rpage2"); // cannot be opened as a file
    t.session.printBusy = true;

    // A failed page stops the whole report, and the generator returns 0 instead of a page count.
    EXPECT_EQ(
        generateYearReportPages(t.session, resultRows(60), kNetWorthReport, PageTarget::Print), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"rpage2", "FILE OPEN ERROR", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    // printBusy, set above, is cleared on this failure path as well.
    EXPECT_FALSE(t.session.printBusy);
}

// bigfile.tmp lines as a run writes them.
std::string eventLine(float age, const char* name, int kind, double amount) {
    // The fields are the age, the description, the kind code and the amount, tab separated.
    return strprintf("%5.1f\t%s\t%d\t%13.2f\n", age, name, kind, amount);
}

TEST(EventPages, ColumnsAreTheEventsWithAnAmountOfTheirKind) {
    TempDir dir;
    TestSession t;
    // Kind 2 lines feed the incoming report (false below) and kind 6 lines feed the outgoing one
    // (true). The "Dooone" line ends the data.
    writeText("bigfile.tmp", eventLine(60, "Salary", 2, 5000) + eventLine(60, "Rent", 6, 1200) +
                                 eventLine(60, "Interest Earned", 2, 0) +
                                 eventLine(60, "Taxes", 6, 300) + eventLine(61, "Salary", 2, 5100) +
                                 eventLine(61, "Bonus", 2, 700) + eventLine(61, "Rent", 6, 0) +
                                 "Dooone\n");

    // Interest Earned has no column because its only amount is zero. Salary gets no amount for age
    // 61's Bonus gap, and Bonus shows an unpadded "0.00" where age 60 has none.
    ASSERT_EQ(generateEventPages(t.session, false, PageTarget::Screen), 1);
    EXPECT_EQ(readText("spage1"), "Age\t         Salary\t          Bonus\t\n"
                                  " 60.0\t      5000.00\t0.00\t\n"
                                  " 61.0\t      5100.00\t       700.00\t\n"
                                  "Dooooone\n");

    ASSERT_EQ(generateEventPages(t.session, true, PageTarget::Screen), 1);
    // Rent keeps its column because age 60 has an amount, so its zero at 61 prints as "0.00".
    // Taxes, with no line at 61, prints the same way.
    EXPECT_EQ(readText("spage1"), "Age\t           Rent\t          Taxes\t\n"
                                  " 60.0\t      1200.00\t       300.00\t\n"
                                  " 61.0\t0.00\t0.00\t\n"
                                  "Dooooone\n");
}

TEST(EventPages, TwoEventsOfOneDescriptionInOneYearAddUp) {
    TempDir dir;
    TestSession t;
    // No terminator line here: the data runs to the end of the file.
    writeText("bigfile.tmp", eventLine(60, "Gift", 2, 100) + eventLine(60, "Gift", 2, 50.5));
    generateEventPages(t.session, false, PageTarget::Screen);
    // Same description and age add up: 100 + 50.5 = 150.50.
    EXPECT_EQ(linesOf(readText("spage1"))[1], " 60.0\t       150.50\t");
}

TEST(EventPages, PrintPagesCarrySevenEventsEachAndFiftyTwoRows) {
    TempDir dir;
    TestSession t;
    std::string file;
    for (int age = 1; age <= 53; ++age) {
        for (int e = 1; e <= 9; ++e)
            file += eventLine(static_cast<float>(age), strprintf("E%d", e).c_str(), 2, e);
    }
    writeText("bigfile.tmp", file);

    // Two sets (events 1-7 and 8-9) of 53 ages: 52 rows and 1 row each.
    ASSERT_EQ(generateEventPages(t.session, false, PageTarget::Print), 4);
    EXPECT_EQ(linesOf(readText("rpage1"))[0],
              "Age\t             E1\t             E2\t             E3\t             E4\t"
              "             E5\t             E6\t             E7\t");
    EXPECT_EQ(linesOf(readText("rpage1")).size(), 3u + 52u + 1u);
    EXPECT_EQ(linesOf(readText("rpage2")).size(), 3u + 1u + 1u);
    EXPECT_EQ(linesOf(readText("rpage3"))[0], "Age\t             E8\t             E9\t");
    // Row 1 of set 2 shows E8 and E9, whose amounts at age 1 are 8 and 9.
    EXPECT_EQ(linesOf(readText("rpage3"))[3], "  1.0\t         8.00\t         9.00\t");
}

TEST(EventPages, AMissingWorkFileIsReported) {
    TempDir dir;
    TestSession t;
    // Without bigfile.tmp the generator writes no page and returns 0.
    EXPECT_EQ(generateEventPages(t.session, false, PageTarget::Screen), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot open bigfile.tmp");
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE OPEN ERROR");
    EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Stop);
}

std::string flowLine(float age, const std::string& name, double amount) {
    // The same layout as an event line, without the kind field.
    return strprintf("%5.1f\t%s\t%13.2f\n", age, name.c_str(), amount);
}

void writeFlows(const std::vector<std::string>& names, const std::string& in,
                const std::string& out) {
    // infile.tmp starts with the account count and one name per line, which fix the column order.
    // outfile.tmp carries only flow lines. Both files end with "Dooone".
    std::string head = strprintf("%d\n", static_cast<int>(names.size()));
    for (const std::string& name : names)
        head += name + "\n";
    writeText("infile.tmp", head + in + "Dooone\n");
    writeText("outfile.tmp", out + "Dooone\n");
}

TEST(AccountsInOutPages, TwoRowsPerAgeWithTheTotalInTheLastSet) {
    TempDir dir;
    TestSession t;
    // The age 0 Savings line of 999 shows up in no row, and the 25.5 adds to the 100 from the same
    // age.
    writeFlows({"Savings", "House"},
               flowLine(60, "Savings", 100) + flowLine(60, "Savings", 25.5) +
                   flowLine(60, "House", 1000) + flowLine(0, "Savings", 999) +
                   flowLine(61.5f, "House", 10),
               flowLine(60, "Savings", 40) + flowLine(61, "House", 5));

    ASSERT_EQ(generateAccountsInOutPages(t.session, PageTarget::Screen), 1);
    // Age 60: in 125.50 + 1000; out 40. Age 61 (61.5 taken whole): in 10; out 5.
    EXPECT_EQ(readText("spage1"), "Age\tSavings\tHouse\tTotal\n"
                                  " 60.0-I\t       125.50\t      1000.00\t      1125.50\n"
                                  " 60.0-O\t        40.00\t         0.00\t        40.00\n"
                                  " 61.0-I\t         0.00\t        10.00\t        10.00\n"
                                  " 61.0-O\t         0.00\t         5.00\t         5.00\n"
                                  "Dooone\n");
}

TEST(AccountsInOutPages, PrintSetsOfTenAndTwentySixAgesAPage) {
    TempDir dir;
    TestSession t;
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i)
        names.push_back(strprintf("A%d", i));
    std::string in;
    for (int age = 1; age <= 27; ++age)
        in += flowLine(static_cast<float>(age), "A12", age);
    writeFlows(names, in, "");

    // Set 1 (A1-A10): 27 ages on two pages; set 2 (A11, A12, Total): two pages.
    ASSERT_EQ(generateAccountsInOutPages(t.session, PageTarget::Print), 4);
    const std::vector<std::string> first = linesOf(readText("rpage1"));
    EXPECT_EQ(first[0], "Age\tA1\tA2\tA3\tA4\tA5\tA6\tA7\tA8\tA9\tA10\t");
    EXPECT_EQ(first.size(), 3u + 52u + 1u);
    EXPECT_EQ(first.back(), "Dooone");
    EXPECT_TRUE(first[3].ends_with("\t")); // no total outside the last set
    const std::vector<std::string> third = linesOf(readText("rpage3"));
    // Only the last set carries Total, and that header has no trailing tab.
    EXPECT_EQ(third[0], "Age\tA11\tA12\tTotal");
    // Age 1 brings A12 an amount of 1, so both A12 and Total read 1.00 while A11 stays 0.00.
    EXPECT_EQ(third[3], "  1.0-I\t         0.00\t         1.00\t         1.00");
}

TEST(SelectedAge, TheRowTextGivesTheAgeAndTheDirection) {
    struct Case {
        const char* row;
        int age;
        int kind;
    };
    // The rows as the accounts in/out pages write them: a right-aligned age with one decimal, then
    // -I or -O. The cases cover a padded single-digit age and a three-digit one.
    const Case cases[] = {{" 65.0-I", 65, kSelectedAgeIncoming},
                          {" 65.0-O", 65, kSelectedAgeOutgoing},
                          {"  7.0-I", 7, kSelectedAgeIncoming},
                          {"102.0-O", 102, kSelectedAgeOutgoing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const SelectedAge selected = selectedAgeOf(c.row);
        EXPECT_EQ(selected.age, c.age);
        EXPECT_EQ(selected.kind, c.kind);
    }
}

TEST(SelectedAge, DetailPagesByAccountKindAndByGroup) {
    TempDir dir;
    TestSession t;
    Scenario& s = t.session.scenario;
    setBufferText(s.groups.groupNames[0], "Cash");
    setBufferText(s.groups.groupNames[2], "Long");
    struct AccountSpec {
        const char* name;
        std::uint16_t type;
        std::int16_t group;
    };
    // Types and groups cross each other, so the two detail pages group the same accounts
    // differently.
    const AccountSpec specs[] = {{"Brokerage", kInvestmentSavings, 2},
                                 {"House", kAsset, 0},
                                 {"IRA", kRetirementSavings, 2},
                                 {"Bank", kInvestmentSavings, 0}};
    s.accounts.accountCount = 4;
    for (std::size_t i = 0; i < 4; ++i) {
        setBufferText(s.accounts.accounts[i].name, specs[i].name);
        s.accounts.accounts[i].type = specs[i].type;
        s.accounts.accounts[i].groupIndex = specs[i].group;
    }
    // The age 66 IRA line falls outside the selected age and must not count.
    writeFlows({"Brokerage", "House", "IRA", "Bank"},
               flowLine(65, "Brokerage", 300) + flowLine(65, "House", 50) +
                   flowLine(65, "Bank", 20) + flowLine(66, "IRA", 999),
               flowLine(65, "IRA", 70));

    // One selected age gives two pages: rpage1 subtotals by account type, rpage2 by group.
    EXPECT_EQ(generateSelectedAgePages(t.session, {65, kSelectedAgeIncoming}), 2);
    // Asset accounts come before Investment Savings accounts here. Within a type, accounts keep
    // scenario order: Brokerage (300) then Bank (20), a subtotal of 320.
    EXPECT_EQ(readText("rpage1"), "Accounts\tIncoming\n"
                                  "------------------------------\n"
                                  "House\t        50.00\n"
                                  "\tSub Total -- Asset              Accounts\t        50.00\n"
                                  "Brokerage\t       300.00\n"
                                  "Bank\t        20.00\n"
                                  "\tSub Total -- Investment Savings Accounts\t       320.00\n"
                                  "\tTotal\t       370.00\n"
                                  "Dooone\n");
    // Groups appear in index order, Cash (0) then Long (2), and unnamed group 1 is skipped. House
    // 50 plus Bank 20 give Cash 70.
    EXPECT_EQ(readText("rpage2"), "Accounts\tIncoming\n"
                                  "------------------------------\n"
                                  "House\t        50.00\n"
                                  "Bank\t        20.00\n"
                                  "\tSub Total -- Cash Group\t        70.00\n"
                                  "Brokerage\t       300.00\n"
                                  "\tSub Total -- Long Group\t       300.00\n"
                                  "\tTotal\t       370.00\n"
                                  "Dooone\n");

    // Outgoing reads outfile.tmp only, so IRA's 70 is the whole report.
    EXPECT_EQ(generateSelectedAgePages(t.session, {65, kSelectedAgeOutgoing}), 2);
    EXPECT_EQ(readText("rpage1"), "Accounts\tOutgoing\n"
                                  "------------------------------\n"
                                  "IRA\t        70.00\n"
                                  "\tSub Total -- Retirement Savings Accounts\t        70.00\n"
                                  "\tTotal\t        70.00\n"
                                  "Dooone\n");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// With nothing to put in columns a printed report says so instead of listing bare ages; the
// screen keeps its rows.
TEST(EmptyReports, PrintTheHeadAndOneLineSayingThereIsNothingToReport) {
    TempDir dir;
    TestSession t;
    // Both event amounts (a zero and a negative) leave the event reports without a column.
    writeText("bigfile.tmp", " 60.0\tSalary\t2\t0.00\n 61.0\tRent\t6\t-5.00\n");
    GroupTable& groups = t.session.scenario.groups;
    setBufferText(groups.groupNames[0], "Cash");
    // No accounts, so neither the account pages nor the group sums have columns.
    const RunResults results = accountRows(0, 5);
    struct Case {
        const char* name;
        std::function<int(PageTarget)> generate;
    };
    const Case cases[] = {
        {"accounts", [&](PageTarget p) { return generateAccountPages(t.session, results, 0, p); }},
        {"groups", [&](PageTarget p) { return generateGroupPages(t.session, results, p); }},
        {"incoming events", [&](PageTarget p) { return generateEventPages(t.session, false, p); }},
        {"outgoing events", [&](PageTarget p) { return generateEventPages(t.session, true, p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.generate(PageTarget::Print), 1);
        const std::vector<std::string> lines = linesOf(readText("rpage1"));
        // Header, dashed line, blank line, the nothing-to-report line and the terminator.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_TRUE(lines[0].starts_with(" Age\t") || lines[0].starts_with("Age\t"));
        EXPECT_EQ(lines[1], "---------------------------");
        EXPECT_EQ(lines[3], kNothingToReport);
        EXPECT_TRUE(lines[4].starts_with("Dooooone"));
        ASSERT_EQ(c.generate(PageTarget::Screen), 1);
        // The screen page keeps its bare age rows and never shows the message.
        EXPECT_EQ(readText("spage1").find(kNothingToReport), std::string::npos);
    }
}

} // namespace
} // namespace velmora

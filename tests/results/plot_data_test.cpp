/*
 * Checks the readers that turn the results text files back into data. runSample loads a fixture,
 * runs the scenario and reads the plot file the run wrote, so readPlotFile's output can be
 * compared field by field with the results still in the session. Cut-off and malformed texts must
 * come back with no plot and an error that names the problem. Curve files come from
 * analyzeRefinance and tradeOffPlotLines and are read by readCurveFile. Plot files written to disk
 * are lined up by comparePicture on the ages they share.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/refinance.h"
#include "calculators/trade_off.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "results/plot_data.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;

// Every line gets a trailing newline, the last one too, so joined({"a", "b"}) is "a\nb\n" and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The first `count` lines of a text.
std::string firstLines(const std::string& text, int count) {
    // at is the position just past the newline last found; for "a\nb\n" and count 1 it ends at 2,
    // giving "a\n".
    std::size_t at = 0;
    for (int i = 0; i < count && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        // When the text has fewer newlines than count, at becomes npos and substr(0, npos) returns
        // the whole text; count 0 leaves at at 0 and returns an empty string.
        if (at != std::string::npos)
            ++at;
    }
    return text.substr(0, at);
}

// Counts newline characters, so a last line without a newline is not counted.
int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Members are built in declaration order, so dir exists before test and is destroyed after it.
struct RunPlot {
    TempDir dir;
    TestSession test;
    std::string text;
};

// The plot file a run of the sample scenario writes, with the run's results beside it.
void runSample(RunPlot& run) {
    ASSERT_TRUE(testing::loadJsonFixture(run.test.session, "sample.json"));
    // RunScenario is given index 0 and must return 1 before the plot file is read.
    ASSERT_EQ(RunScenario(run.test.session, 0), 1);
    // The plot file is read by a relative name, from the working directory the run wrote to.
    run.text = testing::readText("plotinf01.tmp");
    ASSERT_FALSE(run.text.empty());
}

TEST(PlotFileReader, ReadsBackWhatARunWrote) {
    RunPlot run;
    runSample(run);
    const PlotFileRead read = readPlotFile(run.text);
    ASSERT_NE(read.plot, nullptr) << read.error;
    const RunResults& want = run.test.session.results;
    const RunResults& got = read.plot->results;
    ASSERT_EQ(got.yearCount, want.yearCount);
    ASSERT_EQ(got.accountCount, want.accountCount);
    EXPECT_EQ(got.plotFileLine, want.plotFileLine);
    for (int a = 0; a < want.accountCount; ++a)
        EXPECT_EQ(bufferText(got.resultAccountNames[a]), bufferText(want.resultAccountNames[a]));
    // The file keeps cents; the ages one decimal.
    for (int r = 0; r < want.yearCount; ++r) {
        // The first row's age is the exact start age in the file.
        EXPECT_EQ(static_cast<int>(got.yearRecords[r][kYearAge]),
                  static_cast<int>(want.yearRecords[r][kYearAge]));
        // Field 0 is the age, already compared above; the rest allow 0.01 plus one part in a
        // million, so a value of 1,000,000 may differ by 1.01.
        for (int f = 1; f < kYearRecordFields; ++f)
            EXPECT_NEAR(got.yearRecords[r][f], want.yearRecords[r][f],
                        0.01 + std::abs(want.yearRecords[r][f]) * 1e-6)
                << "row " << r << " field " << f;
        for (int a = 0; a < want.accountCount; ++a)
            EXPECT_NEAR(got.accountBalances[r][a], want.accountBalances[r][a],
                        0.01 + std::abs(want.accountBalances[r][a]) * 1e-6);
    }
    // The groups come back as the run had them, so the Groups graph is the folder's.
    const GraphSeries groups = graphSeries(got, read.plot->scenario, kGraphGroups);
    const GraphSeries folder = graphSeries(want, run.test.session.scenario, kGraphGroups);
    EXPECT_EQ(groups.names, folder.names);
}

TEST(PlotFileReader, EveryCutOffFileIsRefusedWithAMessage) {
    RunPlot run;
    runSample(run);
    const int lines = lineCount(run.text);
    // Every prefix of whole lines, from the empty text up to one line short of the whole file,
    // must be refused.
    for (int keep = 0; keep < lines; ++keep) {
        const PlotFileRead read = readPlotFile(firstLines(run.text, keep));
        EXPECT_EQ(read.plot, nullptr) << keep << " lines";
        EXPECT_FALSE(read.error.empty()) << keep << " lines";
    }
    // Cut anywhere, in the middle of a line too.
    for (std::size_t bytes = 1; bytes + 1 < run.text.size(); bytes += 97)
        EXPECT_NE(readPlotFile(run.text.substr(0, bytes)).error.find("cut off"), std::string::npos)
            << bytes << " bytes";
}

TEST(PlotFileReader, RefusesMalformedFilesSaying) {
    // After the first number come three caption lines; the early-Done test shows that first number
    // choosing the plot's kind.
    const std::string head = "1\nFile: a\nDate: b\nTime: c\n";
    // A full row is the age followed by 19 numbers, 20 in all; each field holds its own position,
    // which makes misplaced fields easy to spot.
    const std::string row = "55.0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // Row counts too large or not a number are refused, as are series counts of -1 and 51; a
    // series value "x", a row of 4 numbers or ending in "x", a bad group line and a last line
    // other than Done each get their own message.
    const Case cases[] = {
        {"", "empty"},
        {"\x89PNG\r\n\x1a\n\0\0garbage", "not a plot file"},
        {head + "1e9\n0\n", "row count"},
        {head + "nan\n0\n", "row count"},
        {head + "2.00\n-1\n", "series count"},
        {head + "2.00\n51\n", "series count"},
        {head + "2.00\n1\nA\nx\n" + row, "a number was expected"},
        {head + "2.00\n0\n55.0 1 2 3\n", "20 numbers"},
        {head + "2.00\n0\n" + row + "56.0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 x\n",
         "20 numbers"},
        {head + "1.00\n1\nA\n5\n" + row + "G\n\n\n\n\n\n\n\n\n\n12\nDone\n", "group"},
        {head + "1.00\n0\n" + row + "G\n\n\n\n\n\n\n\n\n\nMore\n", "\"Done\""},
    };
    for (const Case& c : cases) {
        const PlotFileRead read = readPlotFile(c.text);
        EXPECT_EQ(read.plot, nullptr) << c.text;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
}

TEST(PlotFileReader, StopsAtAnEarlyDone) {
    // Five rows are announced but Done follows the first; the reader keeps that one row instead of
    // refusing the file.
    const std::string text = "3\nFile: a\nDate: b\nTime: c\n5.00\n1\nA\n10.00\n"
                             "55.0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\nDone\n";
    const PlotFileRead read = readPlotFile(text);
    ASSERT_NE(read.plot, nullptr) << read.error;
    EXPECT_EQ(read.plot->kind, kGraphIncoming);
    EXPECT_EQ(read.plot->results.yearCount, 1);
    EXPECT_FLOAT_EQ(read.plot->results.accountBalances[0][0], 10.0f);
    // The row holds 6 in its seventh number, which is where the net worth is read from.
    EXPECT_FLOAT_EQ(read.plot->results.yearRecords[0][kYearNetWorth], 6.0f);
}

RefinanceInputs sampleRefinance() {
    RefinanceInputs in;
    in.startAge = 40;
    in.amount = 200000;
    in.rate = 7;
    in.years = 30;
    in.refinanceAge = 45;
    in.newRate = 5;
    in.newYears = 15;
    in.closingCosts = 3000;
    in.includeClosingCosts = true;
    in.taxRate = 25;
    in.savingsRate = 4;
    return in;
}

TradeOffState sampleTradeOff() {
    TradeOffState s;
    // The middle option has an empty name; the trade-off reader test expects only the named
    // options as curves.
    s.names = {"Buy", "", "Lease"};
    s.fixedCost = {20000, 0, 1000};
    s.costPerPeriod = {100, 0, 300};
    s.incomePerPeriod = {50, 0, 0};
    s.periods = 12;
    return s;
}

TEST(CurveFileReader, ReadsTheRefinanceAnalysisPlot) {
    LineList lines;
    analyzeRefinance(sampleRefinance(), false, &lines);
    const CurveFileRead read = readCurveFile(joined(lines.lines));
    // analyzeRefinance writes its plot into the LineList; joined turns those lines into the text a
    // curve file holds.
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.curves.names,
              (std::vector<std::string>{"Existing Mortgage", "Refinanced Mortgage"}));
    ASSERT_GT(read.curves.xs.size(), 2u);
    // Month 0, then every fourth month.
    for (std::size_t p = 0; p < read.curves.xs.size(); ++p)
        EXPECT_FLOAT_EQ(read.curves.xs[p], static_cast<float>(4 * p));
    ASSERT_EQ(read.curves.values.size(), 2u);
    EXPECT_EQ(read.curves.values[1].size(), read.curves.xs.size());
}

TEST(CurveFileReader, ReadsTheTradeOffPlotOfTheNamedOptions) {
    const TradeOffState s = sampleTradeOff();
    const CurveFileRead read = readCurveFile(joined(tradeOffPlotLines(s, 30)));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.curves.names, (std::vector<std::string>{"Buy", "Lease"}));
    ASSERT_EQ(read.curves.xs.size(), 14u);
    // Each read value must match tradeOffEndAmount for options 0 and 2 at the same factor, within
    // a cent; option 1, the unnamed one, has no curve.
    const float factor = tradeOffFactor(s, 30);
    for (int p = 0; p < 14; ++p) {
        EXPECT_NEAR(read.curves.values[0][p], tradeOffEndAmount(s, 0, factor, p), 0.01);
        EXPECT_NEAR(read.curves.values[1][p], tradeOffEndAmount(s, 2, factor, p), 0.01);
    }
    // As a graph: one row per point, x standing in for the age.
    const GraphSeries series = curveSeries(read.curves);
    EXPECT_EQ(series.rowCount, 14);
    EXPECT_EQ(series.seriesCount(), 2);
}

TEST(CurveFileReader, EveryCutOffFileIsRefusedWithAMessage) {
    LineList refinance;
    analyzeRefinance(sampleRefinance(), false, &refinance);
    for (const std::string& text :
         {joined(refinance.lines), joined(tradeOffPlotLines(sampleTradeOff(), 30))}) {
        const int lines = lineCount(text);
        // The prefixes stop two lines short of the whole text, and each must be refused with a
        // message.
        for (int keep = 0; keep < lines - 1; ++keep) {
            const CurveFileRead read = readCurveFile(firstLines(text, keep));
            EXPECT_FALSE(read.ok) << keep << " lines";
            EXPECT_FALSE(read.error.empty());
        }
    }
}

TEST(CurveFileReader, RefusesMalformedFilesSaying) {
    // The header announces two series, A and B; each data line after it must hold exactly three
    // finite numbers.
    const std::string head = "1\nDummy\nDummy\nDummy\n8.000000\n2\nA\nB\n";
    std::string tooMany = "1\nDummy\nDummy\nDummy\n8.000000\n0\n";
    // Writes one point more than kMaxCurvePoints allows, one number per line, with no series, so
    // the only fault is the count.
    for (int p = 0; p <= kMaxCurvePoints; ++p)
        tooMany += std::to_string(p) + "\n";
    tooMany += "Done\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"garbage\n", "not a plot file"},
        {"1\nDummy\nDummy\nDummy\n8.000000\n11\n", "series count"},
        {head + "0.0\n0.0\n0 1\n", "3 numbers"},
        {head + "0.0\n0.0\n0 1 2 3\n", "3 numbers"},
        {head + "0.0\nx\n0 1 2\n", "a number was expected"},
        {head + "0.0\n0.0\n0 1 inf\n", "3 numbers"},
        {tooMany, "more than"},
    };
    for (const Case& c : cases) {
        const CurveFileRead read = readCurveFile(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << read.error;
    }
}

TEST(ComparePicture, LinesUpTheFilesOnTheAgesTheyShare) {
    const std::string head = "1\nFile: a\nDate: b\nTime: c\n";
    // Builds a plot file of rows consecutive ages from firstAge, with the net worth of row r set
    // to netWorth + r.
    const auto file = [&](int firstAge, int rows, float netWorth) {
        std::string text = head + strprintf("%d.00\n0\n", rows);
        for (int r = 0; r < rows; ++r)
            text += strprintf("%d.0 1 2 3 4 5 %.2f 7 8 9 10 11 12 13 14 15 16 17 18 19\n",
                              firstAge + r, static_cast<double>(netWorth + static_cast<float>(r)));
        return text + "\n\n\n\n\n\n\n\n\n\nDone\n";
    };
    TempDir dir;
    // a covers ages 55 to 64 and b ages 60 to 69, so they share 60 to 64; c covers 80 to 82 and
    // shares nothing with a.
    testing::writeText("a.vmp", file(55, 10, 100));
    testing::writeText("b.vmp", file(60, 10, 500));
    testing::writeText("c.vmp", file(80, 3, 0));
    const std::vector<std::string> shared = {"a.vmp", "b.vmp"};
    std::string error;
    const auto picture = comparePicture(shared, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->charts.front().caption, "Net Worth");
    const GraphSeries& netWorth = picture->charts.front().series;
    EXPECT_EQ(netWorth.names, shared);
    EXPECT_EQ(netWorth.ages, (std::vector<float>{60, 61, 62, 63, 64}));
    // a reaches age 60 at its sixth row, so its net worth there is 100 + 5 = 105; b starts at 60
    // with 500.
    EXPECT_EQ(netWorth.values[0], (std::vector<float>{105, 106, 107, 108, 109}));
    EXPECT_EQ(netWorth.values[1], (std::vector<float>{500, 501, 502, 503, 504}));

    const std::vector<std::string> apart = {"a.vmp", "c.vmp"};
    EXPECT_FALSE(comparePicture(apart, error));
    EXPECT_NE(error.find("no age in common"), std::string::npos);
    const std::vector<std::string> missing = {"a.vmp", "nothere.vmp"};
    // A file that cannot be read makes comparePicture fail with an error naming that file.
    EXPECT_FALSE(comparePicture(missing, error));
    EXPECT_NE(error.find("nothere.vmp"), std::string::npos);
}

} // namespace
} // namespace velmora

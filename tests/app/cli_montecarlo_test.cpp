// velmora-cli montecarlo, run as a user runs it.

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "common/file_io.h"
#include "model/scenario_json.h"
#include "results/fan_chart.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

// Converts the scenario JSON at the given path into a .ret file with from-json, quoting the path
// on the command line; the ASSERT only ends this helper, so the calling test goes on after a
// failed conversion.
void convert(const std::string& json, const std::string& out) {
    const CliRun run = runCli("from-json '" + json + "' -o " + out);
    ASSERT_EQ(run.exitCode, 0) << readText("stderr.txt");
}

// VELMORA_SAMPLE_JSON is used as a file path: it is handed to from-json as the scenario to
// convert.
std::string sample() {
    return std::string(VELMORA_SAMPLE_JSON);
}

// std::getline drops each '\n', so text that ends in a newline gives no empty last element, while
// a blank line inside the text does give one.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The net worth of each schedule row: the row's last column, "$1,234.56" as "1234.56"
// (the end-age row pads it with blanks).
std::vector<std::string> scheduleNetWorth(const std::string& schedule) {
    // Collects one string per schedule row, in row order, so index i lines up with the data row i
    // + 1 of the Monte Carlo CSV.
    std::vector<std::string> values;
    for (const std::string& line : splitLines(schedule)) {
        // Only age rows start with a digit from 1 to 9; headings, blank lines and lines that start
        // with a blank or another character are skipped.
        if (line.empty() || line[0] < '1' || line[0] > '9')
            continue;
        std::string value;
        // The last tab-separated field is stripped of '$', ',' and blanks, so "$104,340.59 "
        // becomes "104340.59", the form the CSV writes with two decimals and no separators.
        for (const char c : line.substr(line.rfind('\t') + 1))
            if (c != '$' && c != ',' && c != ' ')
                value += c;
        values.push_back(value);
    }
    return values;
}

// How many pixels have exactly this colour.
int pixelsOf(const QImage& image, Rgb color) {
    // Only exact matches are counted, so antialiased edges in blended shades are left out; the
    // tests therefore compare against lower bounds, not exact counts.
    const QColor wanted(color.r, color.g, color.b);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == wanted ? 1 : 0;
    return count;
}

// Every bad argument must be a usage error: exit code 2, nothing on stdout and a message on stderr
// naming the offending option. The cases cover --runs at zero, negative, non-numeric and 100001, a
// missing --runs, neither or both random modes, --threads and --seed out of range, and the chart
// options, which are given together with -o.
TEST(CliMonteCarlo, BadArgumentsAreUsageErrors) {
    TempDir dir;
    convert(sample(), "sample.ret");
    struct Case {
        const char* arguments;
        const char* message; // part of the message on stderr
    };
    const Case cases[] = {
        {"--runs 0 --random-accounts", "--runs"},
        {"--runs -3 --random-accounts", "--runs"},
        {"--runs abc --random-accounts", "--runs"},
        {"--runs 100001 --random-accounts", "--runs"},
        {"--random-accounts", "--runs"},
        {"--runs 5", "--random-accounts or --random-groups"},
        {"--runs 5 --random-accounts --random-groups", "excludes"},
        {"--runs 5 --random-groups --threads 0", "--threads"},
        {"--runs 5 --random-groups --threads x", "--threads"},
        {"--runs 5 --random-groups --seed -1", "--seed"},
        {"--runs 5 --random-groups -o f.png --fan cash", "--fan"},
        {"--runs 5 --random-groups -o f.png --width 100", "--width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = runCli(std::string("montecarlo sample.ret ") + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// A scenario with no random range at all is a run-time failure (exit 1), not a usage error, and
// each random mode has its own message.
TEST(CliMonteCarlo, ScenarioWithoutRandomRangeSaysEveryRunWouldBeTheSame) {
    TempDir dir;
    convert(testDataPath("three_events.json"), "plain.ret");
    const CliRun accounts = runCli("montecarlo plain.ret --runs 100 --random-accounts");
    EXPECT_EQ(accounts.exitCode, 1);
    EXPECT_EQ(accounts.out, "");
    EXPECT_EQ(accounts.err, "velmora-cli: No account has a random rate range; every run would "
                            "be the same.\n");
    const CliRun groups = runCli("montecarlo plain.ret --runs 100 --random-groups --csv t.csv");
    EXPECT_EQ(groups.exitCode, 1);
    EXPECT_EQ(groups.err, "velmora-cli: No group of an account has a random rate range; every "
                          "run would be the same.\n");
    // The check comes before any output, so the CSV file named by --csv is never created.
    EXPECT_FALSE(fileExists("t.csv"));
}

// With a single run every percentile is that run's value, so all five net worth columns of each
// CSV row must equal the net worth that the plain run command prints for the same seed and mode.
TEST(CliMonteCarlo, RunZeroIsTheRandomRunOfTheSeed) {
    TempDir dir;
    convert(sample(), "sample.ret");
    for (const char* mode : {"--random-accounts", "--random-groups"}) {
        SCOPED_TRACE(mode);
        const std::string common =
            std::string("--today 2026-12-12 ") + " sample.ret " + mode + " --seed 7";
        const CliRun plain = runCli("run " + common);
        ASSERT_EQ(plain.exitCode, 0);
        const std::vector<std::string> expected = scheduleNetWorth(plain.out);

        const CliRun one = runCli("--today 2026-12-12 montecarlo sample.ret " + std::string(mode) +
                                  " --seed 7 --runs 1 --csv one.csv");
        ASSERT_EQ(one.exitCode, 0) << one.err;
        const std::vector<std::string> rows = splitLines(readText("one.csv"));
        // One header line plus one CSV row for each age row of the schedule.
        ASSERT_EQ(rows.size(), expected.size() + 1);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // age, then the five net worth percentiles, all the one run's value.
            std::istringstream fields(rows[i + 1]);
            std::string field;
            // Skips the age field; the five that follow are the net worth percentiles p5 to p95.
            std::getline(fields, field, ',');
            for (int p = 0; p < 5; ++p) {
                std::getline(fields, field, ',');
                EXPECT_EQ(field, expected[i]) << "row " << i;
            }
        }
    }
}

// The same seed must give byte-identical JSON and CSV whether one or two threads do the runs, so
// the run results cannot depend on which thread computed them.
TEST(CliMonteCarlo, JsonTextAndCsvAgreeForAnyThreadCount) {
    TempDir dir;
    convert(sample(), "sample.ret");
    const std::string args = "--today 2026-12-12 montecarlo sample.ret --random-accounts "
                             "--runs 300 --seed 5 ";
    const CliRun one = runCli(args + "--threads 1 --json --csv one.csv");
    const CliRun two = runCli(args + "--threads 2 --json --csv two.csv");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.err, ""); // no progress bar when stderr is not a terminal
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(readText("one.csv"), readText("two.csv"));

    const Json json = Json::parse(one.out);
    EXPECT_EQ(json["runs"], 300);
    EXPECT_EQ(json["seed"], 5);
    EXPECT_EQ(json["randomRates"], "accounts");
    const Json& ages = json["ages"];
    ASSERT_EQ(ages.size(), 41u); // 55 .. 95
    EXPECT_EQ(ages[0]["age"], 55.0);
    // ages[40] is the last age, 95, so the final net worth summary must be that row's percentile
    // object.
    EXPECT_EQ(json["finalNetWorth"], ages[40]["netWorth"]);
    // The sample's liquid accounts run dry in every run: Brokerage and Savings are spent by
    // 74 whatever the rates.
    EXPECT_EQ(json["successfulRuns"], 0);
    int depleted = 0;
    for (const Json& d : json["depletionAges"])
        depleted += d["runs"].get<int>();
    EXPECT_EQ(depleted, 300);
    // ages[20] is age 75 (55 + 20); with random rates its 5th percentile must lie below its 95th.
    const auto p5 = ages[20]["netWorth"]["p5"].get<double>();
    const auto p95 = ages[20]["netWorth"]["p95"].get<double>();
    EXPECT_LT(p5, p95);

    const std::vector<std::string> rows = splitLines(readText("one.csv"));
    ASSERT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows[0], "age,net_worth_p5,net_worth_p25,net_worth_p50,net_worth_p75,"
                       "net_worth_p95,liquid_p5,liquid_p25,liquid_p50,liquid_p75,liquid_p95");
    // CSV row 21 is age 75, since row 0 is the header and row 1 is age 55.
    EXPECT_EQ(rows[21].substr(0, rows[21].find(',')), "75.0");
    char p5Text[32];
    std::snprintf(p5Text, sizeof p5Text, "%.2f", p5);
    // The age field "75.0," is 5 characters, so the p5 field starts at offset 5; it must equal the
    // JSON p5 printed with two decimals.
    EXPECT_EQ(rows[21].substr(5, rows[21].find(',', 5) - 5), p5Text);

    const CliRun text = runCli(args + "--threads 2");
    ASSERT_EQ(text.exitCode, 0);
    const std::vector<std::string> lines = splitLines(text.out);
    // Seven leading summary lines (title, success rate, median depletion age and so on) followed
    // by the 41 age rows.
    ASSERT_GE(lines.size(), 7u + 41u);
    EXPECT_EQ(lines[0], "sample.ret: 300 runs with random account rates, seed 5");
    EXPECT_EQ(lines[1], "Success rate: 0.0 % (0 of 300 runs never ran out of liquid savings "
                        "before age 95.0)");
    // rfind with a start position of 0 is a starts-with test; the median age itself depends on the
    // runs, so it is not compared.
    EXPECT_EQ(lines[2].rfind("Median depletion age: ", 0), 0u);
    EXPECT_EQ(lines.back().rfind("95.0  ", 0), 0u);
}

TEST(CliMonteCarlo, DrawsTheFanChartInTheFormatOfTheExtension) {
    TempDir dir;
    convert(sample(), "sample.ret");
    const std::string args = "--today 2026-12-12 montecarlo sample.ret --random-accounts "
                             "--runs 200 --seed 3 ";
    const CliRun png = runCli(args + "-o fan.png --width 760 --height 420");
    ASSERT_EQ(png.exitCode, 0) << png.err;
    // The statistics are printed as without a chart.
    EXPECT_NE(png.out.find("Success rate: "), std::string::npos);
    const QImage image("fan.png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(760, 420));
    // Both bands cover areas and the median is a line over them.
    EXPECT_GT(pixelsOf(image, kFanOuterBand), 2000);
    EXPECT_GT(pixelsOf(image, kFanInnerBand), 400);
    EXPECT_GT(pixelsOf(image, kFanMedian), 200);

    ASSERT_EQ(runCli(args + "-o fan.svg").exitCode, 0);
    const std::string svg = readText("fan.svg");
    // Without --width and --height the chart is 1000 by 700.
    EXPECT_NE(svg.find("viewBox=\"0 0 1000 700\""), std::string::npos);
    EXPECT_NE(svg.find("Net Worth - success rate "), std::string::npos);
    EXPECT_NE(svg.find("sample.ret: 200 runs with random account rates, seed 3"),
              std::string::npos);

    // The extension is matched without regard to case, and --fan liquid switches the chart and its
    // title from net worth to liquid savings.
    ASSERT_EQ(runCli(args + "--fan liquid -o fan.PDF").exitCode, 0);
    EXPECT_TRUE(readText("fan.PDF").starts_with("%PDF"));
    // std::system returns 0 only when pdftotext runs and succeeds, so the tool must be installed
    // where the shell finds it.
    ASSERT_EQ(std::system("pdftotext fan.PDF fan.txt"), 0);
    EXPECT_NE(readText("fan.txt").find("Liquid Savings - success rate"), std::string::npos);
}

// Both a wrong extension and a folder that does not exist fail with exit 1 and an exact message,
// unlike the usage errors, which exit with 2.
TEST(CliMonteCarlo, AFanChartFileItCannotWriteFails) {
    TempDir dir;
    convert(sample(), "sample.ret");
    const CliRun gif = runCli("montecarlo sample.ret --random-groups --runs 20 -o fan.gif");
    EXPECT_EQ(gif.exitCode, 1);
    EXPECT_EQ(gif.out, "");
    EXPECT_EQ(gif.err, "velmora-cli: the fan chart file must end in .png, .svg or .pdf: fan.gif\n");
    // The extension is checked before anything is written, so no fan.gif is left behind.
    EXPECT_FALSE(fileExists("fan.gif"));

    const CliRun missing =
        runCli("montecarlo sample.ret --random-groups --runs 20 -o no/such/folder/fan.png");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "velmora-cli: cannot write the fan chart to no/such/folder/fan.png\n");
}

} // namespace
} // namespace velmora::testing

// The montecarlo subcommand: a scenario run many times with random rates, and the spread of
// its outcomes as text, JSON, a CSV table or a fan chart.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <QGuiApplication>

#include "cli/cli_context.h"
#include "common/file_io.h"
#include "common/money_text.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "model/scenario_json.h"
#include "qt/graph_file.h"
#include "results/fan_chart.h"
#include "statistics/monte_carlo.h"
#include "statistics/monte_carlo_summary.h"

namespace velmora::cli {

namespace {

// The parsed montecarlo options: addMonteCarloCommand's CLI11 bindings fill them and
// monteCarloCommand reads them once. An empty csv or fan path means that output is not written,
// and an unset seed falls back to the session's own seed.
struct MonteCarloCommand {
    std::string in;
    int runs = 0;
    // The parser makes these two flags exclude each other, so at most one is set, and
    // monteCarloCommand refuses the case where neither is.
    bool randomAccounts = false;
    bool randomGroups = false;
    std::optional<std::uint32_t> seed;
    // Stays 0 unless --threads is given, and is handed to the run as it stands.
    int threads = 0;
    std::string csv;
    bool json = false;
    std::string fan;
    // writeFanChart draws net worth for anything other than "liquid", and the parser accepts only
    // networth or liquid.
    std::string fanSeries = "networth";
    int width = 1000;
    int height = 700;
};

// A bar on stderr, when it is a terminal, once the runs have taken more than a second.
class ProgressBar {
public:
    // shown_ is fixed at construction, so when stderr is a file or a pipe the bar never draws and
    // no escape codes reach it.
    ProgressBar() : shown_(::isatty(STDERR_FILENO) == 1) {}
    ~ProgressBar() {
        // Only a bar that was drawn is erased: the cursor returns to the line start and the line
        // is cleared, so the bar does not linger above later output.
        if (drawn_)
            std::fputs("\r\033[K", stderr);
    }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Returns true on every path. Nothing is drawn in the first second after construction, so
    // short runs never show a bar.
    bool update(int done, int total) {
        if (!shown_ || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
            return true;
        constexpr int kWidth = 40;
        // The product is taken in long long so that done times 40 or 100 cannot overflow int. For
        // example, 2500 of 10000 runs fills 10 of the 40 cells and shows 25 %.
        const int filled = static_cast<int>(static_cast<long long>(done) * kWidth / total);
        std::fprintf(stderr, "\r[%s%s] %3d %% of %d runs", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, '-').c_str(),
                     static_cast<int>(static_cast<long long>(done) * 100 / total), total);
        std::fflush(stderr);
        drawn_ = true;
        return true;
    }

private:
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Rounds to whole currency units; every money cell of the text table goes through it.
std::string dollars(double value) {
    return moneyText("%.0f", value);
}

// Singular words for the prose header and the chart caption; the JSON output uses its own plural
// spelling.
const char* modeName(RandomRates rates) {
    return rates == RandomRates::Accounts ? "account" : "group";
}

void printText(const MonteCarloCommand& command, RandomRates rates, std::uint32_t seed,
               const MonteCarloResult& r) {
    // The seed printed is the one the run used, whether it came from --seed or from the scenario.
    std::printf("%s: %d runs with random %s rates, seed %u\n", command.in.c_str(), r.runs,
                modeName(rates), seed);
    const MonteCarloSummary summary = monteCarloSummary(r);
    std::printf("%s\n%s\n%s", summary.successRate.c_str(), summary.depletion.c_str(),
                summary.finalNetWorth.c_str());
    std::printf("\n\n%-6s%-70s%s\n", "", "Net worth percentiles",
                "Liquid savings percentiles (Investment + Tax-Free + Retirement)");
    std::printf("%-6s", "Age");
    // The two passes write one header block for net worth and one for liquid savings, the order in
    // which each row below prints its bands. %g turns 50 into "50 %" and 2.5 into "2.5 %".
    for (int series = 0; series < 2; ++series)
        for (const double p : kReportedPercentiles)
            std::printf("%14s", strprintf("%g %%", p).c_str());
    std::printf("\n");
    for (const AgeBands& row : r.ages) {
        // Age is cast to double for %f, so age 65 prints as 65.0, left-aligned in six columns.
        std::printf("%-6.1f", static_cast<double>(row.age));
        for (const PercentileBand* band : {&row.netWorth, &row.liquid})
            for (const double value : *band)
                std::printf("%14s", dollars(value).c_str());
        std::printf("\n");
    }
}

Json bandJson(const PercentileBand& band) {
    Json json = Json::object();
    // Band value i belongs to kReportedPercentiles[i]. The key is built with %g, so 50 becomes
    // "p50" and 2.5 becomes "p2.5".
    for (std::size_t i = 0; i < band.size(); ++i)
        json[strprintf("p%g", kReportedPercentiles[i])] = band[i];
    return json;
}

void printJson(const MonteCarloCommand& command, RandomRates rates, std::uint32_t seed,
               const MonteCarloResult& r) {
    Json json;
    json["scenario"] = command.in;
    json["runs"] = r.runs;
    json["randomRates"] = rates == RandomRates::Accounts ? "accounts" : "groups";
    json["seed"] = seed;
    json["successfulRuns"] = r.successfulRuns;
    json["successRate"] = r.successRate();
    // When every run succeeded there is no depletion age to take a median of, so the field is null
    // rather than a number.
    json["medianDepletionAge"] =
        r.successfulRuns == r.runs ? Json(nullptr) : Json(r.medianDepletionAge);
    // Set to an empty array first, so the key is present even when no run depleted.
    json["depletionAges"] = Json::array();
    for (const DepletionCount& d : r.depletionAges)
        json["depletionAges"].push_back({{"age", d.age}, {"runs", d.runs}});
    json["finalNetWorth"] = bandJson(r.finalNetWorth);
    json["ages"] = Json::array();
    for (const AgeBands& row : r.ages)
        json["ages"].push_back({{"age", row.age},
                                {"netWorth", bandJson(row.netWorth)},
                                {"liquid", bandJson(row.liquid)}});
    // The scenario's path is bytes, not necessarily UTF-8: a byte JSON cannot hold is shown
    // as U+FFFD rather than refused.
    std::printf("%s\n", json.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
}

bool writeFanChart(const MonteCarloCommand& command, RandomRates rates, std::uint32_t seed,
                   const MonteCarloResult& r) {
    FanChartOptions chart;
    chart.series = command.fanSeries == "liquid" ? FanSeries::Liquid : FanSeries::NetWorth;
    chart.font = graphFont(command.height);
    // The first caption holds the run count formatted by moneyText with its first character
    // dropped.
    chart.captions = {
        strprintf("%s: %s runs with random %s rates, seed %u", command.in.c_str(),
                  moneyText("%.0f", r.runs).substr(1).c_str(), modeName(rates), seed),
        kFanChartNote};
    // The Qt application object is held until this function returns, so it exists throughout
    // writeImageFile and its drawing callback.
    const std::unique_ptr<QGuiApplication> qt = startQt();
    // The frame starts at the top-left corner and covers the whole image.
    const Rect frame{0, 0, command.width, command.height};
    // The callback captures by reference and runs inside writeImageFile, while r, frame and chart
    // are still alive.
    return qt::writeImageFile(command.fan, command.width, command.height,
                              [&](Canvas& canvas) { drawFanChart(canvas, frame, r, chart); });
}

std::string csvTable(const MonteCarloResult& r) {
    std::string text = "age";
    // Header names join series and percentile, such as net_worth_p50, in the same order as each
    // row's values.
    for (const char* series : {"net_worth", "liquid"})
        for (const double p : kReportedPercentiles)
            text += strprintf(",%s_p%g", series, p);
    text += "\n";
    for (const AgeBands& row : r.ages) {
        // Values keep two decimals, unlike the text table's whole units. An age of 65 starts its
        // row as "65.0".
        text += strprintf("%.1f", static_cast<double>(row.age));
        for (const PercentileBand* band : {&row.netWorth, &row.liquid})
            for (const double value : *band)
                text += strprintf(",%.2f", value);
        text += "\n";
    }
    return text;
}

int monteCarloCommand(CliContext& context, const MonteCarloCommand& command) {
    // The parser already refuses both flags together, so this catches neither flag being given,
    // which is treated as a usage error rather than a failure.
    if (command.randomAccounts == command.randomGroups) {
        std::fputs("velmora-cli: montecarlo needs --random-accounts or --random-groups\n", stderr);
        return kExitUsage;
    }
    // The extension is checked before the scenario is loaded or any run starts.
    if (!command.fan.empty() && qt::imageFormatOf(command.fan) == qt::ImageFormat::Unknown)
        return fail("the fan chart file must end in .png, .svg or .pdf: " + command.fan);
    // Each requested output path is checked against the scenario path before any work is done;
    // empty paths are outputs that were not asked for.
    for (const std::string& out : {command.csv, command.fan}) {
        if (out.empty())
            continue;
        if (const int code = checkOutput(out, {command.in}); code != kExitOk)
            return code;
    }
    if (!loadScenario(context, command.in))
        return kExitFailure;
    Session& session = context.session();
    // Called after loading and before the run, as the report, print, run and export commands also
    // do.
    syncInitialValues(session.scenario);
    const RandomRates rates = command.randomAccounts ? RandomRates::Accounts : RandomRates::Groups;
    MonteCarloOptions options;
    options.runs = command.runs;
    options.rates = rates;
    // This one seed value is passed to the CSV-free outputs below (chart caption, JSON and text
    // header), so they name the seed the run used.
    options.seed = command.seed.value_or(session.randomSeed);
    options.threads = command.threads;
    // The bar must outlive runMonteCarlo because the progress callback captures it by reference.
    // Building it here also starts its one-second delay just before the run.
    ProgressBar bar;
    options.progress = [&bar](int done, int total) { return bar.update(done, total); };

    MonteCarloResult result;
    const MonteCarloOutcome outcome = runMonteCarlo(session, options, result);
    // NoRandomRange gets a message specific to the chosen mode; any other outcome that is not Done
    // gets a generic failure.
    if (outcome == MonteCarloOutcome::NoRandomRange)
        return fail(std::string(noRandomRangeMessage(rates)));
    if (outcome != MonteCarloOutcome::Done)
        return fail("the scenario was not run");
    // Files are written before anything is printed. If the CSV fails, neither the fan chart nor
    // the statistics are produced.
    if (!command.csv.empty() && !replaceFile(command.csv, csvTable(result)))
        return failWriting(command.csv);
    if (!command.fan.empty() && !writeFanChart(command, rates, options.seed, result))
        return fail("cannot write the fan chart to " + command.fan);
    if (command.json)
        printJson(command, rates, options.seed, result);
    else
        printText(command, rates, options.seed, result);
    return kExitOk;
}

} // namespace

void addMonteCarloCommand(CLI::App& app, CliContext& context) {
    // Shared ownership keeps the options alive after this function returns: CLI11 writes into them
    // while parsing, and the onRun callback reads them later.
    auto command = std::make_shared<MonteCarloCommand>();
    CLI::App* montecarlo = app.add_subcommand(
        "montecarlo", "Run a scenario many times with random rates: success rate and percentiles");
    montecarlo->add_option("scenario", command->in, "The scenario file (.ret)")->required();
    // CLI11 rejects a count below 1 or above kMaxMonteCarloRuns before the command runs.
    montecarlo->add_option("--runs", command->runs, "Number of runs")
        ->option_text("N")
        ->required()
        ->check(CLI::Range(1, kMaxMonteCarloRuns));
    CLI::Option* randomAccounts =
        montecarlo->add_flag("--random-accounts", command->randomAccounts, "Random account rates");
    CLI::Option* randomGroups =
        montecarlo->add_flag("--random-groups", command->randomGroups, "Random group rates");
    randomAccounts->excludes(randomGroups);
    montecarlo
        ->add_option("--seed", command->seed,
                     "Seed the random rates with S (run 0 is the run of that seed)")
        ->option_text("S");
    montecarlo->add_option("--threads", command->threads, "Threads to use (default: every core)")
        ->option_text("T")
        ->check(CLI::Range(1, 1024));
    montecarlo->add_option("--csv", command->csv, "Write the percentile table to FILE")
        ->option_text("FILE");
    montecarlo->add_flag("--json", command->json, "Print the statistics as JSON");
    montecarlo
        ->add_option("-o,--output", command->fan,
                     "Draw the fan chart into FILE; .png, .svg or .pdf chooses the format")
        ->option_text("FILE");
    montecarlo
        ->add_option("--fan", command->fanSeries,
                     "The fan chart's money: networth or liquid (default: networth)")
        ->check(CLI::IsMember({"networth", "liquid"}));
    montecarlo
        ->add_option("--width", command->width,
                     "Fan chart width in pixels (points for PDF; default 1000)")
        ->check(CLI::Range(200, 10000))
        ->option_text("W");
    montecarlo->add_option("--height", command->height, "Fan chart height in pixels (default 700)")
        ->check(CLI::Range(150, 10000))
        ->option_text("H");
    // context is captured by reference, so it must outlive the parsed app.
    context.onRun(montecarlo, [&context, command] { return monteCarloCommand(context, *command); });
}

} // namespace velmora::cli

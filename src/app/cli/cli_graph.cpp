// The graph subcommand: a graph folder's graph of a scenario's run, its Summary page or the
// pie view of one age, written as a PNG, SVG or PDF file.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/cli_context.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "qt/graph_file.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "results/pie_chart.h"
#include "results/random_overlay.h"
#include "results/summary_page.h"

namespace velmora::cli {

namespace {

// Names of the six graph kinds on the command line. The same table lists the kinds in the help,
// vets the pie view's kind in splitArguments and maps a name to its GraphKind in graphCommand.
const std::map<std::string, GraphKind>& graphKinds() {
    static const std::map<std::string, GraphKind> kinds = {
        {"networth", kGraphNetWorth}, {"incoming-outgoing", kGraphIncomingOutgoing},
        {"incoming", kGraphIncoming}, {"outgoing", kGraphOutgoing},
        {"accounts", kGraphAccounts}, {"groups", kGraphGroups},
    };
    return kinds;
}

// The two views of one age, beside the graph kinds.
constexpr const char* kSummaryView = "summary";
constexpr const char* kPieView = "pie";

// Sections for --section. viewCommand looks them up with .at, which relies on CLI11's IsMember
// check having held the option to these names.
const std::map<std::string, int>& panelSections() {
    static const std::map<std::string, int> sections = {
        {"networth", kPanelNetWorth}, {"incoming", kPanelIncoming}, {"outgoing", kPanelOutgoing}};
    return sections;
}

// Styles for --style, also looked up with .at after the same IsMember check.
const std::map<std::string, GraphStyle>& graphStyles() {
    static const std::map<std::string, GraphStyle> styles = {
        {"lines", kGraphLines}, {"bars", kGraphBars}, {"3d", kGraphBars3d}};
    return styles;
}

// Everything the graph subcommand parses, filled by CLI11 and copied into graphCommand. There,
// splitArguments fills `in` and `pieKind` from `args`. Each default is the one its help text
// names.
struct GraphCommandOptions {
    std::string kind;
    std::vector<std::string> args; // the scenario; for the pie view its graph kind first
    std::string in;
    std::string pieKind;
    std::string out;
    std::optional<int> age;
    std::string section = "networth";
    bool pies = false;
    std::string style = "lines";
    int firstAccount = 1;
    std::optional<int> from;
    std::optional<int> to;
    int width = 1000;
    int height = 700;
    bool randomAccounts = false;
    bool randomGroups = false;
    // Without --seed, the session's own seed is used again.
    std::optional<std::uint32_t> seed;
    std::string legend = "back";
    bool overlay = false;
};

// The arguments after the kind: the scenario, and for the pie view the graph kind before it.
bool splitArguments(GraphCommandOptions& options) {
    // The pie view takes exactly two arguments and every other kind takes one. "graph pie incoming
    // IN.ret" gives pieKind "incoming" and in "IN.ret". CLI11 does not vet the pie kind, so an
    // unknown one is refused here.
    const bool pie = options.kind == kPieView;
    if (options.args.size() != (pie ? 2u : 1u))
        return false;
    options.in = options.args.back();
    if (pie)
        options.pieKind = options.args.front();
    return !pie || graphKinds().count(options.pieKind) == 1;
}

// The row of a whole age of the run; the first row without an age.
std::optional<int> rowOfAge(const GraphSeries& series, std::optional<int> age) {
    // A linear search for the row whose age, truncated to an int, equals `age`. In a run from 60
    // to 85, --age 90 gives nullopt.
    if (!age)
        return 0;
    for (int r = 0; r < series.rowCount; ++r)
        if (static_cast<int>(series.ages[static_cast<std::size_t>(r)]) == *age)
            return r;
    return std::nullopt;
}

// The series must have at least one age, since front() and back() are read.
std::string agesOf(const GraphSeries& series) {
    return std::to_string(static_cast<int>(series.ages.front())) + " to " +
           std::to_string(static_cast<int>(series.ages.back()));
}

// The Summary page or the pie view of one age of the run that was just made.
int viewCommand(CliContext& context, const GraphCommandOptions& options,
                const GraphSeries& series) {
    Session& session = context.session();
    const RunResults& results = session.results;
    const std::optional<int> row = rowOfAge(series, options.age);
    if (!row)
        return fail("--age must be an age of the run (" + agesOf(series) + ")");
    const Font font = graphFont(options.height);
    const Rect frame{0, 0, options.width, options.height};
    std::function<void(Canvas&)> draw;
    // The zoom is reset to the whole run, then the chosen age and panel section are selected.
    // --pies switches to the pie view of that age before drawing.
    if (options.kind == kSummaryView) {
        GraphState state;
        resetZoom(state, series.rowCount);
        state.selectedAgeIndex = *row;
        state.panelSection = panelSections().at(options.section);
        if (options.pies)
            enterPieView(state, *row);
        SummaryOptions summary;
        summary.font = font;
        summary.darker = session.darkerCharts;
        // state and summary are copied into the lambda. frame, results and session are captured by
        // reference and stay alive while writeImageFile calls it.
        draw = [&, state, summary](Canvas& canvas) {
            drawSummary(canvas, frame, results, session.scenario, state, summary);
        };
    } else {
        PieOptions pie;
        pie.font = font;
        pie.captions = {results.plotFileLine, results.plotDateLine, results.plotTimeLine};
        draw = [&, pie](Canvas& canvas) { drawPieView(canvas, frame, series, *row, pie); };
    }
    // Qt starts only after every check has passed, and it lives until the picture is written and
    // viewCommand returns.
    const std::unique_ptr<QGuiApplication> qt = startQt();
    if (!qt::writeImageFile(options.out, options.width, options.height, draw))
        return fail("cannot write the picture to " + options.out);
    return kExitOk;
}

// Checks come before any reading. The output is compared with the input, so a scenario is never
// overwritten, and only then is the scenario loaded, run and drawn. options arrives by value so
// splitArguments can fill it in.
int graphCommand(CliContext& context, GraphCommandOptions options) {
    if (!splitArguments(options))
        return fail(options.kind == kPieView
                        ? "usage: graph pie KIND SCENARIO, KIND one of networth, "
                          "incoming-outgoing, incoming, outgoing, accounts, groups"
                        : "usage: graph " + options.kind + " SCENARIO");
    if (qt::imageFormatOf(options.out) == qt::ImageFormat::Unknown)
        return fail("the output file must end in .png, .svg or .pdf: " + options.out);
    if (const int code = checkOutput(options.out, {options.in}); code != kExitOk)
        return code;
    if (!loadScenario(context, options.in))
        return kExitFailure;
    Session& session = context.session();
    syncInitialValues(session.scenario);
    session.accountRandomRates = options.randomAccounts;
    session.groupRandomRates = options.randomGroups;
    setRandomSeed(session, options.seed.value_or(session.randomSeed));
    const bool summary = options.kind == kSummaryView;
    const bool pie = options.kind == kPieView;
    // The Summary page is built from the net worth series. The pie view uses the kind given before
    // the scenario.
    const GraphKind kind =
        summary ? kGraphNetWorth : graphKinds().at(pie ? options.pieKind : options.kind);
    session.chartKind = kind;
    // RunScenario reports a run by returning 1; any other value counts as failure.
    if (RunScenario(session, 0) != 1)
        return fail("the scenario was not run");
    const RunResults& results = session.results;
    if (results.accountCount == 0)
        return fail("the scenario has no accounts: there is nothing to draw");

    // Accounts are drawn ten to a graph, as the account folders do.
    if (kind == kGraphAccounts &&
        (options.firstAccount < 1 || options.firstAccount > results.accountCount))
        return fail("--first-account must lie between 1 and " +
                    std::to_string(results.accountCount));
    // This is a zero-based index. For kinds other than accounts, an out-of-range --first-account
    // is clamped rather than refused. With 25 accounts and --first-account 21, first is 20 and the
    // end is min(30, 25) = 25, so accounts 21 to 25 are drawn.
    const int first = std::clamp(options.firstAccount, 1, results.accountCount) - 1;
    const GraphSeries series = graphSeries(results, session.scenario, kind, first,
                                           std::min(first + 10, results.accountCount));

    // Both views use the same series and the run just made.
    if (summary || pie)
        return viewCommand(context, options, series);

    GraphState state;
    state.kind = kind;
    state.style = graphStyles().at(options.style);
    // "back" sets neither flag.
    state.legendHidden = options.legend == "hidden";
    state.legendInFront = options.legend == "front";
    resetZoom(state, series.rowCount);
    // Only a given end replaces the full run: without --to the zoom reaches the last age of the
    // run. zoomToAges refuses ages outside the run and ends less than two years apart.
    if (options.from || options.to) {
        const int from = options.from.value_or(static_cast<int>(series.ages.front()));
        const int to = options.to.value_or(static_cast<int>(series.ages.back()));
        if (!zoomToAges(state, series, from, to, std::nullopt))
            return fail("--from and --to must be ages of the run (" + agesOf(series) +
                        ") at least two years apart");
    }
    // The options are derived from the zoomed state, then the font and the run's caption lines are
    // set on them.
    GraphOptions graph = graphOptions(state, series.rowCount);
    graph.font = graphFont(options.height);
    graph.captions = {results.plotFileLine, results.plotDateLine, results.plotTimeLine};

    const std::unique_ptr<QGuiApplication> qt = startQt();
    const Rect frame{0, 0, options.width, options.height};
    const GraphChoice choice{kind, first, std::min(first + 10, results.accountCount)};
    // With --overlay the series is not drawn. drawRandomOverlay draws from the session with the
    // same zoom state and the same choice of accounts.
    const auto draw = [&](Canvas& canvas) {
        if (options.overlay)
            drawRandomOverlay(session, canvas, frame, state, choice, graph.font);
        else
            drawGraph(canvas, frame, series, graph);
    };
    // errno has been lost by now, so the cause is worked out afresh from the output's folder.
    if (!qt::writeImageFile(options.out, options.width, options.height, draw))
        return fail("cannot write the graph to " + options.out + ": " +
                    writeFailureCause(options.out));
    return kExitOk;
}

// The names come out in the map's sorted order, which is the order the help shows.
template <class T> std::vector<std::string> namesOf(const std::map<std::string, T>& table) {
    std::vector<std::string> names;
    for (const auto& [name, value] : table)
        names.push_back(name);
    return names;
}

} // namespace

void addGraphCommands(CLI::App& app, CliContext& context) {
    auto options = std::make_shared<GraphCommandOptions>();
    CLI::App* graph = app.add_subcommand(
        "graph", "Draw a graph folder's graph of a scenario as a PNG, SVG or PDF file");
    std::vector<std::string> kinds = namesOf(graphKinds());
    // The two views are appended after the graph kinds so that IsMember accepts them as kinds.
    kinds.insert(kinds.end(), {kSummaryView, kPieView});
    graph
        ->add_option("kind", options->kind,
                     "The graph, the Summary page (summary) or the pie view of one age (pie)")
        ->required()
        ->check(CLI::IsMember(kinds));
    // Any number of arguments is accepted here; splitArguments checks the count per kind.
    graph
        ->add_option("args", options->args,
                     "The scenario file (.ret); for pie the graph kind comes before it: "
                     "graph pie incoming IN.ret")
        ->required();
    graph
        ->add_option("--age", options->age,
                     "summary and pie: the age shown (default: the first age of the run)")
        ->option_text("AGE");
    graph
        ->add_option("--section", options->section,
                     "summary: the numbers panel's section, networth, incoming or outgoing "
                     "(default: networth)")
        ->check(CLI::IsMember(namesOf(panelSections())));
    graph->add_flag("--pies", options->pies,
                    "summary: the three graphs as pies of the age, as a double click shows them");
    graph
        ->add_option("-o,--output", options->out,
                     "The file to write; .png, .svg or .pdf chooses the format")
        ->required();
    graph->add_option("--style", options->style, "lines, bars or 3d (default: lines)")
        ->check(CLI::IsMember(namesOf(graphStyles())));
    graph
        ->add_option("--first-account", options->firstAccount,
                     "accounts: the first of the ten accounts drawn (default: 1)")
        ->option_text("N");
    graph->add_option("--from", options->from, "Zoom: the first age shown")->option_text("AGE");
    graph->add_option("--to", options->to, "Zoom: the last age shown")->option_text("AGE");
    graph->add_option("--width", options->width, "Width in pixels (points for PDF; default 1000)")
        ->check(CLI::Range(200, 10000))
        ->option_text("W");
    graph->add_option("--height", options->height, "Height in pixels (default 700)")
        ->check(CLI::Range(150, 10000))
        ->option_text("H");
    graph
        ->add_option("--legend", options->legend,
                     "back (behind the series), front or hidden (default: back)")
        ->check(CLI::IsMember({"back", "front", "hidden"}));
    CLI::Option* randomAccounts = graph->add_flag("--random-accounts", options->randomAccounts,
                                                  "Run with random account rates");
    CLI::Option* randomGroups =
        graph->add_flag("--random-groups", options->randomGroups, "Run with random group rates");
    // CLI11 refuses a command line that gives both flags.
    randomAccounts->excludes(randomGroups);
    graph->add_option("--seed", options->seed, "Seed the random rates with N")->option_text("N");
    graph->add_flag("--overlay", options->overlay,
                    "Draw ten runs with random account rates over each other");
    // The shared_ptr keeps the options CLI11 fills alive. The action hands a copy of them to
    // graphCommand.
    context.onRun(graph, [&context, options] { return graphCommand(context, *options); });
}

} // namespace velmora::cli

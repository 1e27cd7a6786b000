// The graph subcommand: a graph folder's graph of a scenario's run written as a PNG, SVG or
// PDF file.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>

#include "cli/cli_context.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "qt/graph_file.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "results/random_overlay.h"

namespace velmora::cli {

namespace {

const std::map<std::string, GraphKind>& graphKinds() {
    static const std::map<std::string, GraphKind> kinds = {
        {"networth", kGraphNetWorth}, {"incoming-outgoing", kGraphIncomingOutgoing},
        {"incoming", kGraphIncoming}, {"outgoing", kGraphOutgoing},
        {"accounts", kGraphAccounts}, {"groups", kGraphGroups},
    };
    return kinds;
}

const std::map<std::string, GraphStyle>& graphStyles() {
    static const std::map<std::string, GraphStyle> styles = {
        {"lines", kGraphLines}, {"bars", kGraphBars}, {"3d", kGraphBars3d}};
    return styles;
}

struct GraphCommandOptions {
    std::string kind;
    std::string in;
    std::string out;
    std::string style = "lines";
    int firstAccount = 1;
    std::optional<int> from;
    std::optional<int> to;
    int width = 1000;
    int height = 700;
    bool randomAccounts = false;
    bool randomGroups = false;
    std::optional<std::uint32_t> seed;
    std::string legend = "back";
    bool overlay = false;
};

// The graph font: Courier as on screen, sized to the picture so that it stays readable.
Font graphFont(int height) {
    return Font{"Courier", std::max(12, height / 50), 0, 400, FontPitch::Fixed};
}

int graphCommand(CliContext& context, const GraphCommandOptions& options) {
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
    const GraphKind kind = graphKinds().at(options.kind);
    session.chartKind = kind;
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
    const int first = std::clamp(options.firstAccount, 1, results.accountCount) - 1;
    const GraphSeries series = graphSeries(results, session.scenario, kind, first,
                                           std::min(first + 10, results.accountCount));

    GraphState state;
    state.kind = kind;
    state.style = graphStyles().at(options.style);
    state.legendHidden = options.legend == "hidden";
    state.legendInFront = options.legend == "front";
    resetZoom(state, series.rowCount);
    if (options.from || options.to) {
        const int from = options.from.value_or(static_cast<int>(series.ages.front()));
        const int to = options.to.value_or(static_cast<int>(series.ages.back()));
        if (!zoomToAges(state, series, from, to, std::nullopt))
            return fail("--from and --to must be ages of the run (" +
                        std::to_string(static_cast<int>(series.ages.front())) + " to " +
                        std::to_string(static_cast<int>(series.ages.back())) +
                        ") at least two years apart");
    }
    GraphOptions graph = graphOptions(state, series.rowCount);
    graph.font = graphFont(options.height);
    graph.captions = {results.plotFileLine, results.plotDateLine, results.plotTimeLine};

    const std::unique_ptr<QGuiApplication> qt = startQt();
    const Rect frame{0, 0, options.width, options.height};
    const GraphChoice choice{kind, first, std::min(first + 10, results.accountCount)};
    const auto draw = [&](Canvas& canvas) {
        if (options.overlay)
            drawRandomOverlay(session, canvas, frame, state, choice, graph.font);
        else
            drawGraph(canvas, frame, series, graph);
    };
    if (!qt::writeImageFile(options.out, options.width, options.height, draw))
        return fail("cannot write the graph to " + options.out + ": " +
                    writeFailureCause(options.out));
    return kExitOk;
}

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
    graph->add_option("kind", options->kind, "The graph")
        ->required()
        ->check(CLI::IsMember(namesOf(graphKinds())));
    graph->add_option("scenario", options->in, "The scenario file (.ret)")->required();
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
    randomAccounts->excludes(randomGroups);
    graph->add_option("--seed", options->seed, "Seed the random rates with N")->option_text("N");
    graph->add_flag("--overlay", options->overlay,
                    "Draw ten runs with random account rates over each other");
    context.onRun(graph, [&context, options] { return graphCommand(context, *options); });
}

} // namespace velmora::cli

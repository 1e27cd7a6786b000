// The events subcommand: a scenario's Financial Events as the Scenario folder lists them.

#include <cstdio>
#include <memory>

#include "cli/cli_context.h"
#include "common/line_sink.h"
#include "model/event_table.h"

namespace velmora::cli {

namespace {

// Loading reports its own failure, so only the exit code 1 is added here. The event list goes line
// by line to stdout.
int eventsCommand(CliContext& context, const std::string& in) {
    if (!loadScenario(context, in))
        return kExitFailure;
    FileLineSink out(stdout);
    openScenarioEventList(context.session(), out);
    return kExitOk;
}

} // namespace

void addEventCommands(CLI::App& app, CliContext& context) {
    auto in = std::make_shared<std::string>();
    CLI::App* events =
        app.add_subcommand("events", "List a scenario's events as the Scenario folder does");
    events->add_option("scenario", *in, "The scenario file (.ret)")->required();
    // The path lives in a shared_ptr captured by value. This keeps the string CLI11 fills alive
    // until the action runs after parsing.
    context.onRun(events, [&context, in] { return eventsCommand(context, *in); });
}

} // namespace velmora::cli

// velmora-cli: the planner without a window.

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

// Adds the global options and every command group to one CLI11 app, parses, starts the context,
// then runs the chosen subcommand.
int main(int argc, char** argv) {
    using namespace velmora::cli;

    CliContext context;
    CLI::App app{"Velmora Retirement and Financial Planner, command-line edition"};
    // Exactly one subcommand must be given.
    app.require_subcommand(1);
    // Options a subcommand does not know fall through to the main app, so -C, --today and --yes
    // also work after the subcommand name.
    app.fallthrough();
    app.add_option("-C", context.workingFolder,
                   "Work in folder DIR (fixed file names are relative to it)")
        ->option_text("DIR");
    app.add_option("--today", context.today, "Take this date as today (YYYY-MM-DD)")
        ->option_text("DATE");
    app.add_flag("--yes", context.yes, "Answer Yes to the program's questions (default: No)");

    addScenarioCommands(app, context);
    addAccountCommands(app, context);
    addEventCommands(app, context);
    addRunCommands(app, context);
    addCalcCommands(app, context);
    addReportCommands(app, context);
    addGraphCommands(app, context);
    addMonteCarloCommand(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a parse error too; app.exit prints it and returns 0, which maps
        // to kExitOk, and any other parse error gives kExitUsage.
        const int code = app.exit(e);
        return code == 0 ? kExitOk : kExitUsage;
    }
    // start runs after parsing so it sees the -C, --today and --yes values; if it fails, no
    // command runs.
    if (!context.start())
        return kExitFailure;
    // Whatever a command meets, the program ends with an exit status and a message.
    try {
        return context.runChosen(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-cli: %s\n", e.what());
    } catch (...) {
        std::fputs("velmora-cli: the command failed\n", stderr);
    }
    return kExitFailure;
}

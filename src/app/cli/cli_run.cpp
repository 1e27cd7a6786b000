// The run and export subcommands: a scenario's schedule as the Results folder lists it,
// with the files a run leaves; and the export of account results.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/cli_context.h"
#include "engine/export_rows.h"
#include "engine/run.h"
#include "model/export_file.h"
#include "model/scenario.h"

namespace velmora::cli {

namespace {

// The parsed run options. With neither random flag given, both session random-rate flags are
// cleared for the run.
struct RunOptions {
    std::string in;
    bool detailed = false;
    bool accounts = false;
    bool randomAccounts = false;
    bool randomGroups = false;
    std::optional<std::uint32_t> seed;
    std::string save;
    bool printFile = false;
};

// Every run of one command draws the same random rates, so the schedule printed and the
// files written agree.
int runOnce(Session& session, std::uint32_t seed, int mode) {
    setRandomSeed(session, seed);
    // mode is passed through unchanged: runCommand uses 1 to save, 2 for the print file and 0 for
    // the schedule, and 0 means failure in each case.
    return RunScenario(session, mode);
}

int runCommand(CliContext& context, const RunOptions& options) {
    if (!options.save.empty()) {
        if (const int code = checkOutput(options.save, {options.in}); code != kExitOk)
            return code;
    }
    if (!loadScenario(context, options.in))
        return kExitFailure;
    Session& session = context.session();
    syncInitialValues(session.scenario);
    session.showDetailedResults = options.detailed;
    session.showAccounts = options.accounts;
    session.accountRandomRates = options.randomAccounts;
    session.groupRandomRates = options.randomGroups;
    // Without --seed the scenario's own seed is used, so every run below shares one seed either
    // way.
    const std::uint32_t seed = options.seed.value_or(session.randomSeed);

    if (!options.save.empty()) {
        // The save path is appended to context.ui.fileNames before the run that saves.
        context.ui.fileNames.push_back(options.save);
        // noMarker is set only for the saving run and is cleared right after it, whatever that run
        // returned.
        session.noMarker = true;
        // The error count taken here is compared after the run to catch a message shown during it.
        const int errors = context.ui.errorCount();
        const int saved = runOnce(session, seed, 1);
        session.noMarker = false;
        // A save that fails at its end has shown its message but the run still counts.
        if (saved == 0 || context.ui.errorCount() != errors)
            return fail("cannot save the results to " + options.save + ": " +
                        writeFailureCause(options.save));
    }
    // The print-file run comes after the save and before the schedule run.
    if (options.printFile && runOnce(session, seed, 2) == 0)
        return fail("cannot write the print file");
    // The schedule run comes last, so the scheduleLines printed below come from it rather than
    // from the save or print-file runs.
    if (runOnce(session, seed, 0) == 0)
        return fail("the scenario was not run");
    const ScheduleLines& lines = session.results.scheduleLines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        std::printf("%.*s\n", static_cast<int>(lines[i].size()), lines[i].data());
    return kExitOk;
}

int exportCommand(CliContext& context, const std::string& in, const std::string& tab,
                  const std::string& csv) {
    // The parser refuses both options together; this catches neither being given.
    if (tab.empty() && csv.empty())
        return fail("export needs --tab FILE or --csv FILE");
    // --csv selects comma-separated rows; otherwise the tab file is written.
    const bool comma = !csv.empty();
    const std::string& out = comma ? csv : tab;
    if (const int code = checkOutput(out, {in}); code != kExitOk)
        return code;
    if (!loadScenario(context, in))
        return kExitFailure;
    Session& session = context.session();
    syncInitialValues(session.scenario);
    PendingExport pending;
    const int errors = context.ui.errorCount();
    if (!beginExport(session, out, pending)) {
        if (context.ui.errorCount() == errors)
            return kExitFailure; // declined: the question is on stderr
        return fail("cannot write " + out + ": " + writeFailureCause(out));
    }
    writeExportHeader(session, pending.stream, comma);
    // The session holds the stream while the matching active flag is set for the run. Both flags
    // are cleared afterwards, whatever the run returned.
    session.exportFile = pending.stream;
    (comma ? session.exportCsvActive : session.exportTabActive) = true;
    const int ran = RunScenario(session, 0);
    session.exportTabActive = false;
    session.exportCsvActive = false;
    // Either a write failure recorded by the run or a failed close leaves the export unwritten.
    bool written = !session.run.files.exportFailed;
    if (session.exportFile != nullptr) { // the run did not take it
        written = std::fclose(session.exportFile) == 0 && written;
        session.exportFile = nullptr;
    }
    // A refused run leaves no file with a header and no rows.
    const bool placed = finishExport(pending, ran == 1 && written);
    // A run failure is reported before a placement failure, because a refused run also leaves
    // placed false.
    if (ran != 1)
        return fail("the scenario was not run; " + out + " was not written");
    if (!placed)
        return fail("cannot write " + out + ": " + writeFailureCause(out));
    return kExitOk;
}

} // namespace

void addRunCommands(CLI::App& app, CliContext& context) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand("run", "Run a scenario and print its schedule");
    run->add_option("scenario", options->in, "The scenario file (.ret)")->required();
    run->add_flag("--detailed", options->detailed, "Show detailed results");
    run->add_flag("--accounts", options->accounts, "Show accounts");
    CLI::Option* randomAccounts = run->add_flag("--random-accounts", options->randomAccounts,
                                                "Run with random account rates");
    CLI::Option* randomGroups =
        run->add_flag("--random-groups", options->randomGroups, "Run with random group rates");
    randomAccounts->excludes(randomGroups);
    run->add_option("--seed", options->seed, "Seed the random rates with N")->option_text("N");
    run->add_option("--save", options->save, "Save the results to FILE, as Save does")
        ->option_text("FILE");
    run->add_flag("--print-file", options->printFile, "Write the print file ptmpsch.dat");
    context.onRun(run, [&context, options] { return runCommand(context, *options); });

    // Separate shared strings keep the export's values alive for the onRun callback after this
    // function returns.
    auto in = std::make_shared<std::string>();
    auto tab = std::make_shared<std::string>();
    auto csv = std::make_shared<std::string>();
    CLI::App* exportAccounts =
        app.add_subcommand("export", "Export the accounts' results year by year");
    exportAccounts->add_option("scenario", *in, "The scenario file (.ret)")->required();
    CLI::Option* tabOption =
        exportAccounts->add_option("--tab", *tab, "Tab-delimited file to write")
            ->option_text("FILE");
    CLI::Option* csvOption =
        exportAccounts->add_option("--csv", *csv, "Comma-delimited file to write")
            ->option_text("FILE");
    tabOption->excludes(csvOption);
    context.onRun(exportAccounts,
                  [&context, in, tab, csv] { return exportCommand(context, *in, *tab, *csv); });
}

} // namespace velmora::cli

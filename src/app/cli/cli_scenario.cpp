// Subcommands on scenario files: new, to-json, from-json, info.

#include <cstdio>
#include <cstring>

#include "cli/cli_context.h"
#include "common/file_io.h"
#include "common/money_text.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"

namespace velmora::cli {

namespace {

// Makes the session's scenario a New scenario, as New by hand leaves it, and writes it to `out`.
// Returns checkOutput's code if the output is refused, kExitOk when written, and failWriting's
// code otherwise.
int newScenarioCommand(CliContext& context, const std::string& out) {
    // The output is checked before the session changes, so a refused output leaves the session as
    // it was.
    if (const int code = checkOutput(out, {}); code != kExitOk)
        return code;
    Session& session = context.session();
    newScenario(session.scenario);
    // resetForNewByHand runs after newScenario, so it adjusts a freshly built New scenario.
    resetForNewByHand(session.scenario);
    // A New scenario has no events in use, so the session's live count is reset along with it.
    session.eventCountLive = 0;
    // Both the scenario path and the save path become `out` before writeScenario is called on the
    // session.
    session.scenarioPath = out;
    session.savePath = out;
    // The box keeps the program's own text; the path and the cause follow on their own line.
    return writeScenario(session) ? kExitOk : failWriting(out);
}

// Loads `in` into the context's session and prints it as JSON; a failed load returns kExitFailure.
int toJsonCommand(CliContext& context, const std::string& in) {
    if (!loadScenario(context, in))
        return kExitFailure;
    const Session& session = context.session();
    // The scenario and the session's live event count are both passed to scenarioToJson; dump(2)
    // indents by two spaces.
    std::printf("%s\n", scenarioToJson(session.scenario, session.eventCountLive).dump(2).c_str());
    return kExitOk;
}

// The JSON is read, parsed and converted before anything is written, so a bad input leaves `out`
// untouched; the session is never used.
int fromJsonCommand(const std::string& in, const std::string& out) {
    if (const int code = checkOutput(out, {in}); code != kExitOk)
        return code;
    const LimitedRead read = readFileLimited(in, kScenarioJsonMaxSize);
    // A file that cannot be opened is reported with the system's error text. Other read failures
    // use readFailureText, and only TooLarge adds the byte limit.
    if (read.failure == LimitedRead::Failure::CannotOpen)
        return fail("cannot open " + in + ": " + std::strerror(read.error));
    if (!read.ok())
        return fail(in + " " + readFailureText(read, "a JSON scenario") +
                    (read.failure == LimitedRead::Failure::TooLarge
                         ? strprintf(" (%zu bytes at most)", kScenarioJsonMaxSize)
                         : std::string()));
    // With no callback and exceptions off, malformed JSON yields a discarded value instead of
    // throwing; the next check catches it.
    const Json json = Json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (json.is_discarded())
        return fail(in + " is not valid JSON");
    Scenario scenario;
    int eventCount = 0;
    std::string error;
    // scenarioFromJson fills the scenario, the event count and the error text; its message is
    // prefixed with the input's name.
    if (!scenarioFromJson(json, scenario, eventCount, error))
        return fail(in + ": " + error);
    if (!replaceFile(out, encodeScenarioFile(scenario, eventCount)))
        return failWriting(out);
    return kExitOk;
}

// Every amount in the info output uses the same left-aligned, 13-wide, two-decimal format, so the
// columns line up.
std::string money(float value) {
    return moneyText("%-13.2f", value);
}

int infoCommand(CliContext& context, const std::string& in) {
    if (!loadScenario(context, in))
        return kExitFailure;
    Session& session = context.session();
    Scenario& s = session.scenario;
    // syncInitialValues runs on the loaded scenario before its header is read, so the printed
    // Initial Values are the ones it leaves.
    syncInitialValues(s);
    const ScenarioHeader& h = s.header;

    std::printf("Scenario: %s\n\nInitial Values\n", in.c_str());
    // Labels are padded to 36 columns after a two-space indent, so every value starts in the same
    // column.
    auto row = [](const char* label, const std::string& value) {
        std::printf("  %-36s %s\n", label, value.c_str());
    };
    row("Start Age", strprintf("%.2f", h.startAge));
    row("End Age", strprintf("%.2f", h.endAge));
    // Only a value of exactly 1 counts as yes; the birthday then shows as month/day, e.g. "yes
    // (3/14)".
    row("Use Birthday", h.useBirthday == 1 ? strprintf("yes (%d/%d)", h.birthMonth, h.birthDay)
                                           : std::string("no"));
    row("Tax rate", strprintf("%.2f%%", h.taxRate));
    row("Inflation rate", strprintf("%.2f%%", h.inflationRate));
    row("Penalty age (default)", strprintf("%.2f", h.defaultPenaltyAge));
    row("Penalty rate (default)", strprintf("%.2f%%", h.defaultPenaltyRate));
    row("Initial investment savings", money(h.initialInvestmentSavings));
    row("Initial tax free savings", money(h.initialTaxFreeSavings));
    row("Initial retirement savings", money(h.initialRetirementSavings));
    row("Initial equity", money(h.initialEquity));
    row("Initial assets", money(h.initialAssets));
    // The total is the sum of the five initial amounts: 1000 + 2000 + 0 + 0 + 500 prints as
    // 3500.00.
    row("Total Amount In Accounts",
        money(h.initialInvestmentSavings + h.initialTaxFreeSavings + h.initialRetirementSavings +
              h.initialEquity + h.initialAssets));
    row("Average rate on investment savings", strprintf("%.2f%%", h.investmentRate));
    row("Average rate on tax free savings", strprintf("%.2f%%", h.taxFreeRate));
    row("Average rate on retirement savings", strprintf("%.2f%%", h.retirementRate));
    row("Average equity appreciation rate", strprintf("%.2f%%", h.equityAppreciationRate));
    row("Average asset depreciation rate", strprintf("%.2f%%", h.assetDepreciationRate));

    // Only the accounts that usedAccounts returns are counted and listed; the header row appears
    // only when there is at least one.
    const std::span<const Account> accounts = usedAccounts(s.accounts);
    std::printf("\nAccounts: %zu\n", accounts.size());
    if (!accounts.empty())
        std::printf("  %-29s %-18s %16s %8s %5s  %s\n", "Name", "Kind", "Amount", "Rate", "ID",
                    "Group");
    for (const Account& a : accounts) {
        const std::string name(bufferText(a.name));
        const int group = a.groupIndex;
        // An index outside 0 to kGroupCount-1 is never used to read groupNames; the number is
        // still printed, with an empty name.
        const std::string groupName =
            group >= 0 && group < kGroupCount
                ? std::string(bufferText(s.groups.groupNames[static_cast<std::size_t>(group)]))
                : std::string();
        // The rate takes 7 columns plus the percent sign, filling the header's 8-wide Rate column.
        std::printf("  %-29s %-18s %16s %7.2f%% %5u  %d %s\n", name.c_str(),
                    std::string(accountKindName(a.type)).c_str(), money(a.amount).c_str(), a.rate,
                    static_cast<unsigned>(a.id), group, groupName.c_str());
    }
    // The event count is the session's live count, not a count of the event table.
    std::printf("\nEvents: %d\n", session.eventCountLive);
    return kExitOk;
}

} // namespace

// Each option writes into a string held by a shared_ptr that the run callback also captures, so
// the string outlives this function and is still alive when the command runs after parsing.
void addScenarioCommands(CLI::App& app, CliContext& context) {
    auto out = std::make_shared<std::string>();
    CLI::App* create = app.add_subcommand("new", "Write a New scenario, as New by hand leaves it");
    create->add_option("-o,--output", *out, "The scenario file to write")->required();
    // The context is captured by reference and must outlive the app; the callback returns the
    // command's exit status.
    context.onRun(create, [&context, out] { return newScenarioCommand(context, *out); });

    auto toJsonIn = std::make_shared<std::string>();
    CLI::App* toJson = app.add_subcommand("to-json", "Print a scenario file as JSON");
    toJson->add_option("scenario", *toJsonIn, "The scenario file (.ret)")->required();
    context.onRun(toJson, [&context, toJsonIn] { return toJsonCommand(context, *toJsonIn); });

    auto fromJsonIn = std::make_shared<std::string>();
    auto fromJsonOut = std::make_shared<std::string>();
    CLI::App* fromJson = app.add_subcommand("from-json", "Write a scenario file from JSON");
    fromJson->add_option("json", *fromJsonIn, "The JSON scenario")->required();
    fromJson->add_option("-o,--output", *fromJsonOut, "The scenario file to write")->required();
    context.onRun(fromJson,
                  [fromJsonIn, fromJsonOut] { return fromJsonCommand(*fromJsonIn, *fromJsonOut); });

    auto infoIn = std::make_shared<std::string>();
    CLI::App* info = app.add_subcommand("info", "Show a scenario's Initial Values and accounts");
    info->add_option("scenario", *infoIn, "The scenario file (.ret)")->required();
    context.onRun(info, [&context, infoIn] { return infoCommand(context, *infoIn); });
}

} // namespace velmora::cli

// Subcommands on accounts: import-accounts (Create New Accounts from a balance file) and
// update-accounts (Update Accounts From a File).

#include <cstdio>
#include <memory>

#include "cli/cli_context.h"
#include "common/line_sink.h"
#include "common/text_format.h"
#include "editing/account_import.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "platform/headless_dialog.h"

namespace velmora::cli {

namespace {

// The console, except that every Account Information dialog is confirmed as the import
// filled it, the update's question is answered Yes, and accounts that are not in the
// scenario are added only when asked to.
class ImportUi final : public Ui {
public:
    ImportUi(ConsoleUi& console, bool addNew) : console_(console), addNew_(addNew) {}

    MessageAnswer messageBox(const MessageBox& box) override {
        const MessageAnswer shown = console_.messageBox(box);
        if (box.caption == "Updating Accounts")
            return MessageAnswer::Yes;
        if (box.caption == "New Account Found")
            return addNew_ ? MessageAnswer::Yes : MessageAnswer::No;
        return shown;
    }
    std::optional<std::string> openFileName(const FileDialog& d) override {
        return console_.openFileName(d);
    }
    std::optional<std::string> saveFileName(const FileDialog& d) override {
        return console_.saveFileName(d);
    }
    bool chooseFont(LogFont& font, const FontChoice& choice) override {
        return console_.chooseFont(font, choice);
    }
    void showHelp(int context) override { console_.showHelp(context); }
    bool startProgram(const std::string& commandLine) override {
        return console_.startProgram(commandLine);
    }
    bool openUrl(const std::string& url) override { return console_.openUrl(url); }

    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override {
        HeadlessDialog host(dialog, proc);
        host.open();
        if (!host.ended())
            host.click(kIdOk);
        // A value the dialog refuses (its message is on stderr) leaves the account out.
        if (!host.ended())
            host.closeBox();
        return host.result();
    }
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override {
        console_.showModeless(dialog, std::move(proc));
    }

private:
    ConsoleUi& console_;
    bool addNew_;
};

struct AccountFileOptions {
    std::string tab;
    std::string csv;
    std::string out;
    bool addNew = false;

    const std::string& file() const { return tab.empty() ? csv : tab; }
    bool comma() const { return tab.empty(); }
};

void addFileOptions(CLI::App* command, AccountFileOptions& options) {
    CLI::Option* tab = command->add_option("--tab", options.tab, "A tab-delimited balance file")
                           ->option_text("FILE");
    CLI::Option* csv = command->add_option("--csv", options.csv, "A comma-delimited balance file")
                           ->option_text("FILE");
    tab->excludes(csv);
    command->add_option("-o,--output", options.out, "The scenario file to write")->required();
}

bool checkFileOptions(const AccountFileOptions& options) {
    if (options.tab.empty() == options.csv.empty()) {
        std::fputs("velmora-cli: give the balance file with --tab FILE or --csv FILE\n", stderr);
        return false;
    }
    return true;
}

// The import's notes on stderr, one per line it skipped, named by the balance file.
class ImportNotes final : public LineSink {
public:
    explicit ImportNotes(const std::string& file) : file_(file) {}
    void line(std::string_view text) override {
        std::fprintf(stderr, "velmora-cli: %s %.*s\n", file_.c_str(), static_cast<int>(text.size()),
                     text.data());
    }

private:
    std::string file_;
};

int writeTo(Session& session, const std::string& out) {
    session.scenarioPath = out;
    session.savePath = out;
    // The box keeps the program's own text; the path and the cause follow on their own line.
    return writeScenario(session) ? kExitOk : failWriting(out);
}

// After the import: the closing count, then whether it may be written. A line that was
// refused fails the command, and nothing is written.
int finishImport(Session& session, const ImportReport& report, const std::string& file,
                 const std::string& out) {
    std::fprintf(stderr, "velmora-cli: %s: %s\n", file.c_str(), importSummaryText(report).c_str());
    if (report.refused > 0)
        return fail(strprintf("%d %s of %s %s refused; %s was not written", report.refused,
                              report.refused == 1 ? "line" : "lines", file.c_str(),
                              report.refused == 1 ? "was" : "were", out.c_str()));
    return writeTo(session, out);
}

int importAccountsCommand(CliContext& context, const AccountFileOptions& options) {
    if (!checkFileOptions(options))
        return kExitUsage;
    if (const int code = checkOutput(options.out, {options.file()}); code != kExitOk)
        return code;
    ImportUi ui(context.ui, true);
    Session session(ui, context.session().clock);
    newScenario(session.scenario);
    resetForNewByHand(session.scenario);
    session.eventCountLive = 0;
    ImportNotes notes(options.file());
    ImportReport report;
    report.notes = &notes;
    if (!createAccountsFromFile(session, options.file(), options.comma(), &report))
        return fail(report.failure.empty() ? "cannot read " + options.file() : report.failure);
    if (session.scenario.accounts.accountCount == 0) {
        std::fprintf(stderr, "velmora-cli: %s: %s\n", options.file().c_str(),
                     importSummaryText(report).c_str());
        return fail("no accounts found in " + options.file());
    }
    return finishImport(session, report, options.file(), options.out);
}

int updateAccountsCommand(CliContext& context, const std::string& in,
                          const AccountFileOptions& options) {
    if (!checkFileOptions(options))
        return kExitUsage;
    // Writing the updated scenario over itself is what Save does; over the balance file not.
    if (const int code = checkOutput(options.out, {options.file()}); code != kExitOk)
        return code;
    ImportUi ui(context.ui, options.addNew);
    Session session(ui, context.session().clock);
    if (!loadScenario(session, in))
        return kExitFailure;
    ImportNotes notes(options.file());
    ImportReport report;
    report.notes = &notes;
    // The box of a file that names no account is on stderr already.
    if (!updateAccountsFromFile(session, options.file(), options.comma(), &report)) {
        if (!report.failure.empty())
            return fail(report.failure);
        std::fprintf(stderr, "velmora-cli: %s: %s\n", options.file().c_str(),
                     importSummaryText(report).c_str());
        return kExitFailure;
    }
    return finishImport(session, report, options.file(), options.out);
}

} // namespace

void addAccountCommands(CLI::App& app, CliContext& context) {
    auto import = std::make_shared<AccountFileOptions>();
    CLI::App* create = app.add_subcommand(
        "import-accounts", "Create a new scenario whose accounts come from a balance file");
    addFileOptions(create, *import);
    context.onRun(create, [&context, import] { return importAccountsCommand(context, *import); });

    auto update = std::make_shared<AccountFileOptions>();
    auto updateIn = std::make_shared<std::string>();
    CLI::App* refresh = app.add_subcommand(
        "update-accounts", "Set the amounts of a scenario's accounts from a balance file");
    refresh->add_option("scenario", *updateIn, "The scenario file (.ret)")->required();
    addFileOptions(refresh, *update);
    refresh->add_flag("--add-new", update->addNew,
                      "Add the file's accounts that the scenario lacks, with the import defaults");
    context.onRun(refresh, [&context, updateIn, update] {
        return updateAccountsCommand(context, *updateIn, *update);
    });
}

} // namespace velmora::cli

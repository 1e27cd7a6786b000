#pragma once
// What every subcommand of velmora-cli shares: the global options, the console Ui, the clock
// and the session, and the way a subcommand reports failure.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/console_ui.h"
#include "session/session.h"

class QGuiApplication;

namespace velmora::cli {

// Exit codes: 0 success, 1 the work failed (message on stderr), 2 bad usage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class CliContext {
public:
    CliContext();

    // Global options.
    std::string workingFolder; // -C DIR
    std::string today;         // --today YYYY-MM-DD
    bool yes = false;          // --yes: questions are answered Yes

    ConsoleUi ui;

    // Registers what a subcommand does once the whole command line has been parsed.
    void onRun(CLI::App* subcommand, std::function<int()> action);
    // Runs the chosen subcommand's action after start(); its exit code.
    int runChosen(const CLI::App& app);

    // Applies the global options: the working folder, the clock, the session.
    bool start();
    Session& session() { return *session_; }

private:
    struct Action {
        CLI::App* subcommand;
        std::function<int()> run;
    };
    std::vector<Action> actions_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Session> session_;
};

// "velmora-cli: <message>" on stderr; returns kExitFailure.
int fail(const std::string& message);

// Loads a scenario file into the session as Open does; false (with a message) when it
// cannot be read or is not a scenario. Only as much as a scenario file can hold is read.
bool loadScenario(CliContext& context, const std::string& path);
bool loadScenario(Session& session, const std::string& path);

// Checks, before anything is written, that the file `output` may be written: kExitOk, or
// kExitUsage with a message when it is a folder or one of `inputs` (the same file by device
// and inode, whatever the names).
int checkOutput(const std::string& output, std::initializer_list<std::string> inputs);

// The message after a failed write of `path`, from errno: "cannot write PATH: reason".
int failWriting(const std::string& path);
// Why `path` could not be written, found after the fact from its folder (where errno has
// been lost in the work between).
std::string writeFailureCause(const std::string& path);

// Painting text needs a Qt application; the command line never shows a window.
std::unique_ptr<QGuiApplication> startQt();

// The font of a graph written to a file: Courier as on screen, sized to the picture so that
// it stays readable.
Font graphFont(int height);

// Subcommand groups, one registration function per file.
void addScenarioCommands(CLI::App& app, CliContext& context);
void addAccountCommands(CLI::App& app, CliContext& context);
void addEventCommands(CLI::App& app, CliContext& context);
void addRunCommands(CLI::App& app, CliContext& context);
void addCalcCommands(CLI::App& app, CliContext& context);
void addReportCommands(CLI::App& app, CliContext& context);
void addGraphCommands(CLI::App& app, CliContext& context);
void addMonteCarloCommand(CLI::App& app, CliContext& context);

} // namespace velmora::cli

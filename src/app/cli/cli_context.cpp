/*
 * Gives every subcommand the same plumbing. onRun records an action for each subcommand, and
 * runChosen runs one of them once parsing is done. start applies the global options before any
 * action runs: it sets the working folder, picks a system or fixed clock, and builds the session
 * over the console Ui and that clock. Other helpers read a scenario file into the session, vet an
 * output path, report failures on stderr as exit codes and start a window-less Qt application for
 * painting. session() may only be called after start has succeeded, because the session is made
 * there.
 */
#include "cli/cli_context.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

#include "common/file_io.h"
#include "common/text_format.h"
#include "model/scenario_file.h"
#include "qt/runtime_folder.h"

namespace velmora::cli {

CliContext::CliContext() = default;

// Actions are kept in registration order.
void CliContext::onRun(CLI::App* subcommand, std::function<int()> action) {
    actions_.push_back({subcommand, std::move(action)});
}

// Runs the first registered action whose subcommand CLI11 marked as parsed. When none was given,
// the help goes to stderr and the exit code is 2.
int CliContext::runChosen(const CLI::App& app) {
    for (const Action& action : actions_) {
        if (action.subcommand->parsed())
            return action.run();
    }
    std::fputs(app.help().c_str(), stderr);
    return kExitUsage;
}

namespace {

// The trailing %c must stay unfilled, so a count of 3 means nothing followed the day:
// "2024-03-05x" gives 4 and is refused. The day is checked against the longest length of its
// month. `date` is left untouched on failure.
bool parseDate(const std::string& text, Date& date) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
        return false;
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1])
        return false;
    date = {y, m, d};
    return true;
}

} // namespace

bool CliContext::start() {
    ui.answerYes = yes;
    // The folder changes before any file is opened, so relative paths given later resolve against
    // the -C folder.
    if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
        fail("cannot change to the folder " + workingFolder);
        return false;
    }
    if (today.empty()) {
        clock_ = std::make_unique<SystemClock>();
    } else {
        Date date;
        if (!parseDate(today, date)) {
            fail("--today takes a date as YYYY-MM-DD, not " + today);
            return false;
        }
        // Noon of that day, so a run's date and time lines are reproducible too.
        clock_ = std::make_unique<FixedClock>(date, TimeOfDay{12, 0, 0}, 0);
    }
    // The clock is made before the session because the session is built over *clock_. clock_ is
    // declared before session_, so it is destroyed after it.
    session_ = std::make_unique<Session>(ui, *clock_);
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "velmora-cli: %s\n", message.c_str());
    return kExitFailure;
}

bool loadScenario(CliContext& context, const std::string& path) {
    return loadScenario(context.session(), path);
}

// The path is recorded on the session even when the read fails. Reading stops at
// kScenarioFileMaxSize. An open failure reports the system's reason from read.error. Other
// failures report readFailureText, with the size limit added when the file was too large.
bool loadScenario(Session& session, const std::string& path) {
    session.scenarioPath = path;
    const LimitedRead read = readFileLimited(path, kScenarioFileMaxSize);
    if (read.failure == LimitedRead::Failure::CannotOpen) {
        fail("cannot open " + path + ": " + std::strerror(read.error));
        return false;
    }
    if (!read.ok()) {
        fail(path + " " + readFailureText(read, "a scenario file") +
             (read.failure == LimitedRead::Failure::TooLarge
                  ? strprintf(" (%zu bytes at most)", kScenarioFileMaxSize)
                  : std::string()));
        return false;
    }
    // A file that is not a scenario has had its message box already.
    return readScenarioBytes(session, read.bytes);
}

// The folder test comes first, then each input in turn. The first match returns 2 and nothing
// further is checked.
int checkOutput(const std::string& output, std::initializer_list<std::string> inputs) {
    if (isFolder(output)) {
        std::fprintf(stderr, "velmora-cli: %s is a folder; give a file name to write\n",
                     output.c_str());
        return kExitUsage;
    }
    for (const std::string& input : inputs) {
        if (sameFile(output, input)) {
            std::fprintf(stderr,
                         "velmora-cli: %s is the input file %s; it would be replaced, so nothing "
                         "was written\n",
                         output.c_str(), input.c_str());
            return kExitUsage;
        }
    }
    return kExitOk;
}

// The folder is taken up to the last slash: "out/graph.png" gives "out/", and "graph.png" gives
// ".". It is then checked in turn for existence, being a folder and being writable.
std::string writeFailureCause(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return std::strerror(ENOTDIR);
    if (::access(folder.c_str(), W_OK) != 0)
        return std::strerror(errno);
    return "the file could not be written whole";
}

// errno is read at call time, so this must follow the failed write before anything else can change
// errno.
int failWriting(const std::string& path) {
    return fail("cannot write " + path + ": " + std::strerror(errno));
}

// Qt requires argc and argv to stay valid for the application's lifetime, hence the statics. The
// caller must keep the returned object alive while painting.
std::unique_ptr<QGuiApplication> startQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::ensureRuntimeFolder();
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The size is height/50 but never below 12: a height of 700 gives 14, and 500 gives 10, raised to
// 12.
Font graphFont(int height) {
    return Font{"Courier", std::max(12, height / 50), 0, 400, FontPitch::Fixed};
}

} // namespace velmora::cli

/*
 * Reads the desktop program's command line and picks one of three runs: listing the dialog
 * catalog, taking snapshots on Qt's offscreen platform, or the interactive main window with a Qt
 * UI. runVelmora checks the arguments in one pass, then checks how they combine. The snapshot runs
 * make their own QApplication. runMainWindow builds the application, session and main window and
 * runs the event loop until the main window closes. --data-folder changes the working folder only
 * for the main window; snapshot runs return before it is applied.
 */
#include "desktop/velmora_app.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "desktop/dialog_catalog.h"
#include "desktop/folder_snapshots.h"
#include "desktop/snapshot.h"
#include "platform/clock.h"
#include "qt/qt_main_window.h"
#include "qt/qt_ui.h"
#include "qt/runtime_folder.h"
#include "qt/toolbar_icons.h"
#include "session/session.h"
#include "shell/main_window.h"

namespace velmora::desktop {

namespace {

constexpr const char* kUsage =
    "usage: velmora [--data-folder] [SCENARIO.ret] [LOXQ] [LIGHTER] [DARKER]\n"
    "       velmora --snapshot DIR [SCENARIO.ret] [--size WxH]\n"
    "       velmora --snapshot OUT.png --dialog NAME [SCENARIO.ret]\n"
    "       velmora --list-dialogs\n"
    "\n"
    "velmora works in the folder it is started in (finance.dat, prefinf.dat and the run's\n"
    "files live there); --data-folder works in $XDG_DATA_HOME/velmora instead, as the\n"
    "desktop entry does.\n";

// string_view text is not null-terminated, so it is printed with a precision; names are padded to
// 14 columns.
int listDialogs() {
    for (const DialogEntry& entry : dialogCatalog())
        std::printf("%-14.*s %.*s\n", static_cast<int>(entry.name.size()), entry.name.data(),
                    static_cast<int>(entry.title.size()), entry.title.data());
    return 0;
}

// Usage errors exit with 2, the same status as an unknown dialog name.
int usageError(const std::string& message) {
    std::fprintf(stderr, "velmora: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Words that commandLineWords recognises are not taken as the scenario name; they still reach the
// main window through commandLine.
bool isCommandLineWord(const std::string& arg) {
    const CommandLineWords words = commandLineWords(arg);
    return words.loxq || words.lighter || words.darker;
}

// $XDG_DATA_HOME/velmora (~/.local/share/velmora by default), made on the first start.
bool enterDataFolder() {
    // An unset or empty XDG_DATA_HOME falls back to the home folder's .local/share; mkpath also
    // succeeds when the folder already exists.
    const char* set = std::getenv("XDG_DATA_HOME");
    const QString base = set && *set ? QString::fromLocal8Bit(set)
                                     : QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = base + QStringLiteral("/velmora");
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "velmora: cannot work in %s\n", folder.toLocal8Bit().constData());
        return false;
    }
    return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    // "1600x1000" and "1600X1000" pass. Width must be 200 to 10000 and height 150 to 10000, so
    // "100x900" fails; a space around the x fails, because %c would read the space.
    return std::sscanf(text.c_str(), "%d%c%d", &width, &x, &height) == 3 &&
           (x == 'x' || x == 'X') && width >= 200 && height >= 150 && width <= 10000 &&
           height <= 10000;
}

void useOffscreenPlatform() {
    // A platform the user set is kept; this must run before QApplication is constructed to take
    // effect.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runMainWindow(int argc, char** argv, const std::string& commandLine,
                  const std::string& scenario) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(qt::applicationIcon());
    // The tool windows do not keep the program: it ends with its main window.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::QtUi ui;
    SystemClock clock;
    Session session(ui, clock);
    qt::QtMainWindow window(session);
    // The UI is given the main window as its parent window.
    ui.setParentWindow(&window);
    window.start(commandLine, scenario);
    // With quitting on the last window turned off, closing the main window is what ends the event
    // loop.
    window.onClosed = [] { QApplication::quit(); };
    window.show();
    const int status = app.exec();
    // The modeless windows are closed after the loop ends, while the session and main window still
    // exist.
    ui.closeModelessWindows();
    return status;
}

} // namespace

// Every argument, options included, is appended to commandLine with a trailing space: "a.ret LOXQ"
// becomes "a.ret LOXQ ". --help and --list-dialogs act as soon as they are met, so arguments after
// them are never checked.
int runVelmora(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string snapshot;
    std::string dialog;
    std::string size;
    std::string scenario;
    std::string commandLine;
    bool dataFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        commandLine += a + ' ';
        if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        if (a == "--list-dialogs")
            return listDialogs();
        if (a == "--snapshot" || a == "--dialog" || a == "--size") {
            if (!hasValue)
                return usageError(a + " needs a value");
            (a == "--snapshot" ? snapshot : a == "--dialog" ? dialog : size) = args[++i];
        } else if (a == "--data-folder") {
            dataFolder = true;
        } else if (!a.empty() && a[0] == '-') {
            return usageError("unknown option " + a);
        } else if (isCommandLineWord(a)) {
            continue;
        } else if (scenario.empty()) {
            scenario = a;
        } else {
            return usageError("only one scenario can be opened");
        }
    }
    if (!dialog.empty() && snapshot.empty())
        return usageError("--dialog goes with --snapshot");
    // --size fits only the folder snapshot form, so it needs --snapshot and must not come with
    // --dialog.
    if (!size.empty() && (snapshot.empty() || !dialog.empty()))
        return usageError("--size goes with --snapshot DIR");
    // Every run that passes the argument checks, snapshot or window, calls ensureRuntimeFolder
    // first.
    qt::ensureRuntimeFolder();
    if (!snapshot.empty()) {
        // The pictures are taken without a screen.
        useOffscreenPlatform();
        // Widgets need a QApplication; this one lives until the snapshot function returns.
        QApplication app(argc, argv);
        if (!dialog.empty())
            return writeSnapshot({snapshot, dialog, scenario});
        FolderSnapshotRequest request{snapshot, scenario};
        if (!size.empty() && !parseSize(size, request.width, request.height))
            return usageError("--size wants WIDTHxHEIGHT, such as 1600x1000");
        return writeFolderSnapshots(request);
    }
    if (dataFolder && !enterDataFolder())
        return 1;
    return runMainWindow(argc, argv, commandLine, scenario);
}

} // namespace velmora::desktop

#include "desktop/velmora_app.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>

#include "desktop/dialog_catalog.h"
#include "desktop/launcher_window.h"
#include "desktop/snapshot.h"
#include "model/scenario_file.h"
#include "platform/clock.h"
#include "qt/qt_ui.h"
#include "qt/runtime_folder.h"
#include "session/session.h"

namespace velmora::desktop {

namespace {

constexpr const char* kUsage = "usage: velmora [SCENARIO.ret]\n"
                               "       velmora --list-dialogs\n"
                               "       velmora --snapshot OUT.png --dialog NAME [SCENARIO.ret]\n";

int listDialogs() {
    for (const DialogEntry& entry : dialogCatalog())
        std::printf("%-14.*s %.*s\n", static_cast<int>(entry.name.size()), entry.name.data(),
                    static_cast<int>(entry.title.size()), entry.title.data());
    return 0;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "velmora: %s\n%s", message.c_str(), kUsage);
    return 2;
}

int runWindows(int argc, char** argv, const std::string& scenario) {
    QApplication app(argc, argv);
    qt::QtUi ui;
    SystemClock clock;
    Session session(ui, clock);
    if (!scenario.empty()) {
        session.scenarioPath = scenario;
        if (readScenario(session))
            setScenarioTitle(session, scenario);
        else
            std::fprintf(stderr, "velmora: cannot open %s\n", scenario.c_str());
    }
    LauncherWindow window(session);
    ui.setParentWindow(&window);
    window.show();
    return app.exec();
}

} // namespace

int runVelmora(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SnapshotRequest snapshot;
    bool wantSnapshot = false;
    std::string scenario;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        if (a == "--list-dialogs")
            return listDialogs();
        if (a == "--snapshot" || a == "--dialog") {
            if (!hasValue)
                return usageError(a + " needs a value");
            (a == "--snapshot" ? snapshot.output : snapshot.dialog) = args[++i];
            wantSnapshot = true;
        } else if (!a.empty() && a[0] == '-') {
            return usageError("unknown option " + a);
        } else if (scenario.empty()) {
            scenario = a;
        } else {
            return usageError("only one scenario can be opened");
        }
    }
    qt::ensureRuntimeFolder();
    if (wantSnapshot) {
        if (snapshot.output.empty() || snapshot.dialog.empty())
            return usageError("--snapshot and --dialog go together");
        snapshot.scenario = scenario;
        // The picture is taken without a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return writeSnapshot(snapshot);
    }
    return runWindows(argc, argv, scenario);
}

} // namespace velmora::desktop

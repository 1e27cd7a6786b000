#include "session/session.h"

namespace velmora {

int deviceMargin(std::int32_t thousandths, int dpi) {
    return static_cast<int>(dpi * thousandths * 0.001);
}

Session::Session(Ui& ui_, Clock& clock_) : ui(ui_), clock(clock_) {
    startUpScenario(scenario);
    randomSeed = clock.seconds();
    random.seed(randomSeed);
}

void setScenarioTitle(Session& session, const std::string& path) {
    session.windowTitle = "Retirement and Financial Planner - " + path;
}

bool isToolWindowOpen(const Session& session, ToolWindow window) {
    return session.toolWindowOpen[static_cast<std::size_t>(window)];
}

void setToolWindowOpen(Session& session, ToolWindow window, bool open) {
    session.toolWindowOpen[static_cast<std::size_t>(window)] = open;
}

bool toolWindowBlocks(const Session& session) {
    if (session.printBusy || session.fileDialogBusy)
        return true;
    for (bool open : session.toolWindowOpen) {
        if (open)
            return true;
    }
    return false;
}

void closeToolWindowsFlags(Session& session) {
    session.toolWindowOpen.fill(false);
    session.fileDialogBusy = false;
}

} // namespace velmora

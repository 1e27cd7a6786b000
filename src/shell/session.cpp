/*
 * Sets up a session at start-up and keeps its shared flags: the constructor makes a New scenario
 * with the default font and window placement and seeds the random generator from the clock. The
 * tool-window flags, indexed by ToolWindow, decide together with the print and file-dialog busy
 * flags whether toolWindowBlocks holds other actions off.
 */
#include "shell/session.h"

#include "common/text_format.h"

namespace velmora {

// dpi times thousandths of an inch over 1000, truncated: 750 thousandths at 96 dpi give 72.
int deviceMargin(std::int32_t thousandths, int dpi) {
    return static_cast<int>(dpi * thousandths * 0.001);
}

// Start-up: a New scenario with the default fonts and window of a first start.
Session::Session(Ui& ui_, Clock& clock_) : ui(ui_), clock(clock_) {
    newScenario(scenario);
    setBufferText(scenario.fonts[0].faceName, "Lucida");
    PreferencesRecord& p = scenario.preferences;
    p.windowLeft = 100;
    p.windowTop = 100;
    // Size and margins copy the live values, so the record and the live state begin alike.
    p.windowWidth = live.windowWidth;
    p.windowHeight = live.windowHeight;
    p.marginLeft = live.marginLeft;
    p.marginTop = live.marginTop;
    p.marginRight = live.marginRight;
    p.marginBottom = live.marginBottom;
    // The seed differs from one start to the next with the clock's seconds.
    randomSeed = clock.seconds();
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

/*
 * Holds the session helpers: margin conversion, start-up and the tool-window bookkeeping.
 * toolWindowOpen and toolWindows are indexed by ToolWindow and kept in step by setToolWindowOpen.
 * Guarded commands call bringToolWindowToFront and give way when it returns true. That happens
 * while a tool window is open or printBusy or fileDialogBusy is set. closeToolWindowsFlags resets
 * the window flags and the file-dialog flag but leaves printBusy as it is.
 */
#include "session/session.h"

#include "platform/dialog.h"

namespace velmora {

int deviceMargin(std::int32_t thousandths, int dpi) {
    // Example: 1000 thousandths at 600 dpi gives 600 device units; 500 gives 300; fractions are
    // truncated toward zero.
    return static_cast<int>(dpi * thousandths * 0.001);
}

Session::Session(Ui& ui_, Clock& clock_) : ui(ui_), clock(clock_) {
    // The scenario is set up before the generator is seeded; the seed from the clock's seconds is
    // kept in randomSeed.
    startUpScenario(scenario);
    randomSeed = clock.seconds();
    random.seed(randomSeed);
}

void sendMainWindowCommand(Session& session, int id) {
    if (session.mainWindow)
        session.mainWindow->command(id);
}

void setScenarioTitle(Session& session, const std::string& path) {
    session.windowTitle = "Retirement and Financial Planner - " + path;
}

bool isToolWindowOpen(const Session& session, ToolWindow window) {
    return session.toolWindowOpen[static_cast<std::size_t>(window)];
}

void setToolWindowOpen(Session& session, ToolWindow window, bool open, Controls* controls) {
    const auto i = static_cast<std::size_t>(window);
    session.toolWindowOpen[i] = open;
    // Closing always drops the stored controls, even if some are passed.
    session.toolWindows[i] = open ? controls : nullptr;
}

bool toolWindowBlocks(const Session& session) {
    // Print and file-dialog work block guarded commands even when no tool window is open.
    if (session.printBusy || session.fileDialogBusy)
        return true;
    for (bool open : session.toolWindowOpen) {
        if (open)
            return true;
    }
    return false;
}

bool bringToolWindowToFront(Session& session) {
    for (std::size_t i = 0; i < session.toolWindows.size(); ++i) {
        // Only windows that are open and have controls are raised; an open window without controls
        // still blocks.
        if (session.toolWindowOpen[i] && session.toolWindows[i])
            session.toolWindows[i]->bringToFront();
    }
    return toolWindowBlocks(session);
}

void closeToolWindowsFlags(Session& session) {
    session.toolWindowOpen.fill(false);
    session.toolWindows.fill(nullptr);
    session.fileDialogBusy = false;
}

} // namespace velmora

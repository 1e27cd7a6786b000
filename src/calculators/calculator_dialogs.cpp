/*
 * Holds helpers the calculator dialogs share: the monthly rate of a yearly percent, numeric reads
 * of fields, and runToolWindow. runToolWindow refuses a second copy of an open tool window and
 * marks the window open before running the dialog. It wraps the calculator's proc so the session
 * gets the live controls at init, and clears the open flag when the dialog returns.
 */
#include "calculators/calculator_dialogs.h"

#include <utility>

#include "common/number_checks.h"

namespace velmora {

// The rate is computed in double and then narrowed, e.g. 8 gives 0.08 / 12 ≈ 0.0066667.
float calculatorMonthlyRate(float yearlyPercent) {
    return static_cast<float>(yearlyPercent * 0.01 * (1.0 / 12.0));
}

double fieldDecimal(const Controls& dialog, int field, int maxChars) {
    return parseDecimalText(dialogFieldText(dialog, field, maxChars));
}

std::int32_t fieldInteger(const Controls& dialog, int field, int maxChars) {
    return parseIntegerText(dialogFieldText(dialog, field, maxChars));
}

namespace {

// Hands the session the tool window's controls once it shows, so that a guarded command
// can bring it to the front.
class ToolWindowProc final : public DialogProc {
public:
    ToolWindowProc(Session& session, ToolWindow window, DialogProc& proc)
        : session_(session), window_(window), proc_(proc) {}

    void init(Controls& dialog) override {
        // The open flag is set again, this time with the controls, so the session can bring this
        // window forward.
        setToolWindowOpen(session_, window_, true, &dialog);
        proc_.init(dialog);
    }
    void command(Controls& dialog, int id, Notification notification) override {
        proc_.command(dialog, id, notification);
    }
    void close(Controls& dialog) override { proc_.close(dialog); }

private:
    Session& session_;
    ToolWindow window_;
    DialogProc& proc_;
};

} // namespace

int runToolWindow(Session& session, ToolWindow window, const DialogTemplate& dialog,
                  DialogProc& proc) {
    if (isToolWindowOpen(session, window))
        return 0;
    // The flag is set before the dialog runs, so a nested request for the same window returns 0.
    setToolWindowOpen(session, window, true);
    ToolWindowProc registering(session, window, proc);
    const int result = session.ui.runToolDialog(dialog, registering);
    // The flag is cleared whatever button ended the dialog.
    setToolWindowOpen(session, window, false);
    return result;
}

} // namespace velmora

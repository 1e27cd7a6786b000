#pragma once
// What the calculator dialogs share: the monthly rate of a yearly percent, reading fields,
// and running a dialog as a tool window with its open flag.

#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// The monthly rate the calculators use: yearly percent x 0.01 x (1/12).
float calculatorMonthlyRate(float yearlyPercent);

// A field read as decimal text or as an integer, at most maxChars - 1 characters.
double fieldDecimal(const Controls& dialog, int field, int maxChars);
std::int32_t fieldInteger(const Controls& dialog, int field, int maxChars);

// Runs the dialog as the tool window `window`. While it is already open nothing opens and
// the result is 0 (the shell brings the open one to the front); otherwise the id of the
// button that closed it.
int runToolWindow(Session& session, ToolWindow window, const DialogTemplate& dialog,
                  DialogProc& proc);

} // namespace velmora

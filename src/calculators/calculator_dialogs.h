#pragma once
// What the calculator dialogs share: template building blocks, the monthly rate of a yearly
// percent, reading fields, and running a dialog as a tool window with its open flag.

#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// Static texts need no id of their own.
inline constexpr int kStaticId = -1;

ControlTemplate staticText(std::string text, int x, int y, int width, int height = 8);
ControlTemplate editField(int id, int x, int y, int width, int height = 12);
ControlTemplate readOnlyField(int id, int x, int y, int width, int height = 12);
ControlTemplate pushButton(int id, std::string text, int x, int y, int width = 50, int height = 14);
ControlTemplate defaultButton(int id, std::string text, int x, int y, int width = 50,
                              int height = 14);
ControlTemplate checkBox(int id, std::string text, int x, int y, int width, int height = 10);
ControlTemplate radioButton(int id, std::string text, int x, int y, int width, int height = 10);
ControlTemplate groupBox(std::string text, int x, int y, int width, int height);
ControlTemplate listView(int id, std::string columnTitles, int x, int y, int width, int height);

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

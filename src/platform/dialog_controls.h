#pragma once
// The building blocks every dialog template is written with: one function per kind of
// control, positions and sizes in dialog units.

#include <string>

#include "platform/dialog.h"

namespace velmora {

// Static texts need no id of their own.
inline constexpr int kStaticId = -1;

ControlTemplate staticText(std::string text, int x, int y, int width, int height = 8);
// A static text the procedure changes, so it has an id.
ControlTemplate staticText(int id, std::string text, int x, int y, int width, int height = 8);
ControlTemplate editField(int id, int x, int y, int width, int height = 12, std::string text = {});
ControlTemplate readOnlyField(int id, int x, int y, int width, int height = 12);
ControlTemplate pushButton(int id, std::string text, int x, int y, int width = 50, int height = 14);
ControlTemplate defaultButton(int id, std::string text, int x, int y, int width = 50,
                              int height = 14);
ControlTemplate checkBox(int id, std::string text, int x, int y, int width, int height = 10);
ControlTemplate radioButton(int id, std::string text, int x, int y, int width, int height = 10);
ControlTemplate groupBox(std::string text, int x, int y, int width, int height);
// A drop-down list; its height includes the list that drops down.
ControlTemplate comboBox(int id, int x, int y, int width, int height);
ControlTemplate listBox(int id, int x, int y, int width, int height);
// Arrows that step the number in the edit control placed just before it.
ControlTemplate upDown(int id, int x, int y, int width, int height);
ControlTemplate listView(int id, std::string columnTitles, int x, int y, int width, int height);

} // namespace velmora

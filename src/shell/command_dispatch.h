#pragma once
// The main window's command handler: every id of the menu, the accelerators, the toolbar
// and the ids that pages and dialogs send, mapped to its action.

#include <string>

namespace velmora {

class MainWindow;

// The quick tips' help topics (776..786), 0 for any other command.
int quickTipHelpContext(int command);

// The address the "Contact Velmora Software by Email" item hands to the mail program.
inline constexpr const char* kContactMailUrl = "mailto:support@velmora.org";

// `param` is the command message's first parameter: its low 16 bits are the id. Unknown ids
// do nothing.
void dispatchCommand(MainWindow& window, int param);

} // namespace velmora

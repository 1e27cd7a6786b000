#pragma once
// The three small choice dialogs of the File menu: "Create New Accounts" ("newtab"),
// "Update Accounts From a File" ("updatetab") and "Export Accounts to a File" ("export").

#include "platform/dialog.h"

namespace velmora {

class Session;

namespace account_choice_dialog {
inline constexpr int kFirstChoice = 801; // the radio buttons, in order
inline constexpr int kCreateNewHelp = 1568;
inline constexpr int kUpdateHelp = 1569;
inline constexpr int kExportHelp = 1570;
} // namespace account_choice_dialog

enum class AccountChoiceDialog { CreateNew, Update, Export };

DialogTemplate accountChoiceTemplate(AccountChoiceDialog which);

// Runs the dialog; the chosen radio button (0: tab file, 1: comma file, 2: by hand) or -1
// when it was cancelled. OK of Create and Update marks the scenario modified and stale.
int chooseAccountOperation(Session& session, AccountChoiceDialog which);

} // namespace velmora

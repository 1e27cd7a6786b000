#pragma once
// The account picker of the event dialogs: a list of the account names, optionally headed by
// "No Selection". Filling it sorts the account table itself by name.

#include <cstdint>

#include "model/records.h"
#include "platform/dialog.h"

namespace velmora {

enum class NoSelectionEntry { Without, With };

// Resets an account count outside 0..50 to 0, sorts the used accounts by name (letter case
// ignored, equal names keep their order; whole records move) and lists their names, after
// "No Selection" when asked. Selects the account whose id is `selectedId`; an id no account
// has selects "No Selection" where present and nothing otherwise.
void fillAccountPicker(Controls& dialog, int picker, AccountTable& table, NoSelectionEntry entry,
                       std::uint16_t selectedId);

// The account the picker's selection names; nullptr for "No Selection" or no selection.
Account* pickedAccount(const Controls& dialog, int picker, AccountTable& table,
                       NoSelectionEntry entry);

} // namespace velmora

/*
 * Fills an account picker list from the account table and maps its selection back to a record.
 * Both functions share one rule: with a "No Selection" entry the accounts start at list index 1,
 * and without one at index 0. fillAccountPicker sorts the table itself, so pickedAccount is only
 * right while the table keeps the order the list was filled in.
 */
#include "editing/account_picker.h"

#include <span>
#include <string_view>

#include "common/text_format.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"

namespace velmora {

namespace {

// Example: "No Selection" holds index 0, so the account at table position 2 sits at list index 3.
int firstAccountEntry(NoSelectionEntry entry) {
    return entry == NoSelectionEntry::With ? 1 : 0;
}

} // namespace

void fillAccountPicker(Controls& dialog, int picker, AccountTable& table, NoSelectionEntry entry,
                       std::uint16_t selectedId) {
    dialog.clearItems(picker);
    if (table.accountCount < 0 || table.accountCount > kMaxAccounts)
        table.accountCount = 0;
    if (entry == NoSelectionEntry::With)
        dialog.addItem(picker, "No Selection");
    sortAccountsByNameIgnoringCase(table);
    for (const Account& account : usedAccounts(table))
        dialog.addItem(picker, bufferText(account.name));

    const int position = findAccountById(table, selectedId);
    if (position >= 0)
        dialog.setSelection(picker, position + firstAccountEntry(entry));
    else if (entry == NoSelectionEntry::With)
        dialog.setSelection(picker, 0);
}

Account* pickedAccount(const Controls& dialog, int picker, AccountTable& table,
                       NoSelectionEntry entry) {
    // Example: with "No Selection", list index 3 maps to position 2, while index 0 gives -1 and so
    // nullptr; a position past the used accounts also gives nullptr.
    const int position = dialog.selection(picker) - firstAccountEntry(entry);
    const std::span<Account> accounts = usedAccounts(table);
    if (position < 0 || position >= static_cast<int>(accounts.size()))
        return nullptr;
    return &accounts[static_cast<std::size_t>(position)];
}

} // namespace velmora

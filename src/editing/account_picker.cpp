#include "editing/account_picker.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/text_format.h"
#include "model/scenario.h"

namespace velmora {

namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte-wise, as the classic case-blind compare did: both sides in lower case.
bool nameBefore(const Account& a, const Account& b) {
    const std::string_view x = bufferText(a.name);
    const std::string_view y = bufferText(b.name);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return static_cast<unsigned char>(lowerCase(p)) < static_cast<unsigned char>(lowerCase(q));
    });
}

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
    const std::span<Account> accounts = usedAccounts(table);
    std::stable_sort(accounts.begin(), accounts.end(), nameBefore);
    for (const Account& account : accounts)
        dialog.addItem(picker, bufferText(account.name));

    const int position = findAccountById(table, selectedId);
    if (position >= 0)
        dialog.setSelection(picker, position + firstAccountEntry(entry));
    else if (entry == NoSelectionEntry::With)
        dialog.setSelection(picker, 0);
}

Account* pickedAccount(const Controls& dialog, int picker, AccountTable& table,
                       NoSelectionEntry entry) {
    const int position = dialog.selection(picker) - firstAccountEntry(entry);
    const std::span<Account> accounts = usedAccounts(table);
    if (position < 0 || position >= static_cast<int>(accounts.size()))
        return nullptr;
    return &accounts[static_cast<std::size_t>(position)];
}

} // namespace velmora

// Any bytes given to the accounts file reader: it must load them or refuse them, never read
// or write out of bounds, and leave a table that nothing can index past.

#include <cstddef>
#include <cstdint>

#include "model/accounts_file.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::ScriptedUi ui;
    velmora::FixedClock clock;
    velmora::Session session(ui, clock);
    if (!velmora::readAccountsBytes(session, {data, size}, "fuzz.acc"))
        return 0;
    const velmora::AccountTable& table = session.scenario.accounts;
    if (table.accountCount < 0 || table.accountCount > velmora::kMaxAccounts)
        __builtin_trap();
    bool taken[velmora::kMaxAccounts] = {};
    for (const velmora::Account& account : table.accounts) {
        if (account.slot < 0 || account.slot >= velmora::kMaxAccounts || taken[account.slot])
            __builtin_trap();
        taken[account.slot] = true;
    }
    // Every used account can be found by its id, except one whose id means "no account".
    for (const velmora::Account& account : velmora::usedAccounts(table)) {
        if (account.id != velmora::kNoAccount && velmora::findAccountById(table, account.id) < 0)
            __builtin_trap();
    }
    if (velmora::encodeAccountsFile(session.scenario).size() != velmora::kAccountsFileSize)
        __builtin_trap();
    return 0;
}

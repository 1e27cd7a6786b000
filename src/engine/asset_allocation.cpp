// The Asset Allocation Withdrawal: a withdrawal spread over the selected accounts in
// proportion to their balances or in equal parts.

#include <array>

#include "engine/run_steps.h"
#include "session/session.h"

namespace velmora {

namespace {

using Selection = std::array<bool, kMaxAccounts>;

// Which used accounts, by position, the withdrawal is spread over.
Selection selectedAccounts(const Session& session) {
    // Positions follow the used-account list, while `aaSelected` is read by each account's slot,
    // so the two numberings must not be mixed.
    const AccountExtras& extras = session.scenario.extras;
    const auto accounts = usedAccounts(session.scenario.accounts);
    Selection selected{};
    for (std::size_t p = 0; p < accounts.size(); ++p)
        selected[p] = extras.aaSelected[static_cast<std::size_t>(slotOf(accounts[p]))] == 1;
    return selected;
}

// Each selected account's share of the withdrawal, by position.
void computeShares(Session& session, const Selection& selected) {
    RunState& run = session.run;
    const AccountTable& table = session.scenario.accounts;
    const auto accounts = usedAccounts(table);
    // Only selected accounts with a positive working balance count toward the total and the count.
    float total = 0;
    int count = 0;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        if (selected[p] && accounts[p].workingAmount > 0) {
            total += accounts[p].workingAmount;
            ++count;
        }
    }
    // Shares are zeroed first, so unselected or empty accounts keep 0. When no selected account
    // has a positive balance, every share stays 0.
    run.share.fill(0);
    if (!(total > 0))
        return;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        const Account& a = accounts[p];
        if (!selected[p] || !(a.workingAmount > 0))
            continue;
        // With `aaMode` 1, shares follow the balances: 300 and 100 give 0.75 and 0.25. Otherwise
        // each gets an equal part: a count of 4 gives 100/4 × 0.01 = 0.25.
        run.share[p] =
            table.aaMode == 1 ? a.workingAmount / total : static_cast<float>(100.0 / count * 0.01);
    }
}

} // namespace

// Returns the part of `amount` left unpaid. Before the output start age, nothing is paid and the
// whole amount comes back.
float AssetAllocationWithdraw(Session& session, float age, float amount, int purpose, int tag) {
    RunState& run = session.run;
    if (age < run.outputStartAge)
        return amount;
    const Selection selected = selectedAccounts(session);
    computeShares(session, selected);
    const auto accounts = usedAccounts(session.scenario.accounts);
    float paid = 0;
    float carry = 0;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        const Account& a = accounts[p];
        if (!selected[p] || !(run.share[p] > 0))
            continue;
        // An account's target is its share plus what earlier accounts could not pay. For example,
        // amount 1000 with shares 0.75 and 0.25 and a first balance of 500 pays 500 and carries
        // 250, so the second target is 250 + 250 = 500.
        const auto want = static_cast<float>(static_cast<double>(amount) * run.share[p] + carry);
        // A non-liquid or empty account pays nothing. The carry passes on unchanged, but this
        // account's own share is not added to it.
        if (!isLiquid(a.type) || !(a.workingAmount > 0))
            continue;
        const int position = static_cast<int>(p);
        // When the balance does not cover the target, the account is emptied and the passed flag
        // is false. Otherwise only the target is paid, with true.
        if (a.workingAmount <= want) {
            const float all = a.workingAmount;
            paid += all;
            carry = want - all;
            payFromAccount(session, position, all, age, purpose, false, tag);
        } else {
            paid += want;
            carry = 0;
            payFromAccount(session, position, want, age, purpose, true, tag);
        }
        // Stops as soon as the whole amount is paid, returning 0.
        if (paid >= amount)
            return 0;
    }
    const float rest = amount - paid;
    // A remainder of 1 or less is reported as 0.
    return rest > 1.0f ? rest : 0;
}

} // namespace velmora

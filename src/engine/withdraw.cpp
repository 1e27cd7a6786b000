// Withdraw: how money leaves the liquid accounts to pay for anything, with the taxes and
// penalties a withdrawal owes.

#include <cstdio>

#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// `position` must index a used account; callers pass positions from the usedAccounts walk or a
// non-negative firstInvestmentPosition.
Account& accountAt(Session& session, int position) {
    return session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
}

// Taxes and penalties of a withdrawal of x from one account. They are paid at the end of the
// year by the yearly accounting.
void applyWithdrawalRules(Session& session, Account& account, double x, float age, int purpose,
                          bool whole) {
    // Payments made for penalties, or for any purpose at or above kPayingPenalties, owe nothing.
    // Otherwise only tax-free and retirement accounts do.
    if (purpose >= kPayingPenalties)
        return;
    if (account.type != kTaxFreeSavings && account.type != kRetirementSavings)
        return;
    RunState& run = session.run;
    AccountExtras& extras = session.scenario.extras;
    const auto slot = static_cast<std::size_t>(slotOf(account));
    // Retirement withdrawals owe tax at runTaxRate percent, for example 1000 at 25 gives 250,
    // added to both withdrawalTaxes and taxes. Paying the withdrawal taxes themselves adds no new
    // tax.
    if (account.type == kRetirementSavings && purpose != kPayingWithdrawalTaxes) {
        const double tax = x * run.runTaxRate * 0.01;
        addTo(run.flows.withdrawalTaxes, tax);
        addTo(run.flows.taxes, tax);
    }
    // Before the slot's penalty age, either account type owes a penalty, for example 1000 at 10
    // gives 100.
    if (age < extras.penaltyAge[slot] && account.penaltyApplies != 0)
        addTo(run.flows.penalties, x * extras.penaltyRate[slot] * 0.01);
    // Recorded once, while still 0, and only for a retirement payment that covered the whole due
    // amount with penaltyApplies exactly 1.
    if (account.type == kRetirementSavings && whole && account.penaltyApplies == 1 &&
        extras.firstPenaltyAge[slot] == 0)
        extras.firstPenaltyAge[slot] = static_cast<std::uint16_t>(truncatedAge(age));
}

} // namespace

int firstInvestmentPosition(const Session& session) {
    // The position counts used accounts in table order. accountAt uses it as an index into the
    // full account array, so the two orders must agree.
    const auto accounts = usedAccounts(session.scenario.accounts);
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        if (accounts[p].type == kInvestmentSavings)
            return static_cast<int>(p);
    }
    return -1;
}

void reportPayment(Session& session, int position, double x, float age, int tag) {
    RunState& run = session.run;
    const char* name = run.accountName[static_cast<std::size_t>(position)].data();
    // The schedule line needs detailed results; the work-file line is written whenever "out" is
    // open.
    if (run.showDetailedResults && scheduleTextWanted(session))
        EmitScheduleLine(
            session, TextLine().add("      ").add(money(x).text).add(" from ").add(name).c_str(),
            tag);
    writeWorkLine(run.files.out, age, name, x);
}

void payFromAccount(Session& session, int position, float x, float age, int purpose, bool whole,
                    int tag) {
    Account& account = accountAt(session, position);
    // Balance and type total fall before the rules run, and no floor is applied here.
    account.workingAmount -= x;
    typeTotal(session.run, account.type) -= x;
    applyWithdrawalRules(session, account, x, age, purpose, whole);
    reportPayment(session, position, x, age, tag);
}

void Withdraw(Session& session, float principalPart, float age, int eventIndex, float amount,
              int purpose, float yearFraction, int tag) {
    RunState& run = session.run;
    // Before the output start age nothing is paid and no balance changes.
    if (age < run.outputStartAge)
        return;
    // A loan payment: the line and the amount are scaled by yearFraction. For example, amount
    // 1200, principal 900 and fraction 0.5 show 600, principal 450 and interest 150, and 600 is
    // withdrawn.
    if (principalPart > 0) {
        if (scheduleTextWanted(session)) {
            const double yf = yearFraction;
            char line[512];
            std::snprintf(line, sizeof line,
                          "  %s - Withdraw %s for monthly payments - principal=%s interest=%s",
                          eventIndex >= 0 && eventIndex < kMaxEvents
                              ? run.eventText[static_cast<std::size_t>(eventIndex)].data()
                              : "",
                          money(amount * yf).text, money(principalPart * yf).text,
                          money((static_cast<double>(amount) - principalPart) * yf).text);
            EmitScheduleLine(session, line, tag);
        }
        amount = static_cast<float>(static_cast<double>(amount) * yearFraction);
    }

    const AccountTable& table = session.scenario.accounts;
    const AccountExtras& extras = session.scenario.extras;
    // Asset allocation applies in aaMode 1 or 2 from aaStartAge on.
    const bool allocation = (table.aaMode == 1 || table.aaMode == 2) && age >= table.aaStartAge;
    const auto accounts = usedAccounts(session.scenario.accounts);
    float due = amount;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        const Account& account = accounts[p];
        if (age <= run.ownSourceUntil[p])
            continue; // a Withdrawal draws first from this account until its end age
        if (!isLiquid(account.type) || !(account.workingAmount > 0))
            continue;
        // At a selected account, if what is due is at least the minimum, the allocation spreads
        // it. Any remainder is then paid from this account and the following ones, and later
        // selected accounts may call the allocation again.
        if (allocation && due >= table.aaMinimumWithdrawal &&
            extras.aaSelected[static_cast<std::size_t>(slotOf(account))] == 1) {
            due = AssetAllocationWithdraw(session, age, due, purpose, tag);
            if (!(due > 0))
                return;
        }
        const int position = static_cast<int>(p);
        // A balance above the amount due pays it all (whole) and ends the call. Otherwise the
        // account is emptied and the rest moves on. For example, balances 300 and 1000 with 500
        // due give 300, then 200.
        if (account.workingAmount - due > 0) {
            payFromAccount(session, position, due, age, purpose, true, tag);
            return;
        }
        const float all = account.workingAmount;
        payFromAccount(session, position, all, age, purpose, false, tag);
        due -= all;
    }
    // What no liquid account could cover is taken from the first Investment account even beyond
    // its balance. Only its balance and the investment total fall, and no tax or penalty rules
    // apply.
    if (!(due > 0))
        return;
    const int position = firstInvestmentPosition(session);
    if (position < 0)
        return; // without an Investment account the rest is not withdrawn
    Account& investment = accountAt(session, position);
    investment.workingAmount -= due;
    run.totals.investmentTotal -= due;
    // Only the first depletion of the run sets the flag and its age.
    if (!run.flags.liquidDepleted) {
        run.flags.liquidDepleted = true;
        run.flags.liquidDepletedAge = truncatedAge(age);
    }
    const char* name = run.accountName[static_cast<std::size_t>(position)].data();
    if (run.showDetailedResults && scheduleTextWanted(session)) {
        char line[256];
        std::snprintf(line, sizeof line, "      Savings depleted -- %s withdrawn from %s.",
                      money(due).text, name);
        EmitScheduleLine(session, line, tag);
    }
    writeWorkLine(run.files.out, age, name, due);
}

} // namespace velmora

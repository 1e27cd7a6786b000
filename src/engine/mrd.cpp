// Minimum Required Distributions: each year a share of the accounts of an MRD table moves
// to the target account, taxed.

#include <cstdint>
#include <cstdio>

#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// Table 1 and table 2 have their own start ages; any other number reads table 3's. The caller
// keeps table within 1..kMrdTableCount.
std::int32_t tableStartAge(const AccountExtras& extras, int table) {
    switch (table) {
    case 1:
        return extras.mrdTable1StartAge;
    case 2:
        return extras.mrdTable2StartAge;
    default:
        return extras.mrdTable3StartAge;
    }
}

bool inTable(const Session& session, const Account& account, int table) {
    return mrdTableOf(session.scenario.extras, account) == table;
}

// The total of the table's accounts with a positive balance; fills their shares for the
// proportional and equal modes.
float MrdTotal(Session& session, int table, int mode) {
    // Only accounts with a positive balance count toward the total and the count. The total is the
    // sum of the table's balances.
    RunState& run = session.run;
    const auto accounts = usedAccounts(session.scenario.accounts);
    float total = 0;
    int count = 0;
    for (const Account& a : accounts) {
        if (inTable(session, a, table) && a.workingAmount > 0) {
            total += a.workingAmount;
            ++count;
        }
    }
    // Shares are cleared on every call, so mode 3 or a zero total leaves every share at 0. Shares
    // are indexed by position among the used accounts.
    run.share.fill(0);
    if (!(total > 0) || (mode != 1 && mode != 2))
        return total;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        const Account& a = accounts[p];
        if (inTable(session, a, table) && a.workingAmount > 0)
            run.share[p] =
                mode == 1 ? a.workingAmount / total : static_cast<float>(100.0 / count * 0.01);
    }
    return total;
}

// Bundles the target position, the age and the line tag, so that both the drain loop and the share
// loop can move money with one call.
struct Distribution {
    Session& session;
    int target;
    float age;
    int tag;

    // Moves x from the account at `position` to the target account, taxed.
    void give(int position, float x) const {
        RunState& run = session.run;
        auto& accounts = session.scenario.accounts.accounts;
        Account& from = accounts[static_cast<std::size_t>(position)];
        Account& to = accounts[static_cast<std::size_t>(target)];
        // Moving the whole balance sets it to exactly 0, so float subtraction leaves no residue
        // behind.
        from.workingAmount = x == from.workingAmount ? 0 : from.workingAmount - x;
        to.workingAmount += x;
        typeTotal(run, from.type) -= x;
        typeTotal(run, to.type) += x;
        // Tax is charged at the run's tax rate on the moved amount: 5000 at 25 gives 1250 of
        // withdrawal taxes. The full amount still reaches the target.
        const double tax = static_cast<double>(x) * run.runTaxRate * 0.01;
        addTo(run.flows.withdrawalTaxes, tax);
        addTo(run.flows.taxes, tax);
        reportPayment(session, position, x, age, tag);
    }
};

} // namespace

// Skips the event after its end age, and when its start year lies before the scenario's start
// year. The table number comes from auxA.
void MinimumDistribution(Session& session, int eventIndex) {
    RunState& run = session.run;
    const FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(eventIndex)];
    const AccountExtras& extras = session.scenario.extras;
    if (!(run.currentAge <= e.endAge) ||
        truncatedAge(e.startAge) < truncatedAge(session.scenario.header.startAge))
        return;
    const int table = e.auxA;
    if (table < 1 || table > kMrdTableCount)
        return;
    const bool text = scheduleTextWanted(session);
    char line[512];
    const int age = truncatedAge(run.currentAge);
    // The offset into the life-expectancy table is the whole age less the table's start age. A
    // negative offset writes a warning and moves nothing.
    const std::int64_t offsetWide = static_cast<std::int64_t>(age) - tableStartAge(extras, table);
    if (offsetWide < 0) {
        if (text) {
            std::snprintf(line, sizeof line,
                          "  Minimum Required Distributions - Detected a possible problem with the "
                          "start age of the distributions %d %d %d.",
                          age, extras.mrdTable1StartAge, 0);
            EmitScheduleLine(session, line, eventIndex);
        }
        return;
    }
    // An offset past the table is held at the last entry and warned about. With kMrdTableLength L
    // and an offset of 200, the lookup uses entry L - 1.
    int offset = static_cast<int>(offsetWide < kMrdTableLength ? offsetWide : kMrdTableLength);
    if (offset > kMrdTableLength - 1) {
        offset = kMrdTableLength - 1;
        if (text) {
            std::snprintf(line, sizeof line,
                          "  Minimum Required Distributions - Detected a possible problem with the "
                          "end age of the distributions %d %d %d.",
                          age, extras.mrdTable1StartAge, kMrdTableLength - 1);
            EmitScheduleLine(session, line, eventIndex);
        }
    }
    const float life =
        extras
            .mrdTableValues[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(offset)];
    int mode = session.scenario.accounts.mrdTransferMode;
    // Any transfer mode other than 1 or 2 is treated as mode 3, which drains accounts in order.
    if (mode != 1 && mode != 2)
        mode = 3;
    float distribution = 0;
    // A life expectancy that is not positive, including NaN, leaves the distribution at 0. That is
    // then reported as depletion.
    if (!(life > 0)) {
        if (text) {
            if (table == 2)
                std::snprintf(line, sizeof line,
                              "  Minimum Required Distributions - Detected a possible problem with "
                              "the Life Expectancy Values in Table 2.-%d,%f",
                              offset, static_cast<double>(life));
            else
                std::snprintf(line, sizeof line,
                              "  Minimum Required Distributions - Detected a possible problem with "
                              "the Life Expectancy Values in Table %d.",
                              table);
            EmitScheduleLine(session, line, eventIndex);
        }
    } else {
        // The distribution is the table's positive balances divided by the life expectancy: 100000
        // / 25 = 4000. MrdTotal also refreshes the shares used below.
        distribution = MrdTotal(session, table, mode) / life;
    }

    const char* tableName = run.mrdTableName[static_cast<std::size_t>(table - 1)].data();
    if (!(distribution > 0)) {
        if (text) {
            std::snprintf(line, sizeof line,
                          "  %s (using MRD Table %d) - selected MRD accounts were depleted.",
                          tableName, table);
            EmitScheduleLine(session, line, eventIndex);
        }
        // The depletion flag keeps only the first age at which it happened.
        if (!run.flags.mrdDepleted) {
            run.flags.mrdDepleted = true;
            run.flags.mrdDepletedAge = age;
        }
        return;
    }

    // The line is written even when no target account is found; in that case it names an empty
    // string.
    const int target = accountPosition(session, extras.mrdTargetAccountId);
    if (text) {
        std::snprintf(line, sizeof line,
                      "  %s (using MRD Table %d) -  %s Transferred to the %s account.", tableName,
                      table, money13(distribution).text,
                      target < 0 ? "" : run.accountName[static_cast<std::size_t>(target)].data());
        EmitScheduleLine(session, line, eventIndex);
    }
    if (target < 0)
        return; // nowhere to put the money: it stays where it is
    const Distribution move{session, target, run.currentAge, eventIndex};
    const auto accounts = usedAccounts(session.scenario.accounts);
    // Mode 3 takes from any of the table's accounts with money. Modes 1 and 2 take only from
    // Retirement Savings accounts that have a positive share.
    auto gives = [&](std::size_t p) {
        const Account& a = accounts[p];
        return inTable(session, a, table) && a.workingAmount > 0 &&
               (mode == 3 || (a.type == kRetirementSavings && run.share[p] > 0));
    };
    // Asks the accounts in order for `due`, each giving what it can.
    auto drain = [&](float due) {
        // Stops once the amount due is met. Accounts emptied earlier now hold 0, so gives skips
        // them.
        for (std::size_t p = 0; p < accounts.size() && due > 0; ++p) {
            if (!gives(p))
                continue;
            const float x = accounts[p].workingAmount < due ? accounts[p].workingAmount : due;
            move.give(static_cast<int>(p), x);
            due -= x;
        }
    };
    if (mode == 3) {
        drain(distribution);
        return;
    }
    // A shortfall carries into the next account's due. For example, 4000 split 0.5/0.5 with 1000
    // in the first account gives 1000 from the first, then wants 2000 + 1000 = 3000 from the
    // second. Any carry left at the end is drained in order.
    float carry = 0;
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        if (!gives(p))
            continue;
        const auto want =
            static_cast<float>(static_cast<double>(distribution) * run.share[p] + carry);
        const float balance = accounts[p].workingAmount;
        if (balance < want) {
            carry = want - balance;
            move.give(static_cast<int>(p), balance);
        } else {
            carry = 0;
            move.give(static_cast<int>(p), want);
        }
    }
    if (carry > 0)
        drain(carry);
}

} // namespace velmora

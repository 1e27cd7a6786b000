// What the Financial Events do each year: activation, and the Deposit, Withdrawal, Transfer
// and Fundamentals rules. Loans and mortgages are in loans.cpp, MRDs in mrd.cpp.

#include <cstdio>

#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// Returns the event's description held in the run state, indexed by event position.
const char* eventText(const Session& session, int eventIndex) {
    return session.run.eventText[static_cast<std::size_t>(eventIndex)].data();
}

// A negative position, meaning no account, prints as an empty name.
const char* accountNameAt(const Session& session, int position) {
    return position < 0 ? "" : session.run.accountName[static_cast<std::size_t>(position)].data();
}

// The position must be a valid index. The callers here first check that it is at least 0.
Account& accountAt(Session& session, int position) {
    return session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
}

bool isOneTime(const FinancialEvent& e) {
    return e.oneTime != 0;
}

// This year's amount of a recurring Deposit, Withdrawal or Transfer; grows the event's
// current value for the next year.
float recurringAmount(RunState& run, FinancialEvent& e) {
    // The plain amount is used when nothing grows it. Otherwise the growing `currentValue` is
    // used, which `ProcessEvent` sets to `amount` at activation. For example, a value of 1000 with
    // a 3% rate and 2% inflation returns 1000 this year and leaves 1050 for the next.
    float base = e.adjustRate == 0 && e.inflationAdjust == 0 ? e.amount : e.currentValue;
    double growth = e.adjustRate * 0.01;
    if (e.inflationAdjust != 0)
        growth += run.runInflationRate * 0.01;
    if (growth != 0)
        e.currentValue = static_cast<float>(e.currentValue * (1 + growth));
    // Only recurring amounts are scaled by the year fraction; a one-time amount is paid in full.
    if (!isOneTime(e))
        base = static_cast<float>(static_cast<double>(base) * run.yearFraction);
    return base;
}

// The event's line in "bigfile.tmp", with its value before this year's growth.
void writeEventWorkLine(Session& session, int eventIndex, const FinancialEvent& e) {
    const RunState& run = session.run;
    // A line is written only when the big work file is open and the age has reached the output
    // start. It holds the age with one decimal, the text, the kind and the current value.
    if (run.files.big != nullptr && run.currentAge >= run.outputStartAge)
        TextLine()
            .fixed(run.currentAge, 5, 1)
            .add("\t")
            .add(eventText(session, eventIndex))
            .add("\t")
            .integer(e.kind)
            .add("\t")
            .fixed(e.currentValue, 13, 2)
            .add("\n")
            .writeTo(run.files.big);
}

// The year of a one-time event, or of a transfer of everything.
bool sameWholeYear(const FinancialEvent& e, float age) {
    return truncatedAge(e.startAge) == truncatedAge(age);
}

// Status 2 retires the event after this call, because `ProcessEvent` acts only on status 1. A
// recurring deposit still pays in the year its end age is reached.
void deposit(Session& session, int eventIndex, FinancialEvent& e) {
    RunState& run = session.run;
    const float age = run.currentAge;
    if (!isOneTime(e)) {
        if (e.endAge <= age)
            e.status = 2;
    } else if (truncatedAge(e.startAge) >= truncatedAge(age)) {
        e.status = 2;
    }
    // Pays when the age is within the end age, or, for a one-time event, in its start year even
    // past the end age.
    if (!(age <= e.endAge || (isOneTime(e) && sameWholeYear(e, age))))
        return;
    // The work line is written before `recurringAmount`, so it shows the value before this year's
    // growth.
    writeEventWorkLine(session, eventIndex, e);

    const float base = recurringAmount(run, e);
    float amount = base;
    float tax = 0;
    const bool taxed = e.auxA != 0;
    if (taxed) {
        // With a 20% tax rate and a base of 1000, 200 goes to deposit taxes and 800 is deposited.
        tax = static_cast<float>(run.runTaxRate * 0.01 * base);
        addTo(run.flows.depositTaxes, tax);
        amount = static_cast<float>(base * (1 - run.runTaxRate * 0.01));
    }
    addTo(run.flows.totalIncoming, amount);
    addTo(run.flows.deposits, amount);
    const int position = accountPosition(session, e.accountId);
    // The flow totals above count the deposit in every case. The account and type total change
    // only from the output start age on, and only when the account is found.
    const bool credited = age >= run.outputStartAge && position >= 0;
    if (credited) {
        Account& account = accountAt(session, position);
        account.workingAmount += amount;
        typeTotal(run, account.type) += amount;
    }
    if (scheduleTextWanted(session)) {
        char line[512];
        if (taxed)
            std::snprintf(line, sizeof line,
                          "  %s - Deposit %s to %s. %s tax deducted from deposit.",
                          eventText(session, eventIndex), money(amount).text,
                          accountNameAt(session, position), money(tax).text);
        else
            std::snprintf(line, sizeof line, "  %s - Deposit %s to %s",
                          eventText(session, eventIndex), money(amount).text,
                          accountNameAt(session, position));
        EmitScheduleLine(session, line, eventIndex);
    }
    // The incoming work file gets a line only for a credited deposit.
    if (credited)
        writeWorkLine(run.files.in, age, accountNameAt(session, position), amount);
}

// The smart value: in a year whose random rates fell short of the fixed ones, a withdrawal
// that is large against the net worth is reduced, never below its minimum.
float smartAmount(const RunState& run, const FinancialEvent& e, float base) {
    const TypeTotals& t = run.totals;
    // Net worth is every type total, minus liabilities, plus any equity taken this year.
    const double worth = static_cast<double>(t.investmentTotal) + t.taxFreeTotal +
                         t.retirementTotal + t.equityTotal + t.assetTotal - t.liabilities +
                         run.equityTakenThisYear;
    float w = base;
    // The value is reduced only when worth is under 13 times the withdrawal. A shortfall of 5 cuts
    // 10000 by 2.66 × 5% to 8670. After two or more low random years, 15 is used instead, cutting
    // by 39.9%.
    if (worth < w * 13.0) {
        const double shortfall = run.lowRandomYears < 2 ? run.rateShortfall : 15.0;
        w = static_cast<float>(w - w * 2.66 * shortfall * 0.01);
    }
    // The minimum is applied before the cap, so a minimum above the base still yields the base.
    if (w < e.propertyTaxes) // the smart-value minimum
        w = e.propertyTaxes;
    if (w > base)
        w = base;
    return w;
}

void withdrawal(Session& session, int eventIndex, FinancialEvent& e) {
    RunState& run = session.run;
    const float age = run.currentAge;
    if (!isOneTime(e)) {
        if (e.endAge <= age)
            e.status = 2;
    } else if (age <= e.startAge) {
        e.status = 2;
    }
    if (!(age <= e.endAge || (isOneTime(e) && sameWholeYear(e, age))))
        return;
    writeEventWorkLine(session, eventIndex, e);

    float amount = recurringAmount(run, e);
    // The smart reduction applies only when the event's smart flag is set and this year's random
    // rates fell short.
    if (e.auxA != 0 && run.lowRandomYear)
        amount = smartAmount(run, e, amount);
    // The full amount is counted as withdrawn before any account is charged.
    addTo(run.flows.withdrawals, amount);
    if (scheduleTextWanted(session)) {
        char line[512];
        std::snprintf(line, sizeof line, "  %s - Withdraw %s", eventText(session, eventIndex),
                      money(amount).text);
        EmitScheduleLine(session, line, eventIndex);
    }

    float remaining = amount;
    // The event's own account is used only when the dialog marked it with `kOwnWithdrawalAccount`
    // and the id is non-negative.
    const int own = e.accountId >= 0 && e.years == kOwnWithdrawalAccount
                        ? accountPosition(session, e.accountId)
                        : -1;
    if (own >= 0 && age >= run.outputStartAge) {
        const Account& account = accountAt(session, own);
        if (isLiquid(account.type) && account.workingAmount > 0) {
            // A balance strictly above the amount covers it all, and the function returns. An
            // equal balance takes the emptying path, leaving 0 to pass on to `Withdraw`.
            if (account.workingAmount - remaining > 0) {
                payFromAccount(session, own, remaining, age, run.mode, true, eventIndex);
                return;
            }
            const float all = account.workingAmount;
            payFromAccount(session, own, all, age, run.mode, false, eventIndex);
            remaining -= all;
        }
        if (remaining > 0) {
            if (scheduleTextWanted(session)) {
                char line[512];
                std::snprintf(
                    line, sizeof line,
                    "      Withdrawal account %s depleted %s withdrawn from other accounts!",
                    accountNameAt(session, own), money(remaining).text);
                EmitScheduleLine(session, line, eventIndex);
            }
            // The depletion flag is set once, only after the scenario's first year, and it records
            // the first age at which this happened.
            if (truncatedAge(age) > truncatedAge(session.scenario.header.startAge) &&
                !run.flags.withdrawalAccountDepleted) {
                run.flags.withdrawalAccountDepleted = true;
                run.flags.withdrawalAccountDepletedAge = truncatedAge(age);
            }
        }
    }
    // What the own account did not cover goes through `Withdraw`. With no own account, that is the
    // whole amount.
    Withdraw(session, 0, age, eventIndex, remaining, run.mode, run.yearFraction, eventIndex);
}

void transfer(Session& session, int eventIndex, FinancialEvent& e) {
    RunState& run = session.run;
    const float age = run.currentAge;
    // Transfers that move everything follow the one-time retirement and start-year rules.
    const bool once = isOneTime(e) || e.transferAll == 1;
    if (!once) {
        if (e.endAge <= age)
            e.status = 2;
    } else if (age <= e.startAge) {
        e.status = 2;
    }
    if (!(age <= e.endAge || (once && sameWholeYear(e, age))))
        return;

    const int source = accountPosition(session, e.auxA);
    const int target = accountPosition(session, e.accountId);
    float amount = 0;
    // Transfer all takes the source balance when the source is found and 0 otherwise.
    // `recurringAmount` is then not called, so `currentValue` does not grow.
    if (e.transferAll == 1)
        amount = source >= 0 ? accountAt(session, source).workingAmount : 0;
    else
        amount = recurringAmount(run, e);

    float moved = 0;
    float shortfall = 0;
    if (age >= run.outputStartAge && source >= 0 && target >= 0) {
        Account& from = accountAt(session, source);
        Account& to = accountAt(session, target);
        // An overdrawn source has nothing to give.
        const float available = from.workingAmount > 0 ? from.workingAmount : 0;
        moved = amount;
        if (e.transferAll == 1) {
            moved = available;
        } else if (available < amount) {
            shortfall = amount - available;
            moved = available;
        }
        // Moving money out of retirement savings into any other type adds tax on the moved sum
        // without reducing it. At 25%, moving 1000 adds 250 to both withdrawal taxes and total
        // taxes.
        if (from.type == kRetirementSavings && to.type != kRetirementSavings) {
            const double tax = run.runTaxRate * 0.01 * moved;
            addTo(run.flows.withdrawalTaxes, tax);
            addTo(run.flows.taxes, tax);
        }
        from.workingAmount -= moved;
        typeTotal(run, from.type) -= moved;
        to.workingAmount += moved;
        typeTotal(run, to.type) += moved;
    }
    // The schedule line is written even when nothing moved, showing 0 for a source or target that
    // was not found.
    if (scheduleTextWanted(session)) {
        char line[512];
        std::snprintf(line, sizeof line, "  %s %s %s from %s to %s ",
                      eventText(session, eventIndex), " Transfer", money(moved).text,
                      accountNameAt(session, source), accountNameAt(session, target));
        EmitScheduleLine(session, line, eventIndex);
    }
    if (shortfall > 0) {
        if (scheduleTextWanted(session)) {
            char line[512];
            std::snprintf(line, sizeof line, "  %s - %s depleted %s not transferred!",
                          eventText(session, eventIndex), accountNameAt(session, source),
                          money(shortfall).text);
            EmitScheduleLine(session, line, eventIndex);
        }
        // The age of the first failed transfer is kept, and each later failure only raises the
        // count.
        if (run.flags.transfersNotDone == 0)
            run.flags.transfersNotDoneAge = truncatedAge(age);
        ++run.flags.transfersNotDone;
    }
}

// Rate changes, once, when the event becomes active.
void fundamentals(Session& session, int eventIndex, FinancialEvent& e) {
    // The header line is always written when schedule text is wanted, and only the rates that
    // actually change are listed under it. `e.rate` sets the account's rate, `e.amount` the tax
    // rate and `e.downPayment` the inflation rate.
    RunState& run = session.run;
    const bool text = scheduleTextWanted(session);
    char line[512];
    if (text) {
        std::snprintf(line, sizeof line, "  %s - Rate Changes: ", eventText(session, eventIndex));
        EmitScheduleLine(session, line, eventIndex);
    }
    const int position = e.accountId >= 0 ? accountPosition(session, e.accountId) : -1;
    if (position >= 0 && accountAt(session, position).workingRate != e.rate) {
        accountAt(session, position).workingRate = e.rate;
        if (text) {
            char prefix[64];
            std::snprintf(prefix, sizeof prefix, "     %s = ", accountNameAt(session, position));
            RateText(line, sizeof line, prefix, e.rate);
            EmitScheduleLine(session, line, eventIndex);
        }
    }
    if (run.runTaxRate != e.amount) {
        run.runTaxRate = e.amount;
        if (text) {
            RateText(line, sizeof line, "     Tax Rate = ", e.amount);
            EmitScheduleLine(session, line, eventIndex);
        }
    }
    if (run.runInflationRate != e.downPayment) {
        run.runInflationRate = e.downPayment;
        if (text) {
            RateText(line, sizeof line, "     Inflation Rate = ", e.downPayment);
            EmitScheduleLine(session, line, eventIndex);
        }
    }
    // Status 2 makes these changes apply only once, in the activation year.
    e.status = 2;
}

} // namespace

void ProcessEvent(Session& session, int eventIndex) {
    RunState& run = session.run;
    FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(eventIndex)];
    // Activation happens once, in the first year the start age is reached. It resets the current
    // value to the base amount and clears `sold`.
    if (e.status == 0 && e.startAge <= run.currentAge) {
        e.status = 1;
        e.currentValue = e.amount;
        e.sold = 0;
        // Fundamentals ends with status 2, so the switch below is skipped for it. A loan or
        // mortgage is started here and then runs its first year in this same call.
        if (e.kind == kFundamentals)
            fundamentals(session, eventIndex, e);
        else if (e.kind == kLoan || e.kind == kMortgage)
            startLoan(session, eventIndex);
    }
    // Inactive events (status 0) and retired events (status 2) do nothing this year.
    if (e.status != 1)
        return;
    switch (e.kind) {
    case kMrdMarker:
        MinimumDistribution(session, eventIndex);
        break;
    case kDeposit:
        deposit(session, eventIndex, e);
        break;
    case kLoan:
    case kMortgage:
        runLoanYear(session, eventIndex);
        break;
    case kTransfer:
        transfer(session, eventIndex, e);
        break;
    case kWithdrawal:
        withdrawal(session, eventIndex, e);
        break;
    default:
        break; // the Asset Allocation event acts through Withdraw
    }
}

} // namespace velmora

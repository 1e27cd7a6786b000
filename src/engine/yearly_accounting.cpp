// The close of a simulated year: growth of every account, random rates, tax on savings
// interest, property growth, the tax and penalty lines, the summaries and the year's flows.

#include <cmath>
#include <cstdio>

#include "engine/random_rates.h"
#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

float GrowthOf(float amount, float ratePercent) {
    // Percent growth computed in long double, for example 10000 at 5 gives 500.
    return static_cast<float>(static_cast<long double>(amount) * ratePercent * 0.01L);
}

bool groupHasRandomRange(const GroupTable& groups, int group) {
    // A group outside the table, or with both bounds zero, has no random range.
    if (group < 0 || group >= kGroupCount)
        return false;
    const auto g = static_cast<std::size_t>(group);
    return groups.groupRandomMinRate[g] != 0 || groups.groupRandomMaxRate[g] != 0;
}

void drawGroupRates(Session& session) {
    GroupRates& rates = session.run.groups;
    const GroupTable& groups = session.scenario.groups;
    // Each year every group is marked unused and set to -1000. Groups with a range then draw one
    // rate, which all their accounts share this year.
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        rates.groupRateUsed[g] = false;
        rates.groupRate[g] = -1000.0f;
        if (groupHasRandomRange(groups, static_cast<int>(g)))
            rates.groupRate[g] = DrawRandomRate(session.random, groups.groupRandomMinRate[g],
                                                groups.groupRandomMaxRate[g]);
    }
}

// The rate line of an account that grew by a random rate; with group rates once per group
// and year, which is also when the group's statistics count the rate.
void rateLine(Session& session, int position, float rate) {
    RunState& run = session.run;
    // Returning here when detailed results are off also skips the group statistics, so those
    // counts, sums, minimum and maximum are kept only in detailed runs.
    if (!run.showDetailedResults)
        return;
    const Account& account = session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
    char prefix[64];
    if (run.groupRandomRates) {
        const auto g = static_cast<std::size_t>(account.groupIndex);
        // Only the first account of a group to grow this year reports and counts the group's rate.
        if (run.groups.groupRateUsed[g])
            return;
        run.groups.groupRateUsed[g] = true;
        GroupRates& stats = run.groups;
        stats.groupStatCount[g] += 1;
        stats.groupStatSum[g] += rate;
        if (rate < stats.groupStatMin[g])
            stats.groupStatMin[g] = rate;
        if (rate > stats.groupStatMax[g])
            stats.groupStatMax[g] = rate;
        // The statistics were updated above, even when no text is wanted.
        if (!scheduleTextWanted(session))
            return;
        std::snprintf(prefix, sizeof prefix, "      %s rate=", run.groupName[g].data());
    } else {
        if (!scheduleTextWanted(session))
            return;
        std::snprintf(prefix, sizeof prefix,
                      "      %s rate=", run.accountName[static_cast<std::size_t>(position)].data());
    }
    char line[128];
    RateText(line, sizeof line, prefix, rate);
    EmitScheduleLine(session, line, kTagRateLine);
}

void growAccount(Session& session, int position) {
    RunState& run = session.run;
    Account& account = session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
    float rate = account.workingRate;
    bool random = false;
    // Group random rates take precedence, then the account's own range, and otherwise workingRate.
    // An account rate is drawn even for an empty account, but its statistics count only when the
    // balance is positive.
    if (run.groupRandomRates) {
        if (groupHasRandomRange(session.scenario.groups, account.groupIndex)) {
            rate = run.groups.groupRate[static_cast<std::size_t>(account.groupIndex)];
            random = true;
        }
    } else if (run.accountRandomRates) {
        if (account.randomMinRate != 0 || account.randomMaxRate != 0) {
            rate = DrawRandomRate(session.random, account.randomMinRate, account.randomMaxRate);
            random = true;
            if (account.workingAmount > 0) {
                ++account.runCounter;
                if (rate < account.runValue64)
                    account.runValue64 = rate;
                if (rate > account.runValue68)
                    account.runValue68 = rate;
                account.runValue72 += rate;
            }
        }
    }
    // Empty or negative balances do not grow.
    if (!(account.workingAmount > 0))
        return;

    const float age = run.currentAge;
    const char* name = run.accountName[static_cast<std::size_t>(position)].data();
    YearFlows& flows = run.flows;
    switch (account.type) {
    case kInvestmentSavings:
    case kTaxFreeSavings:
    case kRetirementSavings: {
        // Interest is computed for a full year and then scaled. For example, 10000 at 5% with
        // yearFraction 0.5 earns 250. The random-rate sums use the unscaled rate.
        float interest = GrowthOf(account.workingAmount, rate);
        if (random) {
            ++run.randomCount;
            run.randomRateSum += rate;
            run.fixedRateSum += account.workingRate;
            rateLine(session, position, rate);
        }
        interest = static_cast<float>(static_cast<double>(interest) * run.yearFraction);
        // Only Investment interest is taxable. Its tax at runTaxRate is booked only when the
        // interest is positive, and is paid at the year's close by payTaxesAndPenalties.
        if (account.type == kInvestmentSavings) {
            if (interest > 0) {
                const double tax = static_cast<double>(interest) * run.runTaxRate * 0.01;
                addTo(flows.savingsTax, tax);
                addTo(flows.taxes, tax);
            }
            flows.taxableIncome += interest;
        } else {
            flows.nonTaxableIncome += interest;
        }
        typeTotal(run, account.type) += interest;
        account.workingAmount += interest;
        flows.totalIncoming += interest;
        writeWorkLine(run.files.in, age, name, interest);
        break;
    }
    case kAsset:
    case kEquity: {
        // The change uses the scaled rate. For example, 200000 at -2 for a full year gives a
        // change of -4000 and a balance of 196000. Depreciation therefore accumulates as a
        // negative number.
        const double growth = static_cast<double>(rate) * 0.01 * run.yearFraction;
        const auto change = static_cast<float>(account.workingAmount * growth);
        if (random)
            rateLine(session, position, rate);
        if (rate > 0) {
            flows.appreciation += change;
            flows.totalIncoming += change;
        } else if (rate < 0) {
            flows.depreciation += change;
        }
        // Equity changes always go to the "in" file. Asset gains go to "in" and losses to "out",
        // and an asset at rate 0 writes nothing.
        if (account.type == kEquity || rate > 0)
            writeWorkLine(run.files.in, age, name, change);
        else if (rate < 0)
            writeWorkLine(run.files.out, age, name, change);
        typeTotal(run, account.type) += change;
        account.workingAmount = static_cast<float>(account.workingAmount * (1 + growth));
        break;
    }
    default:
        break;
    }
}

// Whether this year's random rates fell short of the accounts' own rates, for the
// Withdrawal's smart value.
void compareRandomRates(RunState& run) {
    float randomAverage = 0;
    float fixedAverage = 0;
    // Only savings accounts that used a random rate are counted. With none, both averages are 0
    // and the year is not low.
    if (run.randomCount > 0) {
        randomAverage = run.randomRateSum / static_cast<float>(run.randomCount);
        fixedAverage = run.fixedRateSum / static_cast<float>(run.randomCount);
    }
    // For example, a fixed average of 6 against a random average of 4 gives a shortfall of 2.
    // lowRandomYears counts consecutive low years and resets on any other year.
    if (fixedAverage > randomAverage) {
        run.lowRandomYear = true;
        run.rateShortfall = fixedAverage - randomAverage;
        ++run.lowRandomYears;
    } else {
        run.lowRandomYear = false;
        run.rateShortfall = 0;
        run.lowRandomYears = 0;
    }
}

// Mortgaged houses appreciate; assets and equity bought with a loan follow their account.
void growProperty(Session& session) {
    RunState& run = session.run;
    const int count = session.run.eventCount;
    // Runs every year regardless of the output start age, over events that have started.
    for (int i = 0; i < count; ++i) {
        FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        if (!(e.startAge <= run.currentAge))
            continue;
        if (e.kind == kLoan) {
            const int position = accountPosition(session, e.accountId);
            if (position < 0)
                continue;
            const Account& account =
                session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
            // A loan's value grows by its asset or equity account's full-year rate, not scaled by
            // yearFraction.
            if (account.type == kAsset || account.type == kEquity)
                e.currentValue =
                    static_cast<float>(e.currentValue * (1 + account.workingRate * 0.01));
        } else if (e.kind == kMortgage) {
            // Mortgage growth is scaled by yearFraction and added to the equity total.
            const auto growth =
                static_cast<float>(e.appreciationRate * 0.01 * e.currentValue * run.yearFraction);
            run.totals.equityTotal += growth;
            if (e.appreciationRate > 0) {
                run.flows.appreciation += growth;
                run.flows.totalIncoming += growth;
            } else if (e.appreciationRate < 0) {
                run.flows.depreciation += growth;
            }
            e.currentValue += growth;
            // One-time purchases count the whole value as equity. Otherwise equity is value -
            // amount + downPayment + principalPaid, for example 300000 - 250000 + 50000 + 20000 =
            // 120000.
            e.equity = e.oneTime != 0
                           ? e.currentValue
                           : static_cast<float>(static_cast<double>(e.currentValue) - e.amount +
                                                e.downPayment + e.principalPaid);
        }
    }
}

void amountLine(Session& session, const char* format, float amount) {
    // The formatting is skipped when no line would be kept. The amount fills the format's %s
    // through money13.
    if (!scheduleTextWanted(session))
        return;
    char line[128];
    std::snprintf(line, sizeof line, format, money13(amount).text);
    EmitScheduleLine(session, line, kTagOtherLine);
}

void payTaxesAndPenalties(Session& session) {
    RunState& run = session.run;
    YearFlows& flows = run.flows;
    const float age = run.currentAge;
    // Each amount is paid through Withdraw with no principal part, so the amount is not scaled
    // again. Before the output start age Withdraw pays nothing.
    if (flows.savingsTax > 0) {
        amountLine(session, "  Pay %s Tax On Savings Interest", flows.savingsTax);
        Withdraw(session, 0, age, -1, flows.savingsTax, run.mode, run.yearFraction, kTagOtherLine);
    }
    if (flows.withdrawalTaxes > 0) {
        amountLine(session, "  Withdrawal Taxes = %s", flows.withdrawalTaxes);
        // Paid with kPayingWithdrawalTaxes, so paying it adds no new withdrawal tax.
        Withdraw(session, 0, age, -1, flows.withdrawalTaxes, kPayingWithdrawalTaxes,
                 run.yearFraction, kTagOtherLine);
    }
    if (flows.penalties > 0) {
        amountLine(session, "  Penalties Paid = %s", flows.penalties);
        // The first year with penalties sets the red flag and its age once.
        if (!run.flags.penaltyPaid) {
            run.flags.penaltyPaid = true;
            run.flags.redFlagPenaltyAge = truncatedAge(age);
        }
        Withdraw(session, 0, age, -1, flows.penalties, kPayingPenalties, run.yearFraction,
                 kTagOtherLine);
    }
    // Deposit taxes are only shown here and not withdrawn.
    if (flows.depositTaxes > 0)
        amountLine(session, "  Deposit Taxes = %s", flows.depositTaxes);
}

void summary(Session& session) {
    const YearFlows& f = session.run.flows;
    EmitScheduleLine(session, "Summary:", kTagOtherLine);
    amountLine(session, "    Total Incoming=%s", f.totalIncoming);
    // The totals are always printed; each part only when positive.
    auto part = [&](const char* format, float amount) {
        if (amount > 0)
            amountLine(session, format, amount);
    };
    part("       Deposits=%s", f.deposits);
    part("       Taxable Income=%s", f.taxableIncome);
    part("       Non Taxable Income=%s", f.nonTaxableIncome);
    part("       Loans=%s", f.loans);
    part("       Selling Assets/Property=%s", f.propertySales);
    part("       Appreciation=%s", f.appreciation);
    // Depreciation accumulates negative, so it is shown and summed as a magnitude. This outgoing
    // total adds the three named taxes, where WritePlotFlows uses flows.taxes.
    const float depreciation = std::fabs(f.depreciation);
    const auto outgoing = static_cast<float>(static_cast<double>(f.withdrawals) + f.savingsTax +
                                             f.interestPaid + f.penalties + f.propertyTaxes +
                                             f.withdrawalTaxes + f.closingCosts + depreciation);
    amountLine(session, "    Total Outgoing=%s", outgoing);
    part("       Withdrawals=%s", f.withdrawals);
    part("       Interest Paid=%s", f.interestPaid);
    part("       Taxes on withdrawals=%s", f.withdrawalTaxes);
    part("       Taxes on savings interest=%s", f.savingsTax);
    part("       Property taxes=%s", f.propertyTaxes);
    part("       Closing costs=%s", f.closingCosts);
    part("       Penalties Paid=%s", f.penalties);
    part("       Depreciation=%s", depreciation);
}

void accountSummary(Session& session) {
    EmitScheduleLine(session, "End Of Year Account Summary:", kTagOtherLine);
    const auto accounts = usedAccounts(session.scenario.accounts);
    // Positions follow usedAccounts, which is also how accountName is indexed.
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        TextLine line;
        line.add("  ")
            .add(session.run.accountName[p].data())
            .add("=")
            .padded(money13(accounts[p].workingAmount).text, 20, true);
        EmitScheduleLine(session, line.c_str(), kTagOtherLine);
    }
}

} // namespace

void YearlyAccounting(Session& session) {
    RunState& run = session.run;
    // These flows start each year at zero. Deposits, withdrawals and the other flows are not reset
    // here.
    run.flows.savingsTax = 0;
    run.flows.appreciation = 0;
    run.flows.depreciation = 0;
    run.equityTakenThisYear = 0;
    drawGroupRates(session);

    // Growth and the random-rate comparison run only from the output start age. Property growth,
    // tax payment and the plot flows follow every year.
    if (run.currentAge >= run.outputStartAge) {
        if (run.showDetailedResults) {
            if (run.accountRandomRates)
                EmitScheduleLine(session, "  Account random interest rates in effect.",
                                 kTagOtherLine);
            else if (run.groupRandomRates)
                EmitScheduleLine(session, "  Group random interest rates in effect.",
                                 kTagOtherLine);
        }
        run.randomCount = 0;
        run.randomRateSum = 0;
        run.fixedRateSum = 0;
        const int count = static_cast<int>(usedAccounts(session.scenario.accounts).size());
        for (int p = 0; p < count; ++p)
            growAccount(session, p);
        if (run.accountRandomRates || run.groupRandomRates)
            compareRandomRates(run);
    }

    growProperty(session);
    payTaxesAndPenalties(session);
    if (run.showDetailedResults && scheduleTextWanted(session))
        summary(session);
    if (run.showAccounts && scheduleTextWanted(session))
        accountSummary(session);
    // The plot flows are written before the resets below, so they see this year's taxes and
    // closing costs.
    WritePlotFlows(session);

    run.flows.withdrawalTaxes = 0;
    run.flows.propertyTaxes = 0;
    run.flows.savingsTax = 0;
    run.flows.taxes = 0;
    run.flows.closingCosts = 0;
}

void WritePlotFlows(Session& session) {
    RunState& run = session.run;
    // Years before the output start age get no record and no plot lines.
    if (run.currentAge < run.outputStartAge)
        return;
    const YearFlows& f = run.flows;
    const float depreciationAndClosing = std::fabs(f.depreciation) + f.closingCosts;
    const auto outgoing =
        static_cast<float>(static_cast<double>(f.withdrawals) + f.taxes + f.interestPaid +
                           f.penalties + std::fabs(f.depreciation) + f.closingCosts);
    // The order of these thirteen values is the order of the year record slots from
    // kYearTotalIncoming and of the plot file's columns.
    const float flows[13] = {
        f.totalIncoming, f.deposits,     f.taxableIncome,       f.nonTaxableIncome, outgoing,
        f.withdrawals,   f.taxes,        f.interestPaid,        f.penalties,        f.loans,
        f.propertySales, f.appreciation, depreciationAndClosing};
    if (run.yearIndex >= 0 && run.yearIndex < kMaxResultRows) {
        auto& record = session.results.yearRecords[static_cast<std::size_t>(run.yearIndex)];
        for (std::size_t k = 0; k < 13; ++k)
            record[kYearTotalIncoming + k] = flows[k];
    }
    if (std::FILE* plot = run.files.plot) {
        TextLine line;
        for (std::size_t k = 0; k < 13; ++k)
            line.add(k == 0 ? "" : " ").fixed(flows[k], 0, 2);
        line.add("\n").writeTo(plot);
    }
    if (std::FILE* big = run.files.big) {
        struct Flow {
            const char* name;
            const char* kind;
            double amount;
        };
        // Each line carries its kind field: "2" for money coming in, "6" for money going out.
        const Flow lines[] = {
            {"Interest Earned", "2", static_cast<double>(f.taxableIncome) + f.nonTaxableIncome},
            {"Equity", "2", f.propertySales},
            {"Appreciation", "2", f.appreciation},
            {"Taxes", "6", f.taxes},
            {"Interest Paid", "6", f.interestPaid},
            {"Penalties", "6", f.penalties}};
        for (const Flow& flow : lines)
            TextLine()
                .fixed(run.currentAge, 5, 1)
                .add("\t")
                .add(flow.name)
                .add("\t")
                .add(flow.kind)
                .add("\t")
                .fixed(flow.amount, 13, 2)
                .add("\n")
                .writeTo(big);
    }
}

} // namespace velmora

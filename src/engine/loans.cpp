// Loans and mortgages: the start, the monthly payments year by year, property taxes, payoff
// and sale.

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "common/payment.h"
#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// Returns the run's terminated copy of the event's description, which copyTexts fills in the run's
// sorted event order, so eventIndex must be an index into that sorted table.
const char* eventText(const Session& session, int eventIndex) {
    return session.run.eventText[static_cast<std::size_t>(eventIndex)].data();
}

// Turns the annual percent rate into a monthly fraction: a rate of 6 gives 6 × (1/12) × 0.01 =
// 0.005.
float monthlyRate(const FinancialEvent& e) {
    return static_cast<float>(e.rate * 0.083333333333 * 0.01);
}

// The amount the loan finances is the price less the down payment, worked out in double and then
// narrowed: 200000 with 40000 down gives 160000.
float financedPrincipal(const FinancialEvent& e) {
    return static_cast<float>(static_cast<double>(e.amount) - e.downPayment);
}

// For loans and mortgages, oneTime works as the paid-off mark. OpenRunOutputs clears it to 0, and
// runLoanYear, payOff and sell set it to 1.
bool isPaidOff(const FinancialEvent& e) {
    return e.oneTime != 0;
}

// A line naming the event and one amount: "  %s - Withdraw %s for down payment" and the like.
void amountLine(Session& session, int eventIndex, const char* format, double amount) {
    // Each line helper returns before it formats anything when no schedule text is wanted, so a
    // quiet run builds no strings. snprintf truncates text longer than the buffer.
    if (!scheduleTextWanted(session))
        return;
    char line[512];
    std::snprintf(line, sizeof line, format, eventText(session, eventIndex), money(amount).text);
    EmitScheduleLine(session, line, eventIndex);
}

// A line with one amount and no description.
void moneyLine(Session& session, int eventIndex, const char* format, double amount) {
    if (!scheduleTextWanted(session))
        return;
    char line[256];
    std::snprintf(line, sizeof line, format, money(amount).text);
    EmitScheduleLine(session, line, eventIndex);
}

void totalsLine(Session& session, int eventIndex, const FinancialEvent& e) {
    if (!scheduleTextWanted(session))
        return;
    char line[512];
    std::snprintf(line, sizeof line, "    Total Principal=%s Total Interest=%s",
                  money(e.principalPaid).text, money(e.interestPaid).text);
    EmitScheduleLine(session, line, eventIndex);
}

// Charges the amount through Withdraw with 0 where payYear passes the year's principal. The event
// index serves as both the event and the line tag.
void withdrawFor(Session& session, int eventIndex, float amount) {
    RunState& run = session.run;
    Withdraw(session, 0, run.currentAge, eventIndex, amount, run.mode, run.yearFraction,
             eventIndex);
}

// Gives -1 when the event's account id matches no account; otherwise it gives that account's type.
// Because of this, a type other than -1 also means the position is valid.
int loanAccountType(const Session& session, const FinancialEvent& e) {
    const int position = accountPosition(session, e.accountId);
    return position < 0
               ? -1
               : session.scenario.accounts.accounts[static_cast<std::size_t>(position)].type;
}

// Pays one year, which is twelve months of the amortization schedule. In extra-principal mode 1
// the extra applies every year. In mode 2 it applies only from the output start age on, counted
// from monthsBefore. The principal lowers liabilities. For a mortgage it also moves that amount
// from the asset total to equity.
void payYear(Session& session, int eventIndex, FinancialEvent& e, int monthsBefore) {
    RunState& run = session.run;
    float extra = 0;
    int extraFrom = 0;
    if (e.extraPrincipalMode == 1) {
        extra = e.extraPrincipal;
    } else if (e.extraPrincipalMode == 2) {
        extra = run.currentAge < run.outputStartAge ? 0 : e.extraPrincipal;
        extraFrom = monthsBefore;
    }
    const int firstMonth = e.transferAll; // the month counter
    const MonthsPaid paid = run.amortization[static_cast<std::size_t>(eventIndex)].paid(
        firstMonth, firstMonth + 11, extra, extraFrom);
    // The month counter moves on by twelve per paid year: months 0..11 leave 12, and months 12..23
    // leave 24. It is held in 16 bits.
    e.transferAll = static_cast<std::uint16_t>(firstMonth + 12);
    const float principal = paid.principal;
    e.principalPaid += principal;
    // In the year whose age equals startAge + years exactly (for example 40 + 30 = 70), the
    // interest goes to the flows but not to the event's running interest total.
    if (!(static_cast<double>(e.startAge) + e.years == run.currentAge))
        e.interestPaid += paid.interest;
    const float payment = principal + paid.interest;
    // Only the interest part counts as interest paid, scaled by the year fraction. A first year of
    // 0.75 counts three quarters of it.
    addTo(run.flows.interestPaid, (static_cast<double>(payment) - principal) * run.yearFraction);
    run.totals.liabilities -= principal;
    if (e.kind == kMortgage) {
        run.totals.equityTotal += principal;
        run.totals.assetTotal -= principal;
        run.equityTakenThisYear += principal;
    }
    Withdraw(session, principal, run.currentAge, eventIndex, payment, run.mode, run.yearFraction,
             eventIndex);
}

void payPropertyTaxes(Session& session, int eventIndex, const FinancialEvent& e) {
    RunState& run = session.run;
    // Taxes whose share for the year is under one dollar are skipped. The negated test skips NaN
    // as well.
    if (!(static_cast<double>(e.propertyTaxes) * run.yearFraction >= 1.0))
        return;
    auto tax = static_cast<float>(static_cast<double>(e.propertyTaxes) * run.yearFraction);
    // Compounds the tax once for each whole year since the event started, with that count clamped
    // to 0..kAgeSlots. For example, 3000 at 3% inflation two years on gives 3000 × 1.03 × 1.03 ≈
    // 3182.70.
    if (e.inflationAdjust != 0) {
        const std::int64_t years = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(truncatedAge(run.currentAge)) - truncatedAge(e.startAge), 0,
            kAgeSlots);
        for (std::int64_t year = 0; year < years; ++year)
            tax = static_cast<float>(tax * (1 + run.runInflationRate * 0.01));
    }
    moneyLine(session, eventIndex, "  Withdraw %s for property taxes", tax);
    run.flows.propertyTaxes += tax;
    run.flows.taxes += tax;
    withdrawFor(session, eventIndex, tax);
}

// Clears what is left of the financed principal in one payment and marks the event paid off. For a
// mortgage, the remainder leaves liabilities and moves from the asset total to equity, and the
// equity becomes the property's current value. For a loan, only liabilities fall, and equity takes
// the current value only when the linked account is an Asset.
void payOff(Session& session, int eventIndex, FinancialEvent& e) {
    RunState& run = session.run;
    e.oneTime = 1;
    // The remainder is the financed principal less what payYear has paid so far. totalsLine below
    // still reports the totals as they stood before the payoff.
    const float principal = financedPrincipal(e);
    const float rest = principal - e.principalPaid;
    if (e.kind == kMortgage) {
        amountLine(session, eventIndex, "   %s - Paid off mortgage with %s", rest);
        e.equity = e.currentValue;
        run.totals.liabilities -= rest;
        run.totals.assetTotal -= rest;
        run.totals.equityTotal += rest;
    } else {
        amountLine(session, eventIndex, "   %s - Paid off loan with %s", rest);
        if (loanAccountType(session, e) == kAsset)
            e.equity = e.currentValue;
        run.totals.liabilities -= rest;
    }
    withdrawFor(session, eventIndex, rest);
    totalsLine(session, eventIndex, e);
    // Paid in full: a later sale finds no principal left to remove again.
    e.principalPaid = principal;
}

// Ends the event with status 2 and zero equity. A mortgage sells the property, and a loan sells
// only when its account is an Asset or Equity account. Any principal still owed is then withdrawn
// and the event is marked paid off.
void sell(Session& session, int eventIndex, FinancialEvent& e) {
    RunState& run = session.run;
    TypeTotals& t = run.totals;
    e.status = 2;
    e.equity = 0;
    const float principal = financedPrincipal(e);
    const float remaining = principal - e.principalPaid;
    const float value = e.currentValue;
    if (e.kind == kMortgage) {
        // Selling expenses are a percent of the sale value: 5% of 300000 is 15000.
        const auto expenses = static_cast<float>(e.sellingExpensePercent * 0.01 * value);
        e.sold = 1;
        t.liabilities -= remaining;
        // Takes out the equity the run built for this property: the principal paid plus the down
        // payment, plus the appreciation (value less the purchase amount). The asset total falls
        // by the unpaid principal.
        addTo(t.equityTotal, -((static_cast<double>(e.principalPaid) + e.downPayment) +
                               (static_cast<double>(value) - e.amount)));
        addTo(t.assetTotal, static_cast<double>(e.principalPaid) - principal);
        amountLine(session, eventIndex, "  %s - Sold property for %s", value);
        moneyLine(session, eventIndex, "     Selling expenses = %s", expenses);
        // A gain counts only when the value is above the purchase amount. Value 300000, remaining
        // 100000 and expenses 15000 give 185000 of incoming flow and property sales.
        if (value > e.amount) {
            const double gain = static_cast<double>(value) - remaining - expenses;
            addTo(run.flows.totalIncoming, gain);
            addTo(run.flows.propertySales, gain);
        }
        // The whole value less expenses is deposited here. The unpaid principal is withdrawn
        // separately below.
        depositProceeds(session, static_cast<double>(value) - expenses, eventIndex);
        e.currentValue = 0;
    } else {
        const int position = accountPosition(session, e.accountId);
        const int type = loanAccountType(session, e);
        t.liabilities -= remaining;
        // Any other account type, or no account, leaves the balances and the value alone and only
        // clears the liability. Here type is not -1, so position is valid for the account write
        // below.
        if (type == kAsset || type == kEquity) {
            amountLine(session, eventIndex,
                       type == kAsset ? "  %s - Sold asset for %s" : "  %s - Sold equity for %s",
                       value);
            typeTotal(run, type) -= value;
            depositProceeds(session, value, eventIndex);
            session.scenario.accounts.accounts[static_cast<std::size_t>(position)].workingAmount -=
                value;
            e.currentValue = 0;
        }
    }
    if (!isPaidOff(e)) {
        moneyLine(session, eventIndex,
                  e.kind == kMortgage ? "   Paid off mortgage with %s" : "   Paid off loan with %s",
                  remaining);
        e.oneTime = 1;
        withdrawFor(session, eventIndex, remaining);
        // The totals line appears only while some principal is still unpaid. payOff sets
        // principalPaid to the full principal, so a loan it cleared prints no line here.
        if (e.principalPaid < principal)
            totalsLine(session, eventIndex, e);
    }
}

} // namespace

// Sets the monthly payment and builds the amortization from the financed principal, the monthly
// rate and years × 12 months. With 30 years, the schedule holds 360 months.
void startLoan(Session& session, int eventIndex) {
    RunState& run = session.run;
    FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(eventIndex)];
    const float principal = financedPrincipal(e);
    const float rate = monthlyRate(e);
    const int months = e.years * 12;
    e.monthlyPayment = MonthlyPayment(principal, rate, months);
    run.amortization[static_cast<std::size_t>(eventIndex)] = Amortization(principal, rate, months);

    TypeTotals& t = run.totals;
    // A loan puts its whole amount into the linked account, if one is found, and into the
    // incoming, loan and liability totals. The down payment is then withdrawn and taken back out
    // of those totals, so the net liability is the financed principal.
    if (e.kind == kLoan) {
        const int position = accountPosition(session, e.accountId);
        bool liquid = false;
        const char* name = "";
        if (position >= 0) {
            Account& account =
                session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
            account.workingAmount += e.amount;
            typeTotal(run, account.type) += e.amount;
            liquid = isLiquid(account.type);
            name = run.accountName[static_cast<std::size_t>(position)].data();
        }
        run.flows.totalIncoming += e.amount;
        run.flows.loans += e.amount;
        t.liabilities += e.amount;
        // A loan into a liquid account gets an appreciation rate of 0.
        if (liquid)
            e.appreciationRate = 0;
        if (scheduleTextWanted(session)) {
            char line[512];
            std::snprintf(line, sizeof line,
                          liquid ? "  %s - Deposit %s to %s from loan"
                                 : "  %s - Transfer %s to %s from loan",
                          eventText(session, eventIndex), money(e.amount).text, name);
            EmitScheduleLine(session, line, eventIndex);
        }
        if (e.downPayment > 0) {
            amountLine(session, eventIndex, "  %s - Withdraw %s for down payment", e.downPayment);
            t.liabilities -= e.downPayment;
            run.flows.totalIncoming -= e.downPayment;
            run.flows.loans -= e.downPayment;
            withdrawFor(session, eventIndex, e.downPayment);
        }
        return;
    }

    // A mortgage books its financed principal as both a liability and an asset. The down payment
    // counts as equity. It is withdrawn only when accountId is 0; otherwise it is recorded as
    // equity with no withdrawal. Closing costs are always withdrawn when positive.
    t.liabilities += principal;
    t.assetTotal += principal;
    if (e.downPayment > 0) {
        if (e.accountId == 0) {
            amountLine(session, eventIndex, "  %s - Withdraw %s for down payment", e.downPayment);
            t.equityTotal += e.downPayment;
            withdrawFor(session, eventIndex, e.downPayment);
        } else {
            amountLine(session, eventIndex, "  %s - %s to equity.", e.downPayment);
            t.equityTotal += e.downPayment;
        }
    }
    if (e.closingCosts > 0) {
        amountLine(session, eventIndex, "  %s - Withdraw %s for closing costs", e.closingCosts);
        run.flows.closingCosts += e.closingCosts;
        withdrawFor(session, eventIndex, e.closingCosts);
    }
}

// Runs one year of a loan or mortgage in this order: regular payment and property taxes, then
// payoff at the end age, then a sale once the age in adjustRate is reached.
void runLoanYear(Session& session, int eventIndex) {
    RunState& run = session.run;
    FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(eventIndex)];
    const float age = run.currentAge;
    // Ages from the file may be anything: keep the months inside int.
    const std::int64_t yearsBefore =
        static_cast<std::int64_t>(truncatedAge(session.scenario.header.startAge)) -
        truncatedAge(e.startAge);
    // Twelve months for each whole year between the event's start and the scenario's start,
    // clamped to 0..1000 years. A loan from 40 in a scenario starting at 45 gives 60.
    const int monthsBefore = static_cast<int>(12 * std::clamp<std::int64_t>(yearsBefore, 0, 1000));
    // Once the age reaches startAge + years, the event counts as paid off. That stops payYear and
    // payOff from then on.
    if (static_cast<double>(e.startAge) + e.years <= age)
        e.oneTime = 1;
    // In the year whose age equals adjustRate, which the sale test below also reads, neither a
    // payment nor property taxes are charged.
    if (age != e.adjustRate) {
        if (age < e.endAge && !isPaidOff(e))
            payYear(session, eventIndex, e, monthsBefore);
        if (e.kind == kMortgage && e.sold == 0)
            payPropertyTaxes(session, eventIndex, e);
    }
    if (e.endAge <= age && !isPaidOff(e))
        payOff(session, eventIndex, e);
    // A sale needs a positive adjustRate that the age has reached and that lies after the event's
    // start age.
    if (e.adjustRate > 0 && e.adjustRate <= age && e.adjustRate > e.startAge)
        sell(session, eventIndex, e);
}

// Proceeds go to the first investment account when one exists. Otherwise only the line is written,
// naming Investment Savings. Either way, the investment total grows by the proceeds.
void depositProceeds(Session& session, double proceeds, int tag) {
    RunState& run = session.run;
    const int position = firstInvestmentPosition(session);
    char line[256];
    if (position >= 0) {
        Account& account = session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
        addTo(account.workingAmount, proceeds);
        if (scheduleTextWanted(session)) {
            std::snprintf(line, sizeof line, "      Deposited %s to %s", money(proceeds).text,
                          run.accountName[static_cast<std::size_t>(position)].data());
            EmitScheduleLine(session, line, tag);
        }
    } else if (scheduleTextWanted(session)) {
        std::snprintf(line, sizeof line, "      Deposited %s to Investment Savings",
                      money(proceeds).text);
        EmitScheduleLine(session, line, tag);
    }
    addTo(run.totals.investmentTotal, proceeds);
}

} // namespace velmora

/*
 * Turns the used Financial Events into readable text lines. Small Piece helpers format numbers,
 * money, ages and percentages into fixed 128-byte buffers. EventDescriber walks the events in
 * table order. It writes each event's head line and continuation lines to the sink, counting rows
 * as it goes, so that head() can record an event's listLine. It also remembers the last
 * Fundamentals event, so a rate change shows only what differs. describeEvents sorts the events by
 * age, resets every listLine and then runs the describer.
 */
#include "model/event_text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "common/money_text.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// A number, name or phrase that goes into a line; room for any float printed as money.
struct Piece {
    // The buffer is zero-initialised, so a default Piece{} prints as an empty string. This is how
    // the optional parts of a line are left out.
    std::array<char, 128> text{};
    const char* c_str() const { return text.data(); }
};

Piece piece(const char* format, ...) __attribute__((format(printf, 1, 2)));
Piece piece(const char* format, ...) {
    Piece p;
    va_list args;
    va_start(args, format);
    // vsnprintf truncates longer text to 127 characters plus the terminator, so a Piece is always
    // terminated.
    std::vsnprintf(p.text.data(), p.text.size(), format, args);
    va_end(args);
    return p;
}

// Stored text (a description, an account name) terminated for "%s".
Piece plain(std::string_view text) {
    Piece p;
    setBufferText(p.text, text);
    return p;
}

// The value is first printed left-justified in 11 columns with two decimals (or with the caller's
// format). The result is then handed to FormatDollars in place.
Piece money(double value, const char* format = "%-11.2f") {
    Piece p;
    std::snprintf(p.text.data(), p.text.size(), format, value);
    FormatDollars(p.text.data(), p.text.size());
    return p;
}

Piece squeezed(Piece p) {
    squeezeNumberText(p.text.data());
    return p;
}

Piece age2(float value) {
    // For example, 5.5 prints as " 5.50" before it is passed to squeezeNumberText.
    return squeezed(piece("%5.2f", static_cast<double>(value)));
}

Piece pct(float value) {
    // 7.5 prints as "7.50   " under "%-7.2f", is squeezed, and then gets a percent sign appended.
    return piece("%s%%", squeezed(piece("%-7.2f", static_cast<double>(value))).c_str());
}

// The rate of a Loan or Mortgage.
Piece loanRate(float value) {
    return piece("%s%%", age2(value).c_str());
}

class EventDescriber {
public:
    EventDescriber(Session& session, LineSink& sink, bool toList)
        : scenario_(session.scenario), header_(session.scenario.header), sink_(sink),
          toList_(toList) {}

    void describeAll(std::span<FinancialEvent> events) {
        if (events.empty())
            return;
        // This is always row 0 whenever at least one event exists. An empty span returns before
        // it, so the sink receives nothing.
        line("%5.1f Initial Rates %s%s", f(header_.startAge),
             piece(" Tax=%s%%", age2(header_.taxRate).c_str()).c_str(),
             piece(" Inflation=%s%%", age2(header_.inflationRate).c_str()).c_str());
        for (FinancialEvent& event : events)
            describe(event);
    }

private:
    static double f(float value) { return static_cast<double>(value); }

    // The format index is 2 because the implicit this pointer counts as argument 1.
    void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char text[512];
        va_list args;
        va_start(args, format);
        // vsnprintf returns the length it wanted to write. A negative result becomes 0, and the
        // length is capped at 511, so only the characters actually in text reach the sink.
        const int n = std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        const std::size_t length =
            std::min(n < 0 ? 0 : static_cast<std::size_t>(n), sizeof text - 1);
        sink_.line(std::string_view(text, length));
        // Continuation lines advance row_ too, so a listLine is the sink row of the head line, not
        // an event count.
        ++row_;
    }

    // The next line is the event's head line.
    void head(FinancialEvent& event) {
        // Without toList_ no listLine is written, and every event keeps kEventNotListed.
        if (toList_)
            event.listLine = static_cast<std::uint16_t>(row_);
    }

    Piece name(std::int16_t id) const { return plain(accountNameById(scenario_.accounts, id)); }

    // A Loan or Mortgage sells its property at the age in adjustRate when it lies after the
    // start and within the plan.
    bool sellsWithinPlan(const FinancialEvent& e) const {
        // With startAge 40 and endAge 90, an adjustRate of 65 sells the property. An adjustRate of
        // 0, or one of 95, does not.
        return e.startAge < e.adjustRate && e.adjustRate <= header_.endAge && e.adjustRate > 0;
    }

    void describe(FinancialEvent& e) {
        const Piece description = plain(bufferText(e.description));
        const char* desc = description.c_str();
        const bool once = e.oneTime != 0;
        // Kinds not named here write no lines, so their listLine stays kEventNotListed.
        switch (e.kind) {
        case kMrdMarker:
            describeMrdMarker(e, desc);
            break;
        case kFundamentals:
            describeFundamentals(e, desc);
            break;
        case kDeposit: {
            // A one-time deposit with auxA set reads " before taxes to <account>". A yearly one
            // reads "/yr. before taxes to <account>".
            const Piece terms = piece("%s%s%s", once ? " " : "/yr. ",
                                      e.auxA != 0 ? "before taxes to " : "after taxes to ",
                                      name(e.accountId).c_str());
            head(e);
            line("%5.1f %s - Deposit %s%s%s", f(e.startAge), desc, money(e.amount).c_str(),
                 terms.c_str(), untilAge(e, age2(e.endAge)).c_str());
            adjustmentLines(e, "deposit");
            break;
        }
        case kLoan:
            describeLoan(e, desc);
            break;
        case kMortgage:
            describeMortgage(e, desc);
            break;
        case kTransfer:
            head(e);
            // A whole-fund transfer shows just this one line and never gets adjustment lines.
            if (e.transferAll != 0) {
                line("%5.1f %s - All of the funds from %s will be transferred to %s.",
                     f(e.startAge), desc, name(e.auxA).c_str(), name(e.accountId).c_str());
                break;
            }
            // The transfer's end age keeps its padding.
            line("%5.1f %s - Transfer %s from %s to %s%s", f(e.startAge), desc,
                 piece("%s%s", money(e.amount).c_str(), once ? "" : "/yr.").c_str(),
                 name(e.auxA).c_str(), name(e.accountId).c_str(),
                 untilAge(e, piece("%5.2f", f(e.endAge))).c_str());
            adjustmentLines(e, "transfer");
            break;
        case kWithdrawal:
            head(e);
            line(
                "%5.1f %s - Withdraw %s%s%s", f(e.startAge), desc,
                piece("%s%s", money(e.amount).c_str(), e.auxA != 0 ? "(Smart value in effect)" : "")
                    .c_str(),
                once ? "" : "/yr.", untilAge(e, age2(e.endAge)).c_str());
            adjustmentLines(e, "withdrawal");
            // The extra line appears only when accountId is non-negative and years holds
            // kOwnWithdrawalAccount.
            if (e.accountId >= 0 && e.years == kOwnWithdrawalAccount)
                line("        The funds will be withdrawn from the %s account.",
                     name(e.accountId).c_str());
            break;
        case kAssetAllocation: {
            const std::int16_t mode = scenario_.accounts.aaMode;
            // For any other aaMode the event writes no line. It keeps kEventNotListed and is not
            // counted by listedEventCount.
            if (mode != 1 && mode != 2)
                break;
            head(e);
            line("%5.1f %s", f(e.startAge), desc);
            line("        Withdrawals over %s will be withdrawn each year from the selected "
                 "accounts %s",
                 money(e.amount).c_str(),
                 mode == 1 ? "in proportional amounts." : "in equal amounts.");
            break;
        }
        default:
            break;
        }
    }

    static Piece untilAge(const FinancialEvent& e, const Piece& endAge) {
        return e.oneTime != 0 ? piece(".") : piece(" until age %s.", endAge.c_str());
    }

    // The yearly adjustment of a Deposit, Transfer or Withdrawal that is not one-time.
    void adjustmentLines(const FinancialEvent& e, const char* what) {
        if (e.oneTime != 0)
            return;
        if (e.adjustRate != 0)
            line("        This %s will be adjusted each year by %s", what,
                 pct(e.adjustRate).c_str());
        if (e.inflationAdjust != 0)
            line("        This %s will be adjusted each year by the current inflation rate.", what);
    }

    void describeMrdMarker(FinancialEvent& e, const char* desc) {
        // The reference means an out-of-range mode is written back to the scenario as 3, so
        // describing events can change the scenario.
        std::int16_t& mode = scenario_.accounts.mrdTransferMode;
        if (mode < 1 || mode > 3)
            mode = 3;
        head(e);
        line("%5.1f %s", f(e.startAge), desc);
        line("        The funds will be transferred from the selected accounts %s",
             mode == 1   ? "in proportional amounts."
             : mode == 2 ? "in equal amounts."
                         : "in account order.");
        line("        The funds will be transferred each year to the %s account. ",
             name(scenario_.extras.mrdTargetAccountId).c_str());
    }

    // Only what changes from the Fundamentals event before (or the Initial Values) is shown.
    void describeFundamentals(FinancialEvent& e, const char* desc) {
        // For a Fundamentals event, amount holds the tax rate and downPayment holds the inflation
        // rate. The first such event is compared with the header's initial rates.
        const float taxBefore =
            previousFundamentals_ ? previousFundamentals_->amount : header_.taxRate;
        const float inflationBefore =
            previousFundamentals_ ? previousFundamentals_->downPayment : header_.inflationRate;
        const Piece tax =
            e.amount != taxBefore ? piece(" Tax=%s%%", age2(e.amount).c_str()) : Piece{};
        const Piece inflation = e.downPayment != inflationBefore
                                    ? piece(" Inf.=%s%% ", age2(e.downPayment).c_str())
                                    : Piece{};
        // The id is compared as an unsigned 16-bit value, so a negative id reads as a large number
        // and is shown only if it is below kNoAccount.
        const Piece account =
            static_cast<std::uint16_t>(e.accountId) < kNoAccount
                ? piece("%s=%s%%", name(e.accountId).c_str(), age2(e.rate).c_str())
                : Piece{};
        head(e);
        line("%5.1f %s - Rate Change: %s %s %s", f(e.startAge), desc, tax.c_str(),
             inflation.c_str(), account.c_str());
        // The pointer targets the span being walked. Events do not move during describeAll, so it
        // stays valid until the walk ends.
        previousFundamentals_ = &e;
    }

    void describeLoan(FinancialEvent& e, const char* desc) {
        head(e);
        line("%5.1f %s - %s %s down at %s for %s yrs. %s/Mon.", f(e.startAge), desc,
             money(e.amount).c_str(), money(e.downPayment, "%-13.2f").c_str(),
             loanRate(e.rate).c_str(), piece("%2d", e.years).c_str(),
             money(e.monthlyPayment).c_str());
        line("        %s", piece("Loan amount deposited to %s", name(e.accountId).c_str()).c_str());
        if (e.endAge > e.startAge)
            line("        Paying loan off at age %5.2f.", f(e.endAge));
        // The sale line needs the target account to exist and to be of type kAsset. An unknown id
        // gives -1 and no sale line.
        const int position = findAccountById(scenario_.accounts, e.accountId);
        const bool toAsset =
            position >= 0 &&
            scenario_.accounts.accounts[static_cast<std::size_t>(position)].type == kAsset;
        if (toAsset && sellsWithinPlan(e))
            line("        Selling asset at age %5.2f.", f(e.adjustRate));
    }

    void describeMortgage(FinancialEvent& e, const char* desc) {
        // A nonzero accountId shows the financed amount, amount minus downPayment, computed in
        // double: 300000 and 60000 give 240000.00 before FormatDollars.
        const bool keepDownPayment = e.accountId != 0;
        const Piece rate = loanRate(e.rate);
        const Piece years = squeezed(piece("%2d", e.years));
        head(e);
        if (keepDownPayment) {
            line("%5.1f %s - %s at %s for %s yrs. %s/Mon.", f(e.startAge), desc,
                 money(f(e.amount) - f(e.downPayment)).c_str(), rate.c_str(), years.c_str(),
                 money(e.monthlyPayment, "%-13.2f").c_str());
            line("        %s to equity -- no withdrawal.", money(e.downPayment).c_str());
        } else {
            line("%5.1f %s - %s %s down at %s for %s yrs. %s/Mon.", f(e.startAge), desc,
                 money(e.amount).c_str(), money(e.downPayment).c_str(), rate.c_str(), years.c_str(),
                 money(e.monthlyPayment, "%-13.2f").c_str());
        }
        // Mode 2 states the scenario header's start age, truncated, not the event's own start age.
        if (e.extraPrincipalMode == 2)
            line("        An additional %s/Mon. will be applied to the principal starting at age "
                 "%3d.",
                 money(e.extraPrincipal).c_str(), truncatedAge(header_.startAge));
        else if (e.extraPrincipalMode == 1)
            line("        An Additional %s/Mon. is applied to the principal.",
                 money(e.extraPrincipal).c_str());
        line("        Appreciation rate = %s.", pct(e.appreciationRate).c_str());
        if (e.propertyTaxes > 0)
            line("        Property Taxes = %-11.2f", f(e.propertyTaxes));
        if (e.closingCosts > 0)
            line("        Closing Costs = %-11.2f", f(e.closingCosts));
        // With start 40, 30 years, endAge 60 and adjustRate 65, the payoff line is shown. With
        // endAge 75 it is not, because 40 + 30 = 70 < 75.
        if (e.endAge > e.startAge && f(e.startAge) + e.years >= f(e.endAge) &&
            e.endAge <= e.adjustRate)
            line("        Paying off property at age %5.2f.", f(e.endAge));
        if (sellsWithinPlan(e)) {
            line("        Selling property at age %5.2f.", f(e.adjustRate));
            line("        Selling expenses will be %s of the selling price.",
                 pct(e.sellingExpensePercent).c_str());
        }
    }

    Scenario& scenario_;
    const ScenarioHeader& header_;
    LineSink& sink_;
    const bool toList_;
    int row_ = 0;
    const FinancialEvent* previousFundamentals_ = nullptr;
};

} // namespace

void describeEvents(Session& session, LineSink& sink, bool toList) {
    // The sort is stable, so events with equal startAge and kind keep the order that any earlier
    // text sort gave them.
    sortEventsByAge(session);
    // Every slot is reset, including unused ones, so a stale listLine never survives outside the
    // used range.
    for (FinancialEvent& event : session.scenario.events)
        event.listLine = kEventNotListed;
    const auto count = static_cast<std::size_t>(std::clamp(session.eventCountLive, 0, kMaxEvents));
    EventDescriber(session, sink, toList)
        .describeAll(std::span<FinancialEvent>(session.scenario.events.data(), count));
}

} // namespace velmora

// The calculators on the command line: each subcommand fills the calculator's dialog as a
// user would, presses its button and prints what the dialog then shows.

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/accelerated_payment.h"
#include "calculators/effective_rate.h"
#include "calculators/inflation_calculator.h"
#include "calculators/mortgage_calculator.h"
#include "calculators/mortgage_schedule.h"
#include "calculators/refinance.h"
#include "calculators/tax_inflation_investment.h"
#include "calculators/trade_off.h"
#include "cli/cli_context.h"
#include "common/line_sink.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "model/event_table.h"
#include "platform/headless_dialog.h"

namespace velmora::cli {

namespace {

// Strips only spaces from both ends, not tabs; for example "  12.50 " becomes "12.50", and a text
// of nothing but spaces becomes empty.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    return text.substr(start);
}

// Pads the label on the right to 46 characters and follows it with one space and the trimmed
// value, so the values line up in a column. A label longer than 46 characters is not cut; it only
// pushes its own value further to the right.
void printField(const char* label, const std::string& text) {
    std::printf("%-46s %s\n", label, trimmed(text).c_str());
}

// Splits the text at every separator and keeps empty fields.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // getline drops the empty field after a trailing separator, so it is added back below. For
    // example, "A,B," gives "A" and "B" here and three parts in all. An empty text gives no parts.
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// A list view as text: a title line, then the rows, each column as wide as its widest cell;
// the first column left-aligned, the others right-aligned.
void printList(const std::string& columnTitles, const std::vector<std::string>& rows) {
    // The title line sets the number of columns. A cell beyond that count is neither measured nor
    // printed, and a row with fewer cells prints a shorter line.
    std::vector<std::vector<std::string>> table{splitOn(columnTitles, '\t')};
    for (const std::string& row : rows)
        table.push_back(splitOn(row, '\t'));
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& cells : table) {
        // Each width is the longest trimmed cell in its column, title included. For example, the
        // title "Year\tAmount" with the rows "1\t100.00" and "10\t5.00" gives the widths 4 and 6.
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            const std::size_t n = trimmed(cells[i]).size();
            widths[i] = n > widths[i] ? n : widths[i];
        }
    }
    for (const auto& cells : table) {
        std::string line;
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            // A column after the first gets two spaces and is right-aligned. With the widths
            // above, the row "1\t100.00" prints as "1" padded to 4 characters, two spaces, then
            // "100.00".
            const int width = static_cast<int>(widths[i]);
            line += i == 0 ? strprintf("%-*s", width, trimmed(cells[i]).c_str())
                           : strprintf("  %*s", width, trimmed(cells[i]).c_str());
        }
        // The padding of a short last cell would leave trailing spaces, and trimming the whole
        // line removes them.
        std::printf("%s\n", trimmed(line).c_str());
    }
}

// Types the given options into their fields.
void typeGiven(HeadlessDialog& dialog,
               const std::vector<std::pair<int, const std::optional<std::string>*>>& fields) {
    // Each pair is a control id and a pointer to an option in the caller's options struct. An
    // option that was not given is skipped, so that field keeps whatever the dialog showed when it
    // opened.
    for (const auto& [id, value] : fields) {
        if (value->has_value())
            dialog.type(id, **value);
    }
}

// Runs `press` on the dialog; true when the dialog showed no error meanwhile.
template <class Press> bool pressed(CliContext& context, Press press) {
    // Any error the console shows while `press` runs raises the count, so a refused value counts
    // as failure even though the dialog itself returns nothing.
    const int before = context.ui.errorCount();
    press();
    return context.ui.errorCount() == before;
}

// Clicks only when the box's state differs from the wanted one, so a box that is already right is
// left as it is.
void setBox(HeadlessDialog& dialog, int id, bool on) {
    if (dialog.checked(id) != on)
        dialog.click(id);
}

struct MortgageOptions {
    std::optional<std::string> amount, down, rate, years;
};

int mortgageCommand(CliContext& context, const MortgageOptions& o) {
    Session& session = context.session();
    MortgageCalculatorDialog proc(session);
    HeadlessDialog dialog(mortgageCalculatorTemplate(), proc);
    dialog.open();
    // The inputs are typed before Calculate is pressed. The printout then reads every field back
    // from the dialog, so it shows the values as the dialog holds them after the calculation.
    typeGiven(dialog, {{kMcAmount, &o.amount},
                       {kMcDownPayment, &o.down},
                       {kMcRate, &o.rate},
                       {kMcYears, &o.years}});
    if (!pressed(context, [&] { dialog.click(kMcCalculate); }))
        return kExitFailure;
    printField("Amount", dialog.text(kMcAmount));
    printField("Down Payment", dialog.text(kMcDownPayment));
    printField("Rate (%)", dialog.text(kMcRate));
    printField("No Of Years", dialog.text(kMcYears));
    printField("Monthly Payment", dialog.text(kMcPayment));
    return kExitOk;
}

int scheduleCommand(CliContext& context, const std::string& in, int eventNumber) {
    // The scenario goes into the context's session, and the session below is taken only after the
    // load.
    if (!loadScenario(context, in))
        return kExitFailure;
    Session& session = context.session();
    // The schedule starts its extra principal at the plan's start age: checked as a run does.
    if (!runAgesFit(session))
        return kExitFailure;
    // Numbered as `events` and the Scenario folder list them, whatever the file's order.
    LineList list;
    // The event list is built first, and the number given on the command line is then turned into
    // an index into the scenario's events. A number with no listed event gives a negative index.
    openScenarioEventList(session, list);
    const int index = listedEventIndex(session, eventNumber);
    if (index < 0)
        return fail(strprintf("%s has no event %d (it has %d)", in.c_str(), eventNumber,
                              listedEventCount(session)));
    // A listed event whose kind is not 4 is refused with the message below, before any schedule is
    // built.
    if (session.scenario.events[static_cast<std::size_t>(index)].kind != 4)
        return fail(strprintf("event %d of %s is not a Mortgage", eventNumber, in.c_str()));
    std::vector<std::string> rows;
    // Each schedule row comes as text split by tabs, and printList turns it into columns under
    // kMortgageScheduleColumns.
    for (const MortgageScheduleRow& row : buildMortgageSchedule(session, index))
        rows.push_back(mortgageScheduleRowText(row));
    std::printf("Mortgage Schedule\n");
    printList(kMortgageScheduleColumns, rows);
    return kExitOk;
}

struct RefinanceOptions {
    std::optional<std::string> startAge, amount, rate, years, refinanceAge, cashOut, newRate,
        newYears, closingCosts, points, tax, savingsRate;
    bool cashOutAsSavings = false, includeCosts = false, includePoints = false;
    bool details = false, plot = false;
};

int refinanceCommand(CliContext& context, const RefinanceOptions& o) {
    Session& session = context.session();
    // The dialog is built with nullptr as its second argument.
    RefinanceDialog proc(session, nullptr);
    HeadlessDialog dialog(refinanceTemplate(), proc);
    dialog.open();
    typeGiven(dialog, {{kRfStartAge, &o.startAge},
                       {kRfAmount, &o.amount},
                       {kRfRate, &o.rate},
                       {kRfYears, &o.years},
                       {kRfRefinanceAge, &o.refinanceAge},
                       {kRfCashOut, &o.cashOut},
                       {kRfNewRate, &o.newRate},
                       {kRfNewYears, &o.newYears},
                       {kRfClosingCosts, &o.closingCosts},
                       {kRfPoints, &o.points},
                       {kRfTaxRate, &o.tax},
                       {kRfSavingsRate, &o.savingsRate}});
    // All three boxes are set on every run, so a flag that was left out clears a box the dialog
    // may have opened checked.
    setBox(dialog, kRfCashOutAsSavings, o.cashOutAsSavings);
    setBox(dialog, kRfIncludeClosingCosts, o.includeCosts);
    setBox(dialog, kRfIncludePoints, o.includePoints);
    // Do Analysis fills the payment fields and the result fields that are printed below; if it
    // shows an error, nothing is printed.
    if (!pressed(context, [&] { dialog.click(kRfDoAnalysis); }))
        return kExitFailure;

    std::printf("Existing Mortgage\n");
    printField("  Start Age of Mortgage", dialog.text(kRfStartAge));
    printField("  Amount", dialog.text(kRfAmount));
    printField("  Rate (%)", dialog.text(kRfRate));
    printField("  No of Years", dialog.text(kRfYears));
    printField("  Monthly Payment", dialog.text(kRfPayment));
    std::printf("Refinanced Mortgage\n");
    printField("  Age at Refinancing", dialog.text(kRfRefinanceAge));
    printField("  Amount", dialog.text(kRfRefinancedAmount));
    printField("  Cash Out", dialog.text(kRfCashOut));
    printField("  Rate (%)", dialog.text(kRfNewRate));
    printField("  No of Years", dialog.text(kRfNewYears));
    printField("  Monthly Payment", dialog.text(kRfNewPayment));
    printField("  Closing Costs", dialog.text(kRfClosingCosts));
    printField("  Mortgage Points", dialog.text(kRfPoints));
    // The check boxes print as yes or no; they are read from the dialog rather than from the
    // flags.
    printField("  Use Cash Out as savings", dialog.checked(kRfCashOutAsSavings) ? "yes" : "no");
    printField("  Include closing costs in mortgage",
               dialog.checked(kRfIncludeClosingCosts) ? "yes" : "no");
    printField("  Include points in mortgage", dialog.checked(kRfIncludePoints) ? "yes" : "no");
    printField("Effective Tax Rate", dialog.text(kRfTaxRate));
    printField("Savings Rate", dialog.text(kRfSavingsRate));
    std::printf("Refinancing Analysis\n");
    printField("  Refinanced Amount", dialog.text(kRfResultAmount));
    printField("  Total Mortgage Costs", dialog.text(kRfResultCosts));
    printField("  Months to Break Even", dialog.text(kRfBreakEven));

    // The year table is worked out again from the form as it now stands: readRefinanceForm reads
    // the dialog's fields into `in`, and analyzeRefinance turns them into rows.
    if (o.details) {
        RefinanceInputs in;
        readRefinanceForm(dialog, context.ui, in);
        std::vector<std::string> rows;
        for (const RefinanceRow& row : analyzeRefinance(in, true, nullptr).rows)
            rows.push_back(refinanceRowText(row));
        std::printf("\n");
        printList(kRefinanceTableColumns, rows);
    }
    // The graph is pressed only after everything has been printed, and an error it shows fails the
    // command without taking back the printout.
    if (o.plot && !pressed(context, [&] { dialog.click(kRfGraph); }))
        return kExitFailure;
    return kExitOk;
}

struct AcceleratedOptions {
    std::optional<std::string> amount, years, yearsLeft, rate, extra, investRate, tax, inflation;
};

int acceleratedCommand(CliContext& context, const AcceleratedOptions& o) {
    Session& session = context.session();
    AcceleratedDialog proc(session);
    HeadlessDialog dialog(acceleratedTemplate(), proc);
    dialog.open();
    // Fields that are not given keep the dialog's values, and those values are still used by
    // Calculate and in the printout.
    typeGiven(dialog, {{kAcLoanAmount, &o.amount},
                       {kAcYears, &o.years},
                       {kAcYearsLeft, &o.yearsLeft},
                       {kAcRate, &o.rate},
                       {kAcAdditional, &o.extra},
                       {kAcInvestmentRate, &o.investRate},
                       {kAcTaxRate, &o.tax},
                       {kAcInflationRate, &o.inflation}});
    if (!pressed(context, [&] { dialog.click(kAcCalculate); }))
        return kExitFailure;
    printField("Loan Amount", dialog.text(kAcLoanAmount));
    printField("Number of Years", dialog.text(kAcYears));
    printField("Years Left", dialog.text(kAcYearsLeft));
    printField("Rate (%)", dialog.text(kAcRate));
    printField("Additional Monthly Payment", dialog.text(kAcAdditional));
    std::printf("Existing Mortgage\n");
    printField("  Monthly Payment", dialog.text(kAcPayment));
    printField("  Total Payments", dialog.text(kAcTotalPayments));
    printField("  Total Interest", dialog.text(kAcTotalInterest));
    std::printf("Accelerated Payment Mortgage\n");
    printField("  Payment Years", dialog.text(kAcPaymentYears));
    printField("  Monthly Payment", dialog.text(kAcAcceleratedPayment));
    printField("  Total Payments", dialog.text(kAcAcceleratedTotalPayments));
    printField("  Total Interest", dialog.text(kAcAcceleratedTotalInterest));
    printField("  Savings", dialog.text(kAcSavings));
    std::printf("Investment Comparison\n");
    // Each literal percent sign (%%) follows a rate, so the sentence reads "invested monthly at a
    // yearly rate of 6% and taxed at 28% with an inflation rate of 3% would be worth …", ending
    // with the number of years.
    std::printf(
        "  %s %s%% %s%% %s%% %s %s %s\n", trimmed(dialog.text(kAcSentenceAmount)).c_str(),
        ("invested monthly at a yearly rate of " + trimmed(dialog.text(kAcInvestmentRate))).c_str(),
        ("and taxed at " + trimmed(dialog.text(kAcTaxRate))).c_str(),
        ("with an inflation rate of " + trimmed(dialog.text(kAcInflationRate))).c_str(),
        ("would be worth " + trimmed(dialog.text(kAcWorth))).c_str(), "at the end of",
        (trimmed(dialog.text(kAcInvestmentYears)) + " years.").c_str());
    return kExitOk;
}

struct EffectiveOptions {
    std::optional<std::string> nominal, periods;
    bool daily = false, monthly = false, quarterly = false, semiannually = false;
};

int effectiveCommand(CliContext& context, const EffectiveOptions& o) {
    Session& session = context.session();
    // The dialog is built with an empty second argument.
    EffectiveRateDialog proc(session, {});
    HeadlessDialog dialog(effectiveRateTemplate(), proc);
    dialog.open();
    typeGiven(dialog, {{kErNominal, &o.nominal}});
    // With no compounding option the dialog's own choice is not clicked. The printout then says
    // "Once a year" whatever that choice is.
    const char* compounding = "Once a year";
    // The else-if chain takes the first option that was set. addCalcCommands makes the five
    // options exclude one another, so at most one is set here.
    if (o.daily) {
        dialog.click(kErDaily);
        compounding = "Daily";
    } else if (o.monthly) {
        dialog.click(kErMonthly);
        compounding = "Monthly";
    } else if (o.quarterly) {
        dialog.click(kErQuarterly);
        compounding = "Quarterly";
    } else if (o.semiannually) {
        dialog.click(kErSemiannually);
        compounding = "Semiannually";
    } else if (o.periods) {
        // Other is clicked before the count is typed, so that the count goes into the periods
        // field of the chosen choice.
        dialog.click(kErOther);
        dialog.type(kErOtherPeriods, *o.periods);
        compounding = "Other";
    }
    if (!pressed(context, [&] { dialog.click(kErCalculate); }))
        return kExitFailure;
    printField("Nominal Rate (%)", dialog.text(kErNominal));
    // Only the Other choice prints its count, read back from the dialog. For example, "--periods
    // 4" prints "Other, 4 per year".
    if (o.periods)
        printField("Compounding", std::string(compounding) + ", " +
                                      trimmed(dialog.text(kErOtherPeriods)) + " per year");
    else
        printField("Compounding", compounding);
    printField("Effective Yearly Rate (%)", dialog.text(kErResult));
    return kExitOk;
}

struct InflationOptions {
    std::optional<std::string> startAge, endAge, rate, amount;
};

int inflationCommand(CliContext& context, const InflationOptions& o) {
    Session& session = context.session();
    InflationDialog proc(session);
    HeadlessDialog dialog(inflationTemplate(), proc);
    dialog.open();
    typeGiven(dialog, {{kInStartAge, &o.startAge},
                       {kInEndAge, &o.endAge},
                       {kInRate, &o.rate},
                       {kInAmount, &o.amount}});
    if (!pressed(context, [&] { dialog.click(kInCalculate); }))
        return kExitFailure;
    printField("Start Age", dialog.text(kInStartAge));
    printField("End Age", dialog.text(kInEndAge));
    printField("Start Age Amount", dialog.text(kInAmount));
    printField("Inflation Rate (%)", dialog.text(kInRate));
    printField("Inflated Amount", dialog.text(kInInflated));
    return kExitOk;
}

struct TaxInflationOptions {
    std::optional<std::string> amount, years, rate, tax, inflation;
};

int taxInflationCommand(CliContext& context, const TaxInflationOptions& o) {
    Session& session = context.session();
    TaxInflationDialog proc(session);
    HeadlessDialog dialog(taxInflationTemplate(), proc);
    dialog.open();
    typeGiven(dialog, {{kTiAmount, &o.amount},
                       {kTiYears, &o.years},
                       {kTiRate, &o.rate},
                       {kTiTaxRate, &o.tax},
                       {kTiInflationRate, &o.inflation}});
    if (!pressed(context, [&] { dialog.click(kTiCalculate); }))
        return kExitFailure;
    printField("Amount invested", dialog.text(kTiAmount));
    printField("Number of years amount is invested", dialog.text(kTiYears));
    printField("Effective yearly rate of return on investment", dialog.text(kTiRate));
    printField("Rate at which investment is taxed", dialog.text(kTiTaxRate));
    printField("Estimated yearly inflation rate", dialog.text(kTiInflationRate));
    // The closing sentence is built from session.calculators.taxInflation, not from the dialog
    // texts printed above. The investment value is worked out again here with
    // taxInflationInvestment.
    const TaxInflationState& s = session.calculators.taxInflation;
    std::printf("\n%s\n", taxInflationSentence(s.years, s.taxRate, s.inflationRate,
                                               taxInflationInvestment(s.amount, s.years, s.rate,
                                                                      s.taxRate, s.inflationRate))
                              .c_str());
    return kExitOk;
}

struct TradeOffOptions {
    std::optional<std::string> names, fixedCost, cost, fixedAmount, income, periods, scenario;
    bool useTax = false, save = false, plot = false;
};

// Types a comma-separated list into the consecutive controls that start at `first`: value i goes
// to the control first + i.
bool typeRow(HeadlessDialog& dialog, int first, const std::optional<std::string>& list,
             const char* option) {
    if (!list)
        return true;
    // Empty values are kept, so "A,,C" types an empty text into the second field, and "A,B," types
    // three values with the last one empty.
    const std::vector<std::string> values = splitOn(*list, ',');
    // More values than kTradeOptions print the message; false makes the caller return kExitUsage,
    // and fail's own return value is not used.
    if (values.size() > static_cast<std::size_t>(kTradeOptions)) {
        fail(strprintf("%s takes at most %d values", option, kTradeOptions));
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        dialog.type(first + static_cast<int>(i), values[i]);
    return true;
}

int tradeOffCommand(CliContext& context, const TradeOffOptions& o) {
    Session& session = context.session();
    // The scenario is loaded before the dialog opens, so that the tax rate from its initial values
    // is in the session when --use-tax asks for it.
    if (o.scenario && !loadScenario(context, *o.scenario))
        return kExitFailure;
    // The session state is loaded before the dialog is built, so that the dialog opens with the
    // saved values and the given lists type over them.
    loadTradeOffState(session);
    TradeOffDialog proc(session);
    HeadlessDialog dialog(tradeOffTemplate(), proc);
    dialog.open();
    if (!typeRow(dialog, kToName, o.names, "--names") ||
        !typeRow(dialog, kToFixedCost, o.fixedCost, "--fixed-cost") ||
        !typeRow(dialog, kToCostPerPeriod, o.cost, "--cost") ||
        !typeRow(dialog, kToFixedAmount, o.fixedAmount, "--fixed-amount") ||
        !typeRow(dialog, kToIncomePerPeriod, o.income, "--income"))
        return kExitUsage;
    typeGiven(dialog, {{kToPeriods, &o.periods}});
    // Without --use-tax the box is left as the loaded state opened it; it is not cleared.
    if (o.useTax)
        setBox(dialog, kToUseTax, true);
    // Calculate is clicked directly rather than through pressed, so an error it shows does not
    // stop the printout.
    dialog.click(kToCalculate);

    // Each line is a 20-character label followed by the cells, each padded to 20 characters after
    // one space. Trailing spaces are then cut, so that a row with empty cells ends without
    // padding.
    auto line = [](const char* label, const std::array<std::string, kTradeOptions>& cells) {
        std::string text = strprintf("%-20s", label);
        for (const std::string& cell : cells)
            text += strprintf(" %-20s", trimmed(cell).c_str());
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        std::printf("%s\n", text.c_str());
    };
    // Reads the three controls first, first + 1 and first + 2, which hold one field of the three
    // options.
    auto row = [&](const char* label, int first) {
        line(label, {dialog.text(first), dialog.text(first + 1), dialog.text(first + 2)});
    };
    line("", {"Option 1", "Option 2", "Option 3"});
    row("Option Name", kToName);
    std::printf("Outgoing\n");
    row("  Fixed Cost", kToFixedCost);
    row("  Cost per Period", kToCostPerPeriod);
    std::printf("Incoming\n");
    row("  Fixed Amount", kToFixedAmount);
    row("  Income per Period", kToIncomePerPeriod);
    row("End Amount", kToEndAmount);
    // The difference cells are the pairwise comparisons 1 with 2, 2 with 3 and 1 with 3, in the
    // order of their controls.
    line("", {"Option 1 vs 2", "Option 2 vs 3", "Option 1 vs 3"});
    row("Differences", kToDifference);
    printField("No of Periods", dialog.text(kToPeriods));
    printField("Use Initial Values Tax Rate", dialog.checked(kToUseTax) ? "yes" : "no");

    // The plot is made before the save, and a failure in either returns kExitFailure. The table
    // has already been printed by then.
    if (o.plot && !pressed(context, [&] { dialog.click(kToGraph); }))
        return kExitFailure;
    if (o.save && !pressed(context, [&] { dialog.click(kIdOk); }))
        return kExitFailure;
    return kExitOk;
}

} // namespace

void addCalcCommands(CLI::App& app, CliContext& context) {
    CLI::App* calc = app.add_subcommand("calc", "The financial calculators");
    // A bare "calc" is refused, and only one calculator runs per call.
    calc->require_subcommand(1);

    // Each options struct lives in a shared_ptr that the run lambda captures, because the parser
    // writes into its fields by reference while parsing, after this function has returned. The
    // context is captured by reference, so it must outlive the parse and the run.
    auto mortgage = std::make_shared<MortgageOptions>();
    CLI::App* m = calc->add_subcommand("mortgage", "Mortgage Calculator: the monthly payment");
    m->add_option("--amount", mortgage->amount, "Amount");
    m->add_option("--down", mortgage->down, "Down Payment");
    m->add_option("--rate", mortgage->rate, "Rate (%)");
    m->add_option("--years", mortgage->years, "No Of Years");
    context.onRun(m, [&context, mortgage] { return mortgageCommand(context, *mortgage); });

    auto scheduleIn = std::make_shared<std::string>();
    // The 0 is only the starting value, because --event is required. The number counts from 1, and
    // listedEventIndex maps it to an index.
    auto scheduleEvent = std::make_shared<int>(0);
    CLI::App* s = calc->add_subcommand("schedule", "Mortgage Schedule of a Mortgage event");
    s->add_option("scenario", *scheduleIn, "The scenario file (.ret)")->required();
    s->add_option("--event", *scheduleEvent, "The event, counted from 1 in the event list")
        ->required();
    context.onRun(s, [&context, scheduleIn, scheduleEvent] {
        return scheduleCommand(context, *scheduleIn, *scheduleEvent);
    });

    auto refinance = std::make_shared<RefinanceOptions>();
    CLI::App* r = calc->add_subcommand("refinance", "Refinance Analysis");
    r->add_option("--start-age", refinance->startAge, "Start Age of Mortgage");
    r->add_option("--amount", refinance->amount, "Amount of the existing mortgage");
    r->add_option("--rate", refinance->rate, "Rate (%) of the existing mortgage");
    r->add_option("--years", refinance->years, "No of Years of the existing mortgage");
    r->add_option("--refi-age", refinance->refinanceAge, "Age at Refinancing");
    r->add_option("--cash-out", refinance->cashOut, "Cash Out");
    r->add_option("--new-rate", refinance->newRate, "Rate (%) of the refinanced mortgage");
    r->add_option("--new-years", refinance->newYears, "No of Years of the refinanced mortgage");
    r->add_option("--closing-costs", refinance->closingCosts, "Closing Costs");
    r->add_option("--points", refinance->points, "Mortgage Points");
    r->add_flag("--cash-out-savings", refinance->cashOutAsSavings, "Use Cash Out as savings");
    r->add_flag("--include-costs", refinance->includeCosts, "Include closing costs in mortgage");
    r->add_flag("--include-points", refinance->includePoints, "Include points in mortgage");
    r->add_option("--tax", refinance->tax, "Effective Tax Rate");
    r->add_option("--savings-rate", refinance->savingsRate, "Savings Rate");
    r->add_flag("--details", refinance->details, "Print the year table");
    r->add_flag("--plot", refinance->plot, "Write ref.tmp for the refinance plotting program");
    context.onRun(r, [&context, refinance] { return refinanceCommand(context, *refinance); });

    auto accelerated = std::make_shared<AcceleratedOptions>();
    CLI::App* a = calc->add_subcommand("accelerated", "Accelerated Mortgage Payment Analysis");
    a->add_option("--amount", accelerated->amount, "Loan Amount");
    a->add_option("--years", accelerated->years, "Number of Years");
    a->add_option("--years-left", accelerated->yearsLeft, "Years Left");
    a->add_option("--rate", accelerated->rate, "Rate (%)");
    a->add_option("--extra", accelerated->extra, "Additional Monthly Payment");
    a->add_option("--invest-rate", accelerated->investRate, "Investment rate (%)");
    a->add_option("--tax", accelerated->tax, "Tax rate (%)");
    a->add_option("--inflation", accelerated->inflation, "Inflation rate (%)");
    context.onRun(a, [&context, accelerated] { return acceleratedCommand(context, *accelerated); });

    auto effective = std::make_shared<EffectiveOptions>();
    CLI::App* e = calc->add_subcommand("effective", "Calculate Effective Yearly Rate");
    e->add_option("--nominal", effective->nominal, "Nominal Rate (%)");
    CLI::Option* daily = e->add_flag("--daily", effective->daily, "Compounded daily");
    CLI::Option* monthly = e->add_flag("--monthly", effective->monthly, "Compounded monthly");
    CLI::Option* quarterly =
        e->add_flag("--quarterly", effective->quarterly, "Compounded quarterly");
    CLI::Option* semiannually =
        e->add_flag("--semiannually", effective->semiannually, "Compounded twice a year");
    CLI::Option* periods =
        e->add_option("--periods", effective->periods, "Other: compoundings per year");
    // Every option in the list excludes every other, so the parser refuses any two compounding
    // options given together before effectiveCommand runs.
    const std::vector<CLI::Option*> choices{daily, monthly, quarterly, semiannually, periods};
    for (CLI::Option* one : choices) {
        for (CLI::Option* other : choices) {
            if (one != other)
                one->excludes(other);
        }
    }
    context.onRun(e, [&context, effective] { return effectiveCommand(context, *effective); });

    auto inflation = std::make_shared<InflationOptions>();
    CLI::App* i = calc->add_subcommand("inflation", "Inflation Calculator");
    i->add_option("--start-age", inflation->startAge, "Start Age");
    i->add_option("--end-age", inflation->endAge, "End Age");
    i->add_option("--rate", inflation->rate, "Inflation Rate (%)");
    i->add_option("--amount", inflation->amount, "Start Age Amount");
    context.onRun(i, [&context, inflation] { return inflationCommand(context, *inflation); });

    auto taxInflation = std::make_shared<TaxInflationOptions>();
    CLI::App* t = calc->add_subcommand("taxinf", "Taxes, Inflation and Your Investment");
    t->add_option("--amount", taxInflation->amount, "Amount invested");
    t->add_option("--years", taxInflation->years, "Number of years amount is invested");
    t->add_option("--rate", taxInflation->rate, "Effective yearly rate of return (%)");
    t->add_option("--tax", taxInflation->tax, "Rate at which investment is taxed (%)");
    t->add_option("--inflation", taxInflation->inflation, "Estimated yearly inflation rate (%)");
    context.onRun(t,
                  [&context, taxInflation] { return taxInflationCommand(context, *taxInflation); });

    auto tradeOff = std::make_shared<TradeOffOptions>();
    CLI::App* o = calc->add_subcommand(
        "tradeoff", "Trade-Off Analysis (starts from tradeinf.dat in the working folder)");
    o->add_option("--names", tradeOff->names, "Option names, A,B,C");
    o->add_option("--fixed-cost", tradeOff->fixedCost, "Fixed Cost of each option");
    o->add_option("--cost", tradeOff->cost, "Cost per Period of each option");
    o->add_option("--fixed-amount", tradeOff->fixedAmount, "Fixed Amount of each option");
    o->add_option("--income", tradeOff->income, "Income per Period of each option");
    o->add_option("--periods", tradeOff->periods, "No of Periods");
    o->add_flag("--use-tax", tradeOff->useTax, "Use Initial Values Tax Rate");
    // Given only to load a scenario before the dialog opens; without it, --use-tax works from
    // whatever the session already holds.
    o->add_option("--scenario", tradeOff->scenario, "The scenario whose tax rate is used");
    o->add_flag("--save", tradeOff->save, "Write tradeinf.dat (as OK does)");
    o->add_flag("--plot", tradeOff->plot, "Write trade.tmp for the trade-off plotting program");
    context.onRun(o, [&context, tradeOff] { return tradeOffCommand(context, *tradeOff); });
}

} // namespace velmora::cli

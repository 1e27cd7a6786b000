/*
 * Compares up to three options by what each leaves after a number of periods. Each starts with an
 * opening amount less a fixed cost, then adds each period's income less its cost, with the money
 * optionally reduced by the scenario's tax rate. readForm copies the form into the session's
 * tradeOff state. calculate shows the end amounts and their pairwise differences, graph writes the
 * plot file and starts the plotting program, and OK saves the state to kTradeOffFile. Loading and
 * saving share one value order from storedValues, so a saved file reads back field for field.
 */
#include "calculators/trade_off.h"

#include <cmath>
#include <cstdio>

#include "calculators/calculator_dialogs.h"
#include "common/file_io.h"
#include "common/number_checks.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

constexpr int kNameChars = 20;       // 19 characters typed
constexpr int kNumberChars = 10;     // 9 characters
constexpr float kMostPeriods = 1e9f; // more than nine typed digits can say

// The order of the numbers after the names in the saved file. Load and save both walk this list,
// so reordering it changes the file layout for both.
std::array<float*, 15> storedValues(TradeOffState& s) {
    return {&s.fixedCost[0],
            &s.fixedCost[1],
            &s.fixedCost[2],
            &s.costPerPeriod[0],
            &s.costPerPeriod[1],
            &s.costPerPeriod[2],
            &s.fixedAmount[0],
            &s.fixedAmount[1],
            &s.fixedAmount[2],
            &s.incomePerPeriod[0],
            &s.incomePerPeriod[1],
            &s.incomePerPeriod[2],
            &s.periods,
            &s.useTax,
            &s.reserved};
}

// Every line ends in a newline, the last one included.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "trade";
    t.title = "Trade-Off Analysis";
    t.width = 300;
    t.height = 232;
    std::vector<ControlTemplate>& c = t.controls;
    // Left edges of the three option columns; the Differences fields reuse them, so "1 vs 2" sits
    // under Option 1.
    constexpr int kColumnX[kTradeOptions] = {96, 160, 224};
    for (int i = 0; i < kTradeOptions; ++i)
        c.push_back(staticText("Option " + std::to_string(i + 1), kColumnX[i], 6, 60));
    // Adds a label and one field per option with ids first, first + 1 and first + 2, as init and
    // readForm index them.
    auto row = [&](const char* label, int first, int y, bool readOnly) {
        c.push_back(staticText(label, 14, y + 2, 76));
        for (int i = 0; i < kTradeOptions; ++i)
            c.push_back(readOnly ? readOnlyField(first + i, kColumnX[i], y, 60)
                                 : editField(first + i, kColumnX[i], y, 60));
    };
    row("Option Name", kToName, 18, false);
    c.push_back(groupBox("Outgoing", 6, 34, 286, 40));
    row("Fixed Cost", kToFixedCost, 44, false);
    row("Cost per Period", kToCostPerPeriod, 58, false);
    c.push_back(groupBox("Incoming", 6, 78, 286, 40));
    row("Fixed Amount", kToFixedAmount, 88, false);
    row("Income per Period", kToIncomePerPeriod, 102, false);
    row("End Amount", kToEndAmount, 126, true);
    c.push_back(staticText("Differences", 14, 148, 76));
    c.push_back(staticText("Option 1 vs 2", kColumnX[0], 140, 60));
    c.push_back(staticText("Option 2 vs 3", kColumnX[1], 140, 60));
    c.push_back(staticText("Option 1 vs 3", kColumnX[2], 140, 60));
    for (int i = 0; i < 3; ++i)
        c.push_back(readOnlyField(kToDifference + i, kColumnX[i], 148, 60));
    c.push_back(staticText("No of Periods", 14, 172, 76));
    c.push_back(editField(kToPeriods, 96, 170, 40));
    c.push_back(upDown(kToPeriodsUpDown, 136, 170, 10, 12));
    c.push_back(checkBox(kToUseTax, "Use Initial Values Tax Rate", 160, 172, 124));
    c.push_back(defaultButton(kIdOk, "OK", 14, 206));
    c.push_back(pushButton(kToGraph, "Graph", 84, 206));
    c.push_back(pushButton(kToCalculate, "Calculate", 154, 206));
    c.push_back(pushButton(kToHelp, "Help", 224, 206));
    return t;
}

} // namespace

int tradeOffPeriods(const TradeOffState& state) {
    const float periods = state.periods;
    // Zero, negatives and values that are not a number give 0. The cap keeps the cast to int in
    // range, and the cast drops the fraction: 12.7 gives 12.
    if (!(periods > 0))
        return 0;
    return static_cast<int>(periods < kMostPeriods ? periods : kMostPeriods);
}

float tradeOffFactor(const TradeOffState& state, float taxRate) {
    // With the tax box on, money keeps its untaxed share: a 25 % rate gives 0.75.
    return state.useTax != 0 ? static_cast<float>(1 - 0.01 * taxRate) : 1.0f;
}

float tradeOffEndAmount(const TradeOffState& s, int option, float factor, int periods) {
    const auto i = static_cast<std::size_t>(option);
    // The factor scales the fixed amount and each period's net income, never the fixed cost on its
    // own. With fixed amount 1000, fixed cost 200, income 50, cost 10, factor 0.75 and 3 periods:
    // 750 - 200 = 550, then 30 is added three times, giving 640.
    float amount = factor * s.fixedAmount[i] - s.fixedCost[i];
    for (int p = 0; p < periods; ++p)
        amount = amount + factor * (s.incomePerPeriod[i] - s.costPerPeriod[i]);
    return amount;
}

TradeOffResult computeTradeOff(const TradeOffState& state, float taxRate) {
    TradeOffResult r;
    const float factor = tradeOffFactor(state, taxRate);
    const int periods = tradeOffPeriods(state);
    for (int i = 0; i < kTradeOptions; ++i)
        r.endAmounts[static_cast<std::size_t>(i)] = tradeOffEndAmount(state, i, factor, periods);
    const auto& e = r.endAmounts;
    // Ordered 1 vs 2, 2 vs 3, 1 vs 3 to match the column labels; each is the size of the gap, not
    // which option is ahead.
    r.differences = {std::fabs(e[0] - e[1]), std::fabs(e[1] - e[2]), std::fabs(e[0] - e[2])};
    return r;
}

std::vector<std::string> tradeOffFileLines(const TradeOffState& state) {
    std::vector<std::string> lines(state.names.begin(), state.names.end());
    // storedValues needs a mutable state, so it walks a copy of the const input.
    TradeOffState copy = state;
    for (const float* value : storedValues(copy))
        lines.push_back(strprintf("%f", static_cast<double>(*value)));
    return lines;
}

std::vector<std::string> tradeOffPlotLines(const TradeOffState& state, float taxRate) {
    // The plot keeps the whole tax percent.
    const float factor = tradeOffFactor(state, std::trunc(taxRate));
    const int periods = tradeOffPeriods(state);
    std::vector<int> named;
    for (int i = 0; i < kTradeOptions; ++i) {
        if (!state.names[static_cast<std::size_t>(i)].empty())
            named.push_back(i);
    }
    // After a header of 1 and three Dummy lines come the point count, the number of named options
    // and their names; options with an empty name are left out of the plot.
    std::vector<std::string> lines = {"1", "Dummy", "Dummy", "Dummy"};
    // Points run from period 0 to periods + 1, so 3 periods give 5 points, written "5.000000".
    lines.push_back(strprintf("%f", static_cast<double>(periods + 2)));
    lines.push_back(strprintf("%d", static_cast<int>(named.size())));
    for (int i : named)
        lines.push_back(state.names[static_cast<std::size_t>(i)]);
    for (int p = 0; p <= periods + 1; ++p) {
        // Each point is preceded by one "0.0" line per named option, then one line holding the
        // period and each named option's end amount at that period.
        for (std::size_t n = 0; n < named.size(); ++n)
            lines.push_back("0.0");
        std::string point = strprintf("%f ", static_cast<double>(p));
        for (int i : named)
            point += strprintf("%f ", static_cast<double>(tradeOffEndAmount(state, i, factor, p)));
        lines.push_back(point);
    }
    lines.push_back("Done");
    lines.push_back("Done");
    return lines;
}

void loadTradeOffState(Session& session) {
    TradeOffState& s = session.calculators.tradeOff;
    // Reset first, so a missing file, or one that runs out early, leaves defaults for everything
    // not read.
    s = TradeOffState{};
    const auto bytes = readFileBytes(kTradeOffFile);
    if (!bytes)
        return;
    const std::string text(bytes->begin(), bytes->end());
    std::size_t at = 0;
    // A name line longer than a name keeps its start; the rest of the line is no name of the
    // next option.
    for (std::string& name : s.names) {
        if (at >= text.size())
            return;
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        // A name longer than kTradeNameChars is cut to that length.
        name = text.substr(at, std::min(end - at, kTradeNameChars));
        // When the last name has no newline, at passes the end by one, which the min below guards.
        at = end + 1;
    }
    const char* cursor = text.c_str() + std::min(at, text.size());
    for (float* value : storedValues(s)) {
        float read = 0;
        int used = 0;
        // %n counts the characters used, leading blanks and newlines included, so the cursor moves
        // past each number. Reading stops at the first value that does not parse, and the rest
        // keep their defaults.
        if (std::sscanf(cursor, "%f%n", &read, &used) != 1)
            return;
        cursor += used;
        // Infinite and not-a-number values are skipped over but leave the default in place.
        if (std::isfinite(read))
            *value = read;
    }
}

bool saveTradeOffState(Session& session) {
    if (!replaceFile(kTradeOffFile, joinLines(tradeOffFileLines(session.calculators.tradeOff)))) {
        showError(session.ui, "Cannot open tradeinf.dat for writing!", "FILE ERROR");
        return false;
    }
    return true;
}

const DialogTemplate& tradeOffTemplate() {
    static const DialogTemplate t = buildTemplate();
    return t;
}

void TradeOffDialog::init(Controls& dialog) {
    const TradeOffState& s = session_.calculators.tradeOff;
    for (int i = 0; i < kTradeOptions; ++i) {
        const auto n = static_cast<std::size_t>(i);
        dialog.setText(kToName + i, s.names[n]);
        dialog.setText(kToFixedCost + i, strprintf("%-6.2f", s.fixedCost[n]));
        dialog.setText(kToCostPerPeriod + i, strprintf("%-6.2f", s.costPerPeriod[n]));
        dialog.setText(kToFixedAmount + i, strprintf("%-6.2f", s.fixedAmount[n]));
        dialog.setText(kToIncomePerPeriod + i, strprintf("%-6.2f", s.incomePerPeriod[n]));
    }
    const int periods = tradeOffPeriods(s);
    dialog.setText(kToPeriods, strprintf("%3d", periods));
    // The up-down list holds positions 0 to kMaxTradePeriods, and its selection is clamped to that
    // range, while the text field shows the full count.
    dialog.clearItems(kToPeriodsUpDown);
    for (int p = 0; p <= kMaxTradePeriods; ++p)
        dialog.addItem(kToPeriodsUpDown, std::to_string(p));
    dialog.setSelection(kToPeriodsUpDown, std::min(periods, kMaxTradePeriods));
    dialog.setChecked(kToUseTax, s.useTax != 0);
}

void TradeOffDialog::readForm(const Controls& dialog) {
    TradeOffState& s = session_.calculators.tradeOff;
    for (int i = 0; i < kTradeOptions; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Fields go into session state unchecked; a fractional periods value is kept and cut to
        // whole periods only where it is used.
        s.names[n] = dialogFieldText(dialog, kToName + i, kNameChars);
        s.fixedCost[n] = static_cast<float>(fieldDecimal(dialog, kToFixedCost + i, kNumberChars));
        s.costPerPeriod[n] =
            static_cast<float>(fieldDecimal(dialog, kToCostPerPeriod + i, kNumberChars));
        s.fixedAmount[n] =
            static_cast<float>(fieldDecimal(dialog, kToFixedAmount + i, kNumberChars));
        s.incomePerPeriod[n] =
            static_cast<float>(fieldDecimal(dialog, kToIncomePerPeriod + i, kNumberChars));
    }
    s.periods = static_cast<float>(fieldDecimal(dialog, kToPeriods, kNumberChars));
    s.useTax = dialog.checked(kToUseTax) ? 1.0f : 0.0f;
}

void TradeOffDialog::calculate(Controls& dialog) {
    readForm(dialog);
    const TradeOffResult r =
        computeTradeOff(session_.calculators.tradeOff, session_.scenario.header.taxRate);
    for (int i = 0; i < kTradeOptions; ++i) {
        const auto n = static_cast<std::size_t>(i);
        dialog.setText(kToEndAmount + i, strprintf("%-10.2f", r.endAmounts[n]));
        dialog.setText(kToDifference + i, strprintf("%-10.2f", r.differences[n]));
    }
}

void TradeOffDialog::graph(Controls& dialog) {
    // Runs calculate first, so the state holds the form and the shown results match the plot.
    calculate(dialog);
    const TradeOffState& s = session_.calculators.tradeOff;
    const int periods = tradeOffPeriods(s);
    if (periods < 3) {
        showError(session_.ui, "Not enough periods.\nPlease try again.", "FILE ERROR");
        return;
    }
    if (periods > kMaxTradePeriods) {
        showError(session_.ui, "The number of periods cannot exceed 100.", "FILE ERROR");
        return;
    }
    const std::vector<std::string> lines = tradeOffPlotLines(s, session_.scenario.header.taxRate);
    if (!replaceFile(kTradePlotFile, joinLines(lines))) {
        showError(session_.ui, "Cannot open trad.tmp for writing!", "FILE ERROR");
        return;
    }
    session_.ui.startProgram(kTradePlotCommand);
}

void TradeOffDialog::command(Controls& dialog, int id, Notification notification) {
    if (id == kToPeriodsUpDown && notification == Notification::SelectionChanged) {
        // The selected position becomes the periods text, and a negative position leaves the typed
        // text; either way the results are recalculated.
        const int position = dialog.selection(kToPeriodsUpDown);
        if (position >= 0)
            dialog.setText(kToPeriods, strprintf("%3d", position));
        calculate(dialog);
        return;
    }
    if (notification != Notification::Clicked)
        return;
    switch (id) {
    case kToCalculate:
    // Clicking the tax box recalculates at once, so the end amounts follow it.
    case kToUseTax:
        calculate(dialog);
        break;
    case kToGraph:
        graph(dialog);
        break;
    case kIdOk:
        readForm(dialog);
        // The dialog closes whether or not the save succeeds; a failure only shows its box.
        saveTradeOffState(session_);
        dialog.end(kIdOk);
        break;
    case kIdCancel:
        // Cancel writes no file, though the session state still holds what the last readForm
        // copied.
        dialog.end(kIdCancel);
        break;
    case kToHelp:
        session_.ui.showHelp(kTradeOffHelp);
        break;
    default:
        break;
    }
}

int openTradeOffAnalysis(Session& session) {
    TradeOffDialog proc(session);
    return runToolWindow(session, ToolWindow::TradeOffAnalysis, tradeOffTemplate(), proc);
}

} // namespace velmora

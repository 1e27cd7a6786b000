/*
 * Shows a dialog that grows a starting amount by a yearly percentage rate for each whole year
 * between two ages, keeping its fields in the session's inflation calculator state. init fills
 * every field from that state. calculate reads and checks the four inputs in order, storing each
 * accepted value back into the state before checking the next, and only when all pass does it
 * compute and show the inflated amount. command sends Calculate clicks to calculate and closes the
 * dialog on OK or Cancel.
 */
#include "calculators/inflation_calculator.h"

#include "calculators/calculator_dialogs.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

constexpr int kShortChars = 10;  // ages and rate: 9 characters
constexpr int kAmountChars = 15; // 14 characters

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "inflate";
    t.title = "Inflation Calculator";
    t.width = 200;
    t.height = 120;
    t.controls = {
        staticText("Start Age", 10, 12, 76),
        editField(kInStartAge, 90, 10, 56),
        staticText("End Age", 10, 30, 76),
        editField(kInEndAge, 90, 28, 56),
        staticText("Start Age Amount", 10, 48, 76),
        editField(kInAmount, 90, 46, 56),
        staticText("Inflation Rate (%)", 10, 66, 76),
        editField(kInRate, 90, 64, 56),
        staticText("Inflated Amount", 10, 84, 76),
        readOnlyField(kInInflated, 90, 82, 56),
        defaultButton(kIdOk, "OK", 150, 10, 44),
        pushButton(kInCalculate, "Calculate", 150, 28, 44),
    };
    return t;
}

} // namespace

// Both ages are truncated and the loop compounds once per whole year in between. For example,
// amount 1000 at rate 3 from ages 30.5 to 32.9 runs years 30 and 31, giving 1030 and then about
// 1060.9. When the truncated ages are equal, such as 30.2 and 30.8, the loop never runs and the
// amount comes back unchanged. A negative rate shrinks the amount each year.
float inflatedAmount(float amount, float ratePercent, float startAge, float endAge) {
    float value = amount;
    for (int year = static_cast<int>(startAge); year < static_cast<int>(endAge); ++year)
        value = value + value * ratePercent * 0.01f;
    return value;
}

const DialogTemplate& inflationTemplate() {
    // Built on the first call; every later call returns the same object.
    static const DialogTemplate t = buildTemplate();
    return t;
}

void InflationDialog::init(Controls& dialog) {
    const InflationState& s = session_.calculators.inflation;
    dialog.setText(kInStartAge, strprintf("%-6.2f", s.startAge));
    dialog.setText(kInEndAge, strprintf("%-6.2f", s.endAge));
    dialog.setText(kInRate, strprintf("%-6.2f", s.rate));
    dialog.setText(kInAmount, strprintf("%-13.2f", s.amount));
    dialog.setText(kInInflated, strprintf("%-13.2f", s.inflated));
}

void InflationDialog::calculate(Controls& dialog) {
    InflationState& s = session_.calculators.inflation;
    Ui& ui = session_.ui;
    // An early return keeps the values already stored. A bad end age, for example, leaves the new
    // start age in the state while the inflated amount stays as before.
    const double startAge = fieldDecimal(dialog, kInStartAge, kShortChars);
    if (startAge < 0 || startAge > 120) {
        showWarning(ui, "Start age must be a value from 1 - 120.", "Start Age Error!");
        return;
    }
    s.startAge = static_cast<float>(startAge);
    const double endAge = fieldDecimal(dialog, kInEndAge, kShortChars);
    if (endAge < 0 || endAge > 120) {
        showWarning(ui, "End Age must be a value from 1 - 120.", "End Age Error!");
        return;
    }
    // Compared before truncation, so 30.2 and 30.8 pass here yet yield no whole year of growth.
    if (endAge <= startAge) {
        showWarning(ui, "End Age must be greater the Start Age.", "End Age Error!");
        return;
    }
    s.endAge = static_cast<float>(endAge);
    const double rate = fieldDecimal(dialog, kInRate, kShortChars);
    if (rate < -100 || rate > 100) {
        showWarning(ui, "Inflation Rate must be a value from -100 - 100.", "Rate Error!");
        return;
    }
    s.rate = static_cast<float>(rate);
    const double amount = fieldDecimal(dialog, kInAmount, kAmountChars);
    if (amount < 1 || amount > 99999999) {
        showWarning(ui, "This amount must be a value from 1.0 - 99999999.00", "Amount Error!");
        return;
    }
    s.amount = static_cast<float>(amount);
    // Uses the float copies just stored, not the double values read from the fields.
    s.inflated = inflatedAmount(s.amount, s.rate, s.startAge, s.endAge);
    dialog.setText(kInInflated, strprintf("%-13.2f", s.inflated));
}

// OK closes without recalculating, so the state keeps whatever the last successful Calculate left.
void InflationDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    if (id == kInCalculate)
        calculate(dialog);
    else if (id == kIdOk || id == kIdCancel)
        dialog.end(id);
}

int openInflationCalculator(Session& session) {
    InflationDialog proc(session);
    return runToolWindow(session, ToolWindow::InflationCalculator, inflationTemplate(), proc);
}

} // namespace velmora

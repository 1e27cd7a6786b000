/*
 * Shows a dialog that computes the level monthly payment of a mortgage and can hand the typed
 * mortgage on to the plan. Its fields live as text in the session's mortgage calculator state,
 * with separate numeric values filled by the checks, and init shows the text as stored. command
 * runs calculate for Calculate and OK, where OK closes only on success. Use in plan copies the
 * field text into the session's mortgage hand-over and closes with its own id.
 */
#include "calculators/mortgage_calculator.h"

#include "calculators/calculator_dialogs.h"
#include "common/number_checks.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

constexpr int kFieldChars = 10; // each field is read with at most 9 characters

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "mortgagec";
    t.title = "Mortgage Calculator";
    t.width = 210;
    t.height = 132;
    t.controls = {
        staticText("Amount", 10, 12, 70),
        editField(kMcAmount, 90, 10, 60),
        staticText("Down Payment", 10, 30, 70),
        editField(kMcDownPayment, 90, 28, 60),
        staticText("Rate (%)", 10, 48, 70),
        editField(kMcRate, 90, 46, 60),
        staticText("No Of Years", 10, 66, 70),
        editField(kMcYears, 90, 64, 60),
        staticText("Monthly Payment", 10, 84, 70),
        readOnlyField(kMcPayment, 90, 82, 60),
        defaultButton(kIdOk, "OK", 155, 10),
        pushButton(kIdCancel, "Cancel", 155, 28),
        pushButton(kMcCalculate, "Calculate", 155, 46),
        pushButton(kMcHelp, "Help", 155, 64),
        pushButton(kMcUseInPlan, "Use this mortgage in plan", 10, 106, 140),
    };
    return t;
}

} // namespace

// Only the part not paid down is borrowed: amount 250000 with 50000 down over 30 years gives a
// 200000 loan over 360 months, at the monthly rate derived from the yearly one.
float mortgageCalculatorPayment(float amount, float downPayment, float rate, int years) {
    return MonthlyPayment(amount - downPayment, calculatorMonthlyRate(rate), years * 12);
}

const DialogTemplate& mortgageCalculatorTemplate() {
    static const DialogTemplate t = buildTemplate();
    return t;
}

void MortgageCalculatorDialog::init(Controls& dialog) {
    const MortgageCalculatorState& s = session_.calculators.mortgage;
    dialog.setText(kMcAmount, s.amount);
    dialog.setText(kMcRate, s.rate);
    dialog.setText(kMcYears, s.years);
    dialog.setText(kMcDownPayment, s.downPayment);
    dialog.setText(kMcPayment, s.payment);
}

bool MortgageCalculatorDialog::calculate(Controls& dialog) {
    MortgageCalculatorState& s = session_.calculators.mortgage;
    Ui& ui = session_.ui;
    // The text is stored before any check, so the typed values survive a failed calculation and
    // reappear at the next init.
    s.amount = dialogFieldText(dialog, kMcAmount, kFieldChars);
    s.rate = dialogFieldText(dialog, kMcRate, kFieldChars);
    s.years = dialogFieldText(dialog, kMcYears, kFieldChars);
    s.downPayment = dialogFieldText(dialog, kMcDownPayment, kFieldChars);
    // Checks run in the order rate, amount, down payment, years and stop at the first failure. The
    // bounds are 1..1000 for rate, 1..100000000 for amount, 0..100000000 for down payment and
    // 1..100 for years.
    if (!checkDialogNumber(dialog, ui, kMcRate, s.rateValue, kFieldChars, 1, 1000, 6,
                           "RATE ERROR") ||
        !checkDialogNumber(dialog, ui, kMcAmount, s.amountValue, kFieldChars, 1, 100000000, 2,
                           "AMOUNT ERROR") ||
        !checkDialogNumber(dialog, ui, kMcDownPayment, s.downPaymentValue, kFieldChars, 0,
                           100000000, 2, "DOWN PAYMENT ERROR") ||
        !checkDialogNumber(dialog, ui, kMcYears, s.yearsValue, kFieldChars, 1, 100, 5,
                           "NO OF YEARS ERROR"))
        return false;
    s.paymentValue =
        mortgageCalculatorPayment(s.amountValue, s.downPaymentValue, s.rateValue, s.yearsValue);
    // The formatted payment is kept in the state, and that text is what init and the hand-over
    // read.
    s.payment = strprintf("%-9.2f", s.paymentValue);
    dialog.setText(kMcPayment, s.payment);
    return true;
}

void MortgageCalculatorDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    switch (id) {
    case kMcCalculate:
        calculate(dialog);
        break;
    case kIdOk:
        // A failed check leaves the dialog open with its warning showing.
        if (calculate(dialog))
            dialog.end(kIdOk);
        break;
    // Nothing is checked or recomputed here. The payment handed over is the stored text from the
    // last successful calculation, not one derived from the fields copied below.
    case kMcUseInPlan: {
        MortgageCalculatorState& s = session_.calculators.mortgage;
        s.rate = dialogFieldText(dialog, kMcRate, kFieldChars);
        s.years = dialogFieldText(dialog, kMcYears, kFieldChars);
        s.amount = dialogFieldText(dialog, kMcAmount, kFieldChars);
        s.downPayment = dialogFieldText(dialog, kMcDownPayment, kFieldChars);
        MortgageHandOver& handOver = session_.mortgageHandOver;
        // pending marks the hand-over as waiting for whoever handles the kMcUseInPlan result.
        handOver.pending = true;
        handOver.years = s.years;
        handOver.amount = s.amount;
        handOver.downPayment = s.downPayment;
        handOver.rate = s.rate;
        handOver.payment = s.payment;
        dialog.end(kMcUseInPlan);
        break;
    }
    case kIdCancel:
        dialog.end(kIdCancel);
        break;
    case kMcHelp:
        session_.ui.showHelp(kMortgageCalculatorHelp);
        break;
    default:
        break;
    }
}

int openMortgageCalculator(Session& session) {
    MortgageCalculatorDialog proc(session);
    return runToolWindow(session, ToolWindow::MortgageCalculator, mortgageCalculatorTemplate(),
                         proc);
}

} // namespace velmora

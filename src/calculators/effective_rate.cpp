/*
 * Computes the effective yearly rate of a nominal rate under a chosen compounding, inside a
 * tool-window dialog. The nominal rate, choice, typed Other count and last result persist in
 * session_.calculators.effective across openings. A radio click records the choice at once and
 * enables the Other field only for Other. Calculate checks the fields and writes the result. "Use
 * This Effective Yearly Rate" recalculates and copies the result text into the opener's rate
 * field, but only when the opener passed one.
 */
#include "calculators/effective_rate.h"

#include <array>

#include "calculators/calculator_dialogs.h"
#include "common/number_checks.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

// This is passed as maxChars when reading the nominal rate and the Other count.
constexpr int kFieldChars = 10; // 9 characters

struct Choice {
    int control;
    Compounding choice;
};
// choose and command both loop over this table, so each radio button needs its entry here. None
// has no button, so choosing it leaves all of them unchecked.
constexpr std::array<Choice, 5> kChoices{{
    {kErDaily, Compounding::Daily},
    {kErMonthly, Compounding::Monthly},
    {kErQuarterly, Compounding::Quarterly},
    {kErSemiannually, Compounding::Semiannually},
    {kErOther, Compounding::Other},
}};

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "effective";
    t.title = "Calculate Effective Yearly Rate";
    t.width = 236;
    t.height = 168;
    t.controls = {
        staticText("Nominal Rate (%)", 10, 12, 70),
        editField(kErNominal, 90, 10, 50),
        groupBox("Compounding", 6, 28, 224, 80),
        radioButton(kErDaily, "Daily", 12, 40, 80),
        radioButton(kErMonthly, "Monthly", 12, 52, 80),
        radioButton(kErQuarterly, "Quarterly", 12, 64, 80),
        radioButton(kErSemiannually, "Semiannually", 12, 76, 80),
        radioButton(kErOther, "Other - enter number of compoundings per year", 12, 90, 170),
        editField(kErOtherPeriods, 186, 88, 36),
        staticText("Effective Yearly Rate (%)", 10, 116, 80),
        readOnlyField(kErResult, 90, 114, 50),
        defaultButton(kIdOk, "OK", 176, 10),
        pushButton(kErCalculate, "Calculate", 176, 112),
        pushButton(kErHelp, "Help", 176, 130),
        pushButton(kErUseRate, "Use This Effective Yearly Rate", 10, 146, 130),
    };
    return t;
}

} // namespace

// For example, 12% monthly gives 0.01 per period, and 1.01^12 ≈ 1.126825, so the result is about
// 12.68.
float effectiveYearlyRate(float nominalPercent, int periods) {
    // A period count below 1 leaves the nominal rate unchanged.
    if (periods < 1)
        return nominalPercent;
    const float perPeriod = nominalPercent * 0.01f / static_cast<float>(periods);
    return (repeatedPower(1 + perPeriod, periods) - 1) * 100;
}

int compoundingPeriods(Compounding choice, int other) {
    switch (choice) {
    case Compounding::Daily:
        return 365;
    case Compounding::Monthly:
        return 12;
    case Compounding::Quarterly:
        return 4;
    case Compounding::Semiannually:
        return 2;
    case Compounding::Other:
        return other;
    case Compounding::None:
        break;
    }
    // None counts as one period, which gives the nominal rate back, up to float rounding.
    return 1;
}

const DialogTemplate& effectiveRateTemplate() {
    static const DialogTemplate t = buildTemplate();
    return t;
}

// Exactly the chosen radio button is checked, and the Other count can be edited only while Other
// is chosen.
void EffectiveRateDialog::choose(Controls& dialog, Compounding choice) {
    for (const Choice& c : kChoices)
        dialog.setChecked(c.control, c.choice == choice);
    dialog.setEnabled(kErOtherPeriods, choice == Compounding::Other);
}

void EffectiveRateDialog::init(Controls& dialog) {
    const EffectiveRateState& s = session_.calculators.effective;
    dialog.setText(kErNominal, strprintf("%-8.4f", s.nominal));
    dialog.setText(kErOtherPeriods, s.otherPeriods);
    dialog.setText(kErResult, strprintf("%-8.4f", s.result));
    choose(dialog, s.choice);
    // The button works only when the opener passed a dialog to write into.
    dialog.setEnabled(kErUseRate, caller_.dialog != nullptr);
}

bool EffectiveRateDialog::calculate(Controls& dialog) {
    EffectiveRateState& s = session_.calculators.effective;
    Ui& ui = session_.ui;
    const double nominal = fieldDecimal(dialog, kErNominal, kFieldChars);
    // The nominal rate must be from -200 to 200 inclusive; otherwise nothing is stored.
    if (nominal < -200 || nominal > 200) {
        showWarning(ui, "The Nominal Rate must be a value greater than -200 and less than 200.00",
                    "Rate Error!");
        return false;
    }
    s.nominal = static_cast<float>(nominal);
    int other = 0;
    if (s.choice == Compounding::Other) {
        // The typed text is saved before it is checked, so a rejected entry still reappears at the
        // next opening.
        s.otherPeriods = dialogFieldText(dialog, kErOtherPeriods, kFieldChars);
        const double typed = parseDecimalText(s.otherPeriods);
        // The count accepts 1 up to below 366 and is truncated, e.g. 12.7 counts as 12. The
        // negated test also rejects text that parses to NaN.
        if (!(typed >= 1 && typed < 366)) {
            showWarning(ui,
                        "The number of compounding periods per year must be greater than or "
                        "equal to 1 and less than 365",
                        "Period Error!");
            return false;
        }
        other = static_cast<int>(typed);
    }
    s.result = effectiveYearlyRate(s.nominal, compoundingPeriods(s.choice, other));
    dialog.setText(kErResult, strprintf("%-8.4f", s.result));
    return true;
}

void EffectiveRateDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    // A radio click only records the choice; the result changes at the next Calculate.
    for (const Choice& c : kChoices) {
        if (c.control == id) {
            session_.calculators.effective.choice = c.choice;
            choose(dialog, c.choice);
            return;
        }
    }
    switch (id) {
    case kErCalculate:
        calculate(dialog);
        break;
    case kErUseRate:
        // The rate is recalculated first, so the copied text is the fresh result, with four
        // decimals. A failed check copies nothing.
        if (caller_.dialog != nullptr && calculate(dialog))
            caller_.dialog->setText(caller_.field, dialog.text(kErResult));
        break;
    case kIdOk:
    case kIdCancel:
        dialog.end(id);
        break;
    case kErHelp:
        session_.ui.showHelp(kEffectiveRateHelp);
        break;
    default:
        break;
    }
}

int openEffectiveRateCalculator(Session& session, RateField caller) {
    EffectiveRateDialog proc(session, caller);
    return runToolWindow(session, ToolWindow::EffectiveRateCalculator, effectiveRateTemplate(),
                         proc);
}

} // namespace velmora

/*
 * Works out what an investment grows to after a yearly tax on its return, and what that sum is
 * worth in today's money, and runs the dialog that asks for it. init fills the fields from the
 * session's taxInflation state. calculate reads and checks the fields in form order and stores
 * each one in that state once it passes. It then hands them to taxInflationInvestment and writes
 * the results into the read-only fields that sit between the fixed pieces of the analysis
 * sentence. command acts only on clicks.
 */
#include "calculators/tax_inflation_investment.h"

#include "calculators/calculator_dialogs.h"
#include "calculators/effective_rate.h"
#include "common/money_text.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

constexpr int kAmountChars = 15; // 14 characters
constexpr int kYearsChars = 4;   // 3 characters

// The sentence: its fixed pieces around the fields.
constexpr const char* kAtTheEnd = "At the end of";
constexpr const char* kTaxedAt = "years, taxed at a yearly rate of";
constexpr const char* kWillBeWorth = "your investment will be worth";
constexpr const char* kAtInflation = "At a yearly inflation";
constexpr const char* kRateOf = "rate of";
constexpr const char* kAmountsTo = "this amounts to";
constexpr const char* kInTodays = "in today's";
constexpr const char* kPurchasingPower = "purchasing power.  It also represents a";
constexpr const char* kEffective = "effective";
constexpr const char* kYearlyReturn = "yearly rate of return on your investment.";

// Left-aligned, at least four characters wide with two decimals, then a percent sign: 7 gives
// "7.00%" and 12.5 gives "12.50%".
std::string percentText(float value) {
    return strprintf("%-4.2f%%", value);
}

// The sentence's fixed pieces are static texts with the result fields placed between them in
// reading order. They use the same constants as taxInflationSentence, so the dialog and the joined
// text read alike.
DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "taxinf";
    t.title = "Taxes, Inflation and Your Investment";
    t.width = 300;
    t.height = 222;
    t.controls = {
        staticText("Amount invested", 10, 12, 170),
        editField(kTiAmount, 184, 10, 60),
        staticText("Number of years amount is invested", 10, 30, 170),
        editField(kTiYears, 184, 28, 60),
        staticText("Effective yearly rate of return on investment", 10, 48, 170),
        editField(kTiRate, 184, 46, 60),
        staticText("Rate at which investment is taxed", 10, 66, 170),
        editField(kTiTaxRate, 184, 64, 60),
        staticText("Estimated yearly inflation rate", 10, 84, 170),
        editField(kTiInflationRate, 184, 82, 60),
        pushButton(kTiEffectiveRate, "Calculate Effective Yearly Rate", 10, 100, 130),

        groupBox("Analysis", 6, 120, 288, 76),
        staticText(kAtTheEnd, 12, 134, 44),
        readOnlyField(kTiSentenceYears, 58, 132, 20),
        staticText(kTaxedAt, 80, 134, 110),
        readOnlyField(kTiSentenceTax, 192, 132, 36),
        staticText(kWillBeWorth, 12, 150, 100),
        readOnlyField(kTiSentenceWorth, 114, 148, 64),
        staticText(kAtInflation, 180, 150, 76),
        staticText(kRateOf, 12, 166, 26),
        readOnlyField(kTiSentenceInflation, 40, 164, 36),
        staticText(kAmountsTo, 78, 166, 52),
        readOnlyField(kTiSentenceTodaysWorth, 132, 164, 64),
        staticText(kInTodays, 198, 166, 36),
        staticText(kPurchasingPower, 12, 182, 134),
        readOnlyField(kTiSentenceEffectiveRate, 148, 180, 36),
        staticText(kEffective, 186, 182, 30),
        staticText(kYearlyReturn, 12, 198, 150, 8),

        defaultButton(kIdOk, "OK", 248, 10, 44),
        pushButton(kTiCalculate, "Calculate", 248, 28, 44),
        pushButton(kTiHelp, "Help", 248, 46, 44),
    };
    return t;
}

} // namespace

TaxInflationResult taxInflationInvestment(float amount, int years, float ratePercent,
                                          float taxPercent, float inflationPercent) {
    TaxInflationResult r;
    // The tax takes its share of the return, not of the amount: a 10 % return taxed at 30 % leaves
    // 10 - 0.3 * 10 = 7 %.
    r.afterTaxRate = static_cast<float>(ratePercent - taxPercent * 0.01 * ratePercent);
    const float yearGrowth = static_cast<float>(1 + r.afterTaxRate * 0.01);
    const float growth = repeatedPower(yearGrowth, years) - 1;
    // The real rate divides the after-tax growth by one year's inflation rather than subtracting
    // it: 7 % after tax at 3 % inflation gives 1.07 / 1.03 - 1, about 0.0388.
    const float realRate = static_cast<float>(yearGrowth / (1 + inflationPercent * 0.01) - 1);
    const float realGrowth = repeatedPower(1 + realRate, years) - 1;
    // Both worths add the amount back to its growth, so growth and realGrowth are gains as a
    // fraction of the amount.
    r.worth = amount * growth + amount;
    r.todaysWorth = amount * realGrowth + amount;
    // A simple average, not compounded: a today's worth of 1500 from 1000 over 10 years gives 500
    // / 1000 * 100 / 10 = 5 %. It divides by amount and years, so calculate only calls it with an
    // amount above 0 and at least one year.
    r.effectiveRate = (r.todaysWorth - amount) / amount * 100 / static_cast<float>(years);
    return r;
}

std::string taxInflationSentence(int years, float taxPercent, float inflationPercent,
                                 const TaxInflationResult& r) {
    // Sixteen pieces in reading order, one blank between each; the worths use the same moneyText
    // pattern as the dialog fields.
    return strprintf("%s %d %s %s %s %s %s %s %s %s %s %s %s %s %s %s", kAtTheEnd, years, kTaxedAt,
                     percentText(taxPercent).c_str(), kWillBeWorth,
                     moneyText("%13.2f", r.worth).c_str(), kAtInflation, kRateOf,
                     percentText(inflationPercent).c_str(), kAmountsTo,
                     moneyText("%13.2f", r.todaysWorth).c_str(), kInTodays, kPurchasingPower,
                     percentText(r.effectiveRate).c_str(), kEffective, kYearlyReturn);
}

const DialogTemplate& taxInflationTemplate() {
    // Built on the first call only and shared by every later one.
    static const DialogTemplate t = buildTemplate();
    return t;
}

// Shows the values that earlier successful steps of calculate stored, so reopening the window
// brings them back.
void TaxInflationDialog::init(Controls& dialog) {
    const TaxInflationState& s = session_.calculators.taxInflation;
    dialog.setText(kTiAmount, strprintf("%-6.2f", s.amount));
    dialog.setText(kTiYears, strprintf("%3d", s.years));
    dialog.setText(kTiRate, strprintf("%-13.4f", s.rate));
    dialog.setText(kTiTaxRate, strprintf("%-13.2f", s.taxRate));
    dialog.setText(kTiInflationRate, strprintf("%-13.2f", s.inflationRate));
}

void TaxInflationDialog::calculate(Controls& dialog) {
    TaxInflationState& s = session_.calculators.taxInflation;
    Ui& ui = session_.ui;
    const double amount = fieldDecimal(dialog, kTiAmount, kAmountChars);
    // The negated comparison rejects a value that is not a number as well as 0 and negatives.
    if (!(amount > 0)) {
        showWarning(ui, "The investment amount must be greater than $0.00.", "Amount Error!");
        return;
    }
    // Each field is stored as soon as it passes, so a later failure keeps the earlier fields in
    // session state while the shown results stay as they were.
    s.amount = static_cast<float>(amount);
    const std::int32_t years = fieldInteger(dialog, kTiYears, kYearsChars);
    if (years < 1) {
        showWarning(ui, "The number of years be greater than 0.", "Number of Years Error!");
        return;
    }
    s.years = years;
    // The rate and tax rate take whatever fieldDecimal returns; only the amount, years and
    // inflation are checked.
    s.rate = static_cast<float>(fieldDecimal(dialog, kTiRate, kAmountChars));
    s.taxRate = static_cast<float>(fieldDecimal(dialog, kTiTaxRate, kAmountChars));
    // Prices cannot fall by all they are worth: at -100 % today's money would be worth
    // nothing and the real rate divides by zero.
    const double inflation = fieldDecimal(dialog, kTiInflationRate, kAmountChars);
    if (!(inflation > -100)) {
        showWarning(ui, "The inflation rate must be greater than -100%.", "Rate Error!");
        return;
    }
    s.inflationRate = static_cast<float>(inflation);

    const TaxInflationResult r =
        taxInflationInvestment(s.amount, s.years, s.rate, s.taxRate, s.inflationRate);
    dialog.setText(kTiSentenceYears, strprintf("%d", s.years));
    dialog.setText(kTiSentenceTax, percentText(s.taxRate));
    dialog.setText(kTiSentenceWorth, moneyText("%13.2f", r.worth));
    dialog.setText(kTiSentenceInflation, percentText(s.inflationRate));
    dialog.setText(kTiSentenceTodaysWorth, moneyText("%13.2f", r.todaysWorth));
    dialog.setText(kTiSentenceEffectiveRate, percentText(r.effectiveRate));
}

void TaxInflationDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    switch (id) {
    case kTiCalculate:
        calculate(dialog);
        break;
    case kTiEffectiveRate:
        // Hands the effective-rate calculator this dialog with kTiRate as its target field.
        openEffectiveRateCalculator(session_, {&dialog, kTiRate});
        break;
    case kIdOk:
    // OK and Cancel both just close; the session state already holds whatever calculate stored.
    case kIdCancel:
        dialog.end(id);
        break;
    case kTiHelp:
        session_.ui.showHelp(kTaxInflationHelp);
        break;
    default:
        break;
    }
}

int openTaxInflationInvestment(Session& session) {
    TaxInflationDialog proc(session);
    return runToolWindow(session, ToolWindow::TaxInflationInvestment, taxInflationTemplate(), proc);
}

} // namespace velmora

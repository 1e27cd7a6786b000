// The Mortgage dialog: a property bought with a level-payment mortgage, its taxes, closing
// costs, appreciation, accelerated payments and its sale.

#include <cmath>
#include <cstdint>

#include "calculators/accelerated_payment.h"
#include "calculators/calculator_dialogs.h"
#include "calculators/mortgage_schedule.h"
#include "calculators/refinance.h"
#include "common/money_text.h"
#include "common/number_checks.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"
#include "platform/ui.h"

namespace velmora {

namespace {

// Mortgage editor: fill loads event_ or a pending calculator hand-over into the controls, store
// validates the fields and writes them into event_, and control dispatches the buttons and check
// boxes. Calculate, Schedule and OK all go through store, so each of them recomputes the monthly
// payment; the refinance and accelerated-payment analyses read event_ or the raw fields instead.
class MortgageDialog final : public EventDialogProc {
public:
    explicit MortgageDialog(Session& session)
        : EventDialogProc(session, kMortgage, kMortgageHelp) {}

private:
    void fill(Controls& dialog) override {
        // The analyses work on an existing mortgage.
        dialog.setEnabled(kRefinanceButton, !addMode());
        dialog.setEnabled(kAcceleratedAnalysisButton, !addMode());
        dialog.setChecked(kInflationBox, event_.inflationAdjust != 0);
        // The event's accountId doubles as the no-down-payment flag here: 1 means checked, 0
        // unchecked.
        dialog.setChecked(kNoDownPaymentBox, event_.accountId == 1);
        showAcceleration(dialog);

        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", event_.endAge);
        showNumber(dialog, kTaxesField, "%-6.2f", event_.propertyTaxes);
        showNumber(dialog, kClosingCostsField, "%-6.2f", event_.closingCosts);
        showNumber(dialog, kAppreciationRateField, "%-6.2f", event_.appreciationRate);
        showNumber(dialog, kSellAgeField, "%-6.2f", event_.adjustRate);
        showNumber(dialog, kSellingPercentField, "%-6.2f", event_.sellingExpensePercent);
        showNumber(dialog, kExtraPrincipalField, "%-12.2f", event_.extraPrincipal);

        MortgageHandOver& handOver = session_.mortgageHandOver;
        // Values handed over from a calculator replace the event's years, amount, down payment,
        // rate and payment as text; the hand-over is then reset so it fills the dialog only once.
        if (handOver.pending) {
            dialog.setText(kYearsField, handOver.years);
            dialog.setText(kAmountField, handOver.amount);
            dialog.setText(kDownPaymentField, handOver.downPayment);
            dialog.setText(kRateField, handOver.rate);
            dialog.setText(kMonthlyPaymentField, FormatDollars(handOver.payment));
            handOver = MortgageHandOver{};
        } else {
            dialog.setText(kYearsField, strprintf("%-2d", event_.years));
            showNumber(dialog, kAmountField, "%-12.2f", event_.amount);
            showNumber(dialog, kDownPaymentField, "%-12.2f", event_.downPayment);
            showNumber(dialog, kRateField, "%-6.2f", event_.rate);
            showMonthlyPayment(dialog);
        }
    }

    // OK, Calculate and Schedule share these steps.
    bool store(Controls& dialog) override {
        Ui& ui = session_.ui;
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        event_.startAge = std::trunc(event_.startAge);
        if (!checkAge(dialog, kEndAgeField, event_.endAge, "PAYOFF AGE ERROR"))
            return false;
        event_.endAge = std::trunc(event_.endAge);
        if (!checkDialogNumber(dialog, ui, kRateField, event_.rate, kAgeChars, 1, 1000, 6,
                               "RATE ERROR"))
            return false;
        // Amount needs at least 1; taxes, closing costs and down payment may be 0. The || chain
        // stops at the first failing field.
        if (!checkAmount(dialog, kAmountField, event_.amount, 1, "AMOUNT ERROR") ||
            !checkAmount(dialog, kTaxesField, event_.propertyTaxes, 0, "AMOUNT ERROR") ||
            !checkAmount(dialog, kClosingCostsField, event_.closingCosts, 0, "AMOUNT ERROR") ||
            !checkAmount(dialog, kDownPaymentField, event_.downPayment, 0, "DOWN PAYMENT ERROR"))
            return false;
        std::int32_t years = 0;
        if (!checkDialogNumber(dialog, ui, kYearsField, years, kAgeChars, 1, 100, 5,
                               "NO OF YEARS ERROR"))
            return false;
        // The checked range 1..100 fits the int16 field.
        event_.years = static_cast<std::int16_t>(years);
        if (!checkDialogNumber(dialog, ui, kAppreciationRateField, event_.appreciationRate,
                               kAgeChars, -1000, 1000, 6, "RATE ERROR") ||
            !checkDialogNumber(dialog, ui, kSellAgeField, event_.adjustRate, kAgeChars, 0, 120, 3,
                               "AGE ERROR") ||
            !checkDialogNumber(dialog, ui, kSellingPercentField, event_.sellingExpensePercent,
                               kAgeChars, -1000, 1000, 6, "RATE ERROR"))
            return false;
        // Sell age is held in adjustRate and truncated like the other ages, so 67.9 becomes 67.
        event_.adjustRate = std::trunc(event_.adjustRate);

        event_.inflationAdjust = dialog.checked(kInflationBox) ? 1 : 0;
        // Mode 1 starts the extra amount at the mortgage start age, 2 at the initial values start
        // age, and 0 applies none; if both boxes were checked, 1 wins.
        event_.extraPrincipalMode = dialog.checked(kAccelerateFromStartBox)          ? 1
                                    : dialog.checked(kAccelerateFromInitialStartBox) ? 2
                                                                                     : 0;
        // Overwrites accountId with the check box's flag, matching how fill reads it.
        event_.accountId = dialog.checked(kNoDownPaymentBox) ? 1 : 0;

        float extra = 0;
        // Checked last, so on failure the earlier fields are already written into event_ and the
        // dialog stays open.
        if (!checkExtraPrincipal(dialog, extra))
            return false;
        event_.extraPrincipal = extra;

        // The payment uses only amount minus down payment, the rate and years * 12 months; taxes,
        // closing costs and the extra principal don't enter it.
        event_.monthlyPayment =
            MonthlyPayment(event_.amount - event_.downPayment, calculatorMonthlyRate(event_.rate),
                           event_.years * 12);
        showMonthlyPayment(dialog);
        return true;
    }

    // Reads the additional monthly amount and accepts 0 through 100000 inclusive, so 250.50 passes
    // and -1 shows the error; target is written only on success.
    bool checkExtraPrincipal(const Controls& dialog, float& target) {
        const double value = fieldDecimal(dialog, kExtraPrincipalField, kExtraPrincipalChars);
        if (value < 0 || value > 100000) {
            showError(session_.ui,
                      "This amount must be greater than or equal to  0.00 and less than 99999.99",
                      "Additional Monthly Amount Error");
            return false;
        }
        target = static_cast<float>(value);
        return true;
    }

    void control(Controls& dialog, int id, Notification) override {
        switch (id) {
        case kCalculateButton:
            store(dialog);
            break;
        case kScheduleButton:
            // The schedule opens only when every field passed, and it is given the session's live
            // event count.
            if (store(dialog))
                openMortgageSchedule(session_, session_.eventCountLive);
            break;
        case kRefinanceButton:
            // Works on event_ as last stored, not on unsaved field edits; fill disables this
            // button in add mode.
            openRefinanceAnalysis(session_, &event_);
            break;
        case kAcceleratedAnalysisButton:
            analyseAcceleratedPayment(dialog);
            break;
        case kInflationBox:
            toggle(dialog, id, event_.inflationAdjust);
            break;
        case kNoDownPaymentBox:
            // Flips the flag between 0 and 1 and redraws the box to match the new value.
            event_.accountId = event_.accountId == 1 ? 0 : 1;
            dialog.setChecked(id, event_.accountId == 1);
            break;
        case kAccelerateFromStartBox:
            // Clicking one accelerated box either clears the mode or takes it over: with mode 2 a
            // click here gives 1, and showAcceleration then unchecks the other box.
            event_.extraPrincipalMode = event_.extraPrincipalMode == 1 ? 0 : 1;
            showAcceleration(dialog);
            break;
        case kAccelerateFromInitialStartBox:
            event_.extraPrincipalMode = event_.extraPrincipalMode == 2 ? 0 : 2;
            showAcceleration(dialog);
            break;
        default:
            break;
        }
    }

    // The analysis takes the fields as typed; only the additional amount is checked.
    void analyseAcceleratedPayment(Controls& dialog) {
        // Nothing is written into event_ here; the analysis gets its inputs only as arguments.
        const float amount = readNumber(dialog, kAmountField, kAmountChars);
        const float downPayment = readNumber(dialog, kDownPaymentField, kAmountChars);
        const int years = fieldInteger(dialog, kYearsField, kAgeChars);
        const float rate = readNumber(dialog, kRateField, kAgeChars);
        const float startAge = readNumber(dialog, kStartAgeField, kAgeChars);
        float extra = 0;
        if (!checkExtraPrincipal(dialog, extra))
            return;
        openAcceleratedAnalysisForMortgage(session_, amount, downPayment, years, rate, startAge,
                                           extra);
    }

    // The two accelerated-payment boxes act as a pair: at most one is checked.
    void showAcceleration(Controls& dialog) {
        dialog.setChecked(kAccelerateFromStartBox, event_.extraPrincipalMode == 1);
        dialog.setChecked(kAccelerateFromInitialStartBox, event_.extraPrincipalMode == 2);
    }

    void showMonthlyPayment(Controls& dialog) {
        // Formatted through moneyText, where the Loan dialog prints the plain number.
        dialog.setText(kMonthlyPaymentField, moneyText("%-11.2f", event_.monthlyPayment));
    }
};

DialogTemplate buildMortgageTemplate() {
    // Rows in the left column pass kLeftField; those in the right column pass kRightLabel and
    // kRightField.
    constexpr int kLeftField = 96;
    constexpr int kRightLabel = 166;
    constexpr int kRightField = 302;
    TemplateBuilder t("mortgage", "Mortgage", 360, 236);
    t.field(kDescriptionField, "Description", 8, 8, kLeftField, 256)
        .field(kStartAgeField, "Start Age", 8, 26, kLeftField, 60)
        .field(kEndAgeField, "Payoff Age", 8, 42, kLeftField, 60)
        .field(kRateField, "Rate (%)", 8, 58, kLeftField, 60)
        .field(kAmountField, "Amount", 8, 74, kLeftField, 60)
        .field(kTaxesField, "Taxes", 8, 90, kLeftField, 60)
        .field(kClosingCostsField, "Closing Costs", 8, 106, kLeftField, 60)
        .field(kDownPaymentField, "Down Payment / Equity", 8, 122, kLeftField, 60)
        .field(kYearsField, "No of Years", kRightLabel, 26, kRightField, 50)
        .field(kAppreciationRateField, "Appreciation Rate (%)", kRightLabel, 42, kRightField, 50)
        .field(kSellAgeField, "Sell Age", kRightLabel, 58, kRightField, 50)
        .field(kSellingPercentField, "Percent of Selling Price at Sale (%)", kRightLabel, 74,
               kRightField, 50)
        .field(kMonthlyPaymentField, "Monthly Payment", kRightLabel, 90, kRightField, 50,
               ControlKind::ReadOnlyEdit)
        .field(kExtraPrincipalField, "Accelerated Payment Monthly Amount", kRightLabel, 106,
               kRightField, 50)
        .checkBox(kInflationBox, "Apply inflation rate to taxes", 8, 142, 170)
        .checkBox(kNoDownPaymentBox, "Do not withdraw down payment", 182, 142, 170)
        .checkBox(kAccelerateFromStartBox,
                  "Apply accelerated monthly payment starting at Mortgage Start Age", 8, 156, 344)
        .checkBox(kAccelerateFromInitialStartBox,
                  "Apply accelerated monthly payment starting at Initial Values Start Age", 8, 170,
                  344)
        .button(kCalculateButton, "Calculate", 8, 190, 50)
        .button(kScheduleButton, "Schedule", 64, 190, 50)
        .button(kRefinanceButton, "Do Refinancing Analysis", 120, 190, 100, true)
        .button(kAcceleratedAnalysisButton, "Do Accelerated Payment Analysis", 226, 190, 126, true)
        .okCancelHelp(214, kIdHelp);
    return t.build();
}

} // namespace

const DialogTemplate& mortgageTemplate() {
    // Built once on the first call and shared by every later one.
    static const DialogTemplate dialog = buildMortgageTemplate();
    return dialog;
}

int openMortgageDialog(Session& session) {
    return openEventDialog<MortgageDialog>(session, EventDialog::Mortgage, mortgageTemplate());
}

} // namespace velmora

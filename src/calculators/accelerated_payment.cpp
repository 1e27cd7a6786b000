/*
 * Runs the Accelerated Mortgage Payment Analysis dialog: it compares a mortgage paid as agreed
 * with the same mortgage plus an extra monthly payment, and with investing that extra amount
 * instead. openAcceleratedAnalysisForMortgage can first seed the session's accelerated state, then
 * openAcceleratedAnalysis runs the dialog as a tool window. AcceleratedDialog::init fills the
 * fields from that state and from the scenario header. A Calculate click runs readForm, which
 * checks each field in turn, then analyzeAcceleratedPayment, whose results go into the read-only
 * fields. The loan fields persist in session_.calculators.accelerated between openings; the
 * investment, tax and inflation rates live only in AcceleratedInputs for one calculation.
 */
#include "calculators/accelerated_payment.h"

#include <type_traits>

#include "calculators/calculator_dialogs.h"
#include "common/money_text.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

namespace {

// These widths are passed as maxChars to the field readers. The investment, tax and inflation rate
// fields also use the amount width.
constexpr int kAmountChars = 15; // 14 characters
constexpr int kYearsChars = 4;   // 3 characters
constexpr int kRateChars = 10;   // 9 characters

// Inputs sit at the left and the two result groups at the right. The comparison sentence along the
// bottom is built from static text pieces, with its edit and read-only fields placed between them.
DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "accel";
    t.title = "Accelerated Mortgage Payment Analysis";
    t.width = 330;
    t.height = 236;
    t.controls = {
        staticText("Loan Amount", 10, 12, 90),
        editField(kAcLoanAmount, 104, 10, 60),
        staticText("Number of Years", 10, 30, 90),
        editField(kAcYears, 104, 28, 60),
        staticText("Years Left", 10, 48, 90),
        editField(kAcYearsLeft, 104, 46, 60),
        staticText("Rate (%)", 10, 66, 90),
        editField(kAcRate, 104, 64, 60),
        staticText("Additional Monthly Payment", 10, 84, 90),
        editField(kAcAdditional, 104, 82, 60),

        groupBox("Existing Mortgage", 172, 4, 150, 66),
        staticText("Monthly Payment", 178, 18, 70),
        readOnlyField(kAcPayment, 252, 16, 64),
        staticText("Total Payments", 178, 34, 70),
        readOnlyField(kAcTotalPayments, 252, 32, 64),
        staticText("Total Interest", 178, 50, 70),
        readOnlyField(kAcTotalInterest, 252, 48, 64),

        groupBox("Accelerated Payment Mortgage", 172, 74, 150, 98),
        staticText("Payment Years", 178, 88, 70),
        readOnlyField(kAcPaymentYears, 252, 86, 64),
        staticText("Monthly Payment", 178, 104, 70),
        readOnlyField(kAcAcceleratedPayment, 252, 102, 64),
        staticText("Total Payments", 178, 120, 70),
        readOnlyField(kAcAcceleratedTotalPayments, 252, 118, 64),
        staticText("Total Interest", 178, 136, 70),
        readOnlyField(kAcAcceleratedTotalInterest, 252, 134, 64),
        staticText("Savings", 178, 152, 70),
        readOnlyField(kAcSavings, 252, 150, 64),

        groupBox("Investment Comparison", 6, 176, 316, 36),
        readOnlyField(kAcSentenceAmount, 10, 188, 50),
        staticText(" invested monthly at a yearly rate of", 62, 190, 120),
        editField(kAcInvestmentRate, 184, 188, 26),
        staticText("%", 212, 190, 6),
        staticText(" and taxed at", 220, 190, 44),
        editField(kAcTaxRate, 266, 188, 26),
        staticText("%", 294, 190, 6),
        staticText(" with an inflation rate of", 10, 202, 84),
        editField(kAcInflationRate, 96, 200, 26),
        staticText("%", 124, 202, 6),
        staticText(" would be worth ", 132, 202, 52),
        readOnlyField(kAcWorth, 186, 200, 56),
        staticText("at the end of", 244, 202, 42),
        readOnlyField(kAcInvestmentYears, 288, 200, 16),
        staticText(" years.", 304, 202, 22),

        defaultButton(kIdOk, "OK", 60, 218),
        pushButton(kAcCalculate, "Calculate", 140, 218),
        pushButton(kAcHelp, "Help", 220, 218),
    };
    return t;
}

// Reads a field and accepts it when `accepted` holds; otherwise the warning box.
template <class T, class Accept>
bool checkField(const Controls& dialog, Ui& ui, int field, int maxChars, T& target, Accept accepted,
                const char* message, const char* caption) {
    // The value is held as a double for both kinds of target, so each accept lambda sees an
    // integer field as a whole-number double.
    double value = 0;
    if constexpr (std::is_integral_v<T>)
        value = fieldInteger(dialog, field, maxChars);
    else
        value = fieldDecimal(dialog, field, maxChars);
    // On rejection the target keeps its earlier value, and the caller stops at this field.
    if (!accepted(value)) {
        showWarning(ui, message, caption);
        return false;
    }
    // The value is narrowed to float or int only after the range check has passed.
    target = static_cast<T>(value);
    return true;
}

} // namespace

// Both loans are simulated over the full term, one month per step. The accelerated loan pays
// `additional` on top of the agreed payment from month monthsBefore + 1. Interest is summed for
// each loan.
AcceleratedResult analyzeAcceleratedPayment(const AcceleratedInputs& in) {
    AcceleratedResult r;
    const float monthlyRate = calculatorMonthlyRate(in.rate);
    const int months = in.years * 12;
    // This is the level payment for the whole term, used by both loans.
    const float payment = MonthlyPayment(in.loanAmount, monthlyRate, months);
    // For example, 30 years with 20 left gives 120 months; the extra payments start in month 121.
    const int monthsBefore = (in.years - in.yearsLeft) * 12;

    float balance = in.loanAmount;     // paid as agreed
    float accelerated = in.loanAmount; // with the additional payments
    float interestTotal = 0;
    float acceleratedInterestTotal = 0;
    float principal = 0;
    float acceleratedPrincipal = 0;
    int payoffMonth = 0;
    // The loop runs every month of the term even after the accelerated loan is paid off. Its
    // interest is then 0, so its total stops growing.
    for (int m = 1; m <= months; ++m) {
        // Interest is charged on the balance at the start of the month, before that month's
        // principal is applied.
        const float interest = monthlyRate * balance;
        const float acceleratedInterest = monthlyRate * accelerated;
        if (balance != 0) {
            principal = payment - interest;
            // Until monthsBefore the accelerated loan pays exactly the agreed payment, so the two
            // balances stay equal.
            acceleratedPrincipal = m > monthsBefore ? payment + in.additional - acceleratedInterest
                                                    : payment - acceleratedInterest;
            // When the principal would take the balance below zero, the principal becomes the
            // remaining balance. The balance is set to 0 and that month is recorded as the payoff
            // month. The zero balance then skips the subtraction below.
            if (m > monthsBefore && accelerated - acceleratedPrincipal < 0) {
                // The last payment: the loan is paid off in this month.
                if (accelerated != 0)
                    payoffMonth = m;
                acceleratedPrincipal = accelerated;
                accelerated = 0;
            }
            if (balance > 0)
                balance = balance - principal;
        }
        if (balance == 0)
            principal = 0;
        // Each month the accelerated balance is still owed, payoffMonth moves to that month. With
        // no extra payment it therefore ends at the last month of the term.
        if (accelerated != 0) {
            if (accelerated >= 0) {
                accelerated = accelerated - acceleratedPrincipal;
                payoffMonth = m;
            }
            if (balance < 0)
                balance = 0;
            // An overshoot that the payoff branch did not catch (before monthsBefore) is taken
            // back out of the principal, and the balance is clamped to 0.
            if (accelerated < 0) {
                acceleratedPrincipal = acceleratedPrincipal + accelerated;
                accelerated = 0;
            }
        }
        if (accelerated == 0)
            acceleratedPrincipal = 0;
        interestTotal += interest;
        acceleratedInterestTotal += acceleratedInterest;
    }

    r.payment = payment;
    // Total payments are the loan plus summed interest, not payment × months.
    r.totalPayments = interestTotal + in.loanAmount;
    r.totalInterest = interestTotal;
    r.payoffMonth = payoffMonth;
    // This is a fractional count of years, e.g. payoff month 250 gives 20.83.
    r.paymentYears = static_cast<float>(payoffMonth) / 12;
    r.acceleratedPayment = payment + in.additional;
    r.acceleratedTotalPayments = acceleratedInterestTotal + in.loanAmount;
    r.acceleratedTotalInterest = acceleratedInterestTotal;
    // The loan amount cancels, so the savings equal the difference in total interest.
    r.savings = r.totalPayments - r.acceleratedTotalPayments;

    // Integer division gives whole years only, e.g. month 250 gives 20 years.
    r.investmentYears = payoffMonth / 12;
    // The investment starts with one year of extra payments already in. With 0 investment years
    // the worth is just 12 × additional.
    float worth = 12 * in.additional;
    // Each year the gain is computed on the current worth, and tax on that gain is deducted.
    // Inflation then shrinks the worth, excluding the gain. Finally the gain and another year of
    // contributions are added. For example, 100 a month at 5% with no tax or inflation: 1200 →
    // 1200 + 60 + 1200 = 2460 after one year.
    for (int year = 0; year < r.investmentYears; ++year) {
        const float gain = worth * in.investmentRate * 0.01f;
        worth = worth - gain * in.taxRate * 0.01f;
        worth = worth - worth * in.inflationRate * 0.01f;
        worth = worth + gain + 12 * in.additional;
    }
    r.worth = worth;
    return r;
}

// This builds the same wording as the dialog's static pieces. The rates go through
// squeezeNumberText after %-13.2f formatting, and money through moneyText. %3d pads short year
// counts with leading spaces, e.g. " 20".
std::string investmentComparisonSentence(const AcceleratedInputs& in, const AcceleratedResult& r) {
    return strprintf("%s invested monthly at a yearly rate of %s%% and taxed at %s%% with an "
                     "inflation rate of %s%% would be worth %s at the end of %s years.",
                     moneyText("%13.2f", in.additional).c_str(),
                     squeezeNumberText(strprintf("%-13.2f", in.investmentRate)).c_str(),
                     squeezeNumberText(strprintf("%-13.2f", in.taxRate)).c_str(),
                     squeezeNumberText(strprintf("%-13.2f", in.inflationRate)).c_str(),
                     moneyText("%13.2f", r.worth).c_str(),
                     strprintf("%3d", r.investmentYears).c_str());
}

const DialogTemplate& acceleratedTemplate() {
    // The template is built on the first call and then shared by every opening.
    static const DialogTemplate t = buildTemplate();
    return t;
}

// This loads the loan fields from the saved state, but leaves the result fields as the template
// creates them.
void AcceleratedDialog::init(Controls& dialog) {
    const AcceleratedPaymentState& s = session_.calculators.accelerated;
    const ScenarioHeader& h = session_.scenario.header;
    dialog.setText(kAcLoanAmount, strprintf("%-13.2f", s.loanAmount));
    dialog.setText(kAcYears, strprintf("%3d", s.years));
    dialog.setText(kAcYearsLeft, strprintf("%3d", s.yearsLeft));
    dialog.setText(kAcRate, strprintf("%-6.2f", s.rate));
    dialog.setText(kAcAdditional, strprintf("%-13.2f", s.additional));
    dialog.setText(kAcSentenceAmount, moneyText("%13.2f", s.additional));
    // The investment rate is not saved, so each opening starts it at 5.00.
    dialog.setText(kAcInvestmentRate, strprintf("%-13.2f", 5.0));
    // Tax and inflation come from the scenario header on every opening, not from earlier dialog
    // values.
    dialog.setText(kAcTaxRate, strprintf("%-13.2f", h.taxRate));
    dialog.setText(kAcInflationRate, strprintf("%-13.2f", h.inflationRate));
}

// The fields are checked in form order, and the first failure shows its warning and returns false.
// Fields accepted before a failure are already written into the session state.
bool AcceleratedDialog::readForm(Controls& dialog, AcceleratedInputs& in) {
    AcceleratedPaymentState& s = session_.calculators.accelerated;
    Ui& ui = session_.ui;
    if (!checkField(
            dialog, ui, kAcLoanAmount, kAmountChars, s.loanAmount,
            [](double v) { return v > 0 && v <= 10000000; },
            "The mortgage amount must be greater than $0.00 and less than $10,000,000.00.",
            "Amount Error!"))
        return false;
    if (!checkField(
            dialog, ui, kAcYears, kYearsChars, s.years, [](double v) { return v >= 1 && v <= 50; },
            "The number of years must be greater than 0 and less than 50.",
            "Number of Years Error!"))
        return false;
    // The years just accepted bound the years left, e.g. years 15 rejects years left 20.
    const double years = s.years;
    if (!checkField(
            dialog, ui, kAcYearsLeft, kYearsChars, s.yearsLeft,
            [years](double v) { return v >= 1 && v <= years; },
            "The number of years left must be greater than 0 and less than the life of the "
            "mortgage.",
            "Number of Years Left Error!"))
        return false;
    if (!checkField(
            dialog, ui, kAcRate, kRateChars, s.rate, [](double v) { return v > 0 && v <= 50; },
            "The mortgage rate must be greater than 0.0% and less than 50.0%", "Rate Error!"))
        return false;
    // The monthly rate is kept in step with the rate as soon as the rate is accepted.
    s.monthlyRate = calculatorMonthlyRate(s.rate);
    if (!checkField(
            dialog, ui, kAcAdditional, kAmountChars, s.additional,
            [](double v) { return v >= 0 && v <= 100000; },
            "The addition monthly payment must be greater than $0.00 and less than $100,000.00",
            "Additional Amount Error!"))
        return false;
    // The sentence shows the new additional amount even if a rate check below fails.
    dialog.setText(kAcSentenceAmount, moneyText("%13.2f", s.additional));
    // All three rates accept 0 through 50 inclusive. They are stored only in `in`, never in the
    // session state.
    auto percent = [](double v) { return v >= 0 && v <= 50; };
    if (!checkField(dialog, ui, kAcInvestmentRate, kAmountChars, in.investmentRate, percent,
                    "The investment rate must be greater than 0.0% and less than 50.0%",
                    "Rate Error!") ||
        !checkField(dialog, ui, kAcTaxRate, kAmountChars, in.taxRate, percent,
                    "The tax rate must be greater than 0.0% and less than 50.0%", "Rate Error!") ||
        !checkField(dialog, ui, kAcInflationRate, kAmountChars, in.inflationRate, percent,
                    "The inflation rate must be greater than 0.0% and less than 50.0%",
                    "Rate Error!"))
        return false;
    // The inputs are copied from the state only after every check has passed.
    in.loanAmount = s.loanAmount;
    in.years = s.years;
    in.yearsLeft = s.yearsLeft;
    in.rate = s.rate;
    in.additional = s.additional;
    return true;
}

// Only clicks are acted on; other notifications are ignored.
void AcceleratedDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    switch (id) {
    case kAcCalculate: {
        AcceleratedInputs in;
        // Invalid input leaves the previous results on screen.
        if (!readForm(dialog, in))
            break;
        const AcceleratedResult r = analyzeAcceleratedPayment(in);
        dialog.setText(kAcPayment, moneyText("%13.2f", r.payment));
        dialog.setText(kAcTotalPayments, moneyText("%13.2f", r.totalPayments));
        dialog.setText(kAcTotalInterest, moneyText("%13.2f", r.totalInterest));
        dialog.setText(kAcPaymentYears, strprintf("%-6.2f", r.paymentYears));
        dialog.setText(kAcAcceleratedPayment, moneyText("%13.2f", r.acceleratedPayment));
        dialog.setText(kAcAcceleratedTotalPayments,
                       moneyText("%13.2f", r.acceleratedTotalPayments));
        dialog.setText(kAcAcceleratedTotalInterest,
                       moneyText("%13.2f", r.acceleratedTotalInterest));
        dialog.setText(kAcSavings, moneyText("%13.2f", r.savings));
        dialog.setText(kAcWorth, moneyText("%13.2f", r.worth));
        dialog.setText(kAcInvestmentYears, strprintf("%3d", r.investmentYears));
        break;
    }
    case kIdOk:
    case kIdCancel:
        // The closing id becomes runToolWindow's result.
        dialog.end(id);
        break;
    case kAcHelp:
        session_.ui.showHelp(kAcceleratedHelp);
        break;
    default:
        break;
    }
}

// This returns 0 without opening anything when the window is already open.
int openAcceleratedAnalysis(Session& session) {
    AcceleratedDialog proc(session);
    return runToolWindow(session, ToolWindow::AcceleratedPaymentAnalysis, acceleratedTemplate(),
                         proc);
}

int openAcceleratedAnalysisForMortgage(Session& session, float amount, float downPayment, int years,
                                       float rate, float startAge, float additional) {
    // The loan amount, years and rates are overwritten from the mortgage event. The other state
    // stays as the last opening left it.
    AcceleratedPaymentState& s = session.calculators.accelerated;
    s.loanAmount = amount - downPayment;
    s.years = years;
    s.rate = rate;
    s.monthlyRate = calculatorMonthlyRate(rate);
    const float planStart = session.scenario.header.startAge;
    // Only whole years count. For example, a mortgage started at 40.5 with the plan starting at 45
    // and 30 years gives 30 - (45 - 40) = 25 years left. A mortgage starting at or after the plan
    // start keeps its full term.
    s.yearsLeft = startAge < planStart
                      ? years - (static_cast<int>(planStart) - static_cast<int>(startAge))
                      : years;
    if (additional != 0)
        s.additional = additional;
    return openAcceleratedAnalysis(session);
}

} // namespace velmora

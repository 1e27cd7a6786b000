/*
 * Compares keeping an existing mortgage with refinancing it at a chosen age, month by month,
 * tracking savings and equity for each side. It reports both payments, the total costs and the
 * months until the refinanced side catches up. readRefinanceForm checks the form into
 * RefinanceInputs, and analyzeRefinance does the computation, optionally producing yearly table
 * rows and a stream of plot lines. The main dialog's buttons run a bare analysis, open a table
 * dialog that reruns it with rows, or write the plot lines to a file and start an external
 * program. Each run writes its results back into the main dialog and its payments into the
 * session's refinance state.
 */
#include "calculators/refinance.h"

#include "calculators/calculator_dialogs.h"
#include "common/file_io.h"
#include "common/money_text.h"
#include "common/number_checks.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

// Ten titles, in the order refinanceRowText writes its cells.
const char* const kRefinanceTableColumns =
    "Age\tNet Worth\tSavings\tEquity\t+Diff. in Mon. Pay.\t+Principal\t-Interest\t"
    "+Tax Savings\t+Savings Interest\t-Tax on Interest";

namespace {

constexpr int kShortChars = 10;  // ages, rates, years: at most 9 characters
constexpr int kAmountChars = 13; // amounts: at most 12 characters
// Upper bound on both terms, used in checkYears and in updateRefinancedAmount.
constexpr int kMaxYears = 50;

// The principal the existing mortgage repays in its month `month` (counted from 0).
float principalOfMonth(float amount, float monthlyRate, int months, int month) {
    // Passing the same month as first and last, with no extra principal, isolates one month's
    // principal.
    return PrincipalInMonths(amount, monthlyRate, months, month, month, 0, 0).principal;
}

// Yearly shortfall of this side's payment against the larger one: largest 1200 and payment 1000
// give 2400, and the side paying the larger amount gets 0. Anything under 1 is shown as 0.
double paymentDifference(float largest, float payment) {
    const float difference = 12 * largest - 12 * payment;
    return difference < 1 ? 0 : difference;
}

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "refinance";
    t.title = "Refinance Analysis";
    t.width = 400;
    t.height = 250;
    t.controls = {
        groupBox("Existing Mortgage", 6, 4, 124, 112),
        staticText("Start Age of Mortgage", 12, 18, 64),
        editField(kRfStartAge, 80, 16, 44),
        staticText("Amount", 12, 36, 64),
        editField(kRfAmount, 80, 34, 44),
        staticText("Rate (%)", 12, 54, 64),
        editField(kRfRate, 80, 52, 44),
        staticText("No of Years", 12, 72, 64),
        editField(kRfYears, 80, 70, 44),
        staticText("Monthly Payment", 12, 90, 64),
        readOnlyField(kRfPayment, 80, 88, 44),

        groupBox("Refinanced Mortgage", 136, 4, 128, 206),
        staticText("Age at Refinancing", 142, 18, 66),
        editField(kRfRefinanceAge, 212, 16, 46),
        staticText("Amount", 142, 36, 66),
        readOnlyField(kRfRefinancedAmount, 212, 34, 46),
        staticText("Cash Out", 142, 54, 66),
        editField(kRfCashOut, 212, 52, 46),
        staticText("Rate (%)", 142, 72, 66),
        editField(kRfNewRate, 212, 70, 46),
        staticText("No of Years", 142, 90, 66),
        editField(kRfNewYears, 212, 88, 46),
        staticText("Monthly Payment", 142, 108, 66),
        readOnlyField(kRfNewPayment, 212, 106, 46),
        staticText("Closing Costs", 142, 126, 66),
        editField(kRfClosingCosts, 212, 124, 46),
        staticText("Mortgage Points", 142, 144, 66),
        editField(kRfPoints, 212, 142, 46),
        checkBox(kRfCashOutAsSavings, "Use Cash Out as savings", 142, 162, 118),
        checkBox(kRfIncludeClosingCosts, "Include closing costs in mortgage", 142, 176, 118),
        checkBox(kRfIncludePoints, "Include points in mortgage", 142, 190, 118),

        staticText("Effective Tax Rate", 270, 18, 70),
        editField(kRfTaxRate, 344, 16, 46),
        staticText("Savings Rate", 270, 36, 70),
        editField(kRfSavingsRate, 344, 34, 46),
        groupBox("Refinancing Analysis", 270, 56, 124, 70),
        staticText("Refinanced Amount", 276, 70, 64),
        readOnlyField(kRfResultAmount, 340, 68, 50),
        staticText("Total Mortgage Costs", 276, 88, 64),
        readOnlyField(kRfResultCosts, 340, 86, 50),
        staticText("Months to Break Even", 276, 106, 64),
        readOnlyField(kRfBreakEven, 340, 104, 50),

        defaultButton(kIdOk, "OK", 6, 228),
        pushButton(kIdCancel, "Cancel", 62, 228),
        pushButton(kRfDoAnalysis, "Do Analysis", 118, 228),
        pushButton(kRfShowDetails, "Show Details", 174, 228),
        pushButton(kRfGraph, "Graph", 230, 228),
        pushButton(kRfHelp, "Help", 286, 228),
    };
    return t;
}

DialogTemplate buildTableTemplate() {
    DialogTemplate t;
    t.name = "raschedule";
    t.title = "Refinance Analysis";
    t.width = 520;
    t.height = 260;
    t.controls = {
        listView(kRaList, kRefinanceTableColumns, 0, 0, 520, 234),
        defaultButton(kIdOk, "OK", 200, 240),
        pushButton(kRaGraph, "Graph", 270, 240),
    };
    return t;
}

// target is written only when the value passes, so a failure leaves the input as it was.
bool checkYears(Controls& dialog, Ui& ui, int field, int& target) {
    const std::int32_t years = fieldInteger(dialog, field, kShortChars);
    if (years < 1) {
        showWarning(ui, "The number of years be greater than 0.", "Number of Years Error!");
        return false;
    }
    if (years > kMaxYears) {
        showWarning(ui, "The number of years be less than 50.", "Number of Years Error!");
        return false;
    }
    target = years;
    return true;
}

// The refinanced amount field is overwritten only when the analysis computed it, so an amount the
// user typed stays as typed.
void showResults(Controls& dialog, const RefinanceResult& r) {
    dialog.setText(kRfPayment, moneyText("%-9.2f", r.existingPayment));
    if (r.refinancedAmountComputed)
        dialog.setText(kRfRefinancedAmount, strprintf("%-12.2f", r.refinancedAmount));
    dialog.setText(kRfResultCosts, moneyText("%-12.2f", r.totalCosts));
    dialog.setText(kRfNewPayment, moneyText("%-12.2f", r.newPayment));
    dialog.setText(kRfResultAmount, moneyText("%-12.2f", r.mortgageAmount));
    dialog.setText(kRfBreakEven, strprintf("%-3d", r.breakEvenMonths));
}

// init shows newPayment again when the dialog next opens with a mortgage.
void keepPayments(Session& session, const RefinanceResult& r) {
    session.calculators.refinance.payment = r.existingPayment;
    session.calculators.refinance.newPayment = r.newPayment;
}

} // namespace

// Returns the balance left at the refinance age plus the cash out, found by subtracting every
// month's principal from month 0 up to the months already paid. Start age 30 and refinance age 35
// sum 60 months. A refinance age at or before the start age sums none and returns the amount plus
// the cash out.
double refinancedAmountAt(int startAge, float amount, float rate, int years, int refinanceAge,
                          float cashOut) {
    const float monthlyRate = calculatorMonthlyRate(rate);
    const int monthsPaid = (refinanceAge - startAge) * 12;
    float repaid = 0;
    for (int month = 0; month < monthsPaid; ++month)
        repaid += principalOfMonth(amount, monthlyRate, years * 12, month);
    return static_cast<double>(amount) - repaid + cashOut;
}

RefinanceResult analyzeRefinance(const RefinanceInputs& in, bool withTable, LineSink* plot) {
    RefinanceResult r;
    const float oldRate = calculatorMonthlyRate(in.rate);
    const int oldMonths = in.years * 12;
    // The existing payment always comes from the full original amount and term.
    r.existingPayment = MonthlyPayment(in.amount, oldRate, oldMonths);

    r.refinancedAmount = in.refinancedAmount;
    // A refinanced amount of 0 or less means none was given, so it is derived from the existing
    // mortgage and flagged for showResults.
    if (r.refinancedAmount <= 0) {
        r.refinancedAmount = refinancedAmountAt(in.startAge, in.amount, in.rate, in.years,
                                                in.refinanceAge, in.cashOut);
        r.refinancedAmountComputed = true;
    }
    double mortgage = r.refinancedAmount;
    if (in.includeClosingCosts)
        mortgage = mortgage + in.closingCosts;
    if (in.includePoints)
        mortgage = mortgage + mortgage * in.points * 0.01;
    r.mortgageAmount = mortgage;
    // Costs use the final mortgage. In that example, 2% of 105060 plus 3000 is 5101.20; with only
    // closing costs included, the mortgage stays 103000 and the costs are 5060.
    r.totalCosts = in.points * 0.01 * mortgage + in.closingCosts;

    const float newRate = calculatorMonthlyRate(in.newRate);
    const int newMonths = in.newYears * 12;
    const float newAmount = static_cast<float>(mortgage);
    r.newPayment = MonthlyPayment(newAmount, newRate, newMonths);
    const float oldPayment = r.existingPayment;
    // Each month both sides add the larger payment to savings and subtract their own, so the side
    // with the smaller payment saves the difference.
    const float largest = oldPayment > r.newPayment ? oldPayment : r.newPayment;

    // The existing side starts with the costs it does not pay as savings. The refinanced side
    // starts with the cash out only when it is used as savings, and that same amount is subtracted
    // from its net worth throughout.
    double savingsO = r.totalCosts;
    double savingsR = in.cashOutAsSavings ? in.cashOut : 0;
    double equityO = 0;
    double equityR = 0;
    const double cashOutHeld = in.cashOutAsSavings ? in.cashOut : 0;
    const double tax = in.taxRate * 0.01;
    // Monthly fraction of the yearly percent: 6 gives 0.005.
    const double savingsRate = (1.0 / 12.0) * in.savingsRate * 0.01;

    // Each call appends the existing row and then the refinanced row for the same age. Net worth,
    // savings and equity come from the running totals at the time of the call.
    auto addRows = [&](int age, const RefinanceRow& o, const RefinanceRow& n) {
        RefinanceRow rowO = o;
        RefinanceRow rowR = n;
        rowO.age = rowR.age = age;
        rowO.refinanced = false;
        rowR.refinanced = true;
        rowO.netWorth = savingsO + equityO;
        rowO.savings = savingsO;
        rowO.equity = equityO;
        rowR.netWorth = savingsR + equityR - cashOutHeld;
        rowR.savings = savingsR;
        rowR.equity = equityR;
        r.rows.push_back(rowO);
        r.rows.push_back(rowR);
    };
    // Each point is three lines, the last holding the month and both sides' net worth.
    auto plotPoint = [&](int month) {
        plot->line("0.0");
        plot->line("0.0");
        plot->line(strprintf("%f %f %f", static_cast<double>(month), savingsO + equityO,
                             savingsR + equityR - cashOutHeld));
    };

    const int oldEnd = in.startAge + in.years;
    const int newEnd = in.refinanceAge + in.newYears;
    // An opening pair at the refinance age has zero yearly columns and the starting balances.
    if (withTable)
        addRows(in.refinanceAge, {}, {});
    if (plot != nullptr) {
        plot->line("1");
        for (int i = 0; i < 3; ++i)
            plot->line("Dummy");
        // The point count is the months from refinancing to the old mortgage's end when the new
        // one ends no later, and otherwise the new term. Start 30 over 30 years, refinanced at 35
        // over 30 years, ends at 60 and 65, giving 360.
        const int plotted = newEnd <= oldEnd ? 12 * (oldEnd - in.refinanceAge) : 12 * in.newYears;
        plot->line(strprintf("%f", static_cast<double>(plotted)));
        plot->line("2");
        plot->line("Existing Mortgage");
        plot->line("Refinanced Mortgage");
        plotPoint(0);
    }

    int oldMonth = 0;
    int newMonth = 0;
    int monthsSince = 0;
    bool brokeEven = false;
    // Runs to whichever mortgage ends later, starting at the old mortgage's start age so that the
    // old month index counts from its first payment.
    const int lastYear = oldEnd > newEnd ? oldEnd : newEnd;
    for (int year = in.startAge; year < lastYear; ++year) {
        RefinanceRow yearO;
        RefinanceRow yearR;
        for (int m = 0; m < 12; ++m, ++oldMonth) {
            // Skipped months still advance oldMonth through the loop header: starting at 30 and
            // refinancing at 35, the first analysed month is old month 60.
            if (year < in.refinanceAge)
                continue;
            // A side pays only while its mortgage runs: in the year after its last payment
            // there is nothing left to pay.
            const float principalO = principalOfMonth(in.amount, oldRate, oldMonths, oldMonth);
            float interestO = oldPayment - principalO;
            if (interestO < 0)
                interestO = 0;
            // After its last year a side stops paying and gaining equity, and its interest counts
            // as 0.
            if (year < oldEnd) {
                equityO += principalO;
                savingsO -= oldPayment;
            } else {
                interestO = 0;
            }
            yearO.principal += principalO;
            yearO.interest += interestO;

            savingsO += largest;
            savingsR += largest;

            // Savings interest is earned monthly on the balance after this month's payment and
            // deposit.
            const double earnedO = savingsO * savingsRate;
            yearO.savingsInterest += earnedO;
            savingsO += earnedO;

            const float principalR = principalOfMonth(newAmount, newRate, newMonths, newMonth);
            float interestR = r.newPayment - principalR;
            if (interestR < 0)
                interestR = 0;
            if (year < newEnd) {
                equityR += principalR;
                savingsR -= r.newPayment;
            } else {
                interestR = 0;
            }
            yearR.principal += principalR;
            yearR.interest += interestR;

            const double earnedR = savingsR * savingsRate;
            yearR.savingsInterest += earnedR;
            savingsR += earnedR;

            // Break-even is the first analysed month in which the refinanced net worth reaches the
            // existing one, counted from 0 at the refinance age.
            if (!brokeEven && savingsO + equityO <= savingsR + equityR - cashOutHeld) {
                brokeEven = true;
                r.breakEvenMonths = monthsSince;
            }
            ++newMonth;
            ++monthsSince;
            // Every fourth month adds a point, at the month count just reached.
            if (plot != nullptr && monthsSince % 4 == 0)
                plotPoint(monthsSince);
        }
        if (year < in.refinanceAge)
            continue;
        // Taxes are settled once a year. Interest paid earns tax savings at the tax rate, credited
        // only while that side's mortgage runs, and savings interest is taxed at the same rate.
        yearO.taxSavings = yearO.interest * tax;
        yearO.taxOnInterest = yearO.savingsInterest * tax;
        yearR.taxSavings = yearR.interest * tax;
        yearR.taxOnInterest = yearR.savingsInterest * tax;
        savingsO -= yearO.taxOnInterest;
        if (year < oldEnd)
            savingsO += yearO.taxSavings;
        savingsR -= yearR.taxOnInterest;
        if (year < newEnd)
            savingsR += yearR.taxSavings;
        if (withTable) {
            yearO.paymentDifference = paymentDifference(largest, oldPayment);
            yearR.paymentDifference = paymentDifference(largest, r.newPayment);
            addRows(year + 1, yearO, yearR);
        }
    }
    // If the refinanced side never breaks even, the total number of months analysed is reported.
    if (!brokeEven)
        r.breakEvenMonths = monthsSince;
    // Closes the plot stream after the last point.
    if (plot != nullptr) {
        plot->line("Done");
        plot->line("Done");
    }
    return r;
}

std::string refinanceRowText(const RefinanceRow& row) {
    // The age is followed by R for the refinanced side or O for the existing one.
    return strprintf(
        "%3d %c\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f", row.age,
        row.refinanced ? 'R' : 'O', row.netWorth, row.savings, row.equity, row.paymentDifference,
        row.principal, row.interest, row.taxSavings, row.savingsInterest, row.taxOnInterest);
}

const DialogTemplate& refinanceTemplate() {
    static const DialogTemplate t = buildTemplate();
    return t;
}

const DialogTemplate& refinanceTableTemplate() {
    static const DialogTemplate t = buildTableTemplate();
    return t;
}

// Checks run in field order and stop at the first failure, after which in may be partly filled and
// is not analysed by any caller.
bool readRefinanceForm(Controls& dialog, Ui& ui, RefinanceInputs& in) {
    std::int32_t startAge = 0;
    if (!checkDialogNumber(dialog, ui, kRfStartAge, startAge, kShortChars, 1, 120, 7,
                           "AGE ERROR") ||
        !checkDialogNumber(dialog, ui, kRfAmount, in.amount, kAmountChars, 1, 100000000, 2,
                           "AMOUNT ERROR") ||
        !checkDialogNumber(dialog, ui, kRfRate, in.rate, kShortChars, 1, 1000, 6, "RATE ERROR") ||
        !checkYears(dialog, ui, kRfYears, in.years))
        return false;
    in.startAge = startAge;
    std::int32_t refinanceAge = 0;
    if (!checkDialogNumber(dialog, ui, kRfRefinanceAge, refinanceAge, kShortChars, 1, 120, 7,
                           "AGE ERROR"))
        return false;
    // An equal age passes, and the analysis then sees no months paid on the old mortgage.
    if (refinanceAge < in.startAge) {
        showWarning(ui,
                    "The age at refinancing must be greater the the age of the orginal "
                    "mortgage.",
                    "Age Error!");
        return false;
    }
    in.refinanceAge = refinanceAge;
    if (!checkDialogNumber(dialog, ui, kRfCashOut, in.cashOut, kAmountChars, 0, 100000000, 2,
                           "AMOUNT ERROR") ||
        !checkDialogNumber(dialog, ui, kRfNewRate, in.newRate, kShortChars, 1, 1000, 6,
                           "RATE ERROR") ||
        !checkYears(dialog, ui, kRfNewYears, in.newYears))
        return false;
    // Tax rate must be 1..100 and savings rate -200..200 percent; both are read as decimals with
    // no other check.
    const double tax = fieldDecimal(dialog, kRfTaxRate, kShortChars);
    if (tax < 1 || tax > 100) {
        showError(ui, strprintf("The Tax Rate must be between %-7.2f%% and %-7.2f%%.", 1.0, 100.0),
                  "RATE ERROR");
        return false;
    }
    in.taxRate = static_cast<float>(tax);
    const double savings = fieldDecimal(dialog, kRfSavingsRate, kShortChars);
    if (savings < -200 || savings > 200) {
        showError(
            ui, strprintf("The Savings Rate must be between %-7.2f%% and %-7.2f%%.", -200.0, 200.0),
            "RATE ERROR");
        return false;
    }
    in.savingsRate = static_cast<float>(savings);
    // These three fields and the check boxes are read unchecked; a refinanced amount of 0 or less
    // leaves the analysis to compute it.
    in.refinancedAmount = fieldDecimal(dialog, kRfRefinancedAmount, kAmountChars);
    in.closingCosts = fieldDecimal(dialog, kRfClosingCosts, kAmountChars);
    in.points = fieldDecimal(dialog, kRfPoints, kAmountChars);
    in.cashOutAsSavings = dialog.checked(kRfCashOutAsSavings);
    in.includeClosingCosts = dialog.checked(kRfIncludeClosingCosts);
    in.includePoints = dialog.checked(kRfIncludePoints);
    return true;
}

// The plot lines are joined with newlines into one text. When the file cannot be written, an error
// shows, no program starts and false is returned. Results and payments are updated before the file
// is written, even when writing fails.
bool graphRefinance(Session& session, Controls& dialog, const RefinanceInputs& in) {
    LineList lines;
    const RefinanceResult r = analyzeRefinance(in, false, &lines);
    showResults(dialog, r);
    keepPayments(session, r);
    std::string text;
    for (const std::string& line : lines.lines)
        text += line + "\n";
    if (!replaceFile(kRefinancePlotFile, text)) {
        showError(session.ui, "Cannot open ref.tmp for writing!", "FILE ERROR");
        return false;
    }
    session.ui.startProgram(kRefinancePlotCommand);
    return true;
}

void RefinanceDialog::init(Controls& dialog) {
    const RefinanceState& s = session_.calculators.refinance;
    // When opened with a mortgage event, the existing mortgage comes from the event (its amount
    // less the down payment) and the refinance fields come from the session state, with focus on
    // the refinance age. Otherwise only the tax and savings rates are filled.
    if (mortgage_ != nullptr) {
        const FinancialEvent& e = *mortgage_;
        dialog.setText(kRfStartAge, strprintf("%-6.2f", e.startAge));
        dialog.setText(kRfAmount, strprintf("%-12.2f", e.amount - e.downPayment));
        dialog.setText(kRfRate, strprintf("%-6.2f", e.rate));
        dialog.setText(kRfPayment, moneyText("%-9.2f", e.monthlyPayment));
        dialog.setText(kRfYears, strprintf("%-2d", e.years));
        dialog.setText(kRfRefinanceAge, strprintf("%-6.2f", s.refinanceAge));
        dialog.setText(kRfRefinancedAmount, strprintf("%-12.2f", s.refinancedAmount));
        dialog.setText(kRfCashOut, strprintf("%-12.2f", s.cashOut));
        dialog.setText(kRfClosingCosts, strprintf("%-12.2f", s.closingCosts));
        dialog.setText(kRfPoints, strprintf("%-12.2f", s.points));
        dialog.setText(kRfNewRate, strprintf("%-6.2f", s.newRate));
        dialog.setText(kRfNewYears, strprintf("%-2d", s.newYears));
        dialog.setText(kRfNewPayment, moneyText("%-9.2f", s.newPayment));
        dialog.setChecked(kRfCashOutAsSavings, s.cashOutAsSavings);
        dialog.setChecked(kRfIncludeClosingCosts, s.includeClosingCosts);
        dialog.setChecked(kRfIncludePoints, s.includePoints);
        dialog.setFocus(kRfRefinanceAge);
    }
    dialog.setText(kRfTaxRate, strprintf("%-7.2f", s.taxRate));
    dialog.setText(kRfSavingsRate, strprintf("%-7.2f", s.savingsRate));
}

// Leaving Age at Refinancing or Cash Out shows the amount that would be refinanced. The
// existing mortgage is read as typed; until it has a rate and a term there is no balance to
// show (the payment formula would divide by zero).
void RefinanceDialog::updateRefinancedAmount(Controls& dialog) {
    // The fields are read without warnings, and the function returns without touching the field
    // when the inputs cannot give a balance.
    const float startAge = static_cast<float>(fieldDecimal(dialog, kRfStartAge, kShortChars));
    const float amount = static_cast<float>(fieldDecimal(dialog, kRfAmount, kAmountChars));
    const float rate = static_cast<float>(fieldDecimal(dialog, kRfRate, kShortChars));
    const std::int32_t years = fieldInteger(dialog, kRfYears, kShortChars);
    const float refinanceAge =
        static_cast<float>(fieldDecimal(dialog, kRfRefinanceAge, kShortChars));
    const float cashOut = static_cast<float>(fieldDecimal(dialog, kRfCashOut, kAmountChars));
    // The amount is not checked, and ages of 0 pass here.
    if (!(rate > 0) || years < 1 || years > kMaxYears || !(startAge >= 0 && startAge <= 120) ||
        !(refinanceAge >= 0 && refinanceAge <= 120))
        return;
    // Ages are truncated: 35.9 counts as 35.
    const double refinanced = refinancedAmountAt(static_cast<int>(startAge), amount, rate, years,
                                                 static_cast<int>(refinanceAge), cashOut);
    dialog.setText(kRfRefinancedAmount, strprintf("%-12.2f", refinanced));
}

// Copies every field into the session as typed, with no checks; the start age is read as a whole
// number.
void RefinanceDialog::storeFields(Controls& dialog) {
    RefinanceState& s = session_.calculators.refinance;
    s.startAge = static_cast<float>(fieldInteger(dialog, kRfStartAge, kShortChars));
    s.amount = static_cast<float>(fieldDecimal(dialog, kRfAmount, kAmountChars));
    s.rate = static_cast<float>(fieldDecimal(dialog, kRfRate, kShortChars));
    s.years = fieldInteger(dialog, kRfYears, kShortChars);
    s.refinanceAge = static_cast<float>(fieldDecimal(dialog, kRfRefinanceAge, kShortChars));
    s.refinancedAmount = fieldDecimal(dialog, kRfRefinancedAmount, kAmountChars);
    s.cashOut = static_cast<float>(fieldDecimal(dialog, kRfCashOut, kAmountChars));
    s.newRate = static_cast<float>(fieldDecimal(dialog, kRfNewRate, kShortChars));
    s.newYears = fieldInteger(dialog, kRfNewYears, kShortChars);
    s.closingCosts = fieldDecimal(dialog, kRfClosingCosts, kAmountChars);
    s.points = fieldDecimal(dialog, kRfPoints, kAmountChars);
    s.cashOutAsSavings = dialog.checked(kRfCashOutAsSavings);
    s.includeClosingCosts = dialog.checked(kRfIncludeClosingCosts);
    s.includePoints = dialog.checked(kRfIncludePoints);
    s.taxRate = static_cast<float>(fieldDecimal(dialog, kRfTaxRate, kShortChars));
    s.savingsRate = static_cast<float>(fieldDecimal(dialog, kRfSavingsRate, kShortChars));
}

void RefinanceDialog::command(Controls& dialog, int id, Notification notification) {
    Ui& ui = session_.ui;
    // Leaving either field recomputes the balance only when it holds an acceptable value; a
    // refinance age of 0 skips the check and the update. Focus events never reach the click
    // handling below.
    if (notification == Notification::FocusLost) {
        if (id == kRfRefinanceAge) {
            float age = 0;
            if (fieldDecimal(dialog, kRfRefinanceAge, kShortChars) != 0 &&
                checkDialogNumber(dialog, ui, kRfRefinanceAge, age, kShortChars, 1, 120, 7,
                                  "AGE ERROR"))
                updateRefinancedAmount(dialog);
        } else if (id == kRfCashOut) {
            float cashOut = 0;
            if (fieldDecimal(dialog, kRfCashOut, kAmountChars) >= 0 &&
                checkDialogNumber(dialog, ui, kRfCashOut, cashOut, kAmountChars, 0, 100000000, 2,
                                  "AMOUNT ERROR"))
                updateRefinancedAmount(dialog);
        }
        return;
    }
    if (notification != Notification::Clicked)
        return;
    // Every button reads the form afresh into a new set of inputs.
    RefinanceInputs in;
    switch (id) {
    case kIdOk:
        // OK keeps the fields even when they would fail the analysis checks.
        storeFields(dialog);
        dialog.end(kIdOk);
        break;
    case kIdCancel:
        dialog.end(kIdCancel);
        break;
    case kRfDoAnalysis:
        if (readRefinanceForm(dialog, ui, in)) {
            const RefinanceResult r = analyzeRefinance(in, false, nullptr);
            showResults(dialog, r);
            keepPayments(session_, r);
        }
        break;
    case kRfShowDetails:
        if (readRefinanceForm(dialog, ui, in)) {
            // The table dialog gets the main dialog's controls so that its analysis updates the
            // main results.
            RefinanceTableDialog table(session_, dialog, in);
            ui.runDialog(refinanceTableTemplate(), table);
        }
        break;
    case kRfGraph:
        if (readRefinanceForm(dialog, ui, in))
            graphRefinance(session_, dialog, in);
        break;
    case kRfHelp:
        ui.showHelp(kRefinanceHelp);
        break;
    default:
        break;
    }
}

void RefinanceTableDialog::init(Controls& dialog) {
    // Each init reruns the analysis with rows and refreshes the main dialog's results.
    const RefinanceResult r = analyzeRefinance(inputs_, true, nullptr);
    showResults(analysis_, r);
    keepPayments(session_, r);
    dialog.clearItems(kRaList);
    for (const RefinanceRow& row : r.rows)
        dialog.addItem(kRaList, refinanceRowText(row));
}

void RefinanceTableDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification != Notification::Clicked)
        return;
    // Graph from the table uses the same inputs and updates the main dialog, not the table.
    if (id == kRaGraph)
        graphRefinance(session_, analysis_, inputs_);
    else if (id == kIdOk || id == kIdCancel)
        dialog.end(id);
}

// mortgage may be null, in which case init leaves the existing-mortgage fields unset.
int openRefinanceAnalysis(Session& session, const FinancialEvent* mortgage) {
    RefinanceDialog proc(session, mortgage);
    return runToolWindow(session, ToolWindow::RefinanceAnalysis, refinanceTemplate(), proc);
}

} // namespace velmora

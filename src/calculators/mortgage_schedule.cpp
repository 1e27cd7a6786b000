/*
 * Builds the year-by-year amortisation of one mortgage event in the scenario and shows it in a
 * list dialog. buildMortgageSchedule checks the event and the plan's start age, then resets the
 * event's running totals. It emits an opening row at the start age, followed by one row per year
 * from the twelve months PrincipalInMonths reports, growing the property value by its appreciation
 * rate. Rows stop at the end of the term, the sell age or the end age. The dialog takes the
 * finished rows when constructed and lists them in init.
 */
#include "calculators/mortgage_schedule.h"

#include <cmath>

#include "calculators/calculator_dialogs.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "platform/dialog_controls.h"

namespace velmora {

const char* const kMortgageScheduleColumns =
    "Age\tPrincipal\tInterest\tTotal Principal\tTotal Interest\tTotal Payment\tEquity\t"
    "Inflated Equity\tProperty Value\tProperty Liability";

namespace {

// A rate of 0 passes the range the schedule asks for, but the payment formula divides by
// it: such a record gets no table, like any other record the schedule cannot use.
bool usableMortgage(const FinancialEvent& e) {
    // The event's adjustRate is read as the sell age here; 0 means no sale.
    const float sellAge = e.adjustRate;
    return e.startAge >= 1 && e.startAge <= 120 && (e.endAge == 0 || e.endAge >= e.startAge) &&
           (sellAge == 0 || sellAge >= e.startAge) && e.amount - e.downPayment > 0 && e.rate > 0 &&
           e.rate <= 100 && e.years >= 1 && e.years <= 100;
}

// Example: amount 200000, down 40000, 10000 principal paid and a property value of 210000 give
// equity 50000, inflated equity 60000 (equity plus the 10000 the property gained) and liability
// 150000.
MortgageScheduleRow rowFor(const FinancialEvent& e, int age, float principal, float interest,
                           float totalPrincipal, float totalInterest, float propertyValue) {
    MortgageScheduleRow row;
    row.age = age;
    row.principal = principal;
    row.interest = interest;
    row.totalPrincipal = totalPrincipal;
    row.totalInterest = totalInterest;
    row.totalPayment = totalPrincipal + totalInterest;
    row.equity = e.downPayment + totalPrincipal;
    row.inflatedEquity = e.downPayment + totalPrincipal + propertyValue - e.amount;
    row.propertyValue = propertyValue;
    const float liability = e.amount - (e.downPayment + totalPrincipal);
    row.propertyLiability = liability < 0 ? 0 : liability;
    return row;
}

DialogTemplate buildTemplate() {
    DialogTemplate t;
    t.name = "moschedule";
    t.title = "Mortgage Schedule";
    t.width = 480;
    t.height = 240;
    t.controls = {
        listView(kMsList, kMortgageScheduleColumns, 0, 0, 480, 214),
        defaultButton(kIdOk, "OK", 215, 220),
    };
    return t;
}

} // namespace

std::vector<MortgageScheduleRow> buildMortgageSchedule(Session& session, int eventIndex) {
    std::vector<MortgageScheduleRow> rows;
    if (eventIndex < 0 || eventIndex >= kMaxEvents)
        return rows;
    FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(eventIndex)];
    // The plan's start places the extra principal; a start age that is not an age (which the
    // run refuses too) cannot.
    const float planAge = session.scenario.header.startAge;
    if (!usableMortgage(e) || !(planAge >= 1 && planAge <= 120))
        return rows;

    // The event's transferAll field serves as the months-paid counter. It and both totals are
    // reset so that every build starts from zero, and they keep the final values afterwards.
    std::uint16_t& monthsPaid = e.transferAll;
    monthsPaid = 0;
    e.principalPaid = 0;
    e.interestPaid = 0;
    float propertyValue = e.amount;

    const int firstAge = static_cast<int>(e.startAge);
    rows.push_back(rowFor(e, firstAge, 0, 0, 0, 0, propertyValue));

    const int planStart = static_cast<int>(planAge);
    // A start age of 35 with the plan at 40 gives 60 months; a plan starting at or before the
    // mortgage gives 0.
    const int monthsBeforePlan = planStart - firstAge > 0 ? (planStart - firstAge) * 12 : 0;
    const float principal = e.amount - e.downPayment;
    const float monthlyRate = calculatorMonthlyRate(e.rate);
    const int months = e.years * 12;
    const float sellAge = e.adjustRate;

    // The bound keeps the fractional start age: a start of 30.5 over 30 years runs ages 30 through
    // 60 (31 years), while 30.0 runs 30 years.
    for (int age = firstAge; static_cast<float>(age) < static_cast<float>(e.years) + e.startAge;
         ++age) {
        propertyValue = propertyValue + propertyValue * e.appreciationRate * 0.01f;
        float extra = 0;
        int extraFrom = 0;
        // Mode 1 pays the extra every year. Mode 2 pays it only from the plan's start age on and
        // passes the months before the plan as where the extra starts. Any other mode pays none.
        if (e.extraPrincipalMode == 1) {
            extra = e.extraPrincipal;
        } else if (e.extraPrincipalMode == 2) {
            extraFrom = monthsBeforePlan;
            extra = planStart <= age ? e.extraPrincipal : 0;
        }
        const MonthsPaid paid = PrincipalInMonths(principal, monthlyRate, months, monthsPaid,
                                                  monthsPaid + 11, extra, extraFrom);
        // With years at most 100, there are at most 101 yearly rows, so the counter stays under
        // 1300 and fits its 16-bit type.
        monthsPaid = static_cast<std::uint16_t>(monthsPaid + 12);
        e.principalPaid += paid.principal;
        e.interestPaid += paid.interest;
        rows.push_back(rowFor(e, age + 1, paid.principal, paid.interest, e.principalPaid,
                              e.interestPaid, propertyValue));
        const float nextAge = static_cast<float>(age + 1);
        // The row for the year that reaches the sell or end age is kept before the loop stops:
        // with a sell age of 45, the row for age 45 is the last.
        if ((sellAge != 0 && nextAge >= sellAge) || (e.endAge != 0 && nextAge >= e.endAge))
            break;
    }
    return rows;
}

std::string mortgageScheduleRowText(const MortgageScheduleRow& r) {
    return strprintf("%3d\t%14.2f\t%14.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f\t%16.2f",
                     r.age, r.principal, r.interest, r.totalPrincipal, r.totalInterest,
                     r.totalPayment, r.equity, r.inflatedEquity, r.propertyValue,
                     r.propertyLiability);
}

const DialogTemplate& mortgageScheduleTemplate() {
    static const DialogTemplate t = buildTemplate();
    return t;
}

void MortgageScheduleDialog::init(Controls& dialog) {
    dialog.clearItems(kMsList);
    // Clearing first keeps a repeated init from listing the rows twice.
    for (const MortgageScheduleRow& row : rows_)
        dialog.addItem(kMsList, mortgageScheduleRowText(row));
}

void MortgageScheduleDialog::command(Controls& dialog, int id, Notification notification) {
    if (notification == Notification::Clicked && (id == kIdOk || id == kIdCancel))
        dialog.end(id);
}

void openMortgageSchedule(Session& session, int eventIndex) {
    // The rows are built, and the event's running fields updated, before the dialog opens; an
    // unusable event shows an empty list.
    MortgageScheduleDialog proc(buildMortgageSchedule(session, eventIndex));
    session.ui.runDialog(mortgageScheduleTemplate(), proc);
}

} // namespace velmora

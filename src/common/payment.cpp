/*
 * Computes level-payment loan figures in float arithmetic. MonthlyPayment gets its growth factor
 * from repeatedPower. PrincipalInMonths builds a fresh Amortization and asks it once. A kept
 * Amortization walks the months, saves the balance it reached, and resumes from there when the
 * next request starts at or after that point on compatible extra-principal terms; otherwise it
 * starts again at month 0.
 */
#include "common/payment.h"

namespace velmora {

// Example: x 1.01 with n 3 multiplies 1.01 by 1.01 twice, rounding to float after each step; n of
// 0 or less returns x.
float repeatedPower(float x, int n) {
    float result = x;
    for (int i = 1; i < n; ++i)
        result = result * x;
    return result;
}

float MonthlyPayment(float principal, float monthlyRate, int months) {
    const float growth = repeatedPower(1.0f + monthlyRate, months);
    return principal * monthlyRate / (1.0f - 1.0f / growth);
}

MonthsPaid PrincipalInMonths(float principal, float monthlyRate, int months, int firstMonth,
                             int lastMonth, float extra, int extraFromMonth) {
    return Amortization(principal, monthlyRate, months)
        .paid(firstMonth, lastMonth, extra, extraFromMonth);
}

Amortization::Amortization(float principal, float monthlyRate, int months)
    : principal_(principal), monthlyRate_(monthlyRate),
      payment_(MonthlyPayment(principal, monthlyRate, months)), balance_(principal) {}

// The months already done may be kept when they are all before firstMonth and would have
// had the same extra principal under the new terms.
bool Amortization::canContinue(int firstMonth, float extra, int extraFromMonth) const {
    if (firstMonth < nextMonth_)
        return false;
    if (extraApplied_)
        return extra == extra_ && extraFromMonth == extraFrom_;
    // With no extra applied so far, new extra fits only if it starts at or after the resume point:
    // nextMonth_ 12 with extra 100 from month 6 forces a restart.
    return extra == 0 || extraFromMonth >= nextMonth_;
}

MonthsPaid Amortization::paid(int firstMonth, int lastMonth, float extra, int extraFromMonth) {
    MonthsPaid paid;
    if (lastMonth < 0)
        return paid;
    if (!canContinue(firstMonth, extra, extraFromMonth)) {
        nextMonth_ = 0;
        balance_ = principal_;
        ended_ = false;
        extraApplied_ = false;
    }
    extra_ = extra;
    extraFrom_ = extraFromMonth;
    if (ended_)
        return paid; // the loan ended before firstMonth
    float balance = balance_;
    float sum = 0;
    // Months before firstMonth only lower the balance; months from firstMonth on add their
    // interest, their count and their principal into the result.
    for (int month = nextMonth_; month <= lastMonth; ++month) {
        const float interest = balance * monthlyRate_;
        float part = payment_ - interest;
        if (month >= extraFromMonth) {
            part += extra;
            extraApplied_ = extraApplied_ || extra != 0;
        }
        if (month >= firstMonth) {
            paid.interest += interest;
            ++paid.count;
            // Only the remaining balance is repaid, not the full part.
            if (balance < part) {
                paid.principal = sum + balance; // the loan ends in this month
                nextMonth_ = month + 1;
                ended_ = true;
                return paid;
            }
            sum += part;
        }
        balance -= part;
        // The negated test also catches a NaN balance. A month before firstMonth that ends the
        // loan leaves sum at 0 and a non-positive rest, so it reports 0 principal.
        if (!(balance > 0)) {
            const float rest = sum + balance;
            paid.principal = rest > 0 ? rest : 0;
            nextMonth_ = month + 1;
            ended_ = true;
            return paid;
        }
    }
    paid.principal = sum;
    // Saved so that a later call whose firstMonth is lastMonth + 1 or more resumes from this
    // balance.
    nextMonth_ = lastMonth + 1;
    balance_ = balance;
    return paid;
}

} // namespace velmora

#include "common/payment.h"

namespace velmora {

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
    MonthsPaid paid;
    if (lastMonth < 0)
        return paid;
    const float payment = MonthlyPayment(principal, monthlyRate, months);
    float balance = principal;
    float sum = 0;
    for (int month = 0; month <= lastMonth; ++month) {
        const float interest = balance * monthlyRate;
        float part = payment - interest;
        if (month >= extraFromMonth)
            part += extra;
        if (month >= firstMonth) {
            paid.interest += interest;
            ++paid.count;
            if (balance < part) {
                paid.principal = sum + balance; // the loan ends in this month
                return paid;
            }
            sum += part;
        }
        balance -= part;
        if (!(balance > 0)) {
            const float rest = sum + balance;
            paid.principal = rest > 0 ? rest : 0;
            return paid;
        }
    }
    paid.principal = sum;
    return paid;
}

} // namespace velmora

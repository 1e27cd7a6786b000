#pragma once
// Loan arithmetic shared by the run and the calculators, in single precision as stored.

namespace velmora {

// x multiplied by itself n - 1 times, rounded to float after every multiplication;
// x itself for n of 1 or less.
float repeatedPower(float x, int n);

// The level monthly payment: principal * monthlyRate / (1 - 1 / (1 + monthlyRate)^months).
float MonthlyPayment(float principal, float monthlyRate, int months);

struct MonthsPaid {
    float principal = 0; // principal repaid in the months asked for
    int count = 0;       // how many of those months the loan ran
    float interest = 0;  // interest of those months
};

// Month-by-month amortisation of a level-payment loan with optional extra principal from
// month `extraFromMonth` on (months counted from 0 at the loan's start); reports the months
// firstMonth..lastMonth.
MonthsPaid PrincipalInMonths(float principal, float monthlyRate, int months, int firstMonth,
                             int lastMonth, float extra, int extraFromMonth);

// The amortisation of PrincipalInMonths kept between calls for one loan: asked for month
// ranges one after the other, as a run asks year by year, it goes on from where the last
// call stopped instead of starting again at month 0. Every answer equals PrincipalInMonths.
class Amortization {
public:
    Amortization() = default;
    Amortization(float principal, float monthlyRate, int months);

    MonthsPaid paid(int firstMonth, int lastMonth, float extra, int extraFromMonth);

private:
    bool canContinue(int firstMonth, float extra, int extraFromMonth) const;

    float principal_ = 0;
    float monthlyRate_ = 0;
    float payment_ = 0;
    // The months before nextMonth_ are done: the balance after them, whether the loan ended
    // among them, and whether any of them carried extra principal (then with extra_ from
    // month extraFrom_).
    int nextMonth_ = 0;
    float balance_ = 0;
    bool ended_ = false;
    bool extraApplied_ = false;
    float extra_ = 0;
    int extraFrom_ = 0;
};

} // namespace velmora

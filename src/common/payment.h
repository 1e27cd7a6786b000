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

} // namespace velmora

#pragma once
// What the calculators keep between one opening and the next while the program runs.

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The Mortgage Calculator keeps its fields as the user typed them, and the values last
// accepted by its checks.
struct MortgageCalculatorState {
    std::string amount = "0.0";
    std::string rate = "8.0";
    std::string years = "30";
    std::string downPayment = "0.0";
    std::string payment = "0.0";
    float amountValue = 0;
    float rateValue = 0;
    float downPaymentValue = 0;
    std::int32_t yearsValue = 0;
    float paymentValue = 0;
};

struct RefinanceState {
    // The existing mortgage.
    float startAge = 0; // whole years
    float amount = 0;
    float rate = 0;
    std::int32_t years = 0;
    float payment = 0;
    // The refinanced mortgage.
    float refinanceAge = 0;
    double refinancedAmount = 0;
    float cashOut = 0;
    float newRate = 0;
    std::int32_t newYears = 0;
    float newPayment = 0;
    double closingCosts = 0;
    double points = 0; // percent of the refinanced amount
    bool cashOutAsSavings = false;
    bool includeClosingCosts = false;
    bool includePoints = false;
    float taxRate = 15.0f;
    float savingsRate = 5.0f;
};

struct AcceleratedPaymentState {
    float loanAmount = 0;
    std::int32_t years = 30;
    std::int32_t yearsLeft = 30;
    float rate = 0;
    float monthlyRate = 0;
    float additional = 0; // the additional monthly payment
};

enum class Compounding { None, Daily, Monthly, Quarterly, Semiannually, Other };

struct EffectiveRateState {
    float nominal = 0;
    Compounding choice = Compounding::None;
    std::string otherPeriods; // the number typed beside "Other"
    float result = 0;
};

struct InflationState {
    float startAge = 0;
    float endAge = 0;
    float rate = 0;
    float amount = 0;
    float inflated = 0;
};

struct TaxInflationState {
    float amount = 0;
    std::int32_t years = 1;
    float rate = 0; // effective yearly rate of return
    float taxRate = 0;
    float inflationRate = 0;
};

inline constexpr int kTradeOptions = 3;
inline constexpr std::size_t kTradeNameChars = 29; // what a name keeps (char[30] stored)

// The trade-off options, as "tradeinf.dat" stores them.
struct TradeOffState {
    std::array<std::string, kTradeOptions> names{"Option 1", "Option 2", "Option 3"};
    std::array<float, kTradeOptions> fixedCost{};
    std::array<float, kTradeOptions> costPerPeriod{};
    std::array<float, kTradeOptions> fixedAmount{};
    std::array<float, kTradeOptions> incomePerPeriod{};
    float periods = 0;  // used as a whole number
    float useTax = 0;   // 1.0: use the Initial Values tax rate
    float reserved = 0; // written back as read
};

struct CalculatorState {
    MortgageCalculatorState mortgage;
    RefinanceState refinance;
    AcceleratedPaymentState accelerated;
    EffectiveRateState effective;
    InflationState inflation;
    TaxInflationState taxInflation;
    TradeOffState tradeOff;
};

} // namespace velmora

// The Loan dialog.

#include <cmath>

#include <gtest/gtest.h>

#include "editing_test_support.h"

namespace velmora::testing {
namespace {

const FieldTexts kValid = {{kDescriptionField, "Car"}, {kStartAgeField, "56"},
                           {kEndAgeField, "61"},       {kRateField, "6"},
                           {kAmountField, "30000"},    {kDownPaymentField, "5000"},
                           {kSellAgeField, "0"},       {kYearsField, "5"}};

TEST(LoanDialog, ChecksEachFieldAgainstItsRange) {
    runFieldCases(openLoanDialog, kValid,
                  {
                      {kStartAgeField, "0", false, kAgeMessage, "START AGE ERROR"},
                      {kEndAgeField, "0", false, kAgeMessage, "PAYOFF AGE ERROR"},
                      {kRateField, "0.5", false, kLoanRateMessage, "RATE ERROR"},
                      {kRateField, "1000", true, "", ""},
                      {kAmountField, "0.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kDownPaymentField, "-1", false, kAmountMessage, "AMOUNT ERROR"},
                      {kDownPaymentField, "", true, "", ""},
                      {kSellAgeField, "121", false, kSellAgeMessage, "SELL AGE ERROR"},
                      {kSellAgeField, "120", true, "", ""},
                      {kYearsField, "0", false, kYearsMessage, "NO OF YEARS ERROR"},
                      {kYearsField, "101", false, kYearsMessage, "NO OF YEARS ERROR"},
                      {kYearsField, "100", true, "", ""},
                  });
}

TEST(LoanDialog, ChecksInOrder) {
    runCheckOrder(openLoanDialog, kValid,
                  {
                      {kStartAgeField, "0", "56", "START AGE ERROR"},
                      {kEndAgeField, "0", "61.5", "PAYOFF AGE ERROR"},
                      {kRateField, "0", "6", "RATE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.endAge, 61.0f); }},
                      {kAmountField, "0", "30000", "AMOUNT ERROR"},
                      {kDownPaymentField, "-5", "5000", "AMOUNT ERROR"},
                      {kSellAgeField, "-5", "70.5", "SELL AGE ERROR"},
                      {kYearsField, "0", "5", "NO OF YEARS ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.adjustRate, 70.0f);
                           EXPECT_EQ(e.monthlyPayment, 0.0f);
                       }},
                  });
}

class LoanTest : public EditingTest {};

// 25,000 borrowed at 6 % a year over 60 months.
double exactPayment() {
    const double r = 0.06 / 12;
    return 25000 * r / (1 - 1 / std::pow(1 + r, 60));
}

TEST_F(LoanTest, OkWritesTheLoanAndTheDepositAccountsRate) {
    const int result = run(openLoanDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.itemCount(kAccountPicker), 5);
        typeAll(d, kValid);
        d.type(kSellAgeField, "70.5");
        d.select(kAccountPicker, kCabinEntry - 1);
        d.click(kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kLoan);
    EXPECT_EQ(e.startAge, 56.0f);
    EXPECT_EQ(e.endAge, 61.0f);
    EXPECT_EQ(e.adjustRate, 70.0f);
    EXPECT_EQ(e.years, 5);
    EXPECT_NEAR(e.monthlyPayment, exactPayment(), 0.01);
    EXPECT_EQ(e.accountId, 9);
    EXPECT_EQ(e.appreciationRate, 2.5f); // Cabin's rate
}

TEST_F(LoanTest, CalculateShowsThePaymentWithoutTheMoneyForm) {
    run(openLoanDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kCalculateButton);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(kMonthlyPaymentField), "483.32     ");
        EXPECT_NEAR(exactPayment(), 483.32, 0.005);
        d.click(kIdCancel);
    });
    EXPECT_EQ(session.eventCountLive, 0);
}

TEST_F(LoanTest, ChangeModeShowsTheRecord) {
    load(R"([{"kind": 3, "description": "Car loan", "startAge": 56.0, "endAge": 61.0,
              "amount": 38000.0, "downPayment": 8000.0, "rate": 6.9, "years": 5,
              "monthlyPayment": 592.63, "accountId": 9}])");
    editSlot(0);
    run(openLoanDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kYearsField), "5 ");
        EXPECT_EQ(d.text(kDownPaymentField), "8000.00     ");
        EXPECT_EQ(d.text(kMonthlyPaymentField), "592.63     ");
        EXPECT_EQ(d.selection(kAccountPicker), kCabinEntry - 1);
        d.click(kIdCancel);
    });
}

TEST_F(LoanTest, HelpShowsItsTopic) {
    run(openLoanDialog, [](HeadlessDialog& d) {
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.helpContexts, std::vector<int>{260});
}

} // namespace
} // namespace velmora::testing

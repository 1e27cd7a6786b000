// The Mortgage dialog.

#include <cmath>

#include <gtest/gtest.h>

#include "calculators/accelerated_payment.h"
#include "calculators/mortgage_schedule.h"
#include "calculators/refinance.h"
#include "editing_test_support.h"

namespace velmora::testing {
namespace {

const FieldTexts kValid = {{kDescriptionField, "House"}, {kStartAgeField, "40"},
                           {kEndAgeField, "70"},         {kRateField, "6"},
                           {kAmountField, "200000"},     {kTaxesField, "0"},
                           {kClosingCostsField, "0"},    {kDownPaymentField, "40000"},
                           {kYearsField, "30"},          {kAppreciationRateField, "3"},
                           {kSellAgeField, "0"},         {kSellingPercentField, "6"},
                           {kExtraPrincipalField, "0"}};

const std::string kExtraMessage =
    "This amount must be greater than or equal to  0.00 and less than 99999.99";

TEST(MortgageDialog, ChecksEachFieldAgainstItsRange) {
    runFieldCases(openMortgageDialog, kValid,
                  {
                      {kStartAgeField, "0", false, kAgeMessage, "START AGE ERROR"},
                      {kEndAgeField, "121", false, kAgeMessage, "PAYOFF AGE ERROR"},
                      {kRateField, "0.99", false, kLoanRateMessage, "RATE ERROR"},
                      {kRateField, "1", true, "", ""},
                      {kRateField, "1000", true, "", ""},
                      {kAmountField, "0.5", false, kAmountMessage, "AMOUNT ERROR"},
                      {kAmountField, "100000000", true, "", ""},
                      {kTaxesField, "", true, "", ""},
                      {kTaxesField, "-0.01", false, kAmountMessage, "AMOUNT ERROR"},
                      {kClosingCostsField, "-1", false, kAmountMessage, "AMOUNT ERROR"},
                      {kDownPaymentField, "-1", false, kAmountMessage, "DOWN PAYMENT ERROR"},
                      {kYearsField, "0", false, kYearsMessage, "NO OF YEARS ERROR"},
                      {kYearsField, "101", false, kYearsMessage, "NO OF YEARS ERROR"},
                      {kYearsField, "1", true, "", ""},
                      {kYearsField, "100", true, "", ""},
                      // Read into 32 bits: 65537 does not wrap round to a year count of 1.
                      {kYearsField, "65537", false, kYearsMessage, "NO OF YEARS ERROR"},
                      {kAppreciationRateField, "-1000", true, "", ""},
                      {kAppreciationRateField, "1000.5", false, kLoanRateMessage, "RATE ERROR"},
                      {kSellAgeField, "120", true, "", ""},
                      {kSellAgeField, "120.5", false, kSellAgeMessage, "AGE ERROR"},
                      {kSellAgeField, "-1", false, kSellAgeMessage, "AGE ERROR"},
                      {kSellingPercentField, "-1000.5", false, kLoanRateMessage, "RATE ERROR"},
                      {kExtraPrincipalField, "100000", true, "", ""},
                      {kExtraPrincipalField, "100000.01", false, kExtraMessage,
                       "Additional Monthly Amount Error"},
                      {kExtraPrincipalField, "-0.01", false, kExtraMessage,
                       "Additional Monthly Amount Error"},
                  });
}

TEST(MortgageDialog, ChecksInOrder) {
    runCheckOrder(openMortgageDialog, kValid,
                  {
                      {kStartAgeField, "0", "40.9", "START AGE ERROR"},
                      {kEndAgeField, "0", "70.9", "PAYOFF AGE ERROR"},
                      {kRateField, "0", "6", "RATE ERROR",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.startAge, 40.0f);
                           EXPECT_EQ(e.endAge, 70.0f);
                       }},
                      {kAmountField, "0", "200000", "AMOUNT ERROR"},
                      {kTaxesField, "-1", "4200", "AMOUNT ERROR"},
                      {kClosingCostsField, "-1", "3000", "AMOUNT ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.propertyTaxes, 4200.0f); }},
                      {kDownPaymentField, "-1", "40000", "DOWN PAYMENT ERROR"},
                      {kYearsField, "0", "30", "NO OF YEARS ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.downPayment, 40000.0f); }},
                      {kAppreciationRateField, "2000", "3", "RATE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.years, 30); }},
                      {kSellAgeField, "200", "80.5", "AGE ERROR"},
                      {kSellingPercentField, "2000", "6", "RATE ERROR",
                       [](const FinancialEvent& e) { EXPECT_EQ(e.adjustRate, 80.5f); }},
                      {kExtraPrincipalField, "200000", "250", "Additional Monthly Amount Error",
                       [](const FinancialEvent& e) {
                           EXPECT_EQ(e.adjustRate, 80.0f); // truncated once the percent passed
                           EXPECT_EQ(e.sellingExpensePercent, 6.0f);
                           EXPECT_EQ(e.monthlyPayment, 0.0f);
                       }},
                  });
}

class MortgageTest : public EditingTest {};

// 160,000 borrowed at 6 % a year (0.5 % a month) over 360 months.
double exactPayment() {
    const double r = 0.06 / 12;
    return 160000 * r / (1 - 1 / std::pow(1 + r, 360));
}

TEST_F(MortgageTest, OkComputesTheMonthlyPaymentAndWritesTheEvent) {
    std::string shown;
    const int result = run(openMortgageDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.type(kTaxesField, "4200");
        d.type(kClosingCostsField, "3000");
        d.type(kSellAgeField, "80.5");
        d.type(kExtraPrincipalField, "250");
        d.click(kInflationBox);
        d.click(kAccelerateFromInitialStartBox);
        d.click(kIdOk);
        shown = d.text(kMonthlyPaymentField);
    });
    EXPECT_EQ(result, kIdOk);
    const FinancialEvent& e = slot(0);
    EXPECT_EQ(e.kind, kMortgage);
    EXPECT_NEAR(e.monthlyPayment, exactPayment(), 0.05);
    EXPECT_NEAR(exactPayment(), 959.28, 0.005);
    EXPECT_EQ(shown, "$959.28");
    EXPECT_EQ(e.amount, 200000.0f);
    EXPECT_EQ(e.downPayment, 40000.0f);
    EXPECT_EQ(e.rate, 6.0f);
    EXPECT_EQ(e.years, 30);
    EXPECT_EQ(e.propertyTaxes, 4200.0f);
    EXPECT_EQ(e.closingCosts, 3000.0f);
    EXPECT_EQ(e.appreciationRate, 3.0f);
    EXPECT_EQ(e.adjustRate, 80.0f);
    EXPECT_EQ(e.sellingExpensePercent, 6.0f);
    EXPECT_EQ(e.extraPrincipal, 250.0f);
    EXPECT_EQ(e.inflationAdjust, 1);
    EXPECT_EQ(e.extraPrincipalMode, 2);
    EXPECT_EQ(e.accountId, 0);
    EXPECT_EQ(session.eventCountLive, 1);
}

TEST_F(MortgageTest, CalculateStoresAndStaysOpenAndCancelKeepsWhatItWrote) {
    const int result = run(openMortgageDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.click(kCalculateButton);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(kMonthlyPaymentField), "$959.28");
        EXPECT_EQ(slot(0).amount, 200000.0f);
        d.click(kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(slot(0).years, 30);
    EXPECT_NEAR(slot(0).monthlyPayment, exactPayment(), 0.05);
    EXPECT_NE(slot(0).kind, kMortgage);
    EXPECT_EQ(session.eventCountLive, 0);
}

TEST_F(MortgageTest, TheAcceleratedBoxesActAsAPair) {
    run(openMortgageDialog, [&](HeadlessDialog& d) {
        d.click(kAccelerateFromStartBox);
        EXPECT_EQ(slot(0).extraPrincipalMode, 1);
        EXPECT_TRUE(d.checked(kAccelerateFromStartBox));
        d.click(kAccelerateFromInitialStartBox);
        EXPECT_EQ(slot(0).extraPrincipalMode, 2);
        EXPECT_FALSE(d.checked(kAccelerateFromStartBox));
        EXPECT_TRUE(d.checked(kAccelerateFromInitialStartBox));
        d.click(kAccelerateFromInitialStartBox);
        EXPECT_EQ(slot(0).extraPrincipalMode, 0);
        EXPECT_FALSE(d.checked(kAccelerateFromInitialStartBox));
        d.click(kNoDownPaymentBox);
        EXPECT_EQ(slot(0).accountId, 1);
        d.click(kAccelerateFromStartBox);
        typeAll(d, kValid);
        d.click(kIdOk);
    });
    EXPECT_EQ(slot(0).extraPrincipalMode, 1);
    EXPECT_EQ(slot(0).accountId, 1);
}

TEST_F(MortgageTest, ChangeModeShowsTheRecord) {
    load(R"([{"kind": 4, "description": "House", "startAge": 48.0, "endAge": 78.0,
              "amount": 320000.0, "downPayment": 64000.0, "rate": 4.5, "years": 30,
              "monthlyPayment": 1297.12, "appreciationRate": 3.0, "propertyTaxes": 4200.0,
              "inflationAdjust": 1, "accountId": 1, "extraPrincipalMode": 1,
              "extraPrincipal": 100.0}])");
    editSlot(0);
    run(openMortgageDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kYearsField), "30");
        EXPECT_EQ(d.text(kAmountField), "320000.00   ");
        EXPECT_EQ(d.text(kRateField), "4.50  ");
        EXPECT_EQ(d.text(kMonthlyPaymentField), "$1,297.12");
        EXPECT_EQ(d.text(kTaxesField), "4200.00");
        EXPECT_TRUE(d.checked(kInflationBox));
        EXPECT_TRUE(d.checked(kNoDownPaymentBox));
        EXPECT_TRUE(d.checked(kAccelerateFromStartBox));
        EXPECT_FALSE(d.checked(kAccelerateFromInitialStartBox));
        d.click(kIdCancel);
    });
}

const char* const kHouse = R"([{"kind": 4, "description": "House", "startAge": 48.0,
  "endAge": 78.0, "amount": 320000.0, "downPayment": 64000.0, "rate": 4.5, "years": 30,
  "monthlyPayment": 1297.12, "appreciationRate": 3.0}])";

TEST_F(MortgageTest, TheAnalysesNeedAnExistingMortgage) {
    run(openMortgageDialog, [](HeadlessDialog& d) {
        EXPECT_TRUE(d.enabled(kScheduleButton));
        EXPECT_FALSE(d.enabled(kRefinanceButton));
        EXPECT_FALSE(d.enabled(kAcceleratedAnalysisButton));
        d.click(kIdCancel);
    });
    load(kHouse);
    editSlot(0);
    run(openMortgageDialog, [](HeadlessDialog& d) {
        EXPECT_TRUE(d.enabled(kScheduleButton));
        EXPECT_TRUE(d.enabled(kRefinanceButton));
        EXPECT_TRUE(d.enabled(kAcceleratedAnalysisButton));
        d.click(kIdCancel);
    });
}

TEST_F(MortgageTest, ScheduleStoresTheFieldsThenShowsThisMortgagesSchedule) {
    int scheduleRows = 0;
    run(openMortgageDialog, [&](HeadlessDialog& d) {
        typeAll(d, kValid);
        d.type(kYearsField, "0");
        d.click(kScheduleButton); // refused: no schedule
        EXPECT_EQ(ui.dialogsRun.size(), 1u);
        d.type(kYearsField, "30");
        ui.dialogScripts.push_back([&](HeadlessDialog& schedule) {
            scheduleRows = schedule.itemCount(kMsList);
            schedule.click(kIdOk);
        });
        d.click(kScheduleButton);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(kMonthlyPaymentField), "$959.28");
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"mortgage", "moschedule"}));
    EXPECT_EQ(ui.boxes, std::vector<MessageBox>{stopBox(kYearsMessage, "NO OF YEARS ERROR")});
    EXPECT_EQ(scheduleRows, 31); // the start age and each of the 30 years
    EXPECT_EQ(session.eventCountLive, 0);
}

TEST_F(MortgageTest, RefinanceStartsFromThisMortgage) {
    load(kHouse);
    editSlot(0);
    run(openMortgageDialog, [&](HeadlessDialog& d) {
        ui.dialogScripts.push_back([](HeadlessDialog& refinance) {
            EXPECT_EQ(refinance.text(kRfStartAge), "48.00 ");
            EXPECT_EQ(refinance.text(kRfAmount), "256000.00   ");
            EXPECT_EQ(refinance.text(kRfRate), "4.50  ");
            EXPECT_EQ(refinance.text(kRfYears), "30");
            refinance.click(kIdCancel);
        });
        d.click(kRefinanceButton);
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"mortgage", "refinance"}));
}

TEST_F(MortgageTest, AcceleratedAnalysisTakesTheFieldsAsTypedButChecksTheAmount) {
    load(kHouse);
    editSlot(0);
    AcceleratedPaymentState seen;
    run(openMortgageDialog, [&](HeadlessDialog& d) {
        d.type(kAmountField, "300000");
        d.type(kDownPaymentField, "60000");
        d.type(kRateField, "2000"); // no range check here
        d.type(kExtraPrincipalField, "100000.01");
        d.click(kAcceleratedAnalysisButton);
        EXPECT_EQ(ui.dialogsRun.size(), 1u);
        d.type(kExtraPrincipalField, "250");
        ui.dialogScripts.push_back([&](HeadlessDialog& analysis) {
            seen = session.calculators.accelerated;
            analysis.closeBox();
        });
        d.click(kAcceleratedAnalysisButton);
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"mortgage", "accel"}));
    EXPECT_EQ(ui.boxes,
              std::vector<MessageBox>{stopBox(kExtraMessage, "Additional Monthly Amount Error")});
    EXPECT_EQ(seen.loanAmount, 240000.0f);
    EXPECT_EQ(seen.years, 30);
    EXPECT_EQ(seen.yearsLeft, 30 - (55 - 48)); // the mortgage started before the plan
    EXPECT_EQ(seen.rate, 2000.0f);
    EXPECT_EQ(seen.additional, 250.0f);
    EXPECT_EQ(slot(0).amount, 320000.0f); // the analysis stores nothing in the event
}

TEST_F(MortgageTest, TakesTheCalculatorsHandOverOnce) {
    session.mortgageHandOver = {true, "15", "250000.00", "50000", "5.5", "1634.17"};
    run(openMortgageDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kYearsField), "15");
        EXPECT_EQ(d.text(kAmountField), "250000.00");
        EXPECT_EQ(d.text(kDownPaymentField), "50000");
        EXPECT_EQ(d.text(kRateField), "5.5");
        EXPECT_EQ(d.text(kMonthlyPaymentField), "$1,634.17");
        EXPECT_EQ(d.text(kStartAgeField), "0.00  "); // the rest comes from the record
        d.click(kIdCancel);
    });
    EXPECT_FALSE(session.mortgageHandOver.pending);
    run(openMortgageDialog, [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kYearsField), "0 ");
        EXPECT_EQ(d.text(kAmountField), "0.00        ");
        d.click(kIdCancel);
    });
}

TEST_F(MortgageTest, HelpShowsItsTopic) {
    run(openMortgageDialog, [](HeadlessDialog& d) {
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(ui.helpContexts, std::vector<int>{259});
}

} // namespace
} // namespace velmora::testing

// The Asset Allocation Withdrawal: proportional and equal spreads, and when it stays out.

#include "engine_fixture.h"

namespace velmora::testing {
namespace {

using Lines = std::vector<std::string>;

std::string allocationScenario(int mode, float first, float second, float withdrawal,
                               float startAge = 60, float minimum = 500) {
    // The run covers only ages 60 and 61, and the withdrawal is one-time at 60, so every payment
    // the tests look for falls in the year of the 60.0 row. Stocks comes first in access order (A)
    // and Bonds second (B), which decides who pays when the spread is not used.
    return R"({"header": {"startAge": 60, "endAge": 61},
      "accounts": {"aaMode": )" +
           std::to_string(mode) + R"(, "aaStartAge": )" + std::to_string(startAge) +
           R"(, "aaMinimumWithdrawal": )" + std::to_string(minimum) +
           R"(, "accounts": [
        {"name": "Stocks", "accessOrder": "A", "type": 2, "id": 1, "amount": )" +
           std::to_string(first) + R"(},
        {"name": "Bonds", "accessOrder": "B", "type": 4, "id": 2, "amount": )" +
           std::to_string(second) + R"(}]},
      "accountExtras": {"aaSelected": [1, 1]},
      "events": [{"kind": 6, "description": "Spend", "startAge": 60, "endAge": 60, "oneTime": 1,
                  "amount": )" +
           std::to_string(withdrawal) + R"(, "accountId": -1},
                 {"kind": 7, "description": "Asset allocation", "startAge": 60,
                  "amount": 500}]})";
}

class AssetAllocationTest : public EngineTest {
protected:
    // Detailed results are switched on before the run so that each account's share is listed. Only
    // lines starting with six spaces and a dollar sign, the per-account payment lines of the age
    // 60 year, are kept; rfind(prefix, 0) == 0 is a prefix test.
    Lines paymentLines() {
        session.showDetailedResults = true;
        const Lines year = yearLines(run(), "60.0 ");
        Lines out;
        for (const std::string& line : year) {
            if (line.rfind("      $", 0) == 0)
                out.push_back(line);
        }
        return out;
    }
};

TEST_F(AssetAllocationTest, ProportionalSharesFollowTheBalances) {
    load(allocationScenario(1, 3000, 1000, 1000));
    // 3,000 and 1,000 of 4,000: 75 % and 25 % of 1,000.00.
    EXPECT_EQ(paymentLines(), (Lines{"      $750.00 from Stocks", "      $250.00 from Bonds"}));
}

TEST_F(AssetAllocationTest, EqualSharesCarryWhatAnAccountLacks) {
    load(allocationScenario(2, 300, 5000, 1000));
    // 500.00 each: Stocks has 300.00, the other 200.00 is added to Bonds' 500.00.
    EXPECT_EQ(paymentLines(), (Lines{"      $300.00 from Stocks", "      $700.00 from Bonds"}));
}

// 400.00 is under the default aaMinimumWithdrawal of 500, so the whole amount comes from Stocks,
// the first account in access order.
TEST_F(AssetAllocationTest, BelowTheMinimumTheAccountOrderApplies) {
    load(allocationScenario(1, 3000, 1000, 400));
    EXPECT_EQ(paymentLines(), (Lines{"      $400.00 from Stocks"}));
}

// aaStartAge 65 is after the only withdrawal at 60, so the spread never applies.
TEST_F(AssetAllocationTest, BeforeItsStartAgeTheAccountOrderApplies) {
    load(allocationScenario(1, 3000, 1000, 1000, 65));
    EXPECT_EQ(paymentLines(), (Lines{"      $1,000.00 from Stocks"}));
}

// With aaMode 0 the whole withdrawal is taken in access order, from Stocks alone, even though both
// accounts are selected.
TEST_F(AssetAllocationTest, SwitchedOffTheAccountOrderApplies) {
    load(allocationScenario(0, 3000, 1000, 1000));
    EXPECT_EQ(paymentLines(), (Lines{"      $1,000.00 from Stocks"}));
}

} // namespace
} // namespace velmora::testing

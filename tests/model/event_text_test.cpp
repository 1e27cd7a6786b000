// The lines that describe the Financial Events, in the Scenario folder and in a schedule file.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "event_list_fixture.h"
#include "model/event_table.h"
#include "model/event_text.h"

namespace velmora::testing {
namespace {

// The Initial Rates line for the fixture's defaults: start age 55 printed as "%5.1f", tax 22 % and
// inflation 3 %.
const std::string kInitialRates = " 55.0 Initial Rates  Tax=22.00% Inflation=3.00%";

class EventText : public EventListTest {
protected:
    // Describes in list mode (the true flag), which also records each event's row in listLine, and
    // returns the collected lines.
    std::vector<std::string> describe() {
        LineList list;
        describeEvents(t.session, list, true);
        return list.lines;
    }
};

TEST_F(EventText, NoEventsShowNothingNotEvenTheInitialRates) {
    ASSERT_TRUE(load("[]"));
    // A stale row on event 0 shows that even an empty table resets every listLine to
    // kEventNotListed.
    event(0).listLine = 3;
    EXPECT_TRUE(describe().empty());
    for (const FinancialEvent& e : t.session.scenario.events)
        EXPECT_EQ(e.listLine, kEventNotListed);

    LineList folder;
    // The folder view of an empty table is just as empty.
    openScenarioEventList(t.session, folder);
    EXPECT_TRUE(folder.lines.empty());
}

TEST_F(EventText, InitialRatesLineComesFirst) {
    json["header"]["startAge"] = 9.5;
    json["header"]["taxRate"] = 7.25;
    json["header"]["inflationRate"] = -1.5;
    ASSERT_TRUE(load(R"([{"kind": 6, "description": "Rent", "startAge": 20, "endAge": 30,
                          "amount": 900, "oneTime": 1, "accountId": -1}])"));
    // Trace: 9.5 pads to "  9.5". The tax of 7.25 gives " 7.25" and loses its leading blank, while
    // "-1.50" already fills five places.
    const std::vector<std::string> lines = describe();
    ASSERT_EQ(lines.size(), 2u);
    // "%5.1f" of 9.5, then each rate squeezed from "%5.2f".
    EXPECT_EQ(lines[0], "  9.5 Initial Rates  Tax=7.25% Inflation=-1.50%");
}

struct Case {
    const char* what;
    const char* event;
    std::vector<std::string> lines; // after the Initial Rates line
    // Written to accounts.aaMode before loading. It matters only for the kind 7 cases: 0 gives no
    // line, 1 proportional amounts, 2 equal amounts.
    int aaMode = 0;
    // Written to the header's start age. It shows in the Initial Rates line, which the test drops,
    // and it sets where mode 2 extra principal begins: 55.75 prints as " 55".
    float startAge = 55;
};

// Amounts get thousands separators and two decimals. Deposit and withdrawal end ages are squeezed
// ("9.50"), while a transfer keeps its padding (" 9.50"). One-time events and all-funds transfers
// drop "/yr.", the end age and adjustment lines. Loans and mortgages show a sell line only for a
// sell age (adjustRate) up to the plan's end age 95, never for a loan into Savings or the House at
// 0. A payoff line needs an end age after the start, reached by start plus term and not past the
// sell age, so Flat, sold at 65, has none.
const Case kCases[] = {
    {"deposit each year, adjusted by a rate and by inflation",
     R"({"kind": 2, "description": "Salary", "startAge": 55, "endAge": 61, "amount": 18000,
         "adjustRate": 3, "inflationAdjust": 1, "accountId": 4})",
     {" 55.0 Salary - Deposit $18,000.00/yr. after taxes to Traditional IRA until age 61.00.",
      "        This deposit will be adjusted each year by 3.00%",
      "        This deposit will be adjusted each year by the current inflation rate."}},
    {"one-time deposit before taxes is never adjusted",
     R"({"kind": 2, "description": "Inheritance", "startAge": 60, "endAge": 60,
         "amount": 1234567.5, "oneTime": 1, "auxA": 1, "adjustRate": 3, "inflationAdjust": 1,
         "accountId": 0})",
     {" 60.0 Inheritance - Deposit $1,234,567.50 before taxes to Brokerage."}},
    {"deposit ending at 9.5 squeezes its end age",
     R"({"kind": 2, "description": "Allowance", "startAge": 5, "endAge": 9.5, "amount": 500,
         "accountId": 1})",
     {"  5.0 Allowance - Deposit $500.00/yr. after taxes to Savings until age 9.50."}},
    {"smart withdrawal: no blank before the parenthesis",
     R"({"kind": 6, "description": "Living", "startAge": 62, "endAge": 65, "amount": 1000,
         "auxA": 1, "accountId": -1})",
     {" 62.0 Living - Withdraw $1,000.00(Smart value in effect)/yr. until age 65.00."}},
    {"one-time smart withdrawal from its own account",
     R"({"kind": 6, "description": "Roof", "startAge": 66, "endAge": 66, "amount": 15000,
         "oneTime": 1, "auxA": 1, "adjustRate": 2, "inflationAdjust": 1, "accountId": 1,
         "years": 438})",
     {" 66.0 Roof - Withdraw $15,000.00(Smart value in effect).",
      "        The funds will be withdrawn from the Savings account."}},
    {"withdrawal shrinking each year, from its own account",
     R"({"kind": 6, "description": "Travel", "startAge": 62, "endAge": 70, "amount": 8000,
         "adjustRate": -2.5, "inflationAdjust": 1, "accountId": 1, "years": 438})",
     {" 62.0 Travel - Withdraw $8,000.00/yr. until age 70.00.",
      "        This withdrawal will be adjusted each year by -2.50%",
      "        This withdrawal will be adjusted each year by the current inflation rate.",
      "        The funds will be withdrawn from the Savings account."}},
    {"withdrawal naming an account without the own-account mark",
     R"({"kind": 6, "description": "Gifts", "startAge": 70, "endAge": 80, "amount": 2000,
         "accountId": 1, "years": 0})",
     {" 70.0 Gifts - Withdraw $2,000.00/yr. until age 80.00."}},
    {"withdrawal with the own-account mark but no account",
     R"({"kind": 6, "description": "Gifts", "startAge": 70, "endAge": 80, "amount": 2000,
         "accountId": -1, "years": 438})",
     {" 70.0 Gifts - Withdraw $2,000.00/yr. until age 80.00."}},
    {"transfer ending at 9.5 keeps the padding of its end age",
     R"({"kind": 5, "description": "Tuition", "startAge": 5, "endAge": 9.5, "amount": 2500,
         "auxA": 1, "accountId": 0, "adjustRate": 4, "inflationAdjust": 1})",
     {"  5.0 Tuition - Transfer $2,500.00/yr. from Savings to Brokerage until age  9.50.",
      "        This transfer will be adjusted each year by 4.00%",
      "        This transfer will be adjusted each year by the current inflation rate."}},
    {"one-time transfer",
     R"({"kind": 5, "description": "Rollover", "startAge": 60, "endAge": 60, "amount": 2500,
         "oneTime": 1, "auxA": 4, "accountId": 2, "adjustRate": 4, "inflationAdjust": 1})",
     {" 60.0 Rollover - Transfer $2,500.00 from Traditional IRA to Roth IRA."}},
    {"transfer of all the funds has no continuation lines",
     R"({"kind": 5, "description": "Sweep", "startAge": 70, "endAge": 75, "amount": 100,
         "transferAll": 1, "auxA": 1, "accountId": 0, "adjustRate": 4, "inflationAdjust": 1})",
     {" 70.0 Sweep - All of the funds from Savings will be transferred to Brokerage."}},
    {"loan on an asset, paid off and sold within the plan",
     R"({"kind": 3, "description": "Boat", "startAge": 56, "endAge": 68, "adjustRate": 70,
         "amount": 38000, "downPayment": 8000, "rate": 6.9, "years": 12,
         "monthlyPayment": 292.5, "accountId": 6})",
     {" 56.0 Boat - $38,000.00 $8,000.00 down at 6.90% for 12 yrs. $292.50/Mon.",
      "        Loan amount deposited to Vehicles", "        Paying loan off at age 68.00.",
      "        Selling asset at age 70.00."}},
    {"loan with a one-digit term keeps its padding; sold at the plan's end age",
     R"({"kind": 3, "description": "Car", "startAge": 56, "endAge": 61, "adjustRate": 95,
         "amount": 30000, "downPayment": 0, "rate": 9, "years": 5, "monthlyPayment": 622.75,
         "accountId": 6})",
     {" 56.0 Car - $30,000.00 $0.00 down at 9.00% for  5 yrs. $622.75/Mon.",
      "        Loan amount deposited to Vehicles", "        Paying loan off at age 61.00.",
      "        Selling asset at age 95.00."}},
    {"loan on an asset sold after the plan's end age",
     R"({"kind": 3, "description": "Car", "startAge": 56, "endAge": 61, "adjustRate": 96,
         "amount": 30000, "downPayment": 0, "rate": 9, "years": 5, "monthlyPayment": 622.75,
         "accountId": 6})",
     {" 56.0 Car - $30,000.00 $0.00 down at 9.00% for  5 yrs. $622.75/Mon.",
      "        Loan amount deposited to Vehicles", "        Paying loan off at age 61.00."}},
    {"loan into savings is never sold; no payoff age after its start",
     R"({"kind": 3, "description": "Personal", "startAge": 60, "endAge": 60, "adjustRate": 70,
         "amount": 10000, "downPayment": 1000, "rate": 12.5, "years": 3,
         "monthlyPayment": 301.08, "accountId": 1})",
     {" 60.0 Personal - $10,000.00 $1,000.00 down at 12.50% for  3 yrs. $301.08/Mon.",
      "        Loan amount deposited to Savings"}},
    {"mortgage paying its down payment, never sold",
     R"({"kind": 4, "description": "House", "startAge": 48, "endAge": 78, "adjustRate": 0,
         "amount": 320000, "downPayment": 64000, "rate": 4.5, "years": 30,
         "monthlyPayment": 1297.12, "appreciationRate": 3, "propertyTaxes": 4200,
         "accountId": 0})",
     // Taxes are printed "%-11.2f" as they are: four blanks pad 4200.00 to eleven.
     {" 48.0 House - $320,000.00 $64,000.00 down at 4.50% for 30 yrs. $1,297.12/Mon.",
      "        Appreciation rate = 3.00%.", "        Property Taxes = 4200.00    "}},
    {"mortgage keeping its down payment as equity, paid off and sold at 75",
     R"({"kind": 4, "description": "Condo", "startAge": 50, "endAge": 75, "adjustRate": 75,
         "amount": 200000, "downPayment": 50000, "rate": 5.25, "years": 30,
         "monthlyPayment": 828.31, "appreciationRate": 2.5, "closingCosts": 3500,
         "sellingExpensePercent": 6, "accountId": 1, "extraPrincipalMode": 2,
         "extraPrincipal": 200})",
     // 200,000 - 50,000 is borrowed; the extra principal starts at the plan's start age 55.75
     // in whole years; 50 + 30 >= 75 and 75 <= the sell age 75, so it is paid off.
     {" 50.0 Condo - $150,000.00 at 5.25% for 30 yrs. $828.31/Mon.",
      "        $50,000.00 to equity -- no withdrawal.",
      "        An additional $200.00/Mon. will be applied to the principal starting at age  55.",
      "        Appreciation rate = 2.50%.", "        Closing Costs = 3500.00    ",
      "        Paying off property at age 75.00.", "        Selling property at age 75.00.",
      "        Selling expenses will be 6.00% of the selling price."},
     0,
     55.75f},
    {"mortgage with extra principal from its start, a term ending before its payoff age",
     R"({"kind": 4, "description": "Cottage", "startAge": 60, "endAge": 95, "adjustRate": 96,
         "amount": 90000, "downPayment": 10000, "rate": 6, "years": 5,
         "monthlyPayment": 1546.6, "appreciationRate": -1.25, "accountId": 0,
         "extraPrincipalMode": 1, "extraPrincipal": 100})",
     // 60 + 5 < 95: not paid off; 96 lies after the plan's end: not sold.
     {" 60.0 Cottage - $90,000.00 $10,000.00 down at 6.00% for 5 yrs. $1,546.60/Mon.",
      "        An Additional $100.00/Mon. is applied to the principal.",
      "        Appreciation rate = -1.25%."}},
    {"mortgage paid off by its term but sold earlier is not shown paid off",
     R"({"kind": 4, "description": "Flat", "startAge": 60, "endAge": 70, "adjustRate": 65,
         "amount": 100000, "downPayment": 20000, "rate": 5, "years": 10,
         "monthlyPayment": 848.52, "appreciationRate": 2, "sellingExpensePercent": 5.5,
         "accountId": 0})",
     {" 60.0 Flat - $100,000.00 $20,000.00 down at 5.00% for 10 yrs. $848.52/Mon.",
      "        Appreciation rate = 2.00%.", "        Selling property at age 65.00.",
      "        Selling expenses will be 5.50% of the selling price."}},
    {"asset allocation in proportional amounts",
     R"({"kind": 7, "description": "Asset Allocation Withdrawal", "startAge": 65,
         "amount": 12000})",
     {" 65.0 Asset Allocation Withdrawal",
      "        Withdrawals over $12,000.00 will be withdrawn each year from the selected "
      "accounts in proportional amounts."},
     1},
    {"asset allocation in equal amounts",
     R"({"kind": 7, "description": "Asset Allocation Withdrawal", "startAge": 65,
         "amount": 12000})",
     {" 65.0 Asset Allocation Withdrawal",
      "        Withdrawals over $12,000.00 will be withdrawn each year from the selected "
      "accounts in equal amounts."},
     2},
    {"asset allocation switched off is not described",
     R"({"kind": 7, "description": "Asset Allocation Withdrawal", "startAge": 65,
         "amount": 12000})",
     {},
     0},
    {"an empty slot is not described", R"({"kind": 99, "description": "", "startAge": 0})", {}},
};

TEST_F(EventText, EveryLineFormat) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        json["accounts"]["aaMode"] = c.aaMode;
        json["header"]["startAge"] = c.startAge;
        // Each case is loaded alone with its own aaMode and start age, replacing the previous
        // scenario.
        ASSERT_TRUE(load(std::string("[") + c.event + "]"));
        const std::vector<std::string> lines = describe();
        // Even when the one event gets no line of its own (the switched-off allocation, the kind
        // 99 slot), the Initial Rates line is still there, unlike the empty list above; it is
        // dropped before comparing.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.lines);
    }
}

// For kind 1, amount is the tax rate and downPayment the inflation rate, while accountId with rate
// names an account and its new rate; accountId -1 leaves the account part empty.
TEST_F(EventText, FundamentalsShowWhatChangedFromTheOneBefore) {
    // Listed out of order: the comparison follows the order by age.
    ASSERT_TRUE(load(R"([
        {"kind": 1, "description": "Lower tax", "startAge": 62, "amount": 12,
         "downPayment": 4, "accountId": 0, "rate": 5},
        {"kind": 1, "description": "Same as start", "startAge": 58, "amount": 22,
         "downPayment": 3, "accountId": -1},
        {"kind": 1, "description": "Same tax", "startAge": 65, "amount": 12,
         "downPayment": 3, "accountId": -1},
        {"kind": 2, "description": "Bonus", "startAge": 63, "endAge": 63, "amount": 10,
         "oneTime": 1, "accountId": 1},
        {"kind": 1, "description": "Inflation up", "startAge": 60, "amount": 22,
         "downPayment": 4, "accountId": -1}])"));
    // Each line is "... Rate Change: " tax " " inflation " " account; the tax part is
    // " Tax=..%", the inflation part " Inf.=..% ".
    const std::vector<std::string> expected = {
        kInitialRates,
        // 22 % and 3 % as the Initial Values: nothing to show.
        " 58.0 Same as start - Rate Change:   ",
        " 60.0 Inflation up - Rate Change:   Inf.=4.00%  ",
        " 62.0 Lower tax - Rate Change:  Tax=12.00%  Brokerage=5.00%",
        " 63.0 Bonus - Deposit $10.00 after taxes to Savings.",
        // Tax as the event before (12 %), inflation back to 3 %: compared with 4 %, not 3 %.
        " 65.0 Same tax - Rate Change:   Inf.=3.00%  ",
    };
    // Trace: after "Inflation up", the running values are tax 22 and inflation 4. "Lower tax"
    // shows 12 and Brokerage at 5 % but no inflation, which is still 4. The deposit between does
    // not reset anything. "Same tax" leaves 12 blank and shows 3 because it differs from 4.
    EXPECT_EQ(describe(), expected);
}

TEST_F(EventText, MrdMarkerNamesItsTransferModeAndTarget) {
    struct Mode {
        // The mode written into the accounts before loading.
        int stored;
        const char* text;
        // The mode the accounts hold once the marker has been described.
        int after;
    };
    const Mode modes[] = {{1, "in proportional amounts.", 1},
                          {2, "in equal amounts.", 2},
                          {3, "in account order.", 3},
                          {0, "in account order.", 3},
                          {7, "in account order.", 3}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.stored);
        json["accounts"]["mrdTransferMode"] = m.stored;
        ASSERT_TRUE(load(R"([{"kind": -1, "startAge": 73, "endAge": 120, "auxA": 1,
            "description": "Lifetime -- MRD withdrawal option in effect using Table 1."}])"));
        const std::vector<std::string> expected = {
            kInitialRates,
            " 73.0 Lifetime -- MRD withdrawal option in effect using Table 1.",
            std::string("        The funds will be transferred from the selected accounts ") +
                m.text,
            "        The funds will be transferred each year to the Savings account. ",
        };
        // Stored modes 0 and 7 are both described as account order, and the target line keeps its
        // trailing blank.
        EXPECT_EQ(describe(), expected);
        // Describing writes the normalised mode back, so 0 and 7 become 3 in the table itself.
        EXPECT_EQ(t.session.scenario.accounts.mrdTransferMode, m.after);
    }
}

TEST_F(EventText, ListLineIsTheRowOfTheHeadLine) {
    json["accounts"]["aaMode"] = 0;
    ASSERT_TRUE(load(R"([
        {"kind": 4, "description": "House", "startAge": 70, "endAge": 78, "amount": 100000,
         "downPayment": 20000, "rate": 5, "years": 30, "monthlyPayment": 429.46,
         "accountId": 0, "listLine": 7},
        {"kind": 6, "description": "Roof", "startAge": 66, "endAge": 66, "amount": 15000,
         "oneTime": 1, "accountId": -1, "listLine": 7},
        {"kind": 7, "description": "Asset Allocation Withdrawal", "startAge": 60,
         "amount": 12000, "listLine": 7},
        {"kind": 2, "description": "Salary", "startAge": 55, "endAge": 61, "amount": 18000,
         "adjustRate": 3, "inflationAdjust": 1, "accountId": 4, "listLine": 7},
        {"kind": 99, "description": "", "startAge": 0, "listLine": 7}])"));
    // Index 5 lies past the five loaded events; its stale row must be cleared too.
    event(5).listLine = 7;
    // By the time of the checks the table is in age order, so the kind 99 slot at age 0 sits at
    // index 0 and House, loaded first, sits at index 4.
    const std::vector<std::string> lines = describe();
    // Row 0 Initial Rates; the empty slot (age 0) and the switched-off asset allocation
    // have no line; Salary 1-3, Roof 4, House 5-6.
    ASSERT_EQ(lines.size(), 7u);
    const struct {
        const char* description;
        int listLine;
        const char* head;
    } expected[] = {{"", kEventNotListed, ""},
                    {"Salary", 1, " 55.0 Salary - Deposit "},
                    {"Asset Allocation Withdrawal", kEventNotListed, ""},
                    {"Roof", 4, " 66.0 Roof - Withdraw "},
                    {"House", 5, " 70.0 House - "}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bufferText(event(i).description), expected[i].description);
        EXPECT_EQ(event(i).listLine, expected[i].listLine);
        if (expected[i].listLine != kEventNotListed) {
            // rfind at position 0 is a prefix test: the recorded row must be the event's first
            // line, not one of its continuation lines.
            EXPECT_EQ(lines[event(i).listLine].rfind(expected[i].head, 0), 0u);
        }
    }
    EXPECT_EQ(event(5).listLine, kEventNotListed);
    // The table's last slot, far past the live events, is checked as well.
    EXPECT_EQ(event(kMaxEvents - 1).listLine, kEventNotListed);
}

TEST_F(EventText, ScheduleFileGetsTheSameLinesWithoutListRows) {
    ASSERT_TRUE(load(R"([
        {"kind": 6, "description": "Travel", "startAge": 62, "endAge": 70, "amount": 8000,
         "inflationAdjust": 1, "accountId": 1, "years": 438},
        {"kind": 2, "description": "Salary", "startAge": 55, "endAge": 61, "amount": 18000,
         "accountId": 4}])"));
    // The list-mode pass supplies the expected lines and also sets each event's row.
    const std::vector<std::string> shown = describe();

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    FileLineSink sink(file);
    // The file pass (false) writes through FileLineSink into a temporary stdio file; rewinding it
    // reads back exactly what was written.
    describeEvents(t.session, sink, false);
    std::rewind(file);
    std::string written;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        written.push_back(static_cast<char>(c));
    std::fclose(file);

    std::string expected;
    for (const std::string& line : shown)
        expected += line + "\n";
    // The same lines, in the same order, each followed by a newline.
    EXPECT_EQ(written, expected);
    // Initial Rates, Salary, Travel with its inflation and account lines.
    EXPECT_EQ(shown.size(), 5u);
    // The file pass leaves every listLine at kEventNotListed, although the list pass just set
    // rows.
    for (const FinancialEvent& e : t.session.scenario.events)
        EXPECT_EQ(e.listLine, kEventNotListed);
}

TEST_F(EventText, UnterminatedTextsAndHugeValuesStayInTheirBuffers) {
    ASSERT_TRUE(load(R"([
        {"kind": 6, "description": "x", "startAge": 62, "endAge": 70, "amount": 100,
         "accountId": 1, "years": 438},
        {"kind": 2, "description": "Big", "startAge": 1, "endAge": 70, "amount": 1,
         "accountId": 0}])"));
    // As a file may hold them: no terminator in the description or the account name.
    event(0).description.fill('x');
    t.session.scenario.accounts.accounts[1].name.fill('n');
    // FLT_MAX as an age has no width limit: all 39 digits print. It also sorts Big after the
    // age-62 withdrawal, and the amount gets a separator every three digits.
    event(1).startAge = FLT_MAX;
    event(1).amount = FLT_MAX;

    LineList list;
    openScenarioEventList(t.session, list);
    const std::vector<std::string> expected = {
        kInitialRates,
        " 62.0 " + std::string(64, 'x') + " - Withdraw $100.00/yr. until age 70.00.",
        "        The funds will be withdrawn from the " + std::string(30, 'n') + " account.",
        // FLT_MAX is 340282346638528859811704183484516925440 exactly.
        "340282346638528859811704183484516925440.0 Big - Deposit "
        "$340,282,346,638,528,859,811,704,183,484,516,925,440.00/yr. after taxes to Brokerage "
        "until age 70.00.",
    };
    EXPECT_EQ(list.lines, expected);
}

} // namespace
} // namespace velmora::testing

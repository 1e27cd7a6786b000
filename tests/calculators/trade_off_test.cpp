/*
 * Checks the trade-off calculator, which compares up to three options by their money at the end of
 * a number of periods. `computeTradeOff` gives each option's end amount and the pairwise
 * differences, and `tradeOffFactor` scales amounts when tax is applied. `tradeOffPlotLines` and
 * `tradeOffFileLines` produce the plot file and the options file, and `saveTradeOffState` and
 * `loadTradeOffState` move the session's state through that options file. The dialog tests run a
 * `TradeOffDialog` in a `HeadlessDialog` and check the fields, the files written in a `TempDir`,
 * and what the session records.
 */
#include "calculators/trade_off.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// Splits file text into lines; a trailing newline adds no empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

// Option 1 of the worked example, option 2 a cheaper one.
TradeOffState example() {
    // Three options over 12 periods; the third has only a cost per period.
    TradeOffState s;
    s.names = {"House", "Rent", "Car"};
    s.fixedAmount = {1000, 0, 0};
    s.fixedCost = {200, 100, 0};
    s.incomePerPeriod = {50, 20, 0};
    s.costPerPeriod = {10, 0, 5};
    s.periods = 12;
    return s;
}

TEST(TradeOff, EndAmountsAndDifferences) {
    TradeOffState s = example();
    TradeOffResult r = computeTradeOff(s, 15.7f);
    // Each end amount is the fixed amount, less the fixed cost, plus the periods times the net of
    // income over cost per period.
    EXPECT_FLOAT_EQ(r.endAmounts[0], 1280); // 1000 - 200 + 12 x (50 - 10)
    EXPECT_FLOAT_EQ(r.endAmounts[1], 140);  // -100 + 12 x 20
    EXPECT_FLOAT_EQ(r.endAmounts[2], -60);  // 12 x -5
    // The differences are option 1 − 2, option 2 − 3 and option 1 − 3: 1280 − 140 = 1140, 140 −
    // (−60) = 200 and 1280 − (−60) = 1340.
    EXPECT_FLOAT_EQ(r.differences[0], 1140);
    EXPECT_FLOAT_EQ(r.differences[1], 200);
    EXPECT_FLOAT_EQ(r.differences[2], 1340);

    // With the tax rate of 15.7 the incoming money keeps 0.843 of itself.
    s.useTax = 1;
    // The factor is 1 − 15.7/100 = 0.843.
    EXPECT_FLOAT_EQ(tradeOffFactor(s, 15.7f), 0.843f);
    r = computeTradeOff(s, 15.7f);
    // The factor scales the fixed amount and the net per period (50 − 10 = 40), but not the fixed
    // cost.
    EXPECT_NEAR(r.endAmounts[0], 0.843 * 1000 - 200 + 12 * 0.843 * 40, 0.001);
    EXPECT_NEAR(r.endAmounts[1], -100 + 12 * 0.843 * 20, 0.001);
}

TEST(TradeOff, PlotFileUsesTheWholeTaxPercentAndLeavesOutUnnamedOptions) {
    TradeOffState s = example();
    s.names[2] = "";
    s.useTax = 1;
    const std::vector<std::string> l = tradeOffPlotLines(s, 15.7f);
    std::vector<std::string> expected = {"1",         "Dummy", "Dummy", "Dummy",
                                         "14.000000", "2",     "House", "Rent"};
    // The factor is 1 - 0.15: option 1 gains 0.85 x 40 = 34 a period from 850 - 200, option
    // 2 gains 0.85 x 20 = 17 from -100; points for 0 to 13 periods.
    for (int p = 0; p <= 13; ++p) {
        expected.push_back("0.0");
        expected.push_back("0.0");
        expected.push_back(
            strprintf("%f %f %f ", static_cast<double>(p), 650.0 + 34 * p, -100.0 + 17 * p));
    }
    expected.push_back("Done");
    expected.push_back("Done");
    EXPECT_EQ(l, expected);
}

TEST(TradeOff, OptionsFileListsNamesThenTheFifteenValues) {
    TradeOffState s = example();
    s.names[1] = "";
    s.useTax = 1;
    s.reserved = 7.5f;
    // Order in the file: the three names, then three fixed costs, three costs per period, three
    // fixed amounts, three incomes per period, the periods, the tax flag and the reserved value;
    // an empty name stays an empty line.
    EXPECT_EQ(tradeOffFileLines(s),
              (std::vector<std::string>{"House", "", "Car", "200.000000", "100.000000", "0.000000",
                                        "10.000000", "0.000000", "5.000000", "1000.000000",
                                        "0.000000", "0.000000", "50.000000", "20.000000",
                                        "0.000000", "12.000000", "1.000000", "7.500000"}));
}

TEST(TradeOffFile, ReadsWhatItWrites) {
    TempDir dir;
    TestSession t;
    t.session.calculators.tradeOff = example();
    t.session.calculators.tradeOff.reserved = 3.25f;
    ASSERT_TRUE(saveTradeOffState(t.session));
    // Resetting before the load proves that the values come back from the file.
    t.session.calculators.tradeOff = TradeOffState{};
    loadTradeOffState(t.session);
    EXPECT_EQ(tradeOffFileLines(t.session.calculators.tradeOff), tradeOffFileLines([] {
                  TradeOffState s = example();
                  s.reserved = 3.25f;
                  return s;
              }()));
}

TEST(TradeOffFile, WithoutTheFileTheOptionsStartEmpty) {
    TempDir dir;
    TestSession t;
    t.session.calculators.tradeOff = example();
    // A missing file replaces the session's options with the default names and zero values.
    loadTradeOffState(t.session);
    const TradeOffState& s = t.session.calculators.tradeOff;
    EXPECT_EQ(s.names, (std::array<std::string, 3>{"Option 1", "Option 2", "Option 3"}));
    EXPECT_EQ(s.fixedAmount, (std::array<float, 3>{}));
    EXPECT_EQ(s.periods, 0);
}

TEST(TradeOffFile, LongNamesShortFilesAndBadNumbersDoNotShiftTheRest) {
    TempDir dir;
    TestSession t;
    // A first name longer than a name keeps its first 29 characters and does not become the
    // second name; "nan" is no amount; the file ends after the periods.
    writeText("tradeinf.dat", "An option whose name goes on and on\nSecond\n\n1\n2\nnan\n4\n5\n6\n"
                              "7\n8\n9\n10\n11\n12\n24\n");
    loadTradeOffState(t.session);
    const TradeOffState& s = t.session.calculators.tradeOff;
    // The name is cut to its first 29 characters, trailing space included.
    EXPECT_EQ(s.names[0], "An option whose name goes on ");
    EXPECT_EQ(s.names[1], "Second");
    EXPECT_EQ(s.names[2], "");
    // The unreadable third fixed cost becomes 0, and the values after it still land in their own
    // fields.
    EXPECT_EQ(s.fixedCost, (std::array<float, 3>{1, 2, 0}));
    EXPECT_EQ(s.costPerPeriod, (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(s.incomePerPeriod, (std::array<float, 3>{10, 11, 12}));
    EXPECT_EQ(s.periods, 24);
    // The file ends after the periods, so the tax flag and the reserved value are 0.
    EXPECT_EQ(s.useTax, 0);
    EXPECT_EQ(s.reserved, 0);

    // Only two names: the third keeps its default, and so do the amounts.
    writeText("tradeinf.dat", "Alpha\nBeta");
    loadTradeOffState(t.session);
    EXPECT_EQ(s.names, (std::array<std::string, 3>{"Alpha", "Beta", "Option 3"}));
    EXPECT_EQ(s.periods, 0);

    // A huge number of periods is still a whole, finite count.
    writeText("tradeinf.dat", "A\nB\nC\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1e30\n0\n0\n");
    loadTradeOffState(t.session);
    // The periods count is capped at 1,000,000,000.
    EXPECT_EQ(tradeOffPeriods(s), 1000000000);
}

class TradeOffDialogTest : public ::testing::Test {
protected:
    TempDir dir;
    TestSession t;
    TradeOffDialog proc{t.session};
    HeadlessDialog dialog{tradeOffTemplate(), proc};

    void SetUp() override {
        // The scenario's 15.7 % tax rate is the one the dialog applies when the tax box is
        // checked.
        t.session.scenario.header.taxRate = 15.7f;
        t.session.calculators.tradeOff = example();
        dialog.open();
    }
};

TEST_F(TradeOffDialogTest, OpensWithTheOptions) {
    EXPECT_EQ(tradeOffTemplate().title, "Trade-Off Analysis");
    EXPECT_EQ(dialog.text(kToName), "House");
    EXPECT_EQ(dialog.text(kToFixedAmount), "1000.00");
    // The field ids of the three options are consecutive, so `kToFixedCost + 1` is option 2's
    // fixed cost.
    EXPECT_EQ(dialog.text(kToFixedCost + 1), "100.00");
    EXPECT_EQ(dialog.text(kToCostPerPeriod), "10.00 ");
    EXPECT_EQ(dialog.text(kToPeriods), " 12");
    EXPECT_EQ(dialog.selection(kToPeriodsUpDown), 12);
    // The up-down control holds positions 0 to 100.
    EXPECT_EQ(dialog.itemCount(kToPeriodsUpDown), 101); // positions 0 to 100
    EXPECT_FALSE(dialog.checked(kToUseTax));
}

TEST_F(TradeOffDialogTest, CalculateTheUpDownAndTheTaxBoxShowTheEndAmounts) {
    dialog.click(kToCalculate);
    EXPECT_EQ(dialog.text(kToEndAmount), "1280.00   ");
    EXPECT_EQ(dialog.text(kToEndAmount + 2), "-60.00    ");
    EXPECT_EQ(dialog.text(kToDifference), "1140.00   ");
    EXPECT_EQ(dialog.text(kToDifference + 2), "1340.00   ");

    // Moving the up-down writes the periods field and the session state, and recomputes the end
    // amounts.
    dialog.select(kToPeriodsUpDown, 24);
    EXPECT_EQ(dialog.text(kToPeriods), " 24");
    EXPECT_EQ(dialog.text(kToEndAmount), "1760.00   "); // 800 + 24 x 40
    EXPECT_FLOAT_EQ(t.session.calculators.tradeOff.periods, 24);

    // Clicking the tax box sets `useTax` in the state and recomputes with the 0.843 factor.
    dialog.click(kToUseTax);
    EXPECT_FLOAT_EQ(t.session.calculators.tradeOff.useTax, 1);
    EXPECT_EQ(dialog.text(kToEndAmount),
              strprintf("%-10.2f", 0.843 * 1000 - 200 + 24 * 0.843 * 40)); // 1452.28
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(TradeOffDialogTest, GraphWritesTradeTmpAndStartsThePlotter) {
    // An empty name keeps the option in the end amounts but takes it out of the plot.
    dialog.type(kToName + 2, "");
    dialog.click(kToUseTax);
    dialog.click(kToGraph);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(dialog.text(kToEndAmount + 2),
              "-50.58    "); // unnamed, still computed: 12 x 0.843 x -5
    TradeOffState s = example();
    s.names[2] = "";
    s.useTax = 1;
    EXPECT_EQ(lines(readText("trade.tmp")), tradeOffPlotLines(s, 15.7f));
    EXPECT_EQ(lines(readText("trade.tmp"))[5], "2");
    EXPECT_EQ(t.ui.startedPrograms, std::vector<std::string>{"vmtplot trade.tmp"});
}

TEST_F(TradeOffDialogTest, GraphNeedsThreeToAHundredPeriods) {
    struct Case {
        const char* periods;
        const char* text; // nothing: accepted
    };
    // Graph accepts 3 to 100 periods; outside that range it reports under FILE ERROR and writes no
    // file.
    const Case cases[] = {{"2", "Not enough periods.\nPlease try again."},
                          {"3", nullptr},
                          {"100", nullptr},
                          {"101", "The number of periods cannot exceed 100."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.periods);
        // The fixture is shared across the cases, so the records and the file are cleared before
        // each one.
        t.ui.boxes.clear();
        t.ui.startedPrograms.clear();
        std::filesystem::remove("trade.tmp");
        dialog.type(kToPeriods, c.periods);
        dialog.click(kToGraph);
        if (c.text == nullptr) {
            EXPECT_TRUE(t.ui.boxes.empty());
            EXPECT_EQ(t.ui.startedPrograms.size(), 1u);
            EXPECT_TRUE(std::filesystem::exists("trade.tmp"));
        } else {
            ASSERT_EQ(t.ui.boxes.size(), 1u);
            EXPECT_EQ(t.ui.boxes[0].text, c.text);
            EXPECT_EQ(t.ui.boxes[0].caption, "FILE ERROR");
            EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Stop);
            EXPECT_TRUE(t.ui.startedPrograms.empty());
            EXPECT_FALSE(std::filesystem::exists("trade.tmp"));
        }
    }
}

TEST_F(TradeOffDialogTest, AnUnwritablePlotFileIsReported) {
    // A directory named trade.tmp makes opening the plot file fail.
    std::filesystem::create_directory("trade.tmp");
    dialog.click(kToGraph);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot open trad.tmp for writing!");
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE ERROR");
    EXPECT_TRUE(t.ui.startedPrograms.empty());
}

TEST_F(TradeOffDialogTest, OkWritesTheOptionsFile) {
    dialog.type(kToName + 1, "A name of nineteen chars and more");
    dialog.type(kToIncomePerPeriod + 2, "12.5");
    dialog.click(kIdOk);
    EXPECT_TRUE(dialog.ended());
    const std::vector<std::string> l = lines(readText("tradeinf.dat"));
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0], "House");
    // OK writes each name cut to 19 characters.
    EXPECT_EQ(l[1], "A name of nineteen "); // 19 characters typed
    EXPECT_EQ(l[14], "12.500000");
    EXPECT_EQ(l[15], "12.000000");
    EXPECT_EQ(l[16], "0.000000");
}

TEST_F(TradeOffDialogTest, AnUnwritableOptionsFileIsReportedAndTheDialogCloses) {
    std::filesystem::create_directory("tradeinf.dat");
    dialog.click(kIdOk);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Cannot open tradeinf.dat for writing!");
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE ERROR");
    EXPECT_EQ(t.ui.boxes[0].icon, MessageIcon::Stop);
    // The dialog still closes after reporting the failed write.
    EXPECT_TRUE(dialog.ended());
}

TEST(TradeOffWindow, KeepsItsOptionsAcrossCloseAndReopen) {
    TempDir dir;
    TestSession t;
    loadTradeOffState(t.session);
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kToName), "Option 1");
        d.type(kToName, "Buy");
        d.type(kToFixedCost, "5000");
        d.type(kToPeriods, "36");
        d.click(kToHelp);
        d.click(kIdOk);
    });
    openTradeOffAnalysis(t.session);
    // Help records its context number and leaves the dialog open for the OK that follows.
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1540});

    // Reopened in this run, and in the next run from the file.
    auto check = [](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kToName), "Buy");
        EXPECT_EQ(d.text(kToFixedCost), "5000.00");
        EXPECT_EQ(d.text(kToPeriods), " 36");
        // Closing the box keeps the state unchanged for the next check.
        d.closeBox();
    };
    t.ui.dialogScripts.push_back(check);
    openTradeOffAnalysis(t.session);
    TestSession next;
    loadTradeOffState(next.session);
    next.ui.dialogScripts.push_back(check);
    openTradeOffAnalysis(next.session);
    EXPECT_EQ(next.ui.dialogsRun, std::vector<std::string>{"trade"});
}

} // namespace
} // namespace velmora

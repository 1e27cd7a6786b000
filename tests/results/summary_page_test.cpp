/*
 * Tests for the summary view, which splits an area into four parts: net worth, incoming and
 * outgoing graphs in three of them, and in the fourth a numbers panel showing one year of the
 * section held in GraphState.panelSection. drawSummary returns a DrawnSummary recording the parts,
 * plots and pies it drew. summaryClick, summaryDoubleClick and summaryReadout take that record
 * with the same GraphState and turn mouse points into section changes, a switch to pie view at an
 * age, and slice readouts. State changes show on the next drawSummary. printSummary draws the same
 * parts on one printer page above the "Summary" and file lines.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/money_text.h"
#include "engine/run_results.h"
#include "model/scenario.h"
#include "platform/recording_canvas.h"
#include "platform/recording_printer.h"
#include "results/summary_page.h"
#include "test_support.h"

namespace velmora {
namespace {

// Cells of 10 by 5 pixels on the recording canvas.
const Font kFont{"Courier", 10, 0, 400, FontPitch::Fixed};
// The area is 760 by 420, the same as the first case of FourPartsSixPixelsApart.
const Rect kArea{0, 0, 760, 420};
constexpr Rgb kRed{255, 0, 0};

// Three rows, ages 60 to 62, with flows in every field and balances by age.
std::unique_ptr<RunResults> threeRows() {
    // Field f of record r holds 1000 * (r + 1) + f, so field 2 of the last record is 3002. Only
    // age 61, record index 1, gets balances.
    auto results = std::make_unique<RunResults>();
    results->yearCount = 3;
    results->accountCount = 1;
    for (int r = 0; r < 3; ++r) {
        auto& record = results->yearRecords[static_cast<std::size_t>(r)];
        record[kYearAge] = static_cast<float>(60 + r);
        for (int f = 1; f < kYearRecordFields; ++f)
            record[static_cast<std::size_t>(f)] = static_cast<float>(1000 * (r + 1) + f);
    }
    // 1234.5 shows as " $1,235" in whole dollars.
    results->investmentByAge[61] = 1234.5f;
    results->taxFreeByAge[61] = 10;
    results->retirementByAge[61] = 20;
    // The panel's Assets line shows assets minus liabilities: 1000 - 2234 = -1234.
    results->assetByAge[61] = 1000;
    results->liabilitiesByAge[61] = 2234; // assets below their liabilities
    results->equityByAge[61] = 30;
    return results;
}

// Only the font and darker are set; every other option keeps its default.
SummaryOptions screen(bool darker = false) {
    SummaryOptions options;
    options.font = kFont;
    options.darker = darker;
    return options;
}

// The text operations that drew `text`.
std::vector<const CanvasOp*> textsOf(const RecordingCanvas& canvas, const std::string& text) {
    std::vector<const CanvasOp*> found;
    // Unlike findText, which returns one operation, this collects every match, so tests can count
    // repeated drawings.
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::TextOut))
        if (op->text == text)
            found.push_back(op);
    return found;
}

TEST(SummaryPage, FourPartsSixPixelsApart) {
    struct Case {
        Rect area;
        std::array<Rect, 4> parts;
    };
    // For 760 by 420, the left parts end at 374 and the right ones run from 380 to 754. The top
    // parts end at 192 and the bottom ones run from 204 to 414. One more pixel each way moves
    // every far edge by one.
    const Case cases[] = {
        {{0, 0, 760, 420},
         {{{0, 0, 374, 192}, {380, 0, 754, 192}, {380, 204, 754, 414}, {0, 204, 374, 414}}}},
        {{0, 0, 761, 421},
         {{{0, 0, 375, 193}, {381, 0, 755, 193}, {381, 205, 755, 415}, {0, 205, 375, 415}}}},
        // A printed page's area inside its margins is split the same way.
        {{100, 50, 900, 650},
         {{{100, 50, 494, 332}, {500, 50, 894, 332}, {500, 344, 894, 644}, {100, 344, 494, 644}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.area.right << "x" << c.area.bottom);
        // Parts go clockwise from the top-left: net worth graph, incoming graph, outgoing graph,
        // then the panel at the bottom-left.
        EXPECT_EQ(summaryParts(c.area), c.parts);
    }
}

TEST(SummaryPage, PanelShowsTheAgeAndTheSectionInWholeDollars) {
    const auto results = threeRows();
    const Rect panel{0, 204, 374, 414};
    RecordingCanvas canvas;
    canvas.setFont(kFont);
    // Index 1 is age 61, the one age threeRows gave balances.
    drawNumbersPanel(canvas, panel, *results, 1, kPanelNetWorth, false);
    const CanvasOp* age = canvas.findText("61");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->align, TextAlign::Right);
    // The age is right-aligned 5 pixels inside the panel's right edge, the same x as each value
    // below it.
    EXPECT_EQ(age->points[0].x, panel.right - 5);
    ASSERT_NE(canvas.findText("Net Worth"), nullptr);
    EXPECT_EQ(canvas.findText("Net Worth")->align, TextAlign::Center);

    struct Line {
        const char* label;
        Rgb labelColor;
        const char* value;
        Rgb valueColor;
    };
    const Line lines[] = {
        {"Investment Savings", kRed, " $1,235", {0, 0, 0}},
        {"Tax Free Savings", {255, 255, 0}, " $10", {0, 0, 0}},
        {"Retirement Savings", {170, 0, 255}, " $20", {0, 0, 0}},
        {"Assets", {0, 255, 0}, " $-1,234", kRed}, // the sign after the dollar sign, in red
        {"Equity", {136, 0, 72}, " $30", {0, 0, 0}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.label);
        const CanvasOp* label = canvas.findText(line.label);
        const CanvasOp* value = canvas.findText(line.value);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(label->textColor, line.labelColor);
        EXPECT_EQ(label->points[0].x, panel.left + 5);
        EXPECT_EQ(value->textColor, line.valueColor);
        EXPECT_EQ(value->points[0].y, label->points[0].y);
        EXPECT_EQ(value->points[0].x, panel.right - 5);
    }
    // Twelve lines cleared on the button face first.
    const auto cleared =
        std::count_if(canvas.ops.begin(), canvas.ops.end(), [](const CanvasOp& op) {
            // A cleared line is a non-empty text made only of blanks.
            return op.kind == CanvasOp::Kind::TextOut && !op.text.empty() &&
                   op.text.find_first_not_of(' ') == std::string::npos;
        });
    EXPECT_EQ(cleared, 12);
}

TEST(SummaryPage, IncomingAndOutgoingSectionsEndWithTheirTotals) {
    const auto results = threeRows();
    struct Case {
        int section;
        const char* heading;
        std::vector<const char*> labels;
        std::vector<YearField> fields;
        const char* totalLabel;
    };
    const Case cases[] = {
        {kPanelIncoming,
         "Incoming",
         {"Deposits", "Taxable Income", "Non-Taxable Income", "Loans", "Income From Assets",
          "Income From Equity"},
         {kYearDeposits, kYearTaxableIncome, kYearNonTaxableIncome, kYearLoans, kYearAppreciation,
          kYearPropertySales},
         "Total Incoming"},
        {kPanelOutgoing,
         "Outgoing",
         {"Withdrawals", "Interest Paid", "Other", "Taxes", "Penalties"},
         {kYearWithdrawals, kYearInterestPaid, kYearDepreciationAndClosing, kYearTaxes,
          kYearPenalties},
         "Total Outgoing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        RecordingCanvas canvas;
        canvas.setFont(kFont);
        // Index 2 is age 62. The total is summed from the same fields, so the check follows
        // whatever threeRows holds.
        drawNumbersPanel(canvas, {0, 204, 374, 414}, *results, 2, c.section, false);
        EXPECT_NE(canvas.findText(c.heading), nullptr);
        const auto& record = results->yearRecords[2];
        float total = 0;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const float value = record[static_cast<std::size_t>(c.fields[i])];
            total += value;
            const CanvasOp* label = canvas.findText(c.labels[i]);
            ASSERT_NE(label, nullptr) << c.labels[i];
            const CanvasOp* shown = canvas.findText(wholeDollarText(value));
            ASSERT_NE(shown, nullptr) << c.labels[i];
            EXPECT_EQ(shown->points[0].y, label->points[0].y) << c.labels[i];
        }
        const CanvasOp* totalLabel = canvas.findText(c.totalLabel);
        const CanvasOp* totalValue = canvas.findText(wholeDollarText(total));
        ASSERT_NE(totalLabel, nullptr);
        ASSERT_NE(totalValue, nullptr);
        EXPECT_EQ(totalValue->points[0].y, totalLabel->points[0].y);
        // Outside the net worth section the balance labels are not drawn.
        EXPECT_EQ(canvas.findText("Investment Savings"), nullptr);
    }
}

TEST(SummaryPage, DarkerDrawsEveryLabelTwiceOnePixelLower) {
    const auto results = threeRows();
    for (const bool darker : {false, true}) {
        SCOPED_TRACE(darker);
        RecordingCanvas canvas;
        canvas.setFont(kFont);
        // Section 0 shows net worth.
        drawNumbersPanel(canvas, {0, 204, 374, 414}, *results, 1, 0, darker);
        for (const char* label : {"Age", "Net Worth", "Investment Savings", "Equity"}) {
            const auto drawn = textsOf(canvas, label);
            ASSERT_EQ(drawn.size(), darker ? 2u : 1u) << label;
            if (darker) {
                // The second copy of each label is drawn one pixel below the first.
                EXPECT_EQ(drawn[1]->points[0].y, drawn[0]->points[0].y + 1) << label;
            }
        }
        EXPECT_EQ(textsOf(canvas, " $1,235").size(), 1u); // values once
    }
}

TEST(SummaryPage, ThreeGraphsWithCaptionsAndNoLegends) {
    const auto results = threeRows();
    const Scenario scenario;
    GraphState state;
    RecordingCanvas canvas;
    const DrawnSummary drawn = drawSummary(canvas, kArea, *results, scenario, state, screen());
    const char* captions[] = {"Net Worth", "Incoming", "Outgoing"};
    for (int q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        const auto i = static_cast<std::size_t>(q);
        EXPECT_TRUE(drawn.graphs[i].drawn);
        // Each graph's frame is its whole quadrant.
        EXPECT_EQ(drawn.graphs[i].plot.frame, drawn.parts[i]);
        // The quadrant's margins: the plot ends 3 lines above its bottom.
        EXPECT_EQ(drawn.graphs[i].plot.y0, drawn.parts[i].bottom - 30);
        const Rect& part = drawn.parts[i];
        const auto shown = textsOf(canvas, captions[q]);
        ASSERT_FALSE(shown.empty());
        // The caption is centred, 10 + 9 pixels above the bottom for the net worth graph and 10 +
        // 8 for the others. With the net worth part ending at 192, that gives y = 173.
        EXPECT_EQ(shown[0]->points[0],
                  (Point{(part.left + part.right) / 2, part.bottom - 10 - (q == 0 ? 9 : 8)}));
    }
    // No legend names of the full graphs.
    EXPECT_EQ(canvas.findText("Investment Accounts"), nullptr);
    EXPECT_EQ(canvas.findText("Total Incoming"), nullptr);
}

TEST(SummaryPage, AClickInAQuadrantChoosesThePanelSection) {
    const auto results = threeRows();
    const Scenario scenario;
    GraphState state;
    RecordingCanvas canvas;
    const DrawnSummary drawn = drawSummary(canvas, kArea, *results, scenario, state, screen());
    struct Case {
        Point at;
        int section;
        bool changed;
    };
    // (500,100) lies in the incoming graph, (500,300) in the outgoing graph, (100,300) in the
    // panel, (377,100) between 374 and 380, and (100,100) in the net worth graph. The second click
    // on the same graph returns false because the section does not change.
    const Case cases[] = {
        {{500, 100}, kPanelIncoming, true},
        {{500, 100}, kPanelIncoming, false},
        {{500, 300}, kPanelOutgoing, true},
        {{100, 300}, kPanelOutgoing, false}, // the panel itself chooses nothing
        {{377, 100}, kPanelOutgoing, false}, // the gap between the parts
        {{100, 100}, kPanelNetWorth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(summaryClick(state, drawn, c.at), c.changed);
        EXPECT_EQ(state.panelSection, c.section);
    }
    // Setting panelSection directly and redrawing shows that the panel follows the state.
    state.panelSection = kPanelIncoming;
    RecordingCanvas again;
    drawSummary(again, kArea, *results, scenario, state, screen());
    EXPECT_NE(again.findText("Total Incoming"), nullptr);
}

TEST(SummaryPage, DoubleClickOpensTheQuadrantsPiesAtTheAgeAndLeavesOutsideThem) {
    const auto results = threeRows();
    const Scenario scenario;
    GraphState state;
    RecordingCanvas canvas;
    const DrawnSummary drawn = drawSummary(canvas, kArea, *results, scenario, state, screen());
    const GraphPlot& outgoing = drawn.graphs[2].plot;
    // One dx right of x0 lands in the second age slot (index 1, age 61), and 5 pixels above y0
    // stays inside the plot.
    const Point inSecondSlot{outgoing.x0 + outgoing.dx + 1, outgoing.y0 - 5};
    ASSERT_TRUE(summaryDoubleClick(state, drawn, inSecondSlot));
    EXPECT_EQ(state.panelSection, kPanelOutgoing);
    EXPECT_EQ(state.kind, kGraphPie);
    // The kind before the switch is kept, and leaving the pies later returns to it (see the last
    // double click).
    EXPECT_EQ(state.rememberedKind, kGraphNetWorth);
    EXPECT_EQ(state.selectedAgeIndex, 1);

    RecordingCanvas pies;
    const DrawnSummary shown = drawSummary(pies, kArea, *results, scenario, state, screen());
    EXPECT_TRUE(shown.pieView);
    for (const DrawnPie& pie : shown.pies)
        EXPECT_TRUE(pie.drawn);
    EXPECT_FALSE(pies.of(CanvasOp::Kind::Pie).empty());
    EXPECT_NE(pies.findText("61"), nullptr); // the panel follows the selected age
    EXPECT_NE(pies.findText("Total Outgoing"), nullptr);
    // The readout names a slice of the pie under the mouse.
    const DrawnPie& netWorth = shown.pies[0];
    // Half a radius right of the centre and 2 pixels down falls in the net worth pie's Investment
    // Accounts slice.
    const auto readout = summaryReadout(
        state, shown, pies, {netWorth.centre.x + netWorth.radius / 2, netWorth.centre.y + 2});
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->text.rfind("Investment Accounts  $", 0), 0u) << readout->text;

    // At the centre of the pie whose section is already chosen, the double click returns false and
    // the view stays in pie mode.
    EXPECT_FALSE(summaryDoubleClick(state, shown, shown.pies[2].centre));
    EXPECT_EQ(state.kind, kGraphPie);
    // Inside another quadrant's pie only its section is chosen.
    EXPECT_TRUE(summaryDoubleClick(state, shown, shown.pies[1].centre));
    EXPECT_EQ(state.kind, kGraphPie);
    EXPECT_EQ(state.panelSection, kPanelIncoming);
    ASSERT_TRUE(summaryDoubleClick(state, shown, {100, 300})); // the panel is outside the pies
    // Leaving restores the remembered kind and keeps the chosen section.
    EXPECT_EQ(state.kind, kGraphNetWorth);
    EXPECT_EQ(state.panelSection, kPanelIncoming);
}

TEST(SummaryPage, PrintsTheFourPartsAboveTheSummaryLines) {
    testing::TestSession t;
    RecordingPrinter printer;
    t.session.printBusy = true;
    t.session.results = *threeRows();
    t.session.results.plotFileLine = "File: x.ret";
    GraphState state;
    // printSummary clears printBusy, both here and when printing is declined below.
    ASSERT_TRUE(printSummary(t.session, printer, state));
    EXPECT_FALSE(t.session.printBusy);
    // One document titled "Printing Graph" with a single page.
    EXPECT_EQ(printer.documents, std::vector<std::string>{"Printing Graph"});
    ASSERT_EQ(printer.pages.size(), 1u);
    const RecordingCanvas& page = printer.pages[0];
    const CanvasOp* summary = page.findText("Summary");
    const CanvasOp* file = page.findText("File: x.ret");
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(summary->align, TextAlign::Center);
    // The test treats a recorded font height of 0 as 16. The file line sits one line below
    // "Summary".
    const int h = file->font.height == 0 ? 16 : file->font.height;
    EXPECT_EQ(file->points[0].y, summary->points[0].y + h);
    for (const char* text : {"Net Worth", "Incoming", "Outgoing", "Age"})
        EXPECT_NE(page.findText(text), nullptr) << text;
    // Printing draws 16-long ticks: no quadrant's plot lies under the five bottom lines.
    for (const CanvasOp* op : page.of(CanvasOp::Kind::Line))
        EXPECT_LT(op->points[0].y, summary->points[0].y);

    // With confirmPrint false, printSummary returns false, adds no page and still clears
    // printBusy.
    printer.confirmPrint = false;
    t.session.printBusy = true;
    EXPECT_FALSE(printSummary(t.session, printer, state));
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_EQ(printer.pages.size(), 1u);
}

} // namespace
} // namespace velmora

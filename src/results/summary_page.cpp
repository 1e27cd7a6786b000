/*
 * Draws the Summary page and answers mouse clicks on it. summaryParts splits an area into four
 * rectangles. drawSummary draws three graphs, or their pies, and then the numbers panel, and
 * returns a DrawnSummary. The click, double-click and readout functions use that result for hit
 * tests. Clicks change GraphState.panelSection and the pie view, which the next drawSummary shows.
 * printSummary runs the same drawing on a printer page inside the margins and adds the caption
 * lines below it. The panel's section numbers 1 to 3 match the quadrant numbers and their graph
 * kinds.
 */
#include "results/summary_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/money_text.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "results/graph_print.h"
#include "results/page_drawing.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr int kPanelLines = 12;

struct PanelLine {
    const char* label;
    float value;
    Rgb color;
};

// Places panel text by lines: cw_ is the average character width and h_ the line height including
// external leading, both read from the canvas's font when the writer is made.
class PanelWriter {
public:
    PanelWriter(Canvas& canvas, const Rect& panel, bool darker)
        : canvas_(canvas), panel_(panel), darker_(darker) {
        const TextMetrics metrics = canvas.textMetrics();
        cw_ = metrics.averageCharWidth;
        h_ = metrics.height + metrics.externalLeading;
    }

    int lineY(int line) const { return panel_.top + 4 + (line - 1) * h_; }

    // Erases the earlier panel text by writing blanks as wide as the panel over each line on an
    // opaque button-face background, then returns to transparent text; a zero character width
    // writes empty strings.
    void clear() {
        const std::string blanks(
            static_cast<std::size_t>(cw_ > 0 ? std::max(0, panel_.width() / cw_) : 0), ' ');
        canvas_.setBackground(BackgroundMode::Opaque, kButtonFace);
        for (int line = 1; line <= kPanelLines; ++line)
            canvas_.textOut({panel_.left, lineY(line)}, blanks);
        canvas_.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    }

    void label(int line, const std::string& text, Rgb color, TextAlign align = TextAlign::Left) {
        // Left labels start one character in; centred labels centre on the panel's midpoint.
        const int x =
            align == TextAlign::Center ? (panel_.left + panel_.right) / 2 : panel_.left + cw_;
        canvas_.setTextColor(color);
        canvas_.textOut({x, lineY(line)}, text, align);
        // The darker option draws the same text a second time one pixel lower.
        if (darker_)
            canvas_.textOut({x, lineY(line) + 1}, text, align);
    }

    void value(int line, const std::string& text, Rgb color) {
        canvas_.setTextColor(color);
        canvas_.textOut({panel_.right - cw_, lineY(line)}, text, TextAlign::Right);
    }

    void money(int line, float amount) {
        // Negative amounts are red; zero and positive amounts are black.
        value(line, wholeDollarText(amount), amount < 0.0f ? kRed : kGraphBlack);
    }

private:
    Canvas& canvas_;
    Rect panel_;
    bool darker_;
    int cw_ = 0;
    int h_ = 0;
};

// Section lines after the heading; a total closes the incoming and outgoing sections.
std::vector<PanelLine> sectionLines(const RunResults& results, int row, int section) {
    // `row` must be a valid year-record index; drawNumbersPanel clamps it before calling.
    const auto& record = results.yearRecords[static_cast<std::size_t>(row)];
    const auto field = [&record](YearField f) { return record[static_cast<std::size_t>(f)]; };
    if (section == kPanelIncoming) {
        std::vector<PanelLine> lines{
            {"Deposits", field(kYearDeposits), kGraphBlack},
            {"Taxable Income", field(kYearTaxableIncome), kGraphBlack},
            {"Non-Taxable Income", field(kYearNonTaxableIncome), kGraphBlack},
            {"Loans", field(kYearLoans), kGraphBlack},
            {"Income From Assets", field(kYearAppreciation), kGraphBlack},
            {"Income From Equity", field(kYearPropertySales), kGraphBlack}};
        // The total is summed from the values shown, in float, before it is appended as the last
        // line.
        float total = 0;
        for (const PanelLine& line : lines)
            total += line.value;
        lines.push_back({"Total Incoming", total, kGraphBlack});
        return lines;
    }
    if (section == kPanelOutgoing) {
        std::vector<PanelLine> lines{{"Withdrawals", field(kYearWithdrawals), kGraphBlack},
                                     {"Interest Paid", field(kYearInterestPaid), kGraphBlack},
                                     {"Other", field(kYearDepreciationAndClosing), kGraphBlack},
                                     {"Taxes", field(kYearTaxes), kGraphBlack},
                                     {"Penalties", field(kYearPenalties), kGraphBlack}};
        float total = 0;
        for (const PanelLine& line : lines)
            total += line.value;
        lines.push_back({"Total Outgoing", total, kGraphBlack});
        return lines;
    }
    // Net worth: the balances of the row's integer age, in the net worth graph's colours.
    const auto age =
        static_cast<std::size_t>(std::clamp(static_cast<int>(field(kYearAge)), 0, kAgeSlots - 1));
    return {
        {"Investment Savings", results.investmentByAge[age], graphSeriesColor(1)},
        {"Tax Free Savings", results.taxFreeByAge[age], graphSeriesColor(2)},
        {"Retirement Savings", results.retirementByAge[age], graphSeriesColor(3)},
        {"Assets", results.assetByAge[age] - results.liabilitiesByAge[age], graphSeriesColor(4)},
        {"Equity", results.equityByAge[age], graphSeriesColor(5)}};
}

const char* sectionHeading(int section) {
    // Any section other than 2 or 3 gets the net worth heading.
    return section == kPanelIncoming   ? "Incoming"
           : section == kPanelOutgoing ? "Outgoing"
                                       : "Net Worth";
}

// The section a quadrant or panel value stands for; 0 and anything unknown show net worth.
int shownSection(int section) {
    return section == kPanelIncoming || section == kPanelOutgoing ? section : kPanelNetWorth;
}

} // namespace

// Example for an 800 x 600 area at 0,0: part 1 is {0,0,394,282}, part 2 {400,0,794,282}, part 3
// {400,294,794,594}, part 4 {0,294,394,594}. With an odd width the left half gets the extra pixel.
std::array<Rect, 4> summaryParts(const Rect& area) {
    // Offsets from the area's corner, so that a printed page's margins move the whole split.
    const int l = area.left;
    const int t = area.top;
    const int r = area.width();
    const int b = area.height();
    return {{
        {l, t, l + r - r / 2 - 6, t + b - b / 2 - 18},
        {l + r - r / 2, t, l + r - 6, t + b - b / 2 - 18},
        {l + r - r / 2, t + b - b / 2 - 6, l + r - 6, t + b - 6},
        {l, t + b - b / 2 - 6, l + r - r / 2 - 6, t + b - 6},
    }};
}

GraphKind summaryGraphKind(int part) {
    // Parts 1, 4 and anything else give the net worth graph.
    return part == 2 ? kGraphIncoming : part == 3 ? kGraphOutgoing : kGraphNetWorth;
}

void drawNumbersPanel(Canvas& canvas, const Rect& panel, const RunResults& results, int row,
                      int section, bool darker) {
    PanelWriter writer(canvas, panel, darker);
    // Clearing happens first, so an empty run still wipes the previous panel.
    writer.clear();
    // Empty results draw nothing after the clear; otherwise the row is clamped into the results,
    // so any selected index is accepted.
    const int rows = std::clamp(results.yearCount, 0, kMaxResultRows);
    if (rows == 0)
        return;
    row = std::clamp(row, 0, rows - 1);
    section = shownSection(section);
    // The age is shown truncated to whole years.
    const int age = static_cast<int>(results.yearRecords[static_cast<std::size_t>(row)][kYearAge]);
    writer.label(1, "Age", kGraphBlack);
    writer.value(1, strprintf("%d", age), kGraphBlack);
    writer.label(2, sectionHeading(section), kGraphBlack, TextAlign::Center);
    int line = 3;
    for (const PanelLine& entry : sectionLines(results, row, section)) {
        writer.label(line, entry.label, entry.color);
        writer.money(line, entry.value);
        ++line;
    }
}

DrawnSummary drawSummary(Canvas& canvas, const Rect& area, const RunResults& results,
                         const Scenario& scenario, const GraphState& state,
                         const SummaryOptions& options) {
    DrawnSummary drawn;
    drawn.parts = summaryParts(area);
    // The kind stored here is what summaryReadout later uses to pick between pie and graph
    // readouts.
    drawn.pieView = state.kind == kGraphPie;
    GraphState shown = state; // the options fix the age window to the run when not zoomed
    // Quadrant q is drawn in parts[q] with graph kind q + 1, so part numbers, panel sections and
    // graph kinds stay equal.
    for (int q = 0; q < kSummaryGraphs; ++q) {
        const auto i = static_cast<std::size_t>(q);
        const Rect& part = drawn.parts[i];
        drawn.series[i] = graphSeries(results, scenario, summaryGraphKind(q + 1));
        const GraphSeries& series = drawn.series[i];
        if (drawn.pieView) {
            PieOptions pie;
            pie.layout = GraphLayout::Part;
            pie.printing = options.printing;
            pie.font = options.font;
            // Every pie is drawn for the state's selected age index, the same row the panel shows.
            drawn.pies[i] = drawPieView(canvas, part, series, state.selectedAgeIndex, pie);
        } else {
            GraphOptions graph = graphOptions(shown, series.rowCount);
            graph.layout = GraphLayout::Part;
            graph.printing = options.printing;
            graph.font = options.font;
            drawn.graphs[i] = drawGraph(canvas, part, series, graph);
        }
        // The caption metrics are read after the graph is drawn, with whatever font the canvas
        // then has selected.
        const TextMetrics metrics = canvas.textMetrics();
        const int h = metrics.height + metrics.externalLeading;
        canvas.setTextColor(kGraphBlack);
        canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
        canvas.textOut({(part.left + part.right) / 2, part.bottom - h - (q == 0 ? 9 : 8)},
                       sectionHeading(q + 1), TextAlign::Center);
    }
    // Selects the options font before the panel, since PanelWriter reads its metrics from the
    // current font.
    canvas.setFont(options.font);
    // The panel goes in part 4, bottom left, for the selected row and section.
    drawNumbersPanel(canvas, drawn.parts[3], results, state.selectedAgeIndex, state.panelSection,
                     options.darker);
    return drawn;
}

int summaryPartAt(const DrawnSummary& summary, Point at) {
    for (int p = 0; p < 4; ++p) {
        const Rect& part = summary.parts[static_cast<std::size_t>(p)];
        // Parts are half-open, so the right and bottom edges belong to the gap; the first matching
        // part wins.
        if (at.x >= part.left && at.x < part.right && at.y >= part.top && at.y < part.bottom)
            return p + 1;
    }
    return 0;
}

bool summaryClick(GraphState& state, const DrawnSummary& summary, Point at) {
    const int part = summaryPartAt(summary, at);
    // The panel (part 4), gaps and the quadrant already shown change nothing; a section of 0
    // counts as net worth, so clicking part 1 then also returns false.
    if (part < 1 || part > kSummaryGraphs || shownSection(state.panelSection) == part)
        return false;
    state.panelSection = part;
    return true;
}

bool summaryDoubleClick(GraphState& state, const DrawnSummary& summary, Point at) {
    // The single-click effect is applied first, so the graph tested below belongs to the section
    // the click may have just chosen.
    bool changed = summaryClick(state, summary, at);
    if (state.kind == kGraphPie) {
        // In pie view, a double click on any pie keeps the view; anywhere else leaves it.
        for (const DrawnPie& pie : summary.pies)
            if (pie.contains(at))
                return changed;
        return leavePieView(state) || changed;
    }
    // After a click on the panel or a gap, the quadrant tested is the one for the section still
    // shown.
    const auto quadrant = static_cast<std::size_t>(shownSection(state.panelSection) - 1);
    const std::optional<int> row = pieRowAt(state, summary.graphs[quadrant], at);
    if (!row)
        return changed;
    const int rows = summary.series[quadrant].rowCount;
    // The row is clamped to the series' last row, or 0 when the series has none, before the pie
    // view opens on it.
    return enterPieView(state, std::clamp(*row, 0, std::max(0, rows - 1))) || changed;
}

std::optional<GraphReadout> summaryReadout(const GraphState& state, const DrawnSummary& summary,
                                           Canvas& canvas, Point at) {
    // Quadrants are tried in order and the first readout wins; pie or graph follows the view
    // recorded at draw time.
    for (std::size_t i = 0; i < kSummaryGraphs; ++i) {
        const std::optional<GraphReadout> readout =
            summary.pieView ? pieReadout(summary.pies[i], canvas, at)
                            : graphReadout(state, summary.graphs[i], summary.series[i], canvas, at);
        if (readout)
            return readout;
    }
    return std::nullopt;
}

bool printSummary(Session& session, Printer& printer, const GraphState& state) {
    SummaryOptions options;
    options.printing = true;
    options.darker = session.darkerCharts;
    // A fixed-pitch font with no given size or width, weight 400, used for both the graphs and the
    // captions.
    options.font = Font{"Courier", 0, 0, 400, FontPitch::Fixed};
    const RunResults& results = session.results;
    const std::array<const std::string*, 3> captions = {
        &results.plotFileLine, &results.plotDateLine, &results.plotTimeLine};
    return printGraphPage(session, printer, [&](Canvas& canvas, const PageLayout& layout) {
        canvas.setFont(options.font);
        const TextMetrics metrics = canvas.textMetrics();
        const int h = metrics.height + metrics.externalLeading;
        const Rect page{layout.marginLeft, layout.marginTop, layout.page.width - layout.marginRight,
                        layout.page.height - layout.marginBottom};
        Rect area = page;
        // Keeps five text lines below the drawing: "Summary" and the three caption lines, each h
        // apart, 9 pixels above the page bottom.
        area.bottom -= 5 * h;
        drawSummary(canvas, area, results, session.scenario, state, options);
        // Selects the font, colour and transparent background again so the caption text does not
        // depend on what the drawing left selected.
        canvas.setFont(options.font);
        canvas.setTextColor(kGraphBlack);
        canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
        const int centre = (page.left + page.right) / 2;
        canvas.textOut({centre, page.bottom - 4 * h - 9}, "Summary", TextAlign::Center);
        for (int i = 0; i < 3; ++i)
            canvas.textOut({centre, page.bottom - (3 - i) * h - 9},
                           *captions[static_cast<std::size_t>(i)], TextAlign::Center);
    });
}

} // namespace velmora

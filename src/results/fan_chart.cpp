#include "results/fan_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/money_text.h"
#include "common/text_format.h"
#include "results/graph_axis.h"

namespace velmora {

namespace {

// Indices into a PercentileBand (kReportedPercentiles: 5, 25, 50, 75, 95).
constexpr std::size_t kP5 = 0;
constexpr std::size_t kP25 = 1;
constexpr std::size_t kMedian = 2;
constexpr std::size_t kP75 = 3;
constexpr std::size_t kP95 = 4;

const PercentileBand& bandOf(const AgeBands& row, FanSeries series) {
    return series == FanSeries::NetWorth ? row.netWorth : row.liquid;
}

// The values of one percentile at every age, as the graphs take them.
std::vector<float> percentileLine(const MonteCarloResult& result, FanSeries series,
                                  std::size_t percentile) {
    std::vector<float> values;
    values.reserve(result.ages.size());
    for (const AgeBands& row : result.ages)
        values.push_back(static_cast<float>(bandOf(row, series)[percentile]));
    return values;
}

// The graphs' axis. Their bottom is chosen from four candidates only, so that a minimum such
// as -290,000 would fall below the plot; a band must not spill over the age labels, so the
// minimum asked for is widened until the bottom holds it.
AxisScale fanAxis(float maximum, float minimum) {
    AxisScale axis = scaleAxis(maximum, minimum);
    float asked = minimum;
    for (int i = 0; i < 40 && axis.axisMin > minimum; ++i) {
        asked *= 1.1f;
        axis = scaleAxis(maximum, asked);
    }
    return axis;
}

// The area between two percentile lines, the upper one left to right and the lower one back.
void drawBand(Canvas& canvas, const GraphPlot& plot, const std::vector<float>& lower,
              const std::vector<float>& upper, Rgb color) {
    const int n = static_cast<int>(lower.size());
    std::vector<Point> outline;
    outline.reserve(2 * lower.size());
    for (int i = 0; i < n; ++i)
        outline.push_back({plot.xOf(i), plot.yOf(upper[static_cast<std::size_t>(i)])});
    for (int i = n - 1; i >= 0; --i)
        outline.push_back({plot.xOf(i), plot.yOf(lower[static_cast<std::size_t>(i)])});
    canvas.setPen({color, 1});
    canvas.setBrush({color});
    canvas.polygon(outline);
}

// Unlike a graph's line, the median is drawn along the zero line too: a gap there would
// read as missing data.
void drawMedian(Canvas& canvas, const GraphPlot& plot, const std::vector<float>& median) {
    canvas.setPen({kFanMedian, 2});
    for (std::size_t i = 1; i < median.size(); ++i) {
        const int row = static_cast<int>(i);
        canvas.line({plot.xOf(row - 1), plot.yOf(median[i - 1])},
                    {plot.xOf(row), plot.yOf(median[i])});
    }
}

// One line under the ages, centred: a swatch for each band and a stroke for the median.
void drawFanLegend(Canvas& canvas, const GraphPlot& plot, int y) {
    struct Item {
        const char* text;
        Rgb color;
        bool line;
    };
    const Item items[] = {
        {"5-95 % of runs", kFanOuterBand, false},
        {"25-75 % of runs", kFanInnerBand, false},
        {"Median", kFanMedian, true},
    };
    const int swatch = 2 * plot.cw;
    const int gap = 3 * plot.cw;
    int total = 0;
    for (const Item& item : items)
        total += swatch + plot.cw + canvas.textExtent(item.text).width;
    total += gap * (static_cast<int>(std::size(items)) - 1);
    int x = (plot.frame.left + plot.frame.right - total) / 2;
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    for (const Item& item : items) {
        const int middle = y + plot.textHeight / 2;
        if (item.line) {
            canvas.setPen({item.color, 2});
            canvas.line({x, middle}, {x + swatch, middle});
        } else {
            canvas.setPen({kGraphBlack, 1});
            canvas.setBrush({item.color});
            canvas.rectangle({x, y + 1, x + swatch, y + plot.textHeight - 1});
        }
        x += swatch + plot.cw;
        canvas.textOut({x, y}, item.text);
        x += canvas.textExtent(item.text).width + gap;
    }
}

} // namespace

std::string fanChartTitle(const MonteCarloResult& result, FanSeries series) {
    // The run count grouped as money is, without the dollar sign.
    const std::string runs = moneyText("%.0f", result.runs).substr(1);
    return strprintf("%s - success rate %.1f %% of %s run%s",
                     series == FanSeries::NetWorth ? "Net Worth" : "Liquid Savings",
                     100 * result.successRate(), runs.c_str(), result.runs == 1 ? "" : "s");
}

DrawnGraph drawFanChart(Canvas& canvas, const Rect& frame, const MonteCarloResult& result,
                        const FanChartOptions& options) {
    DrawnGraph drawn;
    canvas.setFont(options.font);
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    drawRaisedBox(canvas, frame.left + 2, frame.top + 3, frame.width() - 9, frame.height() - 9,
                  true);

    const int ages = static_cast<int>(result.ages.size());
    GraphPlot plot =
        graphPlot(canvas, frame, GraphLayout::Full, kGraphLines, 0, static_cast<float>(ages), 4);
    const int centre = (frame.left + frame.right) / 2;
    canvas.textOut({centre, frame.top + plot.h / 2 + 3}, fanChartTitle(result, options.series),
                   TextAlign::Center);
    drawn.plot = plot;
    if (ages == 0 || plot.dx <= 0 || plot.dy <= 0)
        return drawn;

    const std::vector<float> p5 = percentileLine(result, options.series, kP5);
    const std::vector<float> p25 = percentileLine(result, options.series, kP25);
    const std::vector<float> median = percentileLine(result, options.series, kMedian);
    const std::vector<float> p75 = percentileLine(result, options.series, kP75);
    const std::vector<float> p95 = percentileLine(result, options.series, kP95);
    // The axis holds every finite value shown: one that is not (a run gone far beyond what a
    // float holds) must not flatten the others.
    float maximum = 0;
    float minimum = 0;
    for (const std::vector<float>* line : {&p5, &p25, &median, &p75, &p95})
        for (const float value : *line)
            if (std::isfinite(value)) {
                maximum = std::max(maximum, value);
                minimum = std::min(minimum, value);
            }
    plot.axis = fanAxis(maximum, minimum);

    drawBand(canvas, plot, p5, p95, kFanOuterBand);
    drawBand(canvas, plot, p25, p75, kFanInnerBand);
    // The grid over the bands, so that values can be read inside them and the zero line
    // shows where the runs fall into debt.
    drawAxesAndGrid(canvas, plot);
    drawn.labelTop = drawValueLabels(canvas, plot);
    std::vector<float> ageValues;
    for (const AgeBands& row : result.ages)
        ageValues.push_back(row.age);
    drawAgeLabels(canvas, plot, ageValues);
    drawMedian(canvas, plot, median);

    drawFanLegend(canvas, plot, frame.bottom - 3 * plot.h - 9);
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    for (std::size_t i = 0; i < options.captions.size(); ++i)
        canvas.textOut({centre, frame.bottom - (2 - static_cast<int>(i)) * plot.h - 9},
                       options.captions[i], TextAlign::Center);

    drawn.plot = plot;
    drawn.points = ages;
    drawn.drawn = true;
    return drawn;
}

} // namespace velmora

/*
 * Lays out and draws the classic graphs on a Canvas. graphPlot fixes the plot from the frame and
 * the font's metrics: the origin (x0, y0) at the bottom left, dx pixels per age and dy per grid
 * tenth, with height always 10 * dy. drawGraph then sets plot.axis from scaleAxis, which yOf
 * reads, and only after that draws the box, axes and grid, value and age labels, the series as
 * lines, bars or 3-D bars, the legend and the captions. The returned DrawnGraph carries the final
 * plot, axis included.
 */
#include "results/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/money_text.h"
#include "common/text_format.h"

namespace velmora {

namespace {

// graphSeriesColor cycles through these by series index, and drawLegend uses the same index, so a
// swatch matches its series.
constexpr std::array<Rgb, kGraphColorCount> kSeriesColors = {{
    {0, 0, 255},
    {255, 0, 0},
    {255, 255, 0},
    {170, 0, 255},
    {0, 255, 0},
    {136, 0, 72},
    {10, 85, 85},
    {255, 170, 0},
    {255, 68, 255},
    {52, 255, 255},
    {100, 100, 100},
}};

// Far-off values are held to this many pixels so that the conversion to int stays defined.
constexpr float kPixelLimit = 1.0e7f;

// NaN fails the comparison and gives -1e7; +inf is held to 1e7; values in between truncate toward
// zero.
int toPixel(float value) {
    if (!(value > -kPixelLimit)) // also not a number
        return static_cast<int>(-kPixelLimit);
    return static_cast<int>(std::min(value, kPixelLimit));
}

// percent is the weight of `with`: 200 mixed 45 % with white gives (200 * 55 + 255 * 45) / 100 =
// 224.
Rgb mixed(Rgb color, Rgb with, int percent) {
    auto mix = [percent](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * (100 - percent) + b * percent) / 100);
    };
    return {mix(color.r, with.r), mix(color.g, with.g), mix(color.b, with.b)};
}

// The plot's width for a reserve m: W = right − x0 − 2cw − m, rounded down to whole steps.
void fitWidth(GraphPlot& plot, int right, int reserve) {
    // Example: right 800, x0 150, cw 8, no reserve, ageCount 30 give available 634, dx 21 and
    // width 630. A negative available gives dx 0.
    const int available = right - plot.x0 - 2 * plot.cw - reserve;
    plot.dx = std::max(0, toPixel(static_cast<float>(available) / plot.ageCount));
    plot.width = toPixel(plot.ageCount * static_cast<float>(plot.dx));
}

} // namespace

Rgb graphSeriesColor(int i) {
    const int n = kGraphColorCount;
    return kSeriesColors[static_cast<std::size_t>(((i % n) + n) % n)];
}

// axisMin maps to y0 and axisMin + axisRange to y0 - height; with axisMin -100, range 1000, height
// 300 and y0 400, a value of 400 lands at 250.
int GraphPlot::yOf(float value) const {
    return toPixel(static_cast<float>(y0) -
                   (value - axis.axisMin) / axis.axisRange * static_cast<float>(height));
}

// ageCount is truncated and held to the rows left from firstAgeIndex: 30 ages, 25 rows and first
// 10 give 15.
int GraphPlot::rowsShown(int rowCount) const {
    return std::clamp(static_cast<int>(ageCount), 0, std::max(0, rowCount - firstAgeIndex));
}

GraphPlot graphPlot(Canvas& canvas, const Rect& frame, GraphLayout layout, GraphStyle style,
                    int firstAgeIndex, float ageCount, int tick) {
    const TextMetrics metrics = canvas.textMetrics();
    GraphPlot plot;
    plot.frame = frame;
    plot.cw = metrics.averageCharWidth;
    plot.textHeight = metrics.height;
    plot.h = metrics.height + metrics.externalLeading;
    plot.tick = tick;
    plot.firstAgeIndex = firstAgeIndex;
    // An ageCount below 1 becomes 1, so fitWidth never divides by 0; 15 average characters are
    // left of x0 for the value labels.
    plot.ageCount = ageCount >= 1.0f ? ageCount : 1.0f;
    plot.x0 = frame.left + 15 * plot.cw;
    const bool full = layout == GraphLayout::Full;

    if (style == kGraphBars3d) {
        int reserve = 0;
        fitWidth(plot, frame.right, reserve);
        if (full) {
            // In the full layout the reserve grows a character at a time, at most 40 times, while
            // the plot plus a depth of 1.3 dx would come within 2cw of the right edge; the reserve
            // is also taken off the height.
            for (int i = 0;
                 i < 40 && plot.x0 + plot.width + 1.3 * plot.dx >= frame.right - 2 * plot.cw; ++i) {
                reserve += plot.cw;
                fitWidth(plot, frame.right, reserve);
            }
        }
        plot.depth = static_cast<int>(1.3 * plot.dx);
        plot.y0 = frame.bottom - (full ? 5 : 3) * plot.h;
        plot.height = full ? plot.y0 - frame.top - 2 * plot.h - reserve
                           : frame.bottom - frame.top - 4 * plot.h - reserve;
        // The back wall stands D higher than the front: in a part (no reserve), or when the
        // reserve came out smaller than the depth (dx truncated), it would leave the frame.
        plot.height = std::min(plot.height, plot.y0 - frame.top - plot.h - plot.depth);
    } else {
        fitWidth(plot, frame.right, 0);
        plot.y0 = frame.bottom - (full ? 6 : 3) * plot.h;
        plot.height = frame.bottom - frame.top - (full ? 8 : 4) * plot.h;
    }
    // The height is rounded down to whole grid steps so the eleven grid lines land on exact
    // pixels: 307 gives dy 30 and height 300. A height under 10 gives dy 0, which drawGraph treats
    // as no room to draw.
    plot.dy = std::max(0, plot.height / 10);
    plot.height = 10 * plot.dy;
    return plot;
}

// The shadow is filled first and offset 4 pixels right and down; the white outer and inner edges
// against the grey ones give the raised look.
void drawRaisedBox(Canvas& canvas, int x, int y, int w, int h, bool shadow, Rgb fill) {
    if (shadow) {
        canvas.fillRect({x + w, y + 4, x + w + 4, y + h + 4}, kGraphGrey);
        canvas.fillRect({x + 4, y + h, x + w, y + h + 4}, kGraphGrey);
    }
    canvas.setPen({kGraphWhite, 1});
    canvas.line({x - 1, y - 1}, {x + w, y - 1});
    canvas.line({x - 1, y - 1}, {x - 1, y + h});
    canvas.setPen({kGraphBlack, 1});
    canvas.setBrush({fill});
    canvas.rectangle({x, y, x + w, y + h});
    canvas.setPen({kGraphWhite, 1});
    canvas.line({x + w - 2, y + 1}, {x + w - 2, y + h - 1});
    canvas.line({x + 1, y + h - 2}, {x + w - 1, y + h - 2});
    canvas.setPen({kGraphGrey, 1});
    canvas.line({x + 1, y + 1}, {x + w - 2, y + 1});
    canvas.line({x + 1, y + 1}, {x + 1, y + h - 2});
}

// Needs plot.axis set first, since the x axis is drawn at zeroY(), not at y0. With a depth the
// horizontal grid lines shift d up and right as a back wall; vertical grid lines start at the
// first age step, so none covers the y axis.
void drawAxesAndGrid(Canvas& canvas, const GraphPlot& plot) {
    const int t = plot.tick;
    const int d = plot.depth;
    const int zero = plot.zeroY();
    canvas.setPen({kGraphBlack, 2});
    canvas.line({plot.x0, zero}, {plot.x0 + plot.width, zero});
    canvas.line({plot.x0, plot.y0}, {plot.x0, plot.y0 - plot.height});
    if (d > 0) {
        canvas.line({plot.x0 + d, plot.y0 - d}, {plot.x0 + d, plot.y0 - plot.height - d});
        canvas.line({plot.x0, zero}, {plot.x0 + d, zero - d});
    }
    for (int i = 0; i <= 10; ++i) {
        const int y = plot.y0 - i * plot.dy;
        canvas.setPen({kGraphGrey, 1});
        canvas.line({plot.x0 + d, y - d}, {plot.x0 + plot.width + d, y - d});
        canvas.setPen({kGraphBlack, 1});
        canvas.line({plot.x0 - t / 2, y}, {plot.x0 + t, y});
    }
    const int steps = static_cast<int>(plot.ageCount);
    for (int i = 1; i <= steps; ++i) {
        const int x = plot.x0 + i * plot.dx;
        canvas.setPen({kGraphGrey, 1});
        canvas.line({x, plot.y0}, {x, plot.y0 - plot.height});
        canvas.setPen({kGraphBlack, 1});
        canvas.line({x, zero + t / 2}, {x, zero - t});
    }
}

// Drops the last three characters, the point and cents of "%.2f", so zero shows as "0"; a negative
// value gets its minus sign before the money text of its magnitude.
std::string valueLabelText(float value) {
    std::string text;
    if (value == 0.0f)
        text = "0.00";
    else if (value > 0.0f)
        text = moneyText("%.2f", value);
    else
        text = "-" + moneyText("%.2f", -value);
    return text.substr(0, text.size() >= 3 ? text.size() - 3 : 0);
}

float drawValueLabels(Canvas& canvas, const GraphPlot& plot) {
    int k = 1;
    for (int n = 10; n * plot.h > plot.height && k < 10; n /= 2)
        ++k;
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    float top = plot.axis.axisMin;
    for (int i = 0; i <= 10; i += k) {
        const float value = plot.axis.axisMin + static_cast<float>(i) * plot.axis.step;
        const std::string text = valueLabelText(value);
        const int x =
            plot.x0 - static_cast<int>(text.size()) * plot.cw - plot.tick - plot.dx / 4 - 1;
        const int y = plot.y0 - plot.textHeight / 2 - i * plot.dy;
        canvas.textOut({x, y}, text);
        // Returns the last label's value, which is under the axis top when k does not divide 10 (k
        // 3 stops at 9 steps).
        top = value;
    }
    return top;
}

void drawAgeLabels(Canvas& canvas, const GraphPlot& plot, std::span<const float> ages) {
    const int count = plot.rowsShown(static_cast<int>(ages.size()));
    int k = 1;
    // k grows by 2 per halving while three characters per age do not fit: 40 ages, cw 8 and width
    // 400 give 960 and then 480 px, then 240 fits, so every fifth age is labelled.
    for (int n = static_cast<int>(plot.ageCount); 3 * n * plot.cw > plot.width; n /= 2)
        k += 2;
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    for (int i = 0; i < count; i += k) {
        const int row = plot.firstAgeIndex + i;
        const int age = static_cast<int>(ages[static_cast<std::size_t>(row)]);
        const char* format = age < 10 ? "%1d" : age < 100 ? "%2d" : "%3d";
        const int shift = age < 10 ? plot.cw / 2 : age < 100 ? plot.cw : 3 * plot.cw / 2;
        canvas.textOut({plot.xOf(row) - shift, plot.y0 + plot.tick / 2 + 1},
                       strprintf(format, age));
    }
}

// With values 0, 0, 5 only the rise from the second point to the third is drawn, so a series
// leaving the zero line is still joined to it.
void drawLineSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values,
                    int points, Rgb color, int penWidth) {
    canvas.setPen({color, penWidth});
    const int zero = plot.zeroY();
    Point previous{};
    float previousValue = 0;
    for (int i = 0; i < points; ++i) {
        const int row = plot.firstAgeIndex + i;
        const float value = values[static_cast<std::size_t>(row)];
        const Point point{plot.xOf(row), plot.yOf(value)};
        // Nothing is drawn along the zero line where a series is 0.
        const bool move = i == 0 || (previousValue == 0.0f && value == 0.0f) ||
                          (previous.y == zero && point.y == zero);
        if (!move)
            canvas.line(previous, point);
        previous = point;
        previousValue = value;
    }
}

// Each series takes its own slice of dx and is 2 px wider than it, so neighbours overlap: dx 21
// and 3 series give offsets 0, 7 and 14 with width 9. Bars run from the value to the zero line
// either way.
void drawBarSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values, int points,
                   int index, int count, Rgb color) {
    canvas.setPen({color, 1});
    canvas.setBrush({color});
    const int zero = plot.zeroY();
    for (int i = 0; i < points; ++i) {
        const int row = plot.firstAgeIndex + i;
        const int x = plot.xOf(row) + (index * plot.dx) / count;
        const int y = plot.yOf(values[static_cast<std::size_t>(row)]);
        canvas.rectangle({x, std::min(y, zero), x + plot.dx / count + 2, std::max(y, zero)});
    }
}

void draw3dBarSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values,
                     int points, int index, int count, Rgb color) {
    // Each series has its own slice of the depth, the first series in front.
    const int slice = std::max(1, static_cast<int>(1.3 * plot.dx / count));
    // dx 20 and 2 series give slice 13, offsets 0 and 13 and bar width 13; each series' bars are
    // shifted right and up by its offset.
    const int offset = static_cast<int>(index * 1.3 * plot.dx / count);
    const int barWidth = std::max(2, plot.dx * 2 / 3);
    const Rgb top = mixed(color, kGraphWhite, 45);
    const Rgb side = mixed(color, kGraphBlack, 40);
    const int zero = plot.zeroY();
    canvas.setPen({kGraphBlack, 1});
    for (int i = 0; i < points; ++i) {
        const int row = plot.firstAgeIndex + i;
        const int x = plot.xOf(row) + offset + (plot.dx - barWidth) / 2;
        const int y = plot.yOf(values[static_cast<std::size_t>(row)]) - offset;
        const int base = zero - offset;
        if (y == base)
            continue; // no bar for a value on the zero line
        const int upper = std::min(y, base);
        const int lower = std::max(y, base);
        canvas.setBrush({color});
        canvas.rectangle({x, upper, x + barWidth, lower + 1});
        const Point topFace[] = {{x, upper},
                                 {x + barWidth, upper},
                                 {x + barWidth + slice, upper - slice},
                                 {x + slice, upper - slice}};
        canvas.setBrush({top});
        canvas.polygon(topFace);
        const Point sideFace[] = {{x + barWidth, upper},
                                  {x + barWidth + slice, upper - slice},
                                  {x + barWidth + slice, lower - slice},
                                  {x + barWidth, lower}};
        canvas.setBrush({side});
        canvas.polygon(sideFace);
    }
}

// Stands at the frame's top right: the box is as wide as the widest name plus a blank and two
// characters, ending cw + 15 px from the right edge; name i sits on line i + 1 beside a swatch in
// graphSeriesColor(i).
void drawLegend(Canvas& canvas, const Rect& frame, std::span<const std::string> names) {
    const TextMetrics metrics = canvas.textMetrics();
    const int cw = metrics.averageCharWidth;
    const int h = metrics.height + metrics.externalLeading;
    int widest = 0;
    for (const std::string& name : names)
        widest = std::max(widest, canvas.textExtent(name + " ").width);
    const int x = static_cast<int>(frame.right - (widest + 1.5 * cw) - cw - 15);
    const int y = frame.top;
    const int count = static_cast<int>(names.size());
    // The names' lines lie on the button face. (Blanks on an opaque background would cover
    // them only where the font's advance equals its average character width.)
    drawRaisedBox(canvas, x - 4, y + h - 2, 2 * cw + widest, count * metrics.height + 3, true,
                  kButtonFace);
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    for (int i = 0; i < count; ++i) {
        const int line = y + (i + 1) * h;
        canvas.setPen({kGraphBlack, 1});
        canvas.setBrush({graphSeriesColor(i)});
        canvas.rectangle(
            {x, line + 1, static_cast<int>(x + 1.5 * cw - 1), y + (i + 2) * metrics.height - 1});
        canvas.textOut({x + 2 * cw, line}, names[static_cast<std::size_t>(i)]);
    }
}

// Returns early, without setting drawn or the axis, when there are no rows or series or the plot
// has no room. overPrevious leaves out the box, labels and captions; options.axis and zoomMaximum
// override the computed scale.
DrawnGraph drawGraph(Canvas& canvas, const Rect& frame, const GraphSeries& series,
                     const GraphOptions& options) {
    DrawnGraph drawn;
    canvas.setFont(options.font);
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    const bool full = options.layout == GraphLayout::Full;
    if (!options.overPrevious)
        drawRaisedBox(canvas, frame.left + 2, frame.top + 3, frame.width() - 9, frame.height() - 9,
                      true);

    const float ageCount =
        options.ageCount >= 1.0f ? options.ageCount : static_cast<float>(series.rowCount);
    // firstAgeIndex is held to a real row; with no rows it becomes 0.
    const int first = std::clamp(options.firstAgeIndex, 0, std::max(0, series.rowCount - 1));
    // Three-dimensional bars need room for their depth: under 3 ages they are flat.
    GraphStyle style = options.style;
    if (style == kGraphBars3d && ageCount < 3.0f)
        style = kGraphBars;
    GraphPlot plot =
        graphPlot(canvas, frame, options.layout, style, first, ageCount, options.printing ? 16 : 4);
    drawn.plot = plot;
    if (series.rowCount == 0 || series.seriesCount() == 0 || plot.dx <= 0 || plot.dy <= 0)
        return drawn;

    const int rows = plot.rowsShown(series.rowCount);
    const float maximum = options.zoomMaximum.value_or(graphMaximum(series, first, rows));
    plot.axis = options.axis.value_or(scaleAxis(maximum, graphMinimum(series, first, rows)));
    // Kinds for which drawsLastAge is false leave out the last row shown.
    const int points = drawsLastAge(series.kind) ? rows : std::max(0, rows - 1);

    drawAxesAndGrid(canvas, plot);
    if (!options.overPrevious) {
        drawn.labelTop = drawValueLabels(canvas, plot);
        drawAgeLabels(canvas, plot, series.ages);
    }

    const bool legend = full && !options.legendHidden;
    // legendInFront decides whether the legend is drawn before the series, which may then cover
    // it, or after them, over them.
    if (legend && !options.legendInFront)
        drawLegend(canvas, frame, series.names);
    const int count = series.seriesCount();
    const int lineWidth = options.printing && series.kind != kGraphAccounts ? 8 : 2;
    if (style == kGraphBars3d) {
        // Drawn from the last series to the first, so the front series, with the smallest offset,
        // paints over the ones behind.
        for (int s = count - 1; s >= 0; --s)
            draw3dBarSeries(canvas, plot, series.values[static_cast<std::size_t>(s)], points, s,
                            count, graphSeriesColor(s));
    } else {
        for (int s = 0; s < count; ++s) {
            const auto& values = series.values[static_cast<std::size_t>(s)];
            if (style == kGraphBars)
                drawBarSeries(canvas, plot, values, points, s, count, graphSeriesColor(s));
            else
                drawLineSeries(canvas, plot, values, points, graphSeriesColor(s), lineWidth);
        }
    }
    if (legend && options.legendInFront)
        drawLegend(canvas, frame, series.names);

    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    if (full && !options.overPrevious) {
        const int centre = (frame.left + frame.right) / 2;
        for (int i = 0; i < 3; ++i)
            canvas.textOut({centre, frame.bottom - (3 - i) * plot.h - 9},
                           options.captions[static_cast<std::size_t>(i)], TextAlign::Center);
    }
    if (options.printing && !options.overPrevious && !options.title.empty())
        canvas.textOut({(frame.left + frame.right) / 2, frame.top + plot.h / 2}, options.title,
                       TextAlign::Center);

    // Stored again because plot.axis was set after the first store.
    drawn.plot = plot;
    drawn.points = points;
    drawn.drawn = true;
    return drawn;
}

} // namespace velmora

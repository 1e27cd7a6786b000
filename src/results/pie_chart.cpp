/*
 * Builds and draws the pie view of one age, and handles clicks on it. pieData turns one row of the
 * graph series into slices that carry running sums of their positive values. drawPieView draws
 * those slices with the legend and returns a DrawnPie holding the centre, radius and data.
 * pieReadout and graphDoubleClick later use that DrawnPie to find what lies under the mouse.
 * Entering the pie view stores the replaced graph kind in GraphState and leaving restores it, so
 * the two calls go in pairs.
 */
#include "results/pie_chart.h"

#include <algorithm>
#include <cmath>

#include "common/money_text.h"
#include "common/text_format.h"

namespace velmora {

namespace {

// The full turn as the slices' angles take it.
constexpr double kTurn = 6.28318;

// Net worth, incoming and outgoing start with the total that their other series make up.
int firstSliceSeries(GraphKind kind) {
    return kind == kGraphNetWorth || kind == kGraphIncoming || kind == kGraphOutgoing ? 1 : 0;
}

// Angles are in radians from the positive x axis; because y grows downward, they turn clockwise on
// screen. The coordinates are truncated to whole units.
Point onCircle(Point centre, int radius, double angle) {
    return {static_cast<int>(centre.x + radius * std::cos(angle)),
            static_cast<int>(centre.y + radius * std::sin(angle))};
}

// The square around the circle, moved `offset` units right and down for the shadow.
Rect circle(Point centre, int radius, int offset = 0) {
    return {centre.x - radius + offset, centre.y - radius + offset, centre.x + radius + offset,
            centre.y + radius + offset};
}

// The legend at the top left of the frame; returns its box's width.
int drawPieLegend(Canvas& canvas, const Rect& frame, const PieData& data, int cw, int h) {
    const int left = frame.left;
    const int top = frame.top;
    const int count = static_cast<int>(data.slices.size());
    int widest = 0;
    for (const PieSlice& slice : data.slices)
        widest = std::max(widest, canvas.textExtent(" " + slice.name).width);
    // Incoming against outgoing shows names only, with no shares and no total row.
    const bool shares = data.kind != kGraphIncomingOutgoing;
    const std::string total = "Total = " + moneyText("%.2f", data.total);
    int width = widest + 2 * cw + 4;
    int height = count * h + 4;
    if (shares) {
        // "%100.00%" sizes the widest share text; the box is also at least as wide as the total
        // line, plus 4.
        width = std::max(widest + canvas.textExtent("%100.00%").width + 2 * cw,
                         canvas.textExtent(total).width) +
                4;
        height = (count + 1) * h + 4;
    }
    drawRaisedBox(canvas, left + 6, top + h - 3, width, height, true, kButtonFace);

    canvas.setTextColor(kGraphBlack);
    for (int i = 0; i < count; ++i) {
        const PieSlice& slice = data.slices[static_cast<std::size_t>(i)];
        // Row 0 starts one line below the frame's top, inside the box, which begins at h - 3.
        const int y = top + (i + 1) * h;
        canvas.setBackground(BackgroundMode::Opaque, kButtonFace);
        canvas.textOut({left + 8, y}, " ");
        canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
        canvas.setPen({kGraphBlack, 1});
        // Slice i takes series colour i + 1, the same index drawPieView fills that slice with, so
        // the legend matches the pie.
        canvas.setBrush({graphSeriesColor(i + 1)});
        canvas.rectangle({left + 9, y, static_cast<int>(left + 1.5 * cw + 8), y + h - 1});
        canvas.textOut({left + cw + 8, y}, " " + slice.name);
        if (shares)
            canvas.textOut({left + widest + 2 * cw + 6, y}, strprintf("% 6.2f", slice.share) + "%");
    }
    if (shares)
        canvas.textOut({left + 12, top + (count + 1) * h}, total);
    return width;
}

} // namespace

PieData pieData(const GraphSeries& series, int row) {
    PieData data;
    data.kind = series.kind;
    if (series.rowCount <= 0)
        return data;
    // A row out of range is clamped: -1 gives the first row and rowCount gives the last.
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, series.rowCount - 1));
    float sum = 0;
    for (int s = firstSliceSeries(series.kind); s < series.seriesCount(); ++s) {
        PieSlice slice;
        slice.name = series.names[static_cast<std::size_t>(s)];
        slice.value = series.values[static_cast<std::size_t>(s)][r];
        slice.sumBefore = sum;
        // Only positive values enter the running sum, so a zero or negative slice keeps sumAfter
        // equal to sumBefore and gets no angle. For example, 30, -10 and 70 give sums 0 to 30, 30
        // to 30 and 30 to 100, with shares 30, -10 and 70.
        slice.counted = slice.value > 0.0f;
        if (slice.counted)
            sum += slice.value;
        slice.sumAfter = sum;
        data.slices.push_back(slice);
    }
    data.total = sum;
    for (PieSlice& slice : data.slices)
        slice.share = data.total != 0.0f ? slice.value / data.total * 100.0f : 0.0f;
    return data;
}

bool DrawnPie::contains(Point p) const {
    // 64-bit squares keep distant points from overflowing; an undrawn pie contains no point.
    const long long dx = p.x - centre.x;
    const long long dy = p.y - centre.y;
    return drawn && dx * dx + dy * dy <= static_cast<long long>(radius) * radius;
}

DrawnPie drawPieView(Canvas& canvas, const Rect& frame, const GraphSeries& series, int row,
                     const PieOptions& options) {
    DrawnPie pie;
    canvas.setFont(options.font);
    canvas.setTextColor(kGraphBlack);
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    drawRaisedBox(canvas, frame.left + 2, frame.top + 3, frame.width() - 9, frame.height() - 9,
                  true);
    const TextMetrics metrics = canvas.textMetrics();
    const int cw = metrics.averageCharWidth;
    const int h = metrics.height + metrics.externalLeading;
    pie.h = h;
    pie.data = pieData(series, row);
    // With no rows only the frame is drawn and drawn stays false, so readouts and double clicks
    // find no pie.
    if (series.rowCount == 0)
        return pie;

    const bool full = options.layout == GraphLayout::Full;
    // The full layout moves the centre right by half the legend's width; the compact layout raises
    // it by one line.
    const int legendWidth = full ? drawPieLegend(canvas, frame, pie.data, cw, h) : 0;
    pie.centre = {(frame.left + frame.right) / 2 + legendWidth / 2,
                  (frame.top + frame.bottom) / 2 - (full ? 0 : h)};
    const int width = frame.width();
    const int height = frame.height();
    int s = 0;
    // For example, a full 800 by 600 frame with a 200-unit legend and h 20 gives s = min(325, 300)
    // = 300 and a radius of 240.
    if (full)
        s = std::min((width - 3 * legendWidth / 4) / 2, height / 2);
    else
        s = (width >= height / 2 ? height / 2 : width) + h;
    // Three lines are kept clear of the rim, and a small frame gives radius 0 instead of a
    // negative one.
    pie.radius = std::max(0, s - 3 * h);
    pie.drawn = true;

    const PieData& data = pie.data;
    // The shadow shows for any positive total, but the slices are drawn only above the threshold.
    if (data.total > 0.0f) {
        canvas.setPen({kPieShadow, 1});
        canvas.setBrush({kPieShadow});
        canvas.ellipse(circle(pie.centre, pie.radius, full ? 4 : 2));
    }
    if (data.total > kPieSliceThreshold) {
        const auto counted = std::count_if(data.slices.begin(), data.slices.end(),
                                           [](const PieSlice& slice) { return slice.counted; });
        canvas.setPen({kGraphBlack, 1});
        for (std::size_t i = 0; i < data.slices.size(); ++i) {
            const PieSlice& slice = data.slices[i];
            if (!slice.counted)
                continue;
            canvas.setBrush({graphSeriesColor(static_cast<int>(i) + 1)});
            // A single counted slice is drawn as a whole circle, because its start and end points
            // would be the same.
            if (counted == 1) {
                canvas.ellipse(circle(pie.centre, pie.radius));
                continue;
            }
            const Point from =
                onCircle(pie.centre, pie.radius, kTurn * slice.sumBefore / data.total);
            const Point to = onCircle(pie.centre, pie.radius, kTurn * slice.sumAfter / data.total);
            // A slice too thin to move its rounded end point is skipped.
            if (from == to)
                continue;
            // Screen angles grow clockwise; the canvas turns the other way from its start.
            canvas.pie(circle(pie.centre, pie.radius), to, from);
        }
    }

    if (full) {
        canvas.setTextColor(kGraphBlack);
        canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
        // Three captions are stacked above the frame's bottom edge; the last one sits a line plus
        // 10 units above it.
        for (int i = 0; i < 3; ++i)
            canvas.textOut({frame.left + 8, frame.bottom - (3 - i) * h - 10},
                           options.captions[static_cast<std::size_t>(i)]);
    }
    return pie;
}

std::optional<GraphReadout> pieReadout(const DrawnPie& pie, Canvas& canvas, Point at) {
    const PieData& data = pie.data;
    if (!pie.contains(at) || !(data.total > kPieSliceThreshold))
        return std::nullopt;
    const double dx = at.x - pie.centre.x;
    const double dy = at.y - pie.centre.y;
    const double distance = std::hypot(dx, dy);
    // acos covers the first half turn; points above the centre (dy < 0) take the rest, so the
    // angle runs clockwise from the right, the same way as the slices.
    double angle = distance > 0 ? std::acos(std::clamp(dx / distance, -1.0, 1.0)) : 0.0;
    if (dy < 0)
        angle = kTurn - angle;
    // For example, with total 100 and slices of 30 and 70, a point straight below the centre gives
    // a quarter turn, share 25, and the first slice; a point straight above gives three quarters,
    // share 75, and the second slice.
    const double share = angle / kTurn * data.total;
    const PieSlice* found = nullptr;
    for (const PieSlice& slice : data.slices) {
        if (slice.counted && slice.sumAfter >= share) {
            found = &slice;
            break;
        }
    }
    if (found == nullptr) // past the last slice by rounding
        for (const PieSlice& slice : data.slices)
            if (slice.counted)
                found = &slice;
    if (found == nullptr)
        return std::nullopt;
    GraphReadout readout;
    readout.text = found->name + "  " + moneyText("%.2f", found->value);
    const int width = canvas.textExtent(readout.text).width;
    // The text ends 50 units left of the cursor, one line up; the saved area reaches 600 units
    // left of that and is three lines high.
    const int right = at.x - 50;
    readout.at = {right - width, at.y - pie.h};
    readout.saved = {right - 600, readout.at.y, right, readout.at.y + 3 * pie.h};
    return readout;
}

bool enterPieView(GraphState& state, int row) {
    // When the pie view is already shown, the remembered kind is kept and not overwritten with the
    // pie.
    if (state.kind == kGraphPie)
        return false;
    state.rememberedKind = state.kind;
    state.kind = kGraphPie;
    state.selectedAgeIndex = row;
    return true;
}

bool leavePieView(GraphState& state) {
    if (state.kind != kGraphPie)
        return false;
    state.kind = state.rememberedKind;
    return true;
}

bool graphDoubleClick(GraphState& state, const DrawnGraph& graph, const DrawnPie& pie, Point at) {
    // In the pie view, only a double click outside the circle leaves it; a double click on the pie
    // changes nothing and returns false.
    if (state.kind == kGraphPie)
        return !pie.contains(at) && leavePieView(state);
    // Outside the plot pieRowAt gives no row, so nothing changes.
    const std::optional<int> row = pieRowAt(state, graph, at);
    return row && enterPieView(state, *row);
}

} // namespace velmora

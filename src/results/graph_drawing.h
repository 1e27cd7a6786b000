#pragma once
// Drawing a graph of the results on a canvas: its frame, plot geometry, axes and grid, value
// and age labels, the series as lines, bars or three-dimensional bars, the legend and the
// captions. The pieces are separate functions so that other charts can reuse them.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "results/graph_axis.h"
#include "results/graph_series.h"

namespace velmora {

inline constexpr Rgb kGraphBlack{0, 0, 0};
inline constexpr Rgb kGraphGrey{100, 100, 100};
inline constexpr Rgb kGraphWhite{255, 255, 255};
inline constexpr Rgb kGraphTextBackground{200, 200, 200};
// The system's button-face colour behind the legend lines.
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr int kGraphColorCount = 11;

// Series colour i, the list repeating after its eleven colours.
Rgb graphSeriesColor(int i);

enum GraphStyle { kGraphLines = 0, kGraphBars = 1, kGraphBars3d = 2 };

// A full graph fills its folder (or a printed page); a part is a Summary quadrant or one of
// several graphs on one printed page.
enum class GraphLayout { Full, Part };

// Where one plot lies in its graph's rectangle, and how values and rows map onto it.
struct GraphPlot {
    Rect frame;
    int cw = 0; // average character width of the graph font
    int h = 0;  // its text height plus external leading
    int textHeight = 0;
    int tick = 4;
    int x0 = 0;
    int y0 = 0;
    int width = 0;  // W
    int height = 0; // H
    int dx = 0;
    int dy = 0;
    int depth = 0; // D of three-dimensional bars, 0 otherwise
    int firstAgeIndex = 0;
    float ageCount = 1;
    AxisScale axis;

    int yOf(float value) const;
    int xOf(int row) const { return x0 + (row - firstAgeIndex) * dx; }
    int zeroY() const { return yOf(0.0f); }
    // The rows shown, never past the rows there are.
    int rowsShown(int rowCount) const;
    bool contains(Point p) const {
        return p.x >= x0 && p.x <= x0 + width && p.y <= y0 && p.y >= y0 - height;
    }
};

// The plot's geometry in `frame` with the canvas's current font; three-dimensional bars take
// their right-hand reserve in a full graph.
GraphPlot graphPlot(Canvas& canvas, const Rect& frame, GraphLayout layout, GraphStyle style,
                    int firstAgeIndex, float ageCount, int tick);

// A raised box at (x, y), w by h, filled with `fill`, with a grey drop shadow when asked.
void drawRaisedBox(Canvas& canvas, int x, int y, int w, int h, bool shadow, Rgb fill = kGraphWhite);

// The axes and the grid; on the back wall for three-dimensional bars.
void drawAxesAndGrid(Canvas& canvas, const GraphPlot& plot);
// The value labels of the grid lines, thinned to fit; returns the top label's value.
float drawValueLabels(Canvas& canvas, const GraphPlot& plot);
// The value label text of a grid value: dollars without cents ("0", "$60,500", "-$1,300"
// is written "-$1,300").
std::string valueLabelText(float value);
// The age labels under the rows shown, thinned to fit.
void drawAgeLabels(Canvas& canvas, const GraphPlot& plot, std::span<const float> ages);

// One series as a line over `points` rows from the first shown.
void drawLineSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values,
                    int points, Rgb color, int penWidth);
// Series `index` of `count` as bars, flat or three-dimensional.
void drawBarSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values, int points,
                   int index, int count, Rgb color);
void draw3dBarSeries(Canvas& canvas, const GraphPlot& plot, std::span<const float> values,
                     int points, int index, int count, Rgb color);

// The legend at the top right of `frame`, in a raised box.
void drawLegend(Canvas& canvas, const Rect& frame, std::span<const std::string> names);

struct GraphOptions {
    GraphStyle style = kGraphLines;
    GraphLayout layout = GraphLayout::Full;
    bool printing = false;
    bool legendHidden = false;
    bool legendInFront = false; // the legend drawn after the series instead of before
    int firstAgeIndex = 0;
    float ageCount = 0; // 0: every row of the run
    std::optional<float> zoomMaximum;
    // An axis shared with other graphs drawn over this one, instead of one from its data.
    std::optional<AxisScale> axis;
    bool overFrame = false; // drawn over an earlier graph: its frame is not drawn again
    std::array<std::string, 3> captions;
    std::string title; // centred at the top of a printed graph
    Font font;
};

// What a drawn graph leaves for the mouse: its plot and its series' drawn point count.
struct DrawnGraph {
    GraphPlot plot;
    float labelTop = 0;
    int points = 0;
    bool drawn = false;
};

// Draws the whole graph of `series` in `frame`. Nothing is drawn but the frame when there
// are no rows or no series.
DrawnGraph drawGraph(Canvas& canvas, const Rect& frame, const GraphSeries& series,
                     const GraphOptions& options);

} // namespace velmora

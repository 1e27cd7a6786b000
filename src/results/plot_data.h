#pragma once
// Reading the data files the planner hands to its plotting programs: the plot file of a run
// ("plotinf01.tmp", or a saved .vmp copy of it) and the curve files of the refinance and
// trade-off analyses ("ref.tmp", "trade.tmp"), which share the plot file's first lines. No
// file is trusted: a bad or broken-off one gives a message instead of a picture.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_results.h"
#include "model/scenario.h"
#include "results/graph_series.h"

namespace velmora {

// A plot file read back: the run's rows as a run leaves them in memory, and the account
// groups in a scenario, so that the graph folders' series come out of it unchanged.
struct PlotFile {
    int kind = kGraphNetWorth; // the graph kind of the first line, 1 when out of range
    RunResults results;
    Scenario scenario; // only the accounts' group indexes and the group names
};

struct PlotFileRead {
    std::unique_ptr<PlotFile> plot; // null when the file could not be read
    std::string error;              // why, for the user
};

PlotFileRead readPlotFile(std::string_view text);

// A file of curves over one x value: its curve names and, per point, x and one value each.
struct CurveFile {
    std::vector<std::string> names;
    std::vector<float> xs;
    std::vector<std::vector<float>> values; // per curve, per point
};

struct CurveFileRead {
    CurveFile curves;
    bool ok = false;
    std::string error;
};

// Points beyond this many are refused: the analyses write at most a few hundred.
inline constexpr int kMaxCurvePoints = 2000;

CurveFileRead readCurveFile(std::string_view text);

// The curves as a graph's series, x standing in for the age.
GraphSeries curveSeries(const CurveFile& curves);

// One series per plot file (its net worth, or another series of `kind` by its index),
// named after the files, over the whole ages every file has rows for. Empty rows when they
// share no age.
struct NamedPlot {
    std::string name;
    const PlotFile* plot = nullptr;
};
GraphSeries compareSeries(std::span<const NamedPlot> plots, GraphKind kind = kGraphNetWorth,
                          int seriesIndex = 0);

// What a plotting viewer shows of its files: a choice of graphs under common captions.
struct ViewerChart {
    std::string key;  // what the command line names it by
    std::string name; // in the window's chooser
    GraphSeries series;
    std::string caption; // in place of the picture's second caption, when given
};

struct ViewerPicture {
    std::array<std::string, 3> captions;
    std::vector<ViewerChart> charts;
    int chosen = 0; // the chart shown first
};

// The text of a data file named on the command line, or nothing with the message.
std::optional<std::string> readDataFile(const std::string& path, std::string& error);

// The graphs of a plot file, the file's own kind first shown; accounts ten to a graph.
std::optional<ViewerPicture> plotFilePicture(std::string_view text, std::string& error);
// Plot files compared, one line each named after its file, for each series of the net worth
// graph.
std::optional<ViewerPicture> comparePicture(std::span<const std::string> paths, std::string& error);
// The refinance analysis's two net worth curves over the months since refinancing.
std::optional<ViewerPicture> refinancePicture(std::string_view text, std::string& error);
// The trade-off analysis's end amounts of each option over the periods.
std::optional<ViewerPicture> tradeOffPicture(std::string_view text, std::string& error);

} // namespace velmora

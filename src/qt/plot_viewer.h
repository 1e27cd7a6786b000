#pragma once
// The plotting viewers the planner starts with a data file: one window with a chooser of
// the file's graphs, their drawing style, printing and saving as a picture, and the same
// drawing written straight to a file for `-o`. Each viewer program says only how its files
// are read and which graphs they hold.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_series.h"
#include "results/graph_state.h"
#include "results/plot_data.h"

class QMainWindow;

namespace velmora::qt {

struct ViewerProgram {
    std::string name;       // "vmplot3"
    std::string title;      // of its window
    std::string usage;      // the arguments, for --help
    std::string about;      // a few lines for --help
    bool manyFiles = false; // takes several files, and more from a file dialog
    // The picture of the files named, or nothing with the reason in the message.
    std::function<std::optional<ViewerPicture>(const std::vector<std::string>& files,
                                               std::string& error)>
        load;
};

// Draws chart `chart` of the picture in `frame` with the state's style, zoom and legend.
DrawnGraph drawViewerChart(Canvas& canvas, const Rect& frame, const ViewerPicture& picture,
                           int chart, GraphState& state);

// The window of a viewer showing `picture` of `files`, not yet shown. The program must
// outlive it.
std::unique_ptr<QMainWindow> makeViewerWindow(const ViewerProgram& program,
                                              std::vector<std::string> files, ViewerPicture picture,
                                              GraphStyle style);

// The whole program: arguments, the file, the window or the picture file. The exit code.
int runViewer(int argc, char** argv, const ViewerProgram& program);

} // namespace velmora::qt

// vmplot3 FILE: the graphs of a run's plot file or of a saved graph copy.

#include "qt/plot_viewer.h"

// Shows one plot file; only the first name in the list is used.
int main(int argc, char** argv) {
    using namespace velmora;
    const qt::ViewerProgram program{
        "vmplot3",
        "Velmora Graphs",
        "FILE",
        "Shows the graphs of a plot file (plotinf01.tmp, written by every run) or of a graph\n"
        "copy saved with Save Graphs (*.vmp): net worth, incoming and outgoing, accounts and\n"
        "groups. KIND is one of networth, incoming-outgoing, incoming, outgoing, accounts\n"
        "(accounts-11, accounts-21, ... for the next ten) and groups.",
        false,
        [](const std::vector<std::string>& files, std::string& error) {
            // On a read failure the empty picture is returned with readDataFile's error unchanged,
            // without the file-name prefix added below.
            const auto text = readDataFile(files.front(), error);
            if (!text)
                return std::optional<ViewerPicture>();
            auto picture = plotFilePicture(*text, error);
            // Parse errors get the file name in front, e.g. "plotinf01.tmp: " followed by
            // plotFilePicture's message.
            if (!picture)
                error = files.front() + ": " + error;
            return picture;
        }};
    return qt::runViewer(argc, argv, program);
}

// vmtplot trade.tmp: the trade-off analysis's plot.

#include "qt/plot_viewer.h"

// Only the first file is read; a read failure returns readDataFile's error as it stands.
int main(int argc, char** argv) {
    using namespace velmora;
    const qt::ViewerProgram program{
        "vmtplot",
        "Velmora Trade-Off Analysis",
        "trade.tmp",
        "Shows the end amount of each option of the trade-off analysis after each period, as\n"
        "the analysis wrote them to trade.tmp.",
        false,
        [](const std::vector<std::string>& files, std::string& error) {
            const auto text = readDataFile(files.front(), error);
            if (!text)
                return std::optional<ViewerPicture>();
            auto picture = tradeOffPicture(*text, error);
            if (!picture)
                error = files.front() + ": " + error;
            return picture;
        }};
    return qt::runViewer(argc, argv, program);
}

// vmref ref.tmp: the refinance analysis's plot.

#include "qt/plot_viewer.h"

// Only the first file is read; a read failure returns readDataFile's error as it stands.
int main(int argc, char** argv) {
    using namespace velmora;
    const qt::ViewerProgram program{
        "vmref",
        "Velmora Refinance Analysis",
        "ref.tmp",
        "Shows the net worth of keeping the existing mortgage and of refinancing it, month by\n"
        "month from the refinancing, as the refinance analysis wrote them to ref.tmp.",
        false,
        [](const std::vector<std::string>& files, std::string& error) {
            const auto text = readDataFile(files.front(), error);
            if (!text)
                return std::optional<ViewerPicture>();
            auto picture = refinancePicture(*text, error);
            if (!picture)
                error = files.front() + ": " + error;
            return picture;
        }};
    return qt::runViewer(argc, argv, program);
}

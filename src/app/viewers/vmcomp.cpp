// vmcomp FILE [MORE.vmp ...]: scenarios compared, one line per plot file.

#include "qt/plot_viewer.h"

// Only this viewer takes several files, per its usage text "FILE [MORE.vmp ...]".
int main(int argc, char** argv) {
    using namespace velmora;
    // The fifth field is true only here among the four viewers; the help text says more copies can
    // be added from the window.
    const qt::ViewerProgram program{
        "vmcomp",
        "Velmora Compare Scenarios",
        "FILE [MORE.vmp ...]",
        "Compares scenarios: the net worth of the current plot file (plotinf01.tmp) beside\n"
        "saved graph copies (*.vmp), one line each, over the ages they all have. More copies\n"
        "can be added from the window. KIND is one of networth, investment, taxfree,\n"
        "retirement, assets and equity.",
        true,
        [](const std::vector<std::string>& files, std::string& error) {
            // The whole list goes to comparePicture, which sets error itself on failure.
            return comparePicture(files, error);
        }};
    // runViewer's result is the process exit status.
    return qt::runViewer(argc, argv, program);
}

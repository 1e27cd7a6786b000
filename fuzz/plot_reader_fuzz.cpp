// Any text given to the graph viewer as a plot file: it is read or refused with a message,
// never read out of bounds, and what is read stays inside the run's tables.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "results/plot_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmora::PlotFileRead read = velmora::readPlotFile(text);
    if (!read.plot) {
        if (read.error.empty())
            __builtin_trap();
        return 0;
    }
    const velmora::RunResults& r = read.plot->results;
    if (r.yearCount < 0 || r.yearCount > velmora::kMaxResultRows || r.accountCount < 0 ||
        r.accountCount > velmora::kMaxAccounts)
        __builtin_trap();
    // Every graph of the file can be made from it.
    std::string error;
    if (!velmora::plotFilePicture(text, error))
        __builtin_trap();
    return 0;
}

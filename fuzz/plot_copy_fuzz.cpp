// Any text given as the plot data file to the graph copy: it is copied or refused, never
// read out of bounds, and a copy always ends with "Done".

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/graph_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto copy = velmora::copyPlotText(text);
    if (copy && !copy->ends_with("Done\n"))
        __builtin_trap();
    return 0;
}

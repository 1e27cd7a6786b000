// Any text given to the refinance or trade-off viewer: it is read or refused with a message,
// and what is read has one value per point for every curve.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "results/plot_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velmora::CurveFileRead read = velmora::readCurveFile(text);
    if (!read.ok) {
        if (read.error.empty())
            __builtin_trap();
        return 0;
    }
    const velmora::CurveFile& c = read.curves;
    if (c.values.size() != c.names.size() ||
        c.xs.size() > static_cast<std::size_t>(velmora::kMaxCurvePoints))
        __builtin_trap();
    for (const auto& values : c.values)
        if (values.size() != c.xs.size())
            __builtin_trap();
    const velmora::GraphSeries series = velmora::curveSeries(c);
    if (series.rowCount != static_cast<int>(c.xs.size()))
        __builtin_trap();
    return 0;
}

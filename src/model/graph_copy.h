#pragma once
// Graph copies (*.vmp): the plot data file of the last run, copied under a name of the
// user's choosing for the plotting program.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Session;

// Copies "plotinf01.tmp" to `path` following its structure, asking before an existing file
// is replaced and refusing to overwrite a file whose name begins with "plotinf". False (after
// its message) when nothing was written.
bool saveGraphs(Session& session, const std::string& path);

// The copy of a plot file's text as saveGraphs writes it, or nothing when the text does not
// have the plot file's structure (a series count outside 0..99, a count that is not a
// number, or a file that ends too early).
std::optional<std::string> copyPlotText(std::string_view plot);

} // namespace velmora

#pragma once
// The cleaner of names and cells read from tab-separated text: account names in imported
// files, column titles and cells of report and page files.

#include <string>
#include <string_view>

namespace velmora {

// A double quote as first and as last character each become a blank; then every trailing
// character that is not a letter or digit goes, then the leading blanks.
std::string cleanNameText(std::string_view text);

} // namespace velmora

#pragma once
// Stored records hold single-byte Windows-1252 text; Qt holds Unicode. Every text that
// crosses between the core and a Qt widget goes through these two functions.

#include <string>
#include <string_view>

#include <QString>

namespace velmora::qt {

QString fromRecordText(std::string_view text);
// A character Windows-1252 has no byte for becomes '?'.
std::string toRecordText(const QString& text);

} // namespace velmora::qt

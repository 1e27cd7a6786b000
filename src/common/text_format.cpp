/*
 * Formats printf-style into a std::string, trying a 256-byte stack buffer first and formatting
 * again into an exact-size string when the output is longer.
 */
#include "common/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace velmora {

std::string strprintf(const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    // The va_list is started again because the first vsnprintf consumed it.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

} // namespace velmora

/*
 * Cleans a name or cell read from tab-separated text: outer quotes become blanks, then trailing
 * non-alphanumerics and leading blanks go.
 */
#include "common/name_text.h"

namespace velmora {

namespace {

// ASCII only, whatever locale the program runs in.
bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string cleanNameText(std::string_view text) {
    std::string name(text);
    if (!name.empty() && name.front() == '"')
        name.front() = ' ';
    if (!name.empty() && name.back() == '"')
        name.back() = ' ';
    // Example: "Bank A." in quotes turns into " Bank A. " once the quotes are blanks, then " Bank
    // A" once the trailing blank and '.' go, then "Bank A".
    while (!name.empty() && !isLetterOrDigit(name.back()))
        name.pop_back();
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

} // namespace velmora

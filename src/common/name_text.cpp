#include "common/name_text.h"

#include <cctype>

namespace velmora {

std::string cleanNameText(std::string_view text) {
    std::string name(text);
    if (!name.empty() && name.front() == '"')
        name.front() = ' ';
    if (!name.empty() && name.back() == '"')
        name.back() = ' ';
    while (!name.empty() && !std::isalnum(static_cast<unsigned char>(name.back())))
        name.pop_back();
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

} // namespace velmora

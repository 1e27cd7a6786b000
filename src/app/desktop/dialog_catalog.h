#pragma once
// Every dialog and calculator the program shows, by its template name, with the command
// that opens it on a session as the program's menus do.

#include <functional>
#include <span>
#include <string_view>

namespace velmora {
class Session;
}

namespace velmora::desktop {

struct DialogEntry {
    std::string_view name;  // the template name: "withdrawal", "mortgagec", ...
    std::string_view title; // what a user knows it by
    std::function<void(Session&)> open;
};

std::span<const DialogEntry> dialogCatalog();
// The entry of template `name`, or null.
const DialogEntry* findDialog(std::string_view name);

} // namespace velmora::desktop

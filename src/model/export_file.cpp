#include "model/export_file.h"

#include "session/session.h"

namespace velmora {

FilePtr openExportFile(Session& session, const std::string& path) {
    if (fileExists(path) &&
        !askYesNo(session.ui, path + " exits - Overwrite anyway?", "FILE WARNING"))
        return nullptr;
    FilePtr file(std::fopen(path.c_str(), "w"));
    if (!file)
        showError(session.ui, "Cannot open export file", "FILE ERROR");
    return file;
}

} // namespace velmora

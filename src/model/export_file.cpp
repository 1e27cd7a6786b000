/*
 * Opens the file that receives an export, after asking before an existing file is replaced.
 * openExportFile truncates the target at once. The beginExport/finishExport pair instead writes to
 * a new file beside the target through a duplicated stream. Only when finishExport reports a
 * complete run does that file take the target's place; otherwise it is discarded.
 */
#include "model/export_file.h"

#include <unistd.h>

#include "session/session.h"

namespace velmora {

namespace {

bool mayReplace(Session& session, const std::string& path) {
    return !fileExists(path) ||
           askYesNo(session.ui, path + " exits - Overwrite anyway?", "FILE WARNING");
}

void showCannotOpen(Session& session) {
    showError(session.ui, "Cannot open export file", "FILE ERROR");
}

} // namespace

FilePtr openExportFile(Session& session, const std::string& path) {
    // When the user declines, nothing is returned and no error message is shown.
    if (!mayReplace(session, path))
        return nullptr;
    FilePtr file(std::fopen(path.c_str(), "w"));
    if (!file)
        showCannotOpen(session);
    return file;
}

bool beginExport(Session& session, const std::string& path, PendingExport& pending) {
    if (!mayReplace(session, path))
        return false;
    pending.path = path;
    pending.kept = beginReplaceFile(path, pending.tempPath);
    if (pending.kept == nullptr) {
        showCannotOpen(session);
        return false;
    }
    // The run gets its own descriptor, so closing stream leaves kept open until finishExport
    // decides the new file's fate.
    const int fd = ::dup(::fileno(pending.kept));
    pending.stream = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (pending.stream == nullptr) {
        // If fdopen fails, the duplicated descriptor is closed here, because no stream took
        // ownership of it.
        if (fd >= 0)
            ::close(fd);
        abandonReplaceFile(pending.kept, pending.tempPath);
        pending.kept = nullptr;
        showCannotOpen(session);
        return false;
    }
    return true;
}

bool finishExport(PendingExport& pending, bool complete) {
    if (pending.kept == nullptr)
        return false;
    std::FILE* kept = pending.kept;
    // kept is cleared first, so a second call, or a call after a failed beginExport, returns false
    // without touching any file.
    pending.kept = nullptr;
    if (!complete) {
        abandonReplaceFile(kept, pending.tempPath);
        return false;
    }
    return finishReplaceFile(kept, pending.tempPath, pending.path);
}

} // namespace velmora

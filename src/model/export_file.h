#pragma once
// The text file that receives an export of account results: opened by the export commands,
// written by the run that follows, closed at the run's end.

#include <cstdio>
#include <string>

#include "common/file_io.h"

namespace velmora {

class Session;

// Opens `path` as a text file for writing, asking before an existing file is replaced.
// Nothing when the user declined or the file cannot be opened (with its message).
FilePtr openExportFile(Session& session, const std::string& path);

// An export that takes the place of `path` only once it is complete: the run writes to and
// closes `stream`, a second stream on a new file beside `path`; the caller hands it over.
struct PendingExport {
    std::string path;
    std::string tempPath;
    std::FILE* kept = nullptr; // holds the new file until it is put in place
    std::FILE* stream = nullptr;
};

// Asks as openExportFile does and starts the new file; false (with the same messages) when
// the user declined or it cannot be made.
bool beginExport(Session& session, const std::string& path, PendingExport& pending);
// Puts the new file in place when `complete` (the run finished and wrote every row), else
// discards it, so that a failed export leaves no file and an existing one untouched.
// `stream` must be closed by then. False when the file was not put in place.
bool finishExport(PendingExport& pending, bool complete);

} // namespace velmora

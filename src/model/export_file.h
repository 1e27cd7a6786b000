#pragma once
// The text file that receives an export of account results: opened by the export commands,
// written by the run that follows, closed at the run's end.

#include <string>

#include "common/file_io.h"

namespace velmora {

class Session;

// Opens `path` as a text file for writing, asking before an existing file is replaced.
// Nothing when the user declined or the file cannot be opened (with its message).
FilePtr openExportFile(Session& session, const std::string& path);

} // namespace velmora

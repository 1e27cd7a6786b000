#pragma once
// `velmora --snapshot`: one dialog, filled as the program fills it, written to a PNG.

#include <string>

namespace velmora::desktop {

struct SnapshotRequest {
    std::string output;   // the PNG
    std::string dialog;   // template name
    std::string scenario; // empty: a New scenario
};

// Exit status: 0 written, 1 failed (message on stderr), 2 unknown dialog name.
int writeSnapshot(const SnapshotRequest& request);

} // namespace velmora::desktop

#pragma once
// `velmora --snapshot DIR [SCENARIO.ret] [--size WxH]`: the main window on a scenario with
// every folder chosen in turn, as a click on its tab chooses it, each written to a PNG.

#include <string>

namespace velmora::desktop {

struct FolderSnapshotRequest {
    std::string folder;   // where the PNGs go (made when missing)
    std::string scenario; // empty: the New scenario a first start shows
    int width = 0;        // 0: the window's default size
    int height = 0;
};

// The file name of folder `index` with tab label `label`: "NN-<label>.png", the label's
// blanks and slashes turned into dashes.
std::string folderSnapshotName(int index, const std::string& label);

// Writes the start folder as the program opens on it, then every folder by its tab, then
// the Summary. Exit status: 0 written, 1 failed (message on stderr).
int writeFolderSnapshots(const FolderSnapshotRequest& request);

} // namespace velmora::desktop

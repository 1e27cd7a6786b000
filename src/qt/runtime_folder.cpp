#include "qt/runtime_folder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::qt {

namespace {

// A folder only this user can use, as Qt requires of a runtime folder.
bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
}

} // namespace

void ensureRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && *set)
        return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string folder = base + "/velmora-runtime-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && !isPrivateFolder(folder)) {
        // Someone else's or a wrong one: take a fresh folder instead.
        std::string pattern = base + "/velmora-runtime-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return;
        folder = pattern;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

} // namespace velmora::qt

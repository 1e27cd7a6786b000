#include "common/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/text_format.h"

namespace velmora {

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat x {};
    struct stat y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return std::nullopt;
    return bytes;
}

LimitedRead readFileLimited(const std::string& path, std::size_t limit) {
    LimitedRead read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        read.failure = LimitedRead::Failure::CannotOpen;
        read.error = errno;
        return read;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        read.failure = LimitedRead::Failure::Folder;
        return read;
    }
    // One byte more than the limit tells a file that is too large from one that fits.
    read.bytes.resize(limit + 1);
    std::size_t size = 0;
    while (size < read.bytes.size()) {
        const ssize_t n = ::read(fd, read.bytes.data() + size, read.bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.failure =
                errno == EISDIR ? LimitedRead::Failure::Folder : LimitedRead::Failure::ReadError;
            read.error = errno;
            break;
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (read.ok() && size > limit)
        read.failure = LimitedRead::Failure::TooLarge;
    read.bytes.resize(read.ok() ? size : 0);
    read.bytes.shrink_to_fit();
    return read;
}

std::string readFailureText(const LimitedRead& read, const std::string& what) {
    switch (read.failure) {
    case LimitedRead::Failure::None:
        return {};
    case LimitedRead::Failure::CannotOpen:
    case LimitedRead::Failure::ReadError:
        return std::string("cannot be read: ") + std::strerror(read.error);
    case LimitedRead::Failure::Folder:
        return "is a folder, not " + what;
    case LimitedRead::Failure::TooLarge:
        return "is larger than " + what + " can be";
    }
    return {};
}

namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps errno across the clean-up after a failure, so the caller can say why.
class KeepErrno {
public:
    KeepErrno() : saved_(errno) {}
    ~KeepErrno() { errno = saved_; }
    KeepErrno(const KeepErrno&) = delete;
    KeepErrno& operator=(const KeepErrno&) = delete;

private:
    int saved_;
};

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// A named temporary of `path` is ".<name>.velmora-" and six characters, in its folder; the
// name is cut so that the whole stays within a file name's length.
constexpr std::size_t kTempSuffixLength = 6;
std::string tempPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string tag = ".velmora-";
    const std::size_t room = NAME_MAX - 1 - tag.size() - kTempSuffixLength;
    if (name.size() > room)
        name.resize(room);
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." + name +
           tag;
}

// A save holds a lock on its temporary while it writes; a temporary of `path` that nobody
// holds was left by a save that was killed, and is removed.
void removeStaleTemporaries(const std::string& path) {
    const std::string prefix = tempPrefix(path);
    const std::size_t slash = prefix.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : prefix.substr(0, slash + 1);
    const std::string start = slash == std::string::npos ? prefix : prefix.substr(slash + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != start.size() + kTempSuffixLength || name.compare(0, start.size(), start))
            continue;
        const int fd =
            ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

mode_t modeFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new file beside `path`, locked, with the permissions of the file it will replace (or
// those a new file gets); -1 when it cannot be made. It has no name (`temp` empty) where
// the system offers unnamed files; else `temp` is its name. Either way it is in the
// target's folder, so that putting it in place never crosses file systems.
int createBeside(const std::string& path, std::string& temp) {
    removeStaleTemporaries(path);
    temp.clear();
    const mode_t mode = modeFor(path);
    int fd = -1;
#ifdef O_TMPFILE
    // Naming it later goes through /proc; without /proc a named temporary is used.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#endif
    if (fd < 0) {
        temp = tempPrefix(path) + std::string(kTempSuffixLength, 'X');
        fd = ::mkstemp(temp.data());
        if (fd < 0)
            return -1;
    }
    if (::fchmod(fd, mode) != 0 || ::flock(fd, LOCK_EX) != 0) {
        KeepErrno keep;
        ::close(fd);
        if (!temp.empty())
            ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

// Gives the unnamed file `fd` the name `path` when no file has it; otherwise a temporary
// name beside it (returned in `temp`), which the caller renames over `path`.
bool linkUnnamed(int fd, const std::string& path, std::string& temp) {
    const std::string self = strprintf("/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = tempPrefix(path);
        for (std::size_t i = 0; i < kTempSuffixLength; ++i)
            name.push_back(kLetters[random() % (sizeof kLetters - 1)]);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Puts the finished file `fd` (named `temp`, or unnamed when `temp` is empty) in place of
// `path` and closes it. False, with the temporary gone and errno kept, when that fails.
bool putInPlace(int fd, std::string temp, const std::string& path) {
    bool ok = true;
    if (temp.empty())
        ok = linkUnnamed(fd, path, temp);
    ok = ok && (temp.empty() || ::rename(temp.c_str(), path.c_str()) == 0);
    KeepErrno keep;
    if (!ok && !temp.empty())
        ::unlink(temp.c_str());
    ::close(fd); // releases the lock
    return ok;
}

} // namespace

bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp;
    const int fd = createBeside(path, temp);
    if (fd < 0)
        return false;
    if (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        KeepErrno keep;
        if (!temp.empty())
            ::unlink(temp.c_str());
        ::close(fd);
        return false;
    }
    return putInPlace(fd, temp, path);
}

bool replaceFile(const std::string& path, const std::string& text) {
    return replaceFile(path, std::span<const std::uint8_t>(
                                 reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::FILE* beginReplaceFile(const std::string& path, std::string& tempPath) {
    const int fd = createBeside(path, tempPath);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        KeepErrno keep;
        ::close(fd);
        if (!tempPath.empty())
            ::unlink(tempPath.c_str());
    }
    return file;
}

bool finishReplaceFile(std::FILE* file, const std::string& tempPath, const std::string& path) {
    const bool written =
        std::fflush(file) == 0 && std::ferror(file) == 0 && ::fsync(::fileno(file)) == 0;
    // The stream is done with; a copy of its descriptor stays open (and locked) until the
    // file is in place.
    const int fd = written ? ::dup(::fileno(file)) : -1;
    if (fd < 0) {
        KeepErrno keep;
        abandonReplaceFile(file, tempPath);
        return false;
    }
    std::fclose(file);
    return putInPlace(fd, tempPath, path);
}

void abandonReplaceFile(std::FILE* file, const std::string& tempPath) {
    std::fclose(file);
    if (!tempPath.empty())
        ::unlink(tempPath.c_str());
}

} // namespace velmora

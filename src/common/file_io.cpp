#include "common/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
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

// A new file beside `path` with the permissions of the file it will replace (or those a new
// file gets); -1 when it cannot be made. Its name is short and in the target's folder, so
// that a long file name still leaves room and the rename never crosses file systems.
int createBeside(const std::string& path, std::string& temp) {
    const std::size_t slash = path.rfind('/');
    temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
           ".velmora-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return -1;
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

} // namespace

bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp;
    const int fd = createBeside(path, temp);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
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
        ::close(fd);
        ::unlink(tempPath.c_str());
    }
    return file;
}

bool finishReplaceFile(std::FILE* file, const std::string& tempPath, const std::string& path) {
    bool ok = std::fflush(file) == 0 && std::ferror(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && ::rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tempPath.c_str());
    return ok;
}

void abandonReplaceFile(std::FILE* file, const std::string& tempPath) {
    std::fclose(file);
    ::unlink(tempPath.c_str());
}

} // namespace velmora

#pragma once
// Bounded whole-file reads and crash-safe replacement of a user's file.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// An open C file, closed when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool fileExists(const std::string& path);
bool isFolder(const std::string& path);
// True when both paths name one existing file (same device and inode), whatever the names.
bool sameFile(const std::string& a, const std::string& b);

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

// A read that stops after `limit` bytes: a file larger than any valid one is neither loaded
// whole nor read to its end (a device such as /dev/zero never ends).
struct LimitedRead {
    enum class Failure { None, CannotOpen, Folder, TooLarge, ReadError };
    Failure failure = Failure::None;
    int error = 0; // errno of CannotOpen and ReadError
    std::vector<std::uint8_t> bytes;
    bool ok() const { return failure == Failure::None; }
};
LimitedRead readFileLimited(const std::string& path, std::size_t limit);
// Why the read failed, for a message after the path: "is a folder, not <what>", "cannot be
// read: Permission denied", "is larger than <what> can be".
std::string readFailureText(const LimitedRead& read, const std::string& what);

// Writes `bytes` to a new file beside `path` and renames it over `path`, so that a crash or a
// full disk leaves either the old file or the new one, never half of one. An existing file's
// permissions are kept. False when anything failed; `path` is then untouched and errno says
// why. The new file has no name until it is complete where the system allows (O_TMPFILE),
// and temporaries that an earlier, killed save of `path` left behind are removed.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);
bool replaceFile(const std::string& path, const std::string& text);

// The same for a text file written in steps: the returned stream writes a new file beside
// `path` (`tempPath` remembers how to find it); finishReplaceFile closes it and puts it in
// place of `path` (false, with `path` untouched, when anything failed), abandonReplaceFile
// closes and discards it. Null when the new file cannot be made.
std::FILE* beginReplaceFile(const std::string& path, std::string& tempPath);
bool finishReplaceFile(std::FILE* file, const std::string& tempPath, const std::string& path);
void abandonReplaceFile(std::FILE* file, const std::string& tempPath);

} // namespace velmora

#pragma once
// Whole-file reads and crash-safe replacement of a user's file.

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

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

// Writes `bytes` to a new file beside `path` and renames it over `path`, so that a crash or a
// full disk leaves either the old file or the new one, never half of one. An existing file's
// permissions are kept. False when anything failed; `path` is then untouched.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);
bool replaceFile(const std::string& path, const std::string& text);

// The same for a text file written in steps: the returned stream writes a new file beside
// `path` (named in `tempPath`); finishReplaceFile closes it and renames it over `path`
// (false, with `path` untouched, when anything failed), abandonReplaceFile closes and
// removes it. Null when the new file cannot be made.
std::FILE* beginReplaceFile(const std::string& path, std::string& tempPath);
bool finishReplaceFile(std::FILE* file, const std::string& tempPath, const std::string& path);
void abandonReplaceFile(std::FILE* file, const std::string& tempPath);

} // namespace velmora

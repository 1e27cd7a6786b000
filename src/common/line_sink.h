#pragma once
// Where lines of text go: a list on screen or a text file.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void line(std::string_view text) = 0;
};

// Keeps the lines, as a list view holds its rows.
class LineList final : public LineSink {
public:
    std::vector<std::string> lines;
    void line(std::string_view text) override { lines.emplace_back(text); }
};

// Writes each line followed by "\n" to an open text file.
class FileLineSink final : public LineSink {
public:
    explicit FileLineSink(std::FILE* file) : file_(file) {}
    void line(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
    }

private:
    std::FILE* file_;
};

} // namespace velmora

#include "model/graph_copy.h"

#include <cstdio>
#include <unistd.h>

#include "common/file_io.h"
#include "common/text_format.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr const char* kPlotFile = "plotinf01.tmp";

// Takes the plot text apart in whole lines, however long: a long scenario path in the
// "File:" line must not be split into two lines and shift everything after it.
class PlotLines {
public:
    explicit PlotLines(std::string_view text) : text_(text) {}

    // The next line with its newline; false at the end of the text.
    bool next(std::string_view& line) {
        if (text_.empty())
            return false;
        const std::size_t newline = text_.find('\n');
        const std::size_t end = newline == std::string_view::npos ? text_.size() : newline + 1;
        line = text_.substr(0, end);
        text_.remove_prefix(end);
        return true;
    }

    // Appends the next `count` lines to `out`; false when the text ends first.
    bool copy(long count, std::string& out) {
        std::string_view line;
        for (long i = 0; i < count; ++i) {
            if (!next(line))
                return false;
            out += line;
        }
        return true;
    }

private:
    std::string_view text_;
};

// Whether the folder that would hold `path` lets a file be created in it.
bool canCreateIn(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The name part of a path: the check for the plot file looks at the name the user chose,
// whatever folder the file dialog put in front of it.
std::string_view fileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::optional<std::string> copyPlotText(std::string_view plot) {
    PlotLines in(plot);
    std::string out;
    if (!in.copy(4, out))
        return std::nullopt;

    std::string_view line;
    if (!in.next(line))
        return std::nullopt;
    out += line;
    float rows = 0;
    if (std::sscanf(std::string(line).c_str(), "%f", &rows) != 1 || !(rows > -1 && rows < 100))
        return std::nullopt;
    const long n = static_cast<long>(rows);

    if (!in.next(line))
        return std::nullopt;
    out += line;
    int accounts = 0;
    if (std::sscanf(std::string(line).c_str(), "%d", &accounts) != 1 || accounts < 0)
        return std::nullopt;
    const long m = accounts;
    if (!in.copy(m, out))
        return std::nullopt;

    for (long row = 0; row < n; ++row) {
        for (long i = 0; i <= m; ++i) {
            if (!in.next(line))
                return std::nullopt;
            if (line.starts_with("Done")) {
                out += "Done\n";
                return out;
            }
            out += line;
        }
    }
    if (!in.copy(10 + m, out))
        return std::nullopt;
    out += "Done\n";
    return out;
}

bool saveGraphs(Session& session, const std::string& path) {
    Ui& ui = session.ui;
    if (fileExists(path)) {
        if (fileName(path).starts_with("plotinf")) {
            showError(ui, "Cannot overwrite the system file plotinf. \nChoose another file name.",
                      "FILE WARNING");
            return false;
        }
        if (!askYesNo(ui, path + " exists - Overwrite anyway?", "FILE WARNING"))
            return false;
        if (::access(path.c_str(), W_OK) != 0) {
            showError(ui, "Cannot open " + path + "!", "FILE ERROR");
            return false;
        }
    } else if (!canCreateIn(path)) {
        showError(ui, "Cannot open file!", "FILE ERROR");
        return false;
    }

    const std::optional<std::vector<std::uint8_t>> plot = readFileBytes(kPlotFile);
    if (!plot) {
        showError(ui, "Cannot open plotinf for reading!", "FILE ERROR");
        return false;
    }
    // The copy is made whole before the target is touched: a plot file that breaks off
    // leaves the user's file as it was.
    const std::optional<std::string> copy =
        copyPlotText(std::string_view(reinterpret_cast<const char*>(plot->data()), plot->size()));
    if (!copy) {
        showError(ui, "Problem saving graphs.\nPlease try again.", "FILE ERROR");
        return false;
    }
    if (!replaceFile(path, *copy)) {
        showError(ui, strprintf("Cannot open %s for writing!", path.c_str()), "FILE ERROR");
        return false;
    }
    session.fileDialogBusy = false;
    return true;
}

} // namespace velmora

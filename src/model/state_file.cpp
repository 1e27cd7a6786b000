#include "model/state_file.h"

#include <algorithm>
#include <cstdio>

#include "common/file_io.h"
#include "common/text_format.h"
#include "session/session.h"

namespace velmora {

namespace {

// Takes the next line off `text` as the program's fixed line buffer holds it:
// cut at the newline, at a NUL and after kStateLineLength characters (the rest of a longer
// line is dropped, not taken for the next line). A carriage return before the newline, as a
// file written on Windows has, is not part of the line. False at the end of the text.
bool nextLine(std::string_view& text, std::string& line) {
    if (text.empty())
        return false;
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view content = text.substr(0, end);
    text.remove_prefix(end < text.size() ? end + 1 : end);
    if (!content.empty() && content.back() == '\r')
        content.remove_suffix(1);
    content = content.substr(0, std::min(content.find('\0'), content.size()));
    line.assign(content.substr(0, std::min(content.size(), kStateLineLength)));
    return true;
}

std::string countersLine(float counter, const StateCounters& state) {
    const auto& c = state.carried;
    return strprintf("%6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %1d\n", counter, c[0], c[1],
                     c[2], c[3], c[4], c[5], c[6], state.carriedDigit);
}

} // namespace

bool readStateText(Session& session, std::string_view text) {
    std::string line;
    if (!nextLine(text, line))
        return false;
    session.scenarioPath = line;

    StateCounters& state = session.state;
    if (nextLine(text, line)) {
        auto& c = state.carried;
        std::sscanf(line.c_str(), "%f %f %f %f %f %f %f %f %d", &state.startCounter, &c[0], &c[1],
                    &c[2], &c[3], &c[4], &c[5], &c[6], &state.carriedDigit);
    }
    // The counter names a working file "temp<counter>1.ret": it stays a digit. A counter of
    // 9 or more starts again at 0, and so does one that is negative or not a number.
    if (!(state.startCounter >= 0 && state.startCounter < 9))
        state.startCounter = 0;

    for (std::string& entry : session.recentFiles) {
        if (!nextLine(text, entry))
            entry.clear();
    }
    return true;
}

bool readStateFile(Session& session) {
    const std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(kStateFileName);
    if (!bytes) {
        session.state.startCounter = 0;
        std::string text(1, '\n');
        text += countersLine(1.0f, session.state);
        text.append(kRecentFileCommands.size(), '\n');
        replaceFile(kStateFileName, text);
        return false;
    }
    const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!readStateText(session, content))
        return false;

    std::string text = session.scenarioPath + "\n";
    text += countersLine(session.state.startCounter + 1, session.state);
    for (const std::string& entry : session.recentFiles)
        text += entry + "\n";
    replaceFile(kStateFileName, text);
    // An empty first line (as a newly created file has) names no scenario.
    return !session.scenarioPath.empty();
}

bool writeStateFile(Session& session) {
    std::string text = session.scenarioPath + "\n";
    text += countersLine(session.state.startCounter, session.state);
    for (const std::string& entry : session.recentFiles) {
        if (entry.size() >= 2)
            text += entry + "\n";
    }
    return replaceFile(kStateFileName, text);
}

std::vector<std::string> addRecentFile(Session& session, std::string_view path) {
    auto& entries = session.recentFiles;
    if (path.size() > 3) {
        std::move_backward(entries.begin(), entries.end() - 1, entries.end());
        entries[0] = path;
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            if (entries[i].empty())
                continue;
            std::size_t j = i + 1;
            while (j < entries.size()) {
                if (entries[j] == entries[i]) {
                    std::move(entries.begin() + static_cast<std::ptrdiff_t>(j) + 1, entries.end(),
                              entries.begin() + static_cast<std::ptrdiff_t>(j));
                    entries.back().clear();
                } else {
                    ++j;
                }
            }
        }
    }
    return recentFileMenuTexts(session);
}

std::vector<std::string> recentFileMenuTexts(const Session& session) {
    std::vector<std::string> texts;
    for (const std::string& entry : session.recentFiles) {
        if (entry.empty())
            break;
        texts.push_back(strprintf("(%zu) ", texts.size() + 1) + entry);
    }
    return texts;
}

} // namespace velmora

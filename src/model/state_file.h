#pragma once
// The state file "finance.dat" in the working folder: the last scenario, the start counter
// that names the working file of a New scenario, and the recent-files list behind the File
// menu's recent items.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Session;

inline constexpr const char* kStateFileName = "finance.dat";
// Paths and recent entries are read into buffers of 264 characters: at most 263 of text.
inline constexpr std::size_t kStateLineLength = 263;
// The command ids of the recent-file menu items, entry 0 first.
inline constexpr std::array<int, 6> kRecentFileCommands = {602, 603, 604, 605, 606, 609};

// Start-up: reads "finance.dat" into `scenarioPath`, the start counter and the recent list,
// and writes it back with the counter advanced. A missing file is created. True when it
// named a previous scenario.
bool readStateFile(Session& session);
// The text of the state file, as readStateFile takes it apart (tests and fuzzing). False
// when not even the first line can be read; the start counter always ends inside 0..9.
bool readStateText(Session& session, std::string_view text);
// The Exit command: writes the last scenario, the counter as held and the recent entries.
// False when the file could not be written (which the program passes over silently).
bool writeStateFile(Session& session);

// Puts `path` at the top of the recent list when it has more than three characters, drops
// its older duplicates, and returns the texts of the recent-file menu items.
std::vector<std::string> addRecentFile(Session& session, std::string_view path);
// The recent-file menu item texts, "(1) " + entry 0 and on, as far as the leading non-empty
// entries reach; no items (and no separator) when the first entry is empty.
std::vector<std::string> recentFileMenuTexts(const Session& session);

} // namespace velmora

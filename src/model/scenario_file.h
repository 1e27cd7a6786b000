#pragma once
// The scenario file (*.ret): the records one after the other, no header. Older, shorter
// files load with defaults for the blocks they lack.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace velmora {

class Session;
struct Scenario;

inline constexpr std::size_t kScenarioFileBaseSize = 7460;  // a complete file without events
inline constexpr std::size_t kScenarioShortFileSize = 4204; // header and account table only
// A complete file with a full event table: no scenario file is longer.
inline constexpr std::size_t kScenarioFileMaxSize = kScenarioFileBaseSize + 160 * 150;
inline constexpr const char* kFailedLoadName = "tmp01.ret";

// The bytes of a complete file holding the first `eventCount` events.
std::vector<std::uint8_t> encodeScenarioFile(const Scenario& scenario, int eventCount);

// Loads `scenarioPath` into the session. False without a message when the file cannot be
// opened; false with the "doesn't seem to be a valid" message (and a New scenario named
// "tmp01.ret") when it is too short or too long or its event count is impossible.
bool readScenario(Session& session);
// The same on bytes already read (tests and fuzzing); the path is only used in messages.
bool readScenarioBytes(Session& session, std::span<const std::uint8_t> bytes);

// Writes the records to `savePath`, replacing the file whole.
bool writeScenario(Session& session);
// Asks before overwriting, then writes `scenarioPath`.
bool saveScenarioAs(Session& session);
// The Open (saveAs false) and Save As back end for `scenarioPath`.
bool openScenarioFile(Session& session, bool saveAs);
// The save-changes prompt; Yes also saves. Callers abandon their action on Cancel, which is
// also the answer when the save failed.
MessageAnswer confirmSave(Session& session);
// Resets the scenario and creates its working file "./temp<counter>1.ret".
bool createNewScenarioFile(Session& session);

} // namespace velmora

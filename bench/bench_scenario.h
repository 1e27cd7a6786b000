#pragma once
// A JSON scenario loaded into a session the way opening its .ret file would, for the
// benchmarks.

#include <string>

namespace velmora {

class Session;

// Converts the JSON file, reads it back as a scenario file (named `path` in the session) and
// brings the Initial Values up to date. Aborts when the file is not a scenario.
void loadBenchScenario(Session& session, const std::string& jsonFile, const std::string& path);

// Once per program: changes into a new scratch folder named after `prefix` holding
// "maximal.ret" (the maximal scenario) and a state file that names it, as a program start
// finds them. Aborts when it cannot.
void prepareMaximalScenarioFolder(const char* prefix);

} // namespace velmora

#pragma once
// A scenario as JSON, for fixtures, scripts and people: every key is a record field's name.
// A key left out takes its New-by-hand value; bytes that text cannot show (reserved areas,
// what follows a string's terminator) travel as hex under "<field>Raw", so a file written
// by the program converts to JSON and back byte for byte.

#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

struct Scenario;

using Json = nlohmann::ordered_json;

// Far more than the JSON of a scenario with every event, account and raw field needs
// (150 kB pretty-printed, a few hundred with every raw field); a larger file is not read.
inline constexpr std::size_t kScenarioJsonMaxSize = 4 * 1024 * 1024;

// The scenario with its first `eventCount` events.
Json scenarioToJson(const Scenario& scenario, int eventCount);

// Builds the scenario from JSON on top of newByHandScenario(). False with a message naming
// the key when the JSON does not describe a scenario (unknown key, wrong type, a value the
// field cannot hold, too many events or accounts).
bool scenarioFromJson(const Json& json, Scenario& scenario, int& eventCount, std::string& error);

} // namespace velmora

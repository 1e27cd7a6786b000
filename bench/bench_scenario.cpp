/*
 * Turns a JSON scenario into the bytes a scenario file holds. It either reads them straight into a
 * session, or writes them as "maximal.ret" beside a state file in a fresh scratch folder.
 * Benchmarks thus start from the state that opening a file or starting the program produces. Every
 * failure, whether parsing, reading back, or creating and entering the folder, ends in std::abort
 * rather than a returned error.
 */
#include "bench_scenario.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"
#include "model/state_file.h"
#include "session/session.h"

namespace velmora {

void loadBenchScenario(Session& session, const std::string& jsonFile, const std::string& path) {
    std::ifstream in(jsonFile);
    std::stringstream text;
    text << in.rdbuf();
    Scenario scenario;
    int eventCount = 0;
    std::string error;
    if (!scenarioFromJson(Json::parse(text.str()), scenario, eventCount, error))
        std::abort();
    session.scenarioPath = path;
    // The path is set first, so the bytes read back under that name through the same reader a file
    // open uses.
    if (!readScenarioBytes(session, encodeScenarioFile(scenario, eventCount)))
        std::abort();
    syncInitialValues(session.scenario);
}

void prepareMaximalScenarioFolder(const char* prefix) {
    // Later calls in the same process keep the first folder and working directory.
    static bool prepared = false;
    if (prepared)
        return;
    std::string folder = std::string("/tmp/") + prefix + "-XXXXXX";
    // mkdtemp replaces the XXXXXX in place inside the string's buffer, so folder then holds the
    // real name used by chdir.
    if (::mkdtemp(folder.data()) == nullptr || ::chdir(folder.c_str()) != 0)
        std::abort();
    std::ifstream in(std::string(VELMORA_BENCH_DATA_DIR) + "/maximal_scenario.json");
    std::stringstream text;
    text << in.rdbuf();
    Scenario scenario;
    int eventCount = 0;
    std::string error;
    if (!scenarioFromJson(Json::parse(text.str()), scenario, eventCount, error))
        std::abort();
    const std::vector<std::uint8_t> bytes = encodeScenarioFile(scenario, eventCount);
    std::ofstream("maximal.ret", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Written as fixed text: maximal.ret is named on the first and third lines.
    std::ofstream(kStateFileName) << "maximal.ret\n0 0 0 0 0 0 0 0 0\nmaximal.ret\n";
    prepared = true;
}

} // namespace velmora

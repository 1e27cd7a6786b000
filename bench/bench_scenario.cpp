#include "bench_scenario.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"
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
    if (!readScenarioBytes(session, encodeScenarioFile(scenario, eventCount)))
        std::abort();
    syncInitialValues(session.scenario);
}

} // namespace velmora

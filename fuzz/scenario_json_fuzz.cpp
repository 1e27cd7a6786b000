// Any bytes as a JSON scenario (from-json): the reader takes them or refuses them with a
// message, and a scenario it takes converts back to JSON and to the same file bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmora::Json json = velmora::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return 0;
    velmora::Scenario scenario;
    int eventCount = 0;
    std::string error;
    if (!velmora::scenarioFromJson(json, scenario, eventCount, error)) {
        if (error.empty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    const auto bytes = velmora::encodeScenarioFile(scenario, eventCount);
    if (bytes.size() != velmora::kScenarioFileBaseSize + 160u * static_cast<unsigned>(eventCount))
        __builtin_trap();

    velmora::Scenario again;
    int againCount = 0;
    if (!velmora::scenarioFromJson(velmora::scenarioToJson(scenario, eventCount), again, againCount,
                                   error))
        __builtin_trap();
    if (velmora::encodeScenarioFile(again, againCount) != bytes)
        __builtin_trap();
    return 0;
}

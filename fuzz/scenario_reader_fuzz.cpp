// Any bytes given to the scenario file reader: it must load them or reject them, never read
// or write out of bounds, and what it loads must write out again.

#include <cstddef>
#include <cstdint>

#include "model/scenario_file.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::ScriptedUi ui;
    velmora::FixedClock clock;
    velmora::Session session(ui, clock);
    session.scenarioPath = "fuzz.ret";
    if (velmora::readScenarioBytes(session, {data, size})) {
        const auto bytes = velmora::encodeScenarioFile(session.scenario, session.eventCountLive);
        if (bytes.size() !=
            velmora::kScenarioFileBaseSize + 160u * static_cast<unsigned>(session.eventCountLive))
            __builtin_trap();
    }
    return 0;
}

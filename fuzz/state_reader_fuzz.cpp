// Any text given to the state file reader: lines are cut to their buffers, the start counter
// stays a digit, and the recent list and its menu can be built from whatever was read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/state_file.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::ScriptedUi ui;
    velmora::FixedClock clock;
    velmora::Session session(ui, clock);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!velmora::readStateText(session, text))
        return 0;
    const float counter = session.state.startCounter;
    if (!(counter >= 0 && counter < 9))
        __builtin_trap();
    if (session.scenarioPath.size() > velmora::kStateLineLength)
        __builtin_trap();
    for (const std::string& entry : session.recentFiles) {
        if (entry.size() > velmora::kStateLineLength)
            __builtin_trap();
    }
    const auto items = velmora::addRecentFile(session, session.scenarioPath);
    if (items.size() > session.recentFiles.size())
        __builtin_trap();
    return 0;
}

/*
 * Loads and saves the window placement and the report and banding options in the session's
 * preferences record. readPreferences sets defaults, overlays whatever the file decodes, then
 * clamps the window corner and forces the toolbar and list banding on. writePreferences takes the
 * window's final frame into the live settings, copies them into the record and replaces the file
 * with its encoding.
 */
#include "shell/preferences.h"

#include <cstdlib>

#include "common/file_io.h"
#include "common/text_format.h"
#include "model/record_codec.h"
#include "session/session.h"

namespace velmora {

namespace {

// Any left or top edge outside 10 to 300 becomes 10. For example, 5 and 350 both give 10, while
// 150 stays 150.
int edgeOnScreen(int edge) {
    return edge < 10 || edge > 300 ? 10 : edge;
}

} // namespace

// These defaults hold only when the file cannot be read; reportUseColumns gets no default here.
void readPreferences(Session& session, const std::string& path) {
    LiveSettings& live = session.live;
    live.windowLeft = 100;
    live.windowTop = 100;
    live.windowWidth = 600;
    live.windowHeight = 500;
    live.reportColorBanding = 0;
    live.reportBoxing = 0;
    live.hideStartFolder = 0;
    live.colorBanding = 0;
    // The first font's face is set to "Lucida" whether or not a preferences file exists.
    setBufferText(session.scenario.fonts[0].faceName, "Lucida");

    if (const auto bytes = readFileBytes(path)) {
        // A short file fills the record as far as it reaches.
        PreferencesRecord& p = session.scenario.preferences;
        // Every live field is then copied from the record, so fields beyond a short file's end
        // take the record's earlier contents rather than the defaults above.
        decodePrefix(p, *bytes);
        live.windowLeft = p.windowLeft;
        live.windowTop = p.windowTop;
        live.windowWidth = p.windowWidth;
        live.windowHeight = p.windowHeight;
        live.reportUseColumns = p.reportUseColumns;
        live.colorBanding = p.colorBanding;
        live.reportColorBanding = p.reportColorBanding;
        live.hideStartFolder = p.hideStartFolder;
        live.reportBoxing = p.reportBoxing;
    }
    live.windowLeft = edgeOnScreen(live.windowLeft);
    live.windowTop = edgeOnScreen(live.windowTop);
    live.toolbarVisible = true;
    // The stored banding value is always overridden, so colorBanding read from the file has no
    // lasting effect here.
    live.colorBanding = 1;
}

// The live settings are updated before the write, so they keep the new frame even when replacing
// the file fails.
bool writePreferences(Session& session, const WindowFrame& frame, const std::string& path) {
    LiveSettings& live = session.live;
    live.windowLeft = frame.left;
    live.windowTop = frame.top;
    // The absolute differences keep the sizes positive whatever order the frame's edges come in.
    // For example, left 100 and right 740 give a width of 640.
    live.windowWidth = std::abs(frame.right - frame.left);
    live.windowHeight = std::abs(frame.top - frame.bottom);
    PreferencesRecord& p = session.scenario.preferences;
    p.windowLeft = live.windowLeft;
    p.windowTop = live.windowTop;
    p.windowWidth = live.windowWidth;
    p.windowHeight = live.windowHeight;
    p.reportUseColumns = live.reportUseColumns;
    p.colorBanding = live.colorBanding;
    p.reportColorBanding = live.reportColorBanding;
    p.hideStartFolder = live.hideStartFolder;
    p.reportBoxing = live.reportBoxing;
    const auto bytes = encodeRecord(p);
    // Returns the result of replaceFile, so false means the file was not written.
    return replaceFile(path, bytes);
}

} // namespace velmora

#pragma once
// The preferences file "prefinf.dat": one PreferencesRecord (152 bytes) holding the window
// placement and the display and report switches, read at start-up and written at close.

#include <string>

namespace velmora {

class Session;

inline constexpr const char* kPreferencesFile = "prefinf.dat";

// The main window's frame in screen pixels.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The defaults (a 600 x 500 window at 100, 100; the switches off; the first font "Lucida"),
// then the stored record when the file exists. A left or top edge outside 10..300 becomes
// 10; the toolbar is shown and list banding is on whatever the file says.
void readPreferences(Session& session, const std::string& path = kPreferencesFile);
// The window's frame and the live switches into the record, which is written whole (its
// other fields as they stand, such as the margins of the scenario loaded last). False when
// it could not be written, which the program passes over silently.
bool writePreferences(Session& session, const WindowFrame& frame,
                      const std::string& path = kPreferencesFile);

} // namespace velmora

#pragma once
// Preferences ("pref") and the choice of the three display fonts.

#include "platform/dialog.h"
#include "platform/log_font.h"

namespace velmora {

class Session;

namespace preferences_dialog {
inline constexpr int kColorBanding = 701;
inline constexpr int kHideStartFolder = 702;
inline constexpr int kUseDefaultFonts = 703;
inline constexpr int kFolderFonts = 704;
inline constexpr int kValueFonts = 705;
inline constexpr int kHelpContext = 1572;
} // namespace preferences_dialog

// The fonts of the scenario, by their place in the scenario file.
enum class DisplayFont {
    Report = 0,       // the printer font of reports and printed schedules
    ResultsValue = 1, // the results' value font
    Folder = 2,       // the Scenario and Results folders' font
};

DialogTemplate preferencesTemplate();

// Runs Preferences; its two font buttons close it and go on to the font choice. kIdOk when
// the settings were stored.
int openPreferencesDialog(Session& session);

// The standard font dialog on the stored description; true when a font was chosen.
bool chooseDisplayFont(Session& session, DisplayFont font);

// The size in points of a font whose height is given in pixels at 96 dots per inch.
int fontPointSize(const LogFont& font);

} // namespace velmora

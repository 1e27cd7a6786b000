/*
 * Shows the Preferences dialog and stores the colour banding, start-folder and default-font
 * choices in both the live settings and the scenario's preferences record. The two font buttons
 * end the dialog with their own id. openPreferencesDialog then runs chooseDisplayFont, which opens
 * the platform font chooser on the stored LogFont for that font and marks the scenario modified.
 * For the folder font, it also sets the folder font scale from the font's point size.
 */
#include "editing/preferences_dialog.h"

#include <cstdlib>

#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using namespace preferences_dialog;

class PreferencesDialog final : public DialogProc {
public:
    explicit PreferencesDialog(Session& session) : session_(session) {}

    void init(Controls& d) override {
        // Each setting shows as checked only when its stored value is exactly 1.
        d.setChecked(kColorBanding, session_.live.colorBanding == 1);
        d.setChecked(kHideStartFolder, session_.live.hideStartFolder == 1);
        d.setChecked(kUseDefaultFonts, session_.scenario.preferences.useDefaultFonts == 1);
        // Run after the default-fonts box is set, so the font buttons start in the matching state.
        showFontButtons(d);
    }

    void command(Controls& d, int id, Notification) override {
        switch (id) {
        case kUseDefaultFonts:
            showFontButtons(d);
            break;
        case kFolderFonts:
        case kValueFonts:
            // The font buttons close the dialog with their own id, without storing the check
            // boxes; openPreferencesDialog then opens the font chooser.
            d.end(id);
            break;
        case kIdOk:
            ok(d);
            break;
        case kIdCancel:
            d.end(kIdCancel);
            break;
        case kIdHelp:
            session_.ui.showHelp(kHelpContext);
            break;
        default:
            break;
        }
    }

private:
    static void showFontButtons(Controls& d) {
        // Font buttons are enabled only while default fonts are unchecked.
        const bool chosenFonts = !d.checked(kUseDefaultFonts);
        d.setEnabled(kFolderFonts, chosenFonts);
        d.setEnabled(kValueFonts, chosenFonts);
    }

    void ok(Controls& d) {
        LiveSettings& live = session_.live;
        PreferencesRecord& stored = session_.scenario.preferences;
        // Each choice goes both into the live settings and into the scenario's stored preferences
        // record.
        live.colorBanding = stored.colorBanding = d.checked(kColorBanding) ? 1 : 0;
        live.hideStartFolder = stored.hideStartFolder = d.checked(kHideStartFolder) ? 1 : 0;
        const bool defaults = d.checked(kUseDefaultFonts);
        stored.useDefaultFonts = defaults ? 1 : 0;
        // Default fonts store a scale of 0; chosen fonts store the session's current folder font
        // scale.
        stored.fontScale = defaults ? 0.0f : session_.folderFontScale;
        session_.scenarioModified = true;
        d.end(kIdOk);
    }

    Session& session_;
};

} // namespace

DialogTemplate preferencesTemplate() {
    DialogTemplate t;
    t.name = "pref";
    t.title = "Preferences";
    t.width = 230;
    t.height = 130;
    t.controls = {
        checkBox(kColorBanding, "Use color banding on accounts and schedules", 10, 10, 210, 10),
        checkBox(kHideStartFolder, "Do not show Velmora Software Folder", 10, 24, 210, 10),
        checkBox(kUseDefaultFonts, "Use default fonts", 10, 42, 210, 10),
        pushButton(kFolderFonts, "Select Scenario/Results Folder Fonts", 20, 58, 180, 14),
        pushButton(kValueFonts, "Select Results Value Fonts", 20, 76, 180, 14),
        defaultButton(kIdOk, "OK", 30, 106, 50, 14),
        pushButton(kIdCancel, "Cancel", 90, 106, 50, 14),
        pushButton(kIdHelp, "Help", 150, 106, 50, 14),
    };
    return t;
}

int openPreferencesDialog(Session& session) {
    const DialogTemplate dialog = preferencesTemplate();
    PreferencesDialog proc(session);
    const int result = session.ui.runDialog(dialog, proc);
    if (result == kFolderFonts)
        chooseDisplayFont(session, DisplayFont::Folder);
    else if (result == kValueFonts)
        chooseDisplayFont(session, DisplayFont::ResultsValue);
    return result;
}

int fontPointSize(const LogFont& font) {
    // Scales the height's magnitude by 72/96, adding 48 so the division rounds to nearest: a
    // height of -16 gives 1200 / 96 = 12 points.
    return (std::abs(font.height) * 72 + 48) / 96;
}

bool chooseDisplayFont(Session& session, DisplayFont font) {
    LogFont& stored = session.scenario.fonts[static_cast<std::size_t>(font)];
    // The report font is a printer font; the others are screen fonts.
    static constexpr FontChoice kChoices[] = {{6, 78, true}, {8, 12, false}, {8, 14, false}};
    // Each DisplayFont value indexes its own entry, so the enum's order must match this array. A
    // false from the chooser returns before anything is marked modified.
    if (!session.ui.chooseFont(stored, kChoices[static_cast<std::size_t>(font)]))
        return false;
    session.scenarioModified = true;
    if (font == DisplayFont::ResultsValue) {
        session.resultsStale = true;
    } else if (font == DisplayFont::Folder) {
        // Point sizes up to 12 leave the scale as it was; 13 gives 0.5, and 14 or more gives 2.0
        // because the second test overrides the first.
        const int size = fontPointSize(stored);
        if (size > 12)
            session.folderFontScale = 0.5f;
        if (size >= 14)
            session.folderFontScale = 2.0f;
        session.scenario.preferences.fontScale = session.folderFontScale;
    }
    return true;
}

} // namespace velmora

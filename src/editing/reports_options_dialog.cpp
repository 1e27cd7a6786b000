/*
 * Builds and runs the Reports Options dialog, which has three title rows (a check box and an edit
 * field each), three report drawing switches and a Fonts button. `ReportsOptionsDialog::init`
 * loads the titles from the scenario's report titles and the switches from the session's live
 * settings. OK writes the titles back and writes each switch to both the live settings and the
 * stored preferences, then flags the session. Fonts opens the report font choice without closing
 * this dialog. Cancel ends it and changes nothing.
 */
#include "editing/reports_options_dialog.h"

#include <array>

#include "common/number_checks.h"
#include "common/text_format.h"
#include "editing/preferences_dialog.h"
#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using namespace reports_options_dialog;

// Control ids are offsets from `kTitle1` and `kUseTitle1` for n in 0..2, giving 601–603 for the
// check boxes and 604–606 for the fields, as the header numbers them.
constexpr int kTitleCount = 3;

class ReportsOptionsDialog final : public DialogProc {
public:
    explicit ReportsOptionsDialog(Session& session) : session_(session) {}

    void init(Controls& d) override {
        for (int n = 0; n < kTitleCount; ++n) {
            d.setText(kTitle1 + n, bufferText(title(n)));
            d.setChecked(kUseTitle1 + n, useTitle(n) == 1);
        }
        const LiveSettings& live = session_.live;
        d.setChecked(kColorBanding, live.reportColorBanding == 1);
        d.setChecked(kBoxing, live.reportBoxing == 1);
        d.setChecked(kColumns, live.reportUseColumns == 1);
    }

    void command(Controls& d, int id, Notification) override {
        switch (id) {
        case kFonts:
            chooseDisplayFont(session_, DisplayFont::Report);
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
    // Any n other than 0 or 1 selects title 3; callers only pass 0..`kTitleCount`-1.
    Chars<60>& title(int n) {
        ReportTitles& r = session_.scenario.reportTitles;
        return n == 0 ? r.title1 : n == 1 ? r.title2 : r.title3;
    }
    std::uint16_t& useTitle(int n) {
        ReportTitles& r = session_.scenario.reportTitles;
        return n == 0 ? r.useTitle1 : n == 1 ? r.useTitle2 : r.useTitle3;
    }

    // The dialog closes only through this path with `kIdOk`, so nothing is written to the scenario
    // or live settings on Cancel.
    void ok(Controls& d) {
        for (int n = 0; n < kTitleCount; ++n) {
            // An unchecked title keeps its old text for the next time it is used.
            if (d.checked(kUseTitle1 + n)) {
                // The field is read with a limit of 40 passed in, which is under the 60-character
                // title buffer.
                setBufferText(title(n), dialogFieldText(d, kTitle1 + n, 40));
                useTitle(n) = 1;
            } else {
                useTitle(n) = 0;
            }
        }
        LiveSettings& live = session_.live;
        PreferencesRecord& stored = session_.scenario.preferences;
        // The chained assignment stores the same 0 or 1 in the live setting and the stored
        // preference, so they agree after OK even if `init` showed a different live value.
        live.reportColorBanding = stored.reportColorBanding = d.checked(kColorBanding) ? 1 : 0;
        live.reportBoxing = stored.reportBoxing = d.checked(kBoxing) ? 1 : 0;
        live.reportUseColumns = stored.reportUseColumns = d.checked(kColumns) ? 1 : 0;
        // Both flags are set on every OK, even when nothing was changed.
        session_.resultsStale = true;
        session_.scenarioModified = true;
        d.end(kIdOk);
    }

    Session& session_;
};

} // namespace

DialogTemplate reportsOptionsTemplate() {
    DialogTemplate t;
    t.name = "options";
    t.title = "Reports Options";
    t.width = 250;
    t.height = 150;
    for (int n = 0; n < kTitleCount; ++n) {
        // Rows are 18 units apart (y = 10, 28, 46), and each check box sits one unit lower than
        // its field.
        const int y = 10 + n * 18;
        t.controls.push_back(
            checkBox(kUseTitle1 + n, strprintf("Title %d", n + 1), 10, y + 1, 45, 10));
        t.controls.push_back(editField(kTitle1 + n, 60, y, 180, 12));
    }
    t.controls.push_back(checkBox(kColorBanding, "Use color banding on reports", 10, 68, 160, 10));
    t.controls.push_back(checkBox(kBoxing, "Use rectangle boxing on reports", 10, 82, 160, 10));
    t.controls.push_back(checkBox(kColumns, "Use columns on reports", 10, 96, 160, 10));
    t.controls.push_back(pushButton(kFonts, "Fonts", 185, 80, 50, 14));
    t.controls.push_back(defaultButton(kIdOk, "OK", 40, 126, 50, 14));
    t.controls.push_back(pushButton(kIdCancel, "Cancel", 100, 126, 50, 14));
    t.controls.push_back(pushButton(kIdHelp, "Help", 160, 126, 50, 14));
    return t;
}

// The dialog's end code is returned: `kIdOk` from `ok`, `kIdCancel` from Cancel.
int openReportOptionsDialog(Session& session) {
    const DialogTemplate dialog = reportsOptionsTemplate();
    ReportsOptionsDialog proc(session);
    return session.ui.runDialog(dialog, proc);
}

} // namespace velmora

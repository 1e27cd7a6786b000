/*
 * Edits the scenario's group table: each of kGroupCount rows has a name and a random minimum and
 * maximum rate, at ids kName, kMinRate and kMaxRate plus the row. GroupsDialog fills only the rows
 * that have a name. On OK it reads every row in order and writes each value into the table as soon
 * as it passes. The first bad rate stops the loop with a warning and the dialog stays open, so
 * earlier rows keep their new values. The template is built anew on each opening and no open flag
 * is kept.
 */
#include "editing/groups_dialog.h"

#include "common/number_checks.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using namespace groups_dialog;

// Number of characters read from each rate field.
constexpr int kRateChars = 12;

class GroupsDialog final : public DialogProc {
public:
    explicit GroupsDialog(Session& session) : session_(session) {}

    void init(Controls& d) override {
        const GroupTable& g = session_.scenario.groups;
        for (int r = 0; r < kGroupCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            // Rows without a name are left as the template created them.
            if (bufferText(g.groupNames[i]).empty())
                continue;
            d.setText(kName + r, bufferText(g.groupNames[i]));
            d.setText(kMinRate + r,
                      strprintf("%-9.3f", static_cast<double>(g.groupRandomMinRate[i])));
            d.setText(kMaxRate + r,
                      strprintf("%-9.3f", static_cast<double>(g.groupRandomMaxRate[i])));
        }
    }

    void command(Controls& d, int id, Notification) override {
        if (id == kIdOk)
            ok(d);
        else if (id == kIdCancel)
            d.end(kIdCancel);
        else if (id == kIdHelp)
            session_.ui.showHelp(kHelpContext);
    }

private:
    void ok(Controls& d) {
        GroupTable& g = session_.scenario.groups;
        Ui& ui = session_.ui;
        for (int r = 0; r < kGroupCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            setBufferText(g.groupNames[i], dialogFieldText(d, kName + r, 20));
            // A name under two characters is still stored, but the row's rates are zeroed and
            // their checks skipped.
            if (bufferText(g.groupNames[i]).size() < 2) {
                g.groupRandomMinRate[i] = 0;
                g.groupRandomMaxRate[i] = 0;
                continue;
            }
            const double min = parseDecimalText(dialogFieldText(d, kMinRate + r, kRateChars));
            if (!inRange(min)) {
                showRangeError(ui);
                return;
            }
            // The minimum is written before the maximum is read, so a bad maximum leaves the new
            // minimum in place.
            g.groupRandomMinRate[i] = static_cast<float>(min);
            const double max = parseDecimalText(dialogFieldText(d, kMaxRate + r, kRateChars));
            if (!inRange(max)) {
                showRangeError(ui);
                return;
            }
            g.groupRandomMaxRate[i] = static_cast<float>(max);
            // Compared only after both are stored: entering 5 and 3 stores both values, warns and
            // keeps the dialog open.
            if (g.groupRandomMinRate[i] > g.groupRandomMaxRate[i]) {
                showWarning(ui, "The minimum rate must be less than the maximum rate.",
                            "Rate Error");
                return;
            }
        }
        // Reached only when every row passed; the session flags change only on this path.
        d.end(kIdOk);
        session_.resultsStale = true;
        session_.scenarioModified = true;
        session_.currentFolder = 1;
    }

    // The bounds are inclusive and match the message: -200 and 200 both pass.
    static bool inRange(double rate) { return rate >= -200 && rate <= 200; }
    static void showRangeError(Ui& ui) {
        showWarning(ui, "The rate must be between -200.00% and 200.00%.", "Rate Error");
    }

    Session& session_;
};

} // namespace

DialogTemplate groupsTemplate() {
    DialogTemplate t;
    t.name = "groups";
    t.title = "Groups";
    t.width = 250;
    t.height = 214;
    t.controls = {
        staticText("Group Name", 10, 8, 100, 8),
        staticText("Random Minimum Rate", 115, 8, 60, 16),
        staticText("Random Maximum Rate", 180, 8, 60, 16),
    };
    for (int r = 0; r < kGroupCount; ++r) {
        // Rows are 16 units apart starting at y 28, so row 1 sits at 44; with ten rows the last
        // ends at 184, above the buttons at 192.
        const int y = 28 + r * 16;
        t.controls.push_back(editField(kName + r, 10, y, 100, 12));
        t.controls.push_back(editField(kMinRate + r, 115, y, 55, 12));
        t.controls.push_back(editField(kMaxRate + r, 180, y, 55, 12));
    }
    t.controls.push_back(defaultButton(kIdOk, "OK", 40, 192, 50, 14));
    t.controls.push_back(pushButton(kIdCancel, "Cancel", 100, 192, 50, 14));
    t.controls.push_back(pushButton(kIdHelp, "Help", 160, 192, 50, 14));
    return t;
}

int openGroupsDialog(Session& session) {
    // The procedure holds only a session reference, so the dialog's edits go straight into the
    // session's group table.
    const DialogTemplate dialog = groupsTemplate();
    GroupsDialog proc(session);
    return session.ui.runDialog(dialog, proc);
}

} // namespace velmora

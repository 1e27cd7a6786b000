/*
 * Runs the Asset Allocation Withdrawal Options dialog, which writes the account table's
 * asset-allocation fields (mode, start age, minimum) and the event record at the position
 * openAssetAllocationDialog chooses. init shows the table's current values. The two check boxes
 * act as a pair in which at most one is on, and they update aaMode as they change. OK checks the
 * fields, then fills the event with its fixed description, end age 120 and kind, marks the
 * scenario modified and advances eventCountLive.
 */
#include "editing/asset_allocation_dialog.h"

#include <cmath>

#include "common/number_checks.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using namespace asset_allocation_dialog;

// Characters read from the age and minimum fields.
constexpr int kAgeChars = 10;
constexpr int kAmountChars = 12;

class AssetAllocationDialog final : public DialogProc {
public:
    AssetAllocationDialog(Session& session, int position)
        : session_(session), position_(position) {}

    void init(Controls& d) override {
        const AccountTable& t = session_.scenario.accounts;
        // aaMode: 0 off, 1 proportional, 2 equal.
        d.setChecked(kProportionalBox, t.aaMode == 1);
        d.setChecked(kEqualBox, t.aaMode == 2);
        d.setText(kStartAge, strprintf("%-3.1f", static_cast<double>(t.aaStartAge)));
        d.setText(kMinimum, strprintf("%-12.2f", static_cast<double>(t.aaMinimumWithdrawal)));
    }

    void command(Controls& d, int id, Notification) override {
        AccountTable& t = session_.scenario.accounts;
        switch (id) {
        case kProportionalBox:
        case kEqualBox: {
            // A pair with an off state: the box was toggled before this call.
            const int other = id == kProportionalBox ? kEqualBox : kProportionalBox;
            if (d.checked(id)) {
                d.setChecked(other, false);
                t.aaMode = id == kProportionalBox ? 1 : 2;
            } else {
                t.aaMode = 0;
            }
            break;
        }
        case kIdOk:
            ok(d);
            break;
        case kIdCancel:
            // Cancel records the cancellation on the session before closing the dialog.
            session_.eventDialogCancelled = true;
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
    void ok(Controls& d) {
        Scenario& s = session_.scenario;
        AccountTable& t = s.accounts;
        Ui& ui = session_.ui;
        FinancialEvent& event = s.events[static_cast<std::size_t>(position_)];

        // The start age is read into the event first, within 1..120; a refused value returns and
        // leaves the dialog open.
        if (!checkDialogNumber(d, ui, kStartAge, event.startAge, kAgeChars, 1, 120, 7,
                               "START AGE ERROR"))
            return;
        // aaMode is read again from the boxes at OK.
        t.aaMode = d.checked(kProportionalBox) ? 1 : d.checked(kEqualBox) ? 2 : 0;
        float value = 0;
        // The same start-age field is read a second time, with 0..120 as its range, for the
        // table's copy.
        if (!checkNumberText(ui, dialogFieldText(d, kStartAge, kAgeChars), value, 0, 120, 0,
                             "AGE ERROR"))
            return;
        // Whole years only: 65.7 becomes 65.
        t.aaStartAge = std::trunc(value);
        // Example: a minimum of 1234.56 goes into the event as 1234.56 and into the table as 1234;
        // trunc moves toward zero, so -5.5 becomes -5.
        if (!checkNumberText(ui, dialogFieldText(d, kMinimum, kAmountChars), value, -100000000.0,
                             100000000.0, 0, "AMOUNT ERROR"))
            return;
        event.amount = value;
        t.aaMinimumWithdrawal = std::trunc(value);

        setBufferText(event.description, kAssetAllocationDescription);
        // The event's start age is truncated only after it has been checked.
        event.startAge = std::trunc(event.startAge);
        event.endAge = 120;
        event.kind = kAssetAllocation;
        session_.resultsStale = true;
        session_.scenarioModified = true;
        ++session_.eventCountLive;
        d.end(kIdOk);
    }

    Session& session_;
    int position_;
};

} // namespace

DialogTemplate assetAllocationTemplate() {
    DialogTemplate t;
    t.name = "AA";
    t.title = "Asset Allocation Withdrawal Options";
    t.width = 230;
    t.height = 110;
    t.controls = {
        checkBox(kProportionalBox, "Proportional asset allocation withdrawal", 10, 10, 200, 10),
        checkBox(kEqualBox, "Equal asset allocation withdrawal", 10, 24, 200, 10),
        staticText("Age to start withdrawals", 10, 44, 110, 8),
        editField(kStartAge, 125, 42, 40, 12),
        staticText("Minimum withdrawal amount", 10, 62, 110, 8),
        editField(kMinimum, 125, 60, 70, 12),
        defaultButton(kIdOk, "OK", 30, 86, 50, 14),
        pushButton(kIdCancel, "Cancel", 90, 86, 50, 14),
        pushButton(kIdHelp, "Help", 150, 86, 50, 14),
    };
    return t;
}

int openAssetAllocationDialog(Session& session) {
    // The event goes at eventCountLive. When that is outside 0..kMaxEvents-1, the event limit is
    // shown and Cancel is returned without opening the dialog.
    const int position = session.eventCountLive;
    if (position < 0 || position >= kMaxEvents) {
        showEventLimit(session.ui);
        return kIdCancel;
    }
    // A new event starts from a cleared slot, as every event dialog's add mode does.
    if (!session.editInPlace)
        clearEvent(session.scenario.events[static_cast<std::size_t>(position)]);
    // Built anew on each call, unlike the cached templates of the other dialogs.
    const DialogTemplate dialog = assetAllocationTemplate();
    AssetAllocationDialog proc(session, position);
    return session.ui.runDialog(dialog, proc);
}

} // namespace velmora

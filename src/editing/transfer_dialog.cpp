// The Transfer dialog: an amount (or all of the funds) moved from one account to another.

#include <cmath>

#include "editing/account_picker.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"

namespace velmora {

namespace {

// Edits a Transfer event, keeping the From account in `auxA` and the To account in `accountId`.
class TransferDialog final : public EventDialogProc {
public:
    explicit TransferDialog(Session& session)
        : EventDialogProc(session, kTransfer, kTransferHelp) {}

private:
    void fill(Controls& dialog) override {
        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", event_.endAge);
        showNumber(dialog, kAmountField, "%-12.2f", event_.amount);
        showNumber(dialog, kApplyRateField, "%-6.2f", event_.adjustRate);
        // The picker choices are held in these pending copies, and they reach the event only at
        // the end of a successful `store`.
        pendingFrom_ = event_.auxA;
        pendingTo_ = event_.accountId;
        AccountTable& accounts = session_.scenario.accounts;
        // The Without option gives the list no "no account" entry, so a transfer always names a
        // listed account in each picker.
        fillAccountPicker(dialog, kFromAccountPicker, accounts, NoSelectionEntry::Without,
                          static_cast<std::uint16_t>(pendingFrom_));
        fillAccountPicker(dialog, kAccountPicker, accounts, NoSelectionEntry::Without,
                          static_cast<std::uint16_t>(pendingTo_));
        dialog.setChecked(kOneTimeBox, event_.oneTime != 0);
        dialog.setChecked(kInflationBox, event_.inflationAdjust != 0);
        dialog.setChecked(kTransferAllBox, event_.transferAll != 0);
        enableForTransferAll(dialog);
    }

    // Checks run in order and the first failure returns false, which keeps the dialog open. Fields
    // already read, such as the start age, stay written in `event_`.
    bool store(Controls& dialog) override {
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        // Ages are cut to whole years, so 65.7 becomes 65.
        event_.startAge = std::trunc(event_.startAge);
        // When the transfer is one-time or moves all funds, the end age is read and truncated
        // without an age check, because it does not bound those transfers.
        if (event_.transferAll != 0 || event_.oneTime != 0)
            event_.endAge = std::trunc(readNumber(dialog, kEndAgeField, kAgeChars));
        else if (!checkAge(dialog, kEndAgeField, event_.endAge, "END AGE ERROR"))
            return false;
        // With Transfer all set, the amount and rate are neither checked nor read, so the event
        // keeps its earlier values for them.
        if (event_.transferAll == 0) {
            if (!checkAmount(dialog, kAmountField, event_.amount, 1, "AMOUNT ERROR"))
                return false;
            if (!checkApplyRate(dialog))
                return false;
        }
        // The accounts are copied only after every check has passed.
        event_.auxA = pendingFrom_;
        event_.accountId = pendingTo_;
        return true;
    }

    void control(Controls& dialog, int id, Notification notification) override {
        switch (id) {
        case kFromAccountPicker:
            takePick(dialog, id, notification, pendingFrom_);
            break;
        case kAccountPicker:
            takePick(dialog, id, notification, pendingTo_);
            break;
        case kOneTimeBox:
            toggle(dialog, id, event_.oneTime);
            break;
        case kInflationBox:
            toggle(dialog, id, event_.inflationAdjust);
            break;
        case kTransferAllBox:
            // The enabled state is refreshed after the flag flips, so the yearly-only controls
            // follow the box right away.
            toggle(dialog, id, event_.transferAll);
            enableForTransferAll(dialog);
            break;
        default:
            break;
        }
    }

    void takePick(const Controls& dialog, int picker, Notification notification,
                  std::int16_t& pending) {
        if (notification != Notification::SelectionChanged &&
            notification != Notification::DoubleClicked)
            return;
        // If no account is picked, the pending id keeps its previous value.
        if (const Account* account = pickedAccount(dialog, picker, session_.scenario.accounts,
                                                   NoSelectionEntry::Without))
            pending = static_cast<std::int16_t>(account->id);
    }

    // All of the funds move at the start age: no amount, end, rate or yearly terms.
    void enableForTransferAll(Controls& dialog) {
        const bool yearly = event_.transferAll == 0;
        // All five controls are disabled while Transfer all is set and enabled again when it is
        // cleared.
        for (int id : {kAmountField, kEndAgeField, kApplyRateField, kOneTimeBox, kInflationBox})
            dialog.setEnabled(id, yearly);
    }

    std::int16_t pendingFrom_ = 0;
    std::int16_t pendingTo_ = 0;
};

// The labelled fields run down the left side, with entries at x = 90. The two account lists stack
// on the right, at y = 26 and y = 80.
DialogTemplate buildTransferTemplate() {
    constexpr int kFieldX = 90;
    TemplateBuilder t("transfer", "Transfer", 300, 178);
    t.field(kDescriptionField, "Description", 8, 8, kFieldX, 202)
        .field(kStartAgeField, "Start Age", 8, 26, kFieldX, 64)
        .field(kEndAgeField, "End Age", 8, 42, kFieldX, 64)
        .field(kAmountField, "Amount", 8, 58, kFieldX, 64)
        .field(kApplyRateField, "Apply Rate (%)", 8, 74, kFieldX, 64)
        .accountList(kFromAccountPicker, "From Account:", 164, 26, 128, 50)
        .accountList(kAccountPicker, "To Account:", 164, 80, 128, 50)
        .checkBox(kOneTimeBox, "One transaction only", 8, 96, 150)
        .checkBox(kInflationBox, "Apply inflation rate to transfer", 8, 110, 150)
        .checkBox(kTransferAllBox, "Transfer all funds at Start Age", 8, 124, 150)
        .okCancelHelp(156, kIdHelp);
    return t.build();
}

} // namespace

// The template is built on the first call. The same static object is returned afterwards, so the
// reference stays valid.
const DialogTemplate& transferTemplate() {
    static const DialogTemplate dialog = buildTransferTemplate();
    return dialog;
}

// The shared event-dialog runner drives this editor through `fill`, `store` and `control`.
int openTransferDialog(Session& session) {
    return openEventDialog<TransferDialog>(session, EventDialog::Transfer, transferTemplate());
}

} // namespace velmora

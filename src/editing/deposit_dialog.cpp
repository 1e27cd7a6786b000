// The Deposit dialog (template "income"): an amount paid into one account each year or once.

#include <cmath>

#include "editing/account_picker.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"

namespace velmora {

namespace {

// The Deposit event dialog. The account picked in the list is held in pendingAccount_ and copied
// into event_ only at the end of store, once every check has passed.
class DepositDialog final : public EventDialogProc {
public:
    explicit DepositDialog(Session& session) : EventDialogProc(session, kDeposit, kDepositHelp) {}

private:
    void fill(Controls& dialog) override {
        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", event_.endAge);
        showNumber(dialog, kAmountField, "%-12.2f", event_.amount);
        showNumber(dialog, kApplyRateField, "%-6.2f", event_.adjustRate);
        // The picker starts on the event's current account; fillAccountPicker sorts the account
        // table by name as it fills the list.
        pendingAccount_ = event_.accountId;
        fillAccountPicker(dialog, kAccountPicker, session_.scenario.accounts,
                          NoSelectionEntry::Without, static_cast<std::uint16_t>(pendingAccount_));
        dialog.setChecked(kOneTimeBox, event_.oneTime != 0);
        dialog.setChecked(kInflationBox, event_.inflationAdjust != 0);
        dialog.setChecked(kTaxDepositBox, event_.auxA != 0);
    }

    bool store(Controls& dialog) override {
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        // Ages are cut to whole years: 64.9 becomes 64.
        event_.startAge = std::trunc(event_.startAge);
        // A one-time deposit's end age is read without a range check; both paths are then
        // truncated.
        if (event_.oneTime != 0)
            event_.endAge = readNumber(dialog, kEndAgeField, kAgeChars);
        else if (!checkAge(dialog, kEndAgeField, event_.endAge, "END AGE ERROR"))
            return false;
        event_.endAge = std::trunc(event_.endAge);
        // A refused amount returns false before the account is stored.
        if (!checkAmount(dialog, kAmountField, event_.amount, 1, "AMOUNT ERROR"))
            return false;
        if (!checkApplyRate(dialog))
            return false;
        // Reached only when every check passed, so a refused OK leaves the event's account id as
        // it was.
        event_.accountId = pendingAccount_;
        return true;
    }

    void control(Controls& dialog, int id, Notification notification) override {
        switch (id) {
        case kAccountPicker:
            if (notification == Notification::SelectionChanged ||
                notification == Notification::DoubleClicked) {
                // A selection naming no account leaves pendingAccount_ unchanged; the id is
                // narrowed to int16 to match the event field.
                if (const Account* account =
                        pickedAccount(dialog, kAccountPicker, session_.scenario.accounts,
                                      NoSelectionEntry::Without))
                    pendingAccount_ = static_cast<std::int16_t>(account->id);
            }
            break;
        case kOneTimeBox:
            toggle(dialog, id, event_.oneTime);
            break;
        case kInflationBox:
            toggle(dialog, id, event_.inflationAdjust);
            break;
        case kTaxDepositBox:
            toggle(dialog, id, event_.auxA);
            break;
        default:
            break;
        }
    }

    // The id of the account picked so far; fill sets it from the event.
    std::int16_t pendingAccount_ = 0;
};

DialogTemplate buildDepositTemplate() {
    // Labels start at x 8 and fields at x 90, with the titled account list to their right at x
    // 168.
    constexpr int kFieldX = 90;
    TemplateBuilder t("income", "Deposit", 280, 170);
    t.field(kDescriptionField, "Description", 8, 8, kFieldX, 182)
        .field(kStartAgeField, "Start Age", 8, 26, kFieldX, 64)
        .field(kEndAgeField, "End Age", 8, 42, kFieldX, 64)
        .field(kAmountField, "Amount", 8, 58, kFieldX, 64)
        .field(kApplyRateField, "Apply Rate (%)", 8, 74, kFieldX, 64)
        .accountList(kAccountPicker, "Deposit to:", 168, 26, 104, 62)
        .checkBox(kOneTimeBox, "One time only deposit", 8, 96, 170)
        .checkBox(kInflationBox, "Apply inflation rate to deposits", 8, 110, 170)
        .checkBox(kTaxDepositBox, "Tax deposit at current tax rate", 8, 124, 170)
        .okCancelHelp(148, kIdHelp);
    return t.build();
}

} // namespace

const DialogTemplate& depositTemplate() {
    // Built once on first use and shared by every Deposit dialog.
    static const DialogTemplate dialog = buildDepositTemplate();
    return dialog;
}

int openDepositDialog(Session& session) {
    // No Deposit dialog opens while a Withdrawal dialog is open; 0 is returned instead.
    if (isEventDialogOpen(session, EventDialog::Withdrawal))
        return 0;
    return openEventDialog<DepositDialog>(session, EventDialog::Deposit, depositTemplate());
}

} // namespace velmora

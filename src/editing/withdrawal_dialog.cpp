// The Withdrawal dialog: an amount taken each year (or once), optionally from one account.

#include <cmath>

#include "common/number_checks.h"
#include "editing/account_picker.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"
#include "platform/ui.h"

namespace velmora {

namespace {

// Edits a Withdrawal event. `auxA` is the smart-withdrawal flag, and `years` marks whether
// `accountId` names an account of its own.
class WithdrawalDialog final : public EventDialogProc {
public:
    explicit WithdrawalDialog(Session& session)
        : EventDialogProc(session, kWithdrawal, kWithdrawalHelp) {}

private:
    void fill(Controls& dialog) override {
        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", event_.endAge);
        showNumber(dialog, kAmountField, "%-11.2f", event_.amount);
        showNumber(dialog, kApplyRateField, "%-6.2f", event_.adjustRate);
        // The minimum smart withdrawal shares the record position of a mortgage's taxes.
        showNumber(dialog, kMinimumSmartField, "%-11.2f", event_.propertyTaxes);
        // The With option adds a "no account" entry, which leaves the withdrawal to the general
        // withdrawal path.
        fillAccountPicker(dialog, kAccountPicker, session_.scenario.accounts,
                          NoSelectionEntry::With, static_cast<std::uint16_t>(event_.accountId));
        dialog.setChecked(kOneTimeBox, event_.oneTime != 0);
        dialog.setChecked(kInflationBox, event_.inflationAdjust != 0);
        // Any nonzero `auxA` shows as checked, and the engine's `withdrawal` applies `smartAmount`
        // only when `auxA` is nonzero.
        dialog.setChecked(kSmartWithdrawalBox, event_.auxA != 0);
    }

    bool store(Controls& dialog) override {
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        event_.startAge = std::trunc(event_.startAge);
        // A one-time withdrawal's end age is read without an age check and truncated.
        if (event_.oneTime != 0)
            event_.endAge = std::trunc(readNumber(dialog, kEndAgeField, kAgeChars));
        else if (!checkAge(dialog, kEndAgeField, event_.endAge, "END AGE ERROR"))
            return false;
        if (!checkAmount(dialog, kAmountField, event_.amount, 1, "AMOUNT ERROR"))
            return false;
        if (!checkApplyRate(dialog))
            return false;
        // The minimum is read without a range check, and `smartAmount` later clamps the yearly
        // value up to it.
        event_.propertyTaxes = readNumber(dialog, kMinimumSmartField, kAgeChars);

        const Account* account = pickedAccount(dialog);
        // With no account picked, `years` is set to 0. The engine's `withdrawal` then skips the
        // own-account step and sends the whole amount through `Withdraw`.
        if (account == nullptr) {
            event_.accountId = static_cast<std::int16_t>(kNoAccount);
            event_.years = 0;
            return true;
        }
        // Picking an account that belongs to an Asset Allocation keeps the dialog open, after the
        // error has been shown.
        if (!mayWithdrawFrom(*account))
            return false;
        event_.accountId = static_cast<std::int16_t>(account->id);
        // This marker is what the engine's `withdrawal` tests before drawing from `accountId`
        // first.
        event_.years = kOwnWithdrawalAccount;
        return true;
    }

    // Cancel is refused as well while the picked account is part of an Asset Allocation, and
    // `mayWithdrawFrom` shows the same error.
    bool mayCancel(Controls& dialog) override {
        const Account* account = pickedAccount(dialog);
        return account == nullptr || mayWithdrawFrom(*account);
    }

    void control(Controls& dialog, int id, Notification) override {
        switch (id) {
        case kOneTimeBox:
            toggle(dialog, id, event_.oneTime);
            break;
        case kInflationBox:
            toggle(dialog, id, event_.inflationAdjust);
            break;
        case kSmartWithdrawalBox:
            toggle(dialog, id, event_.auxA);
            break;
        default:
            break;
        }
    }

    // Looks up the selection in the shared account list, counting the "no account" entry, and
    // returns null when that entry or nothing is picked.
    const Account* pickedAccount(const Controls& dialog) {
        return velmora::pickedAccount(dialog, kAccountPicker, session_.scenario.accounts,
                                      NoSelectionEntry::With);
    }

    // The Asset Allocation Withdrawal draws from its accounts itself.
    bool mayWithdrawFrom(const Account& account) {
        // `aaSelected` is indexed by the account's slot, and only the value 1 counts as part of
        // the allocation.
        if (session_.scenario.extras.aaSelected[static_cast<std::size_t>(slotOf(account))] != 1)
            return true;
        showError(session_.ui, "You cannot select an account that is part of an Asset Allocation!",
                  "Account Warning");
        return false;
    }
};

DialogTemplate buildWithdrawalTemplate() {
    constexpr int kFieldX = 106;
    TemplateBuilder t("withdrawal", "Withdrawal", 292, 182);
    t.field(kDescriptionField, "Description", 8, 8, kFieldX, 178)
        .field(kStartAgeField, "Start Age", 8, 26, kFieldX, 60)
        .field(kEndAgeField, "End Age", 8, 42, kFieldX, 60)
        .field(kAmountField, "Amount", 8, 58, kFieldX, 60)
        .field(kApplyRateField, "Apply Rate (%)", 8, 74, kFieldX, 60)
        .field(kMinimumSmartField, "Minimum smart withdrawal", 8, 90, kFieldX, 60)
        .accountList(kAccountPicker, "Withdrawal Account", 180, 26, 104, 78)
        .checkBox(kOneTimeBox, "One time only withdrawal", 8, 110, 170)
        .checkBox(kInflationBox, "Apply inflation rate to withdrawal", 8, 124, 170)
        .checkBox(kSmartWithdrawalBox, "Use smart withdrawal", 8, 138, 170)
        .okCancelHelp(160, kIdHelp);
    return t.build();
}

} // namespace

// The template is built once, on first use, and kept in a static.
const DialogTemplate& withdrawalTemplate() {
    static const DialogTemplate dialog = buildWithdrawalTemplate();
    return dialog;
}

// While a Deposit dialog is open, returns 0 without opening the Withdrawal dialog.
int openWithdrawalDialog(Session& session) {
    if (isEventDialogOpen(session, EventDialog::Deposit))
        return 0;
    return openEventDialog<WithdrawalDialog>(session, EventDialog::Withdrawal,
                                             withdrawalTemplate());
}

} // namespace velmora

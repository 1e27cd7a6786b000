// The Fundamentals dialog: from its start age on, new tax and inflation rates and, when an
// account's rate was changed through the Account Rate form, that account's new rate.

#include <cmath>

#include "common/number_checks.h"
#include "editing/account_picker.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"

namespace velmora {

namespace {

// Edits a Fundamentals record, which reuses the event's fields: amount holds the tax rate,
// downPayment the inflation rate, and rate together with accountId holds an account's new rate.
class FundamentalsDialog final : public EventDialogProc {
public:
    explicit FundamentalsDialog(Session& session)
        : EventDialogProc(session, kFundamentals, kFundamentalsHelp) {}

private:
    void fill(Controls& dialog) override {
        if (addMode()) {
            // A new record names no account until a rate is changed through the Account Rate form.
            event_.accountId = static_cast<std::int16_t>(kNoAccount);
            takeEarlierRates();
        }
        fillAccountPicker(dialog, kAccountPicker, session_.scenario.accounts,
                          NoSelectionEntry::With, static_cast<std::uint16_t>(event_.accountId));
        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kTaxRateField, "%-6.2f", event_.amount);
        showNumber(dialog, kInflationRateField, "%-6.2f", event_.downPayment);
    }

    // A new event starts from the rates in force before it.
    void takeEarlierRates() {
        // Walks back from the record just before the edit position, so the most recent earlier
        // Fundamentals event wins. For example, with Fundamentals events at 0 and 3 and
        // eventCountLive 5, event 3's rates are taken.
        for (int i = session_.eventCountLive - 1; i >= 0; --i) {
            const FinancialEvent& earlier = session_.scenario.events[static_cast<std::size_t>(i)];
            if (earlier.kind == kFundamentals) {
                event_.amount = earlier.amount;
                event_.downPayment = earlier.downPayment;
                event_.rate = earlier.rate;
                return;
            }
        }
        // With no earlier Fundamentals event, the header's tax and inflation rates are used, and
        // rate is left as init reset it.
        event_.amount = session_.scenario.header.taxRate;
        event_.downPayment = session_.scenario.header.inflationRate;
    }

    bool store(Controls& dialog) override {
        if (const Account* account = picked(dialog)) {
            // rateEdited_ records only that the Account Rate form was opened, not for which
            // account. The account picked at OK is stored with its working rate, while a picked
            // account without an edit leaves accountId as it was.
            if (rateEdited_) {
                event_.accountId = static_cast<std::int16_t>(account->id);
                event_.rate = account->workingRate;
            }
        } else {
            event_.accountId = static_cast<std::int16_t>(kNoAccount);
        }
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        // The start age is kept in whole years, so 65.7 becomes 65, and the event spans that
        // single age.
        event_.startAge = std::trunc(event_.startAge);
        event_.endAge = event_.startAge;
        Ui& ui = session_.ui;
        // Tax and inflation rates both accept 0 to 1000 with message 4; a failed inflation check
        // leaves the tax rate already stored.
        if (!checkDialogNumber(dialog, ui, kTaxRateField, event_.amount, kAgeChars, 0, 1000, 4,
                               "TAX RATE ERROR"))
            return false;
        return checkDialogNumber(dialog, ui, kInflationRateField, event_.downPayment, kAgeChars, 0,
                                 1000, 4, "INFLATION RATE ERROR");
    }

    void control(Controls& dialog, int id, Notification notification) override {
        // The button and a double-click on an account in the list do the same thing.
        const bool changeRate =
            id == kChangeRateButton ||
            (id == kAccountPicker && notification == Notification::DoubleClicked);
        if (!changeRate)
            return;
        Account* account = picked(dialog);
        if (account == nullptr)
            return;
        // The form's result is not checked, so rateEdited_ is set even when the rate form was
        // cancelled.
        openAccountRateDialog(session_, *account);
        rateEdited_ = true;
    }

    Account* picked(const Controls& dialog) {
        return pickedAccount(dialog, kAccountPicker, session_.scenario.accounts,
                             NoSelectionEntry::With);
    }

    bool rateEdited_ = false;
};

DialogTemplate buildFundamentalsTemplate() {
    constexpr int kFieldX = 84;
    TemplateBuilder t("fundamentals", "Fundamentals", 280, 150);
    t.field(kDescriptionField, "Description", 8, 8, kFieldX, 188)
        .field(kStartAgeField, "Start Age", 8, 26, kFieldX, 56)
        .field(kTaxRateField, "Tax Rate (%)", 8, 42, kFieldX, 56)
        .field(kInflationRateField, "Inflation Rate (%)", 8, 58, kFieldX, 56)
        .accountList(kAccountPicker, "Select account.", 152, 26, 120, 66)
        .button(kChangeRateButton, "Press to change selected account's rate", 8, 100, 264)
        .okCancelHelp(128, kIdHelp);
    return t.build();
}

} // namespace

const DialogTemplate& fundamentalsTemplate() {
    // Built on first use and then shared by every later opening.
    static const DialogTemplate dialog = buildFundamentalsTemplate();
    return dialog;
}

int openFundamentalsDialog(Session& session) {
    return openEventDialog<FundamentalsDialog>(session, EventDialog::Fundamentals,
                                               fundamentalsTemplate());
}

} // namespace velmora

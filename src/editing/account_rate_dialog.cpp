// The Account Rate form that the Fundamentals dialog opens: the working rate of one account.

#include <string>

#include "calculators/effective_rate.h"
#include "common/number_checks.h"
#include "common/text_format.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"

namespace velmora {

namespace {

// Characters of the rate field that are read; longer text is cut to this length before it is
// checked.
constexpr std::size_t kRateChars = 12;

class AccountRateDialog final : public DialogProc {
public:
    AccountRateDialog(Session& session, Account& account) : session_(session), account_(account) {}

    void init(Controls& dialog) override {
        dialog.setText(kAccountNameField, bufferText(account_.name));
        showNumber(dialog, kEffectiveRateField, "%-8.3f", account_.workingRate);
    }

    void command(Controls& dialog, int id, Notification) override {
        if (id == kEffectiveRateButton) {
            // The calculator receives this dialog's rate field, not the account.
            openEffectiveRateCalculator(session_, RateField{&dialog, kEffectiveRateField});
            return;
        }
        if (id == kIdCancel) {
            dialog.end(kIdCancel);
            return;
        }
        if (id != kIdOk)
            return;
        // Nothing is stored until OK.
        std::string text = dialog.text(kEffectiveRateField);
        if (text.size() > kRateChars)
            text.resize(kRateChars);
        // Only a rate from -200 to 200 is accepted; a refused rate returns without ending, so the
        // dialog stays open for correction.
        if (!checkNumberText(session_.ui, text, account_.workingRate, -200, 200, 0, "RATE ERROR"))
            return;
        // Set only after the rate passed its check, so a refused OK leaves the flag as it was.
        session_.resultsStale = true;
        dialog.end(kIdOk);
    }

private:
    Session& session_;
    Account& account_;
};

DialogTemplate buildAccountRateTemplate() {
    TemplateBuilder t("account", "Account Rate", 220, 92);
    t.field(kAccountNameField, "Account", 8, 8, 84, 128, ControlKind::ReadOnlyEdit)
        .field(kEffectiveRateField, "Effective Yearly Rate", 8, 26, 84, 56)
        .button(kEffectiveRateButton, "Calculate Effective Yearly Rate", 8, 46, 204)
        .okCancelHelp(70, 0);
    return t.build();
}

} // namespace

const DialogTemplate& accountRateTemplate() {
    // Built once, on first use, and kept; the returned reference stays valid for the program's
    // life.
    static const DialogTemplate dialog = buildAccountRateTemplate();
    return dialog;
}

int openAccountRateDialog(Session& session, Account& account) {
    // proc lives in this frame, so the account reference it holds must outlive runSingleDialog.
    AccountRateDialog proc(session, account);
    return runSingleDialog(session, EventDialog::AccountRate, accountRateTemplate(), proc);
}

} // namespace velmora

// The Loan dialog: an asset bought on credit and deposited to an account, maybe sold later.

#include <cmath>
#include <cstdint>

#include "calculators/calculator_dialogs.h"
#include "common/number_checks.h"
#include "common/payment.h"
#include "common/text_format.h"
#include "editing/account_picker.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"

namespace velmora {

namespace {

// Loan editor: fill copies event_ into the controls, store validates each field in screen order
// and writes it back into event_, stopping at the first bad one, and control handles Calculate and
// picks of the deposit account. The picked account is held in pendingAccount_ and only reaches
// event_ through a store that gets past every check.
class LoanDialog final : public EventDialogProc {
public:
    explicit LoanDialog(Session& session) : EventDialogProc(session, kLoan, kLoanHelp) {}

private:
    void fill(Controls& dialog) override {
        showDescription(dialog);
        showNumber(dialog, kStartAgeField, "%-6.2f", event_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", event_.endAge);
        showNumber(dialog, kRateField, "%-6.2f", event_.rate);
        showNumber(dialog, kAmountField, "%-12.2f", event_.amount);
        showNumber(dialog, kDownPaymentField, "%-12.2f", event_.downPayment);
        // The sell age is kept in event_.adjustRate, both here and in store.
        showNumber(dialog, kSellAgeField, "%-6.2f", event_.adjustRate);
        dialog.setText(kYearsField, strprintf("%-2d", event_.years));
        showMonthlyPayment(dialog);
        // Seeded from the event so the picker selects its current account, and a store with no new
        // pick keeps it.
        pendingAccount_ = event_.accountId;
        fillAccountPicker(dialog, kAccountPicker, session_.scenario.accounts,
                          NoSelectionEntry::Without, static_cast<std::uint16_t>(pendingAccount_));
    }

    // OK and Calculate share these steps.
    bool store(Controls& dialog) override {
        Ui& ui = session_.ui;
        readDescription(dialog);
        if (!checkAge(dialog, kStartAgeField, event_.startAge, "START AGE ERROR"))
            return false;
        // Ages are kept whole: a typed 65.7 is stored as 65.
        event_.startAge = std::trunc(event_.startAge);
        if (!checkAge(dialog, kEndAgeField, event_.endAge, "PAYOFF AGE ERROR"))
            return false;
        event_.endAge = std::trunc(event_.endAge);
        if (!checkDialogNumber(dialog, ui, kRateField, event_.rate, kAgeChars, 1, 1000, 6,
                               "RATE ERROR"))
            return false;
        // The amount must be at least 1, while the down payment may be 0; the || chain stops at
        // the first failing field.
        if (!checkAmount(dialog, kAmountField, event_.amount, 1, "AMOUNT ERROR") ||
            !checkAmount(dialog, kDownPaymentField, event_.downPayment, 0, "AMOUNT ERROR"))
            return false;
        if (!checkDialogNumber(dialog, ui, kSellAgeField, event_.adjustRate, kAgeChars, 0, 120, 3,
                               "SELL AGE ERROR"))
            return false;
        event_.adjustRate = std::trunc(event_.adjustRate);
        std::int32_t years = 0;
        if (!checkDialogNumber(dialog, ui, kYearsField, years, kAgeChars, 1, 100, 5,
                               "NO OF YEARS ERROR"))
            return false;
        // The checked range 1..100 fits the event's int16 field.
        event_.years = static_cast<std::int16_t>(years);

        // Only the financed part is amortised over years * 12 months: amount 20000 with 5000 down
        // over 5 years gives 15000 spread over 60 payments.
        event_.monthlyPayment =
            MonthlyPayment(event_.amount - event_.downPayment, calculatorMonthlyRate(event_.rate),
                           event_.years * 12);
        // Redrawn here so Calculate, which only runs store, shows the new payment without closing
        // the dialog.
        showMonthlyPayment(dialog);

        event_.accountId = pendingAccount_;
        // The deposit account's rate becomes the event's appreciation rate; when the id isn't
        // found, position is negative and the old rate stays.
        const int position = findAccountById(session_.scenario.accounts, event_.accountId);
        if (position >= 0)
            event_.appreciationRate =
                session_.scenario.accounts.accounts[static_cast<std::size_t>(position)].rate;
        return true;
    }

    void control(Controls& dialog, int id, Notification notification) override {
        if (id == kCalculateButton) {
            // Its result is ignored: the dialog stays open whether or not the fields passed.
            store(dialog);
            return;
        }
        if (id == kAccountPicker && (notification == Notification::SelectionChanged ||
                                     notification == Notification::DoubleClicked)) {
            // A null result leaves the pending account unchanged.
            if (const Account* account = pickedAccount(
                    dialog, kAccountPicker, session_.scenario.accounts, NoSelectionEntry::Without))
                pendingAccount_ = static_cast<std::int16_t>(account->id);
        }
    }

    // The loan's payment is shown as printed, without the money form.
    void showMonthlyPayment(Controls& dialog) {
        showNumber(dialog, kMonthlyPaymentField, "%-11.2f", event_.monthlyPayment);
    }

    // Account id chosen in the picker but not yet stored into event_.
    std::int16_t pendingAccount_ = 0;
};

DialogTemplate buildLoanTemplate() {
    // Every row passes this same value, which keeps the edit fields in line.
    constexpr int kFieldX = 86;
    TemplateBuilder t("loan", "Loan", 290, 188);
    t.field(kDescriptionField, "Description", 8, 8, kFieldX, 196)
        .field(kStartAgeField, "Start Age", 8, 26, kFieldX, 60)
        .field(kEndAgeField, "Payoff Age", 8, 42, kFieldX, 60)
        .field(kRateField, "Rate (%)", 8, 58, kFieldX, 60)
        .field(kAmountField, "Amount", 8, 74, kFieldX, 60)
        .field(kDownPaymentField, "Down Payment", 8, 90, kFieldX, 60)
        .field(kSellAgeField, "Sell asset age", 8, 106, kFieldX, 60)
        .field(kYearsField, "No of Years", 8, 122, kFieldX, 60)
        .field(kMonthlyPaymentField, "Monthly Payment", 8, 138, kFieldX, 60,
               ControlKind::ReadOnlyEdit)
        .accountList(kAccountPicker, "Deposit To:", 160, 26, 122, 80)
        .button(kCalculateButton, "Calculate", 196, 136, 50)
        .okCancelHelp(166, kIdHelp);
    return t.build();
}

} // namespace

const DialogTemplate& loanTemplate() {
    // Built on first use and kept for the program's life; C++ runs the initialisation of this
    // local static once, even with concurrent callers.
    static const DialogTemplate dialog = buildLoanTemplate();
    return dialog;
}

int openLoanDialog(Session& session) {
    return openEventDialog<LoanDialog>(session, EventDialog::Loan, loanTemplate());
}

} // namespace velmora

// The Initial Values form: the scenario's start and end ages, birthday, tax and inflation
// rates, with the account totals and mean rates shown beside them.

#include <cmath>
#include <cstdint>

#include "calculators/calculator_dialogs.h"
#include "common/money_text.h"
#include "common/number_checks.h"
#include "common/text_format.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialog.h"
#include "model/scenario.h"
#include "platform/ui.h"

namespace velmora {

namespace {

// Edits the scenario header in place through header_ and keeps a copy taken on opening, so Cancel
// can put back the fields this form writes. Only the ages, the birthday and the tax and inflation
// rates are editable; the account totals and mean rates are shown read-only.
class InitialValuesDialog final : public DialogProc {
public:
    explicit InitialValuesDialog(Session& session)
        : session_(session), header_(session.scenario.header) {}

    void init(Controls& dialog) override {
        // The header is synced before the copy is taken, so Cancel returns to the synced values
        // rather than to those from before the dialog opened.
        syncInitialValues(session_.scenario);
        remembered_ = header_;
        resultsWereStale_ = session_.resultsStale;
        // Called after the copy, so any change it makes to header_ is undone by Cancel.
        applyBirthdayToStartAge(header_, session_.clock.today());

        // The start age shows three decimals, where the end age shows two.
        showNumber(dialog, kStartAgeField, "%-6.3f", header_.startAge);
        showNumber(dialog, kEndAgeField, "%-6.2f", header_.endAge);
        dialog.setText(kBirthMonthField, strprintf("%2d", header_.birthMonth));
        dialog.setText(kBirthDayField, strprintf("%2d", header_.birthDay));
        dialog.setChecked(kUseBirthdayBox, header_.useBirthday == 1);
        showMoney(dialog, kInitialInvestmentField, header_.initialInvestmentSavings);
        showMoney(dialog, kInitialTaxFreeField, header_.initialTaxFreeSavings);
        showMoney(dialog, kInitialRetirementField, header_.initialRetirementSavings);
        showMoney(dialog, kInitialEquityField, header_.initialEquity);
        showMoney(dialog, kInitialAssetsField, header_.initialAssets);
        showNumber(dialog, kInvestmentRateField, "%-7.2f", header_.investmentRate);
        showNumber(dialog, kTaxFreeRateField, "%-7.2f", header_.taxFreeRate);
        showNumber(dialog, kRetirementRateField, "%-7.2f", header_.retirementRate);
        showNumber(dialog, kEquityRateField, "%-7.2f", header_.equityAppreciationRate);
        showNumber(dialog, kAssetRateField, "%-7.2f", header_.assetDepreciationRate);
        showNumber(dialog, kTaxRateField, "%-7.2f", header_.taxRate);
        showNumber(dialog, kInflationRateField, "%-7.2f", header_.inflationRate);
        // Summed in double: the first term is widened and each float term after it is promoted, so
        // the total is not rounded to float between additions.
        const double total = static_cast<double>(header_.initialInvestmentSavings) +
                             header_.initialTaxFreeSavings + header_.initialRetirementSavings +
                             header_.initialEquity + header_.initialAssets;
        showMoney(dialog, kTotalAmountField, total);
    }

    void command(Controls& dialog, int id, Notification) override {
        switch (id) {
        case kIdOk:
            if (store(dialog)) {
                session_.resultsStale = true;
                session_.scenarioModified = true;
                dialog.end(kIdOk);
            }
            break;
        case kIdCancel:
            // Cancel always closes the dialog; it restores the header, marks the dialog cancelled
            // and leaves scenarioModified as it was.
            restore();
            session_.eventDialogCancelled = true;
            dialog.end(kIdCancel);
            break;
        // The check box takes effect at once, not at OK, and redisplays the start age.
        case kUseBirthdayBox:
            switchBirthday(dialog);
            break;
        case kIdHelp:
            session_.ui.showHelp(kInitialValuesHelp);
            break;
        default:
            break;
        }
    }

private:
    static void showMoney(Controls& dialog, int field, double value) {
        dialog.setText(field, moneyText("%-11.2f", value));
    }

    // The birthday is stored as soon as it passes, even when a later field fails.
    bool storeBirthday(Controls& dialog) {
        // Read into an int32 and narrowed to the header's int16 only after the 1 to 12 check, so
        // the cast always fits.
        std::int32_t month = 0;
        if (!checkDialogNumber(dialog, session_.ui, kBirthMonthField, month, kBirthChars, 1, 12, 9,
                               "BIRTH MONTH ERROR"))
            return false;
        header_.birthMonth = static_cast<std::int16_t>(month);
        // The session keeps its own copy of the birthday, which restore also rolls back.
        session_.birthMonth = month;
        std::int32_t day = 0;
        // The day is checked only against 1 to 31, whatever the month; a month already stored
        // stays when the day fails.
        if (!checkDialogNumber(dialog, session_.ui, kBirthDayField, day, kBirthChars, 1, 31, 10,
                               "BIRTH DAY ERROR"))
            return false;
        header_.birthDay = static_cast<std::int16_t>(day);
        session_.birthDay = day;
        return true;
    }

    bool checkStartAge(Controls& dialog, float& target) {
        return checkDialogNumber(dialog, session_.ui, kStartAgeField, target, kAgeChars, 1, 120, 7,
                                 "START AGE ERROR");
    }

    // The ages and rates are stored only once all of them pass.
    bool store(Controls& dialog) {
        Ui& ui = session_.ui;
        if (!storeBirthday(dialog))
            return false;
        // Ages are read into locals and reach the header only after every later check passes.
        float startAge = 0;
        float endAge = 0;
        if (!checkStartAge(dialog, startAge) ||
            !checkDialogNumber(dialog, ui, kEndAgeField, endAge, kAgeChars, 1, 120, 7,
                               "END AGE ERROR"))
            return false;
        // Whole years are compared: start 20.5 and end 120 give 120 - 20 = 100 and are refused,
        // while start 21 gives 99 and passes.
        if (std::trunc(endAge) - std::trunc(startAge) >= 100) {
            showError(ui, "The age range must be less than 100!", "Age Range Error!");
            return false;
        }
        // Inflation is read and range-checked here with its own message instead of through
        // checkDialogNumber; -20 and 20 themselves pass.
        const double inflationRate = fieldDecimal(dialog, kInflationRateField, kAgeChars);
        if (inflationRate < -20 || inflationRate > 20) {
            showError(ui, "The inflation rate must be between -20.0% and 20.0%",
                      "INFLATION RATE ERROR");
            return false;
        }
        float taxRate = 0;
        if (!checkDialogNumber(dialog, ui, kTaxRateField, taxRate, kAgeChars, 0, 1000, 4,
                               "TAX RATE ERROR"))
            return false;
        // All four values are written together, so a failure above changes none of them, though
        // the birthday may already be stored.
        header_.inflationRate = static_cast<float>(inflationRate);
        header_.taxRate = taxRate;
        header_.endAge = endAge;
        header_.startAge = startAge;
        return true;
    }

    void switchBirthday(Controls& dialog) {
        float startAge = 0;
        // With an invalid start age, the box is set back to match the stored useBirthday and
        // nothing else changes.
        if (!checkStartAge(dialog, startAge)) {
            dialog.setChecked(kUseBirthdayBox, header_.useBirthday == 1);
            return;
        }
        // The typed start age is stored before applyBirthdayToStartAge is called on the header
        // below; Cancel restores it.
        header_.startAge = startAge;
        // Turning the box off always succeeds. Turning it on needs a valid month and day, which
        // are then stored; a failure leaves it off.
        if (header_.useBirthday == 1)
            header_.useBirthday = 0;
        else if (storeBirthday(dialog))
            header_.useBirthday = 1;
        dialog.setChecked(kUseBirthdayBox, header_.useBirthday == 1);
        applyBirthdayToStartAge(header_, session_.clock.today());
        // Redisplays the start age because applyBirthdayToStartAge was just given the header and
        // today's date.
        showNumber(dialog, kStartAgeField, "%-6.3f", header_.startAge);
    }

    // Cancel leaves the values, and whether the results are stale, as they were on opening.
    void restore() {
        // Only the fields this form can change are put back; the read-only totals and rates are
        // not touched.
        header_.startAge = remembered_.startAge;
        header_.endAge = remembered_.endAge;
        header_.taxRate = remembered_.taxRate;
        header_.inflationRate = remembered_.inflationRate;
        header_.birthMonth = remembered_.birthMonth;
        header_.birthDay = remembered_.birthDay;
        header_.useBirthday = remembered_.useBirthday;
        session_.birthMonth = remembered_.birthMonth;
        session_.birthDay = remembered_.birthDay;
        // resultsStale returns to its value on opening; only OK sets scenarioModified.
        session_.resultsStale = resultsWereStale_;
    }

    Session& session_;
    ScenarioHeader& header_;
    // Copy of the header taken in init after syncInitialValues.
    ScenarioHeader remembered_;
    bool resultsWereStale_ = false;
};

DialogTemplate buildInitialValuesTemplate() {
    constexpr int kLeftField = 70;
    constexpr int kRightLabel = 138;
    constexpr int kRightField = 262;
    // The right-column fields are read-only and disabled, so they only display the totals and mean
    // rates.
    constexpr ControlKind kShown = ControlKind::ReadOnlyEdit;
    TemplateBuilder t("initial", "Initial Values", 320, 220);
    t.field(kStartAgeField, "Start Age", 8, 8, kLeftField, 56)
        .field(kEndAgeField, "End Age", 8, 24, kLeftField, 56)
        .field(kBirthMonthField, "Birth Month", 8, 40, kLeftField, 24)
        .field(kBirthDayField, "Birth Day", 8, 56, kLeftField, 24)
        .checkBox(kUseBirthdayBox, "Use Birthday", 8, 74, 110)
        .field(kTaxRateField, "Tax rate", 8, 92, kLeftField, 56)
        .field(kInflationRateField, "Inflation rate", 8, 108, kLeftField, 56)
        .field(kInitialInvestmentField, "Initial investment savings", kRightLabel, 8, kRightField,
               50, kShown, true)
        .field(kInitialTaxFreeField, "Initial tax free savings", kRightLabel, 24, kRightField, 50,
               kShown, true)
        .field(kInitialRetirementField, "Initial retirement savings", kRightLabel, 40, kRightField,
               50, kShown, true)
        .field(kInitialEquityField, "Initial equity", kRightLabel, 56, kRightField, 50, kShown,
               true)
        .field(kInitialAssetsField, "Initial assets", kRightLabel, 72, kRightField, 50, kShown,
               true)
        .field(kTotalAmountField, "Total Amount In Accounts", kRightLabel, 88, kRightField, 50,
               kShown, true)
        .field(kInvestmentRateField, "Average rate on investment savings", kRightLabel, 108,
               kRightField, 50, kShown, true)
        .field(kTaxFreeRateField, "Average rate on tax free savings", kRightLabel, 124, kRightField,
               50, kShown, true)
        .field(kRetirementRateField, "Average rate on retirement savings", kRightLabel, 140,
               kRightField, 50, kShown, true)
        .field(kEquityRateField, "Average equity appreciation rate", kRightLabel, 156, kRightField,
               50, kShown, true)
        .field(kAssetRateField, "Average asset depreciation rate", kRightLabel, 172, kRightField,
               50, kShown, true)
        .okCancelHelp(198, kIdHelp);
    return t.build();
}

} // namespace

const DialogTemplate& initialValuesTemplate() {
    // Built on first use and then shared by every later opening.
    static const DialogTemplate dialog = buildInitialValuesTemplate();
    return dialog;
}

int openInitialValuesDialog(Session& session) {
    // Calls runSingleDialog directly, so unlike the event launchers it has no event-limit check;
    // it binds no event record.
    InitialValuesDialog proc(session);
    return runSingleDialog(session, EventDialog::InitialValues, initialValuesTemplate(), proc);
}

} // namespace velmora

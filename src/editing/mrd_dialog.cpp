/*
 * Runs the Minimum Required Distribution options dialog and the dialog that edits one MRD life
 * expectancy table, both writing straight into the session's scenario. The options dialog shows
 * the transfer mode as three mutually exclusive boxes, the penalty rate, and a target-account
 * combo filled after sorting the account table by name. Its edit-table buttons open the table
 * dialog, which stores its name, start age and values on its own OK. Options OK writes mode, rate
 * and target, marks results stale and the scenario modified, and regenerates MRD markers through
 * addMrdMarkersInUse.
 */
#include "editing/mrd_dialog.h"

#include <array>
#include <utility>

#include "common/money_text.h"
#include "common/number_checks.h"
#include "common/string_table.h"
#include "common/text_format.h"
#include "editing/accounts_list.h"
#include "model/event_table.h"
#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

// The IRS single life expectancy divisors for ages 70 to 99, the table's defaults.
constexpr std::array<const char*, kMrdTableLength> kDefaultValues = {
    "26.2", "25.3", "24.4", "23.5", "22.7", "21.8", "20.9", "20.1", "19.2", "18.4",
    "17.6", "16.8", "16.0", "15.3", "14.5", "13.8", "13.1", "12.4", "11.8", "11.1",
    "10.5", "9.9",  "9.4",  "8.8",  "8.3",  "7.8",  "7.3",  "6.9",  "6.5",  "6.1"};

// Maps a table number to its start-age field: 1 and 2 select their own, any other value selects
// table 3; openMrdTableDialog limits callers to 1..kMrdTableCount.
std::int32_t& tableStartAge(AccountExtras& x, int table) {
    return table == 1   ? x.mrdTable1StartAge
           : table == 2 ? x.mrdTable2StartAge
                        : x.mrdTable3StartAge;
}

class MrdOptionsDialog final : public DialogProc {
public:
    explicit MrdOptionsDialog(Session& session) : session_(session) {}

    void init(Controls& d) override {
        using namespace mrd_options_dialog;
        Scenario& s = session_.scenario;
        const int mode = s.accounts.mrdTransferMode;
        // Mode 1 is proportional and 2 equal; any other stored value, including the 3 written by
        // ok, shows as account order.
        d.setChecked(kProportionalBox, mode == 1);
        d.setChecked(kEqualBox, mode == 2);
        d.setChecked(kAccountOrderBox, mode != 1 && mode != 2);
        // A zero penalty rate leaves the field as the template made it.
        if (s.extras.mrdPenaltyRate != 0)
            d.setText(kPenaltyRate,
                      strprintf("%-6.2f", static_cast<double>(s.extras.mrdPenaltyRate)));

        // This picker lists the accounts by name and leaves the table in that order.
        AccountTable& table = s.accounts;
        d.clearItems(kTargetAccount);
        // An account count outside 0..kMaxAccounts is reset to 0 in the scenario itself before the
        // table is sorted.
        if (table.accountCount < 0 || table.accountCount > kMaxAccounts)
            table.accountCount = 0;
        sortAccountsByNameIgnoringCase(table);
        // Combo entries follow table order, so an entry's index equals the account's position,
        // which is what findAccountById returns for setSelection.
        for (const Account& a : usedAccounts(table))
            d.addItem(kTargetAccount, bufferText(a.name));
        pendingId_ = static_cast<std::uint16_t>(s.extras.mrdTargetAccountId);
        d.setSelection(kTargetAccount, findAccountById(table, pendingId_));
    }

    void command(Controls& d, int id, Notification) override {
        using namespace mrd_options_dialog;
        switch (id) {
        case kProportionalBox:
        case kEqualBox:
        case kAccountOrderBox:
            // Checking a box clears the other two, so they act as radio buttons; unchecking leaves
            // none checked, which ok stores as account order (3).
            if (d.checked(id)) {
                for (int box : {kProportionalBox, kEqualBox, kAccountOrderBox}) {
                    if (box != id)
                        d.setChecked(box, false);
                }
            }
            break;
        case kTargetAccount: {
            const std::span<const Account> accounts = usedAccounts(session_.scenario.accounts);
            const int entry = d.selection(kTargetAccount);
            // Indexes the same sorted table that init filled the combo from; an out-of-range
            // selection keeps the earlier id.
            if (entry >= 0 && entry < static_cast<int>(accounts.size()))
                pendingId_ = accounts[static_cast<std::size_t>(entry)].id;
            break;
        }
        case kEditTable1:
        case kEditTable1 + 1:
        case kEditTable1 + 2:
            // Button ids follow kEditTable1 in order: 406 opens table 1, 408 table 3. The table
            // dialog stores into the scenario on its own OK, whatever this dialog does afterwards.
            openMrdTableDialog(session_, id - kEditTable1 + 1);
            break;
        case kIdOk:
            ok(d);
            break;
        case kIdHelp:
            session_.ui.showHelp(kHelpContext);
            break;
        default:
            break;
        }
    }

    // The window's close box leaves everything as it was.
    void close(Controls& d) override { d.end(kIdCancel); }

private:
    void ok(Controls& d) {
        using namespace mrd_options_dialog;
        Scenario& s = session_.scenario;
        // Neither proportional nor equal checked means account order, stored as 3.
        s.accounts.mrdTransferMode = d.checked(kProportionalBox) ? 1 : d.checked(kEqualBox) ? 2 : 3;
        // A bad penalty rate returns with the dialog still open; the transfer mode above is
        // already written.
        if (!checkDialogNumber(d, session_.ui, kPenaltyRate, s.extras.mrdPenaltyRate, 10, 0, 100,
                               kComposedRateMessage, "RATE ERROR"))
            return;
        session_.resultsStale = true;
        session_.scenarioModified = true;
        addMrdMarkersInUse(session_);
        s.extras.mrdTargetAccountId = static_cast<std::int16_t>(pendingId_);
        const int target = findAccountById(s.accounts, pendingId_);
        if (target >= 0) {
            const std::uint16_t type = s.accounts.accounts[static_cast<std::size_t>(target)].type;
            // Only a warning: the target is stored and the dialog still ends with kIdOk.
            if (type == kRetirementSavings || type == kTaxFreeSavings)
                showError(session_.ui,
                          "You probably cannot transfer MRD funds to another Tax Free or "
                          "Retirement account.\nPlease check the MRD regulations.",
                          "Probable MRD Account Error");
        }
        d.end(kIdOk);
    }

    Session& session_;
    // Account id chosen in the combo, written into the extras only by ok.
    std::uint16_t pendingId_ = 0;
};

// Edits table table_ (1..3); its name and values are indexed by table_ - 1.
class MrdTableDialog final : public DialogProc {
public:
    MrdTableDialog(Session& session, int table) : session_(session), table_(table) {}

    void init(Controls& d) override {
        using namespace mrd_table_dialog;
        AccountExtras& x = session_.scenario.extras;
        const auto t = static_cast<std::size_t>(table_ - 1);
        const std::string_view name = bufferText(x.mrdTableNames[t]);
        // An empty stored name keeps the template's default description.
        if (!name.empty())
            d.setText(kDescription, name);
        const int start = tableStartAge(x, table_);
        d.setText(kStartAge, strprintf("%-3d", start));
        for (int i = 0; i < kMrdTableLength; ++i) {
            const int age = start + i;
            // Label width follows the digit count: ages 5, 42 and 101 use %1d, %2d and %3d.
            d.setText(kAgeLabel + i, strprintf(age < 10 ? "%1d" : age > 99 ? "%3d" : "%2d", age));
            const float value = x.mrdTableValues[t][static_cast<std::size_t>(i)];
            // A zero value leaves the template's default divisor for that age in place.
            if (value != 0)
                d.setText(kValue + i, strprintf("%-4.1f", static_cast<double>(value)));
        }
        d.setText(kCaption, strprintf("Table %2d", table_));
    }

    void command(Controls& d, int id, Notification) override {
        if (id == kIdOk)
            ok(d);
        else if (id == kIdCancel)
            d.end(kIdCancel);
        else if (id == kIdHelp)
            session_.ui.showHelp(mrd_table_dialog::kHelpContext);
    }

private:
    void ok(Controls& d) {
        using namespace mrd_table_dialog;
        AccountExtras& x = session_.scenario.extras;
        Ui& ui = session_.ui;
        const auto t = static_cast<std::size_t>(table_ - 1);
        // The scenario is marked modified and the name written before the start age is checked, so
        // a rejected age keeps the new name while the dialog stays open.
        session_.scenarioModified = true;
        setBufferText(x.mrdTableNames[t], dialogFieldText(d, kDescription, 30));
        std::int32_t start = 0;
        if (!checkNumberText(ui, dialogFieldText(d, kStartAge, 10), start, 1, 120, "AGE ERROR"))
            return;
        tableStartAge(x, table_) = start;

        std::array<float, kMrdTableLength>& values = x.mrdTableValues[t];
        // Out-of-range values are stored all the same; the check only warns.
        for (int i = 0; i < kMrdTableLength; ++i)
            checkNumberText(ui, dialogFieldText(d, kValue + i, 12),
                            values[static_cast<std::size_t>(i)], 0, 50, 70 + i,
                            "Probable MRD Value Error");
        for (int i = 0; i + 1 < kMrdTableLength; ++i) {
            const float value = values[static_cast<std::size_t>(i)];
            const float next = values[static_cast<std::size_t>(i) + 1];
            // Each value must be at least the next one, and for table 2 strictly greater: 25.3
            // then 24.4 passes, 24.4 then 25.3 warns, and in table 2 two equal 20.0 entries warn.
            // Warnings don't stop the OK.
            if (value < next || (table_ == 2 && value == next))
                showError(
                    ui,
                    strprintf(
                        "Possible incorrect value %s at age %2d.\nPlease check the "
                        "IRS MRD Life Expectancy Tables.",
                        squeezeNumberText(strprintf("%4.1f", static_cast<double>(value))).c_str(),
                        70 + i),
                    "Probable MRD Value Error");
        }
        d.end(kIdOk);
    }

    Session& session_;
    int table_;
};

} // namespace

DialogTemplate mrdOptionsTemplate() {
    using namespace mrd_options_dialog;
    DialogTemplate t;
    t.name = "MRW";
    t.title = "Minimum Required Distribution Options";
    t.width = 250;
    t.height = 190;
    t.controls = {
        checkBox(kProportionalBox, "Proportional asset allocation withdrawal", 10, 10, 220, 10),
        checkBox(kEqualBox, "Equal asset allocation withdrawal", 10, 24, 220, 10),
        checkBox(kAccountOrderBox, "Account order withdrawal", 10, 38, 220, 10),
        staticText("Penalty rate", 10, 58, 80, 8),
        editField(kPenaltyRate, 95, 56, 40, 12),
        staticText("Transfer funds to this account:", 10, 76, 120, 8),
        comboBox(kTargetAccount, 10, 88, 150, 80),
        pushButton(kEditTable1, "Edit Table 1 Life Expectancy Values ", 10, 108, 160, 14),
        pushButton(kEditTable1 + 1, "Edit Table 2 Life Expectancy Values", 10, 126, 160, 14),
        pushButton(kEditTable1 + 2, "Edit Table 3 Life Expectancy Values", 10, 144, 160, 14),
        defaultButton(kIdOk, "OK", 60, 168, 50, 14),
        pushButton(kIdHelp, "Help", 120, 168, 50, 14),
    };
    return t;
}

DialogTemplate mrdTableTemplate() {
    using namespace mrd_table_dialog;
    DialogTemplate t;
    t.name = "mrdtable";
    t.title = "Life Expectancy Values From IRS Tables";
    t.width = 270;
    t.height = 230;
    t.controls = {
        staticText(kCaption, "Table  1", 10, 8, 60, 8),
        staticText("Description", 10, 24, 60, 8),
        editField(kDescription, 75, 22, 120, 12, "IRA"),
        staticText("Withdrawal Start Age", 10, 40, 80, 8),
        editField(kStartAge, 95, 38, 30, 12, "70"),
    };
    // Three columns of ten ages, each an age label and its value.
    for (int i = 0; i < kMrdTableLength; ++i) {
        // Column i / 10 and row i % 10: i = 13 lands at x 95, y 105.
        const int x = 10 + (i / 10) * 85;
        const int y = 60 + (i % 10) * 15;
        // Labels start at 70 here; init relabels them from the table's stored start age.
        t.controls.push_back(staticText(kAgeLabel + i, strprintf("%2d", 70 + i), x, y + 2, 20, 8));
        t.controls.push_back(
            editField(kValue + i, x + 24, y, 40, 12, kDefaultValues[static_cast<std::size_t>(i)]));
    }
    t.controls.push_back(defaultButton(kIdOk, "OK", 50, 210, 50, 14));
    t.controls.push_back(pushButton(kIdCancel, "Cancel", 110, 210, 50, 14));
    t.controls.push_back(pushButton(kIdHelp, "Help", 170, 210, 50, 14));
    return t;
}

int openMrdOptionsDialog(Session& session) {
    const DialogTemplate dialog = mrdOptionsTemplate();
    MrdOptionsDialog proc(session);
    return session.ui.runDialog(dialog, proc);
}

int openMrdTableDialog(Session& session, int table) {
    // Table numbers outside 1..kMrdTableCount return kIdCancel without showing a dialog.
    if (table < 1 || table > kMrdTableCount)
        return kIdCancel;
    const DialogTemplate dialog = mrdTableTemplate();
    MrdTableDialog proc(session, table);
    return session.ui.runDialog(dialog, proc);
}

void addMrdMarkersInUse(Session& session) {
    if (!session.editInPlace) {
        regenerateMrdMarkers(session);
        return;
    }
    // While an event is edited in place the table's true length is the saved count.
    std::swap(session.eventCountLive, session.savedEventCount);
    regenerateMrdMarkers(session);
    std::swap(session.eventCountLive, session.savedEventCount);
}

} // namespace velmora

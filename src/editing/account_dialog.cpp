/*
 * Runs the Account Information dialog that adds or changes one account, and deletes accounts.
 * openAccountDialog checks the count or position, picks the row (index accountCount when adding)
 * and runs AccountDialog. AccountDialog fills its fields from that row and the per-slot extras,
 * and writes type, penalty and group into the row as the user changes them. On OK it reads and
 * checks each field in turn, stopping at the first failure with the dialog still open. addAccount,
 * editAccount and deleteAccount refresh the accounts list after a change, and deleteAccount
 * refuses while a live event needs the account.
 */
#include "editing/account_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/effective_rate.h"
#include "common/number_checks.h"
#include "common/text_format.h"
#include "editing/accounts_list.h"
#include "editing/event_dialogs.h"
#include "model/scenario.h"
#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using namespace account_info;

// One box per MRD table; the slot's mrdCode stores the chosen table as 10, 20 or 30, and 0 for
// none.
constexpr int kMaxMrdBoxes = 3;

void showMaximumAccounts(Ui& ui) {
    showWarning(ui, "Maximum number of accounts reached!", "Account Warning");
}

// Only these two kinds can carry an early-withdrawal penalty; for the others the box and both
// fields are disabled.
bool isPenaltyType(int type) {
    return type == kRetirementSavings || type == kTaxFreeSavings;
}

class AccountDialog final : public DialogProc {
public:
    AccountDialog(Session& session, AccountDialogMode mode, int position)
        : session_(session), mode_(mode), position_(position) {}

    void init(Controls& d) override;
    void command(Controls& d, int id, Notification notification) override;

private:
    // The dialog edits this scenario row in place, so type, penalty and group changes are in it as
    // soon as they are made.
    Account& record() {
        return session_.scenario.accounts.accounts[static_cast<std::size_t>(position_)];
    }
    // The index into the per-account arrays of s.extras, taken from the record through slotOf
    // rather than from position_.
    std::size_t slot() { return static_cast<std::size_t>(slotOf(record())); }
    void showPenaltyState(Controls& d);
    bool ok(Controls& d);

    Session& session_;
    AccountDialogMode mode_;
    int position_;
    std::vector<int> groupOfEntry_; // group index of each group picker entry
};

void AccountDialog::showPenaltyState(Controls& d) {
    Account& a = record();
    const bool boxUsable = isPenaltyType(a.type);
    d.setEnabled(kPenaltyBox, boxUsable);
    d.setChecked(kPenaltyBox, boxUsable && a.penaltyApplies == 1);
    // The rate and age fields are usable only when the box is both usable and checked.
    const bool fields = boxUsable && a.penaltyApplies == 1;
    d.setEnabled(kPenaltyRate, fields);
    d.setEnabled(kPenaltyAge, fields);
}

void AccountDialog::init(Controls& d) {
    Scenario& s = session_.scenario;
    Account& a = record();

    // command stores an entry index as the type and init selects entry a.type, so these entries
    // must stay in type order.
    d.clearItems(kType);
    for (int type = kAsset; type <= kTaxFreeSavings; ++type)
        d.addItem(kType, accountKindName(type));

    groupOfEntry_.clear();
    // Only groups whose name has at least two characters are offered; the stable sort by name
    // keeps equal names in index order.
    for (int g = 0; g < kGroupCount; ++g) {
        if (bufferText(s.groups.groupNames[static_cast<std::size_t>(g)]).size() >= 2)
            groupOfEntry_.push_back(g);
    }
    std::stable_sort(groupOfEntry_.begin(), groupOfEntry_.end(), [&](int x, int y) {
        return bufferText(s.groups.groupNames[static_cast<std::size_t>(x)]) <
               bufferText(s.groups.groupNames[static_cast<std::size_t>(y)]);
    });
    d.clearItems(kGroup);
    for (int g : groupOfEntry_)
        d.addItem(kGroup, bufferText(s.groups.groupNames[static_cast<std::size_t>(g)]));

    const AccountExtras& x = s.extras;
    // The penalty rate and age are filled from the slot's extras in Add mode too, while the other
    // fields stay empty.
    d.setText(kPenaltyRate, strprintf("%-8.3f", static_cast<double>(x.penaltyRate[slot()])));
    d.setText(kPenaltyAge, strprintf("%-6.2f", static_cast<double>(x.penaltyAge[slot()])));

    // A new row starts as kAsset without penalty, but no type is selected and the penalty,
    // allocation and MRD controls start unchecked and disabled; choosing a type restores the
    // penalty controls through showPenaltyState.
    if (mode_ == AccountDialogMode::Add) {
        a.type = kAsset;
        a.penaltyApplies = 0;
        d.setSelection(kType, -1);
        for (int id : {kPenaltyBox, kPenaltyRate, kPenaltyAge, kAssetAllocationBox, kMrdTable1Box,
                       kMrdTable2Box, kMrdTable3Box}) {
            d.setChecked(id, false);
            d.setEnabled(id, false);
        }
        return;
    }

    d.setText(kName, bufferText(a.name));
    // %-13.2f pads on the right, so 1500 shows as "1500.00" followed by blanks; the parsers stop
    // at the first blank after the number.
    d.setText(kAmount, strprintf("%-13.2f", static_cast<double>(a.amount)));
    d.setText(kRate, strprintf("%-8.3f", static_cast<double>(a.rate)));
    d.setText(kRandomMin, strprintf("%-8.3f", static_cast<double>(a.randomMinRate)));
    d.setText(kRandomMax, strprintf("%-8.3f", static_cast<double>(a.randomMaxRate)));
    d.setText(kAccessOrder, bufferText(a.accessOrder));
    // A type beyond kTaxFreeSavings shows no selection.
    d.setSelection(kType, a.type <= kTaxFreeSavings ? a.type : -1);
    // The stored group is searched among the offered entries; a group not offered, such as one
    // with a short name, shows no selection.
    const auto entry = std::find(groupOfEntry_.begin(), groupOfEntry_.end(), a.groupIndex);
    d.setSelection(kGroup, entry == groupOfEntry_.end()
                               ? -1
                               : static_cast<int>(entry - groupOfEntry_.begin()));
    d.setChecked(kAssetAllocationBox, x.aaSelected[slot()] == 1);
    // mrdCode 20 checks the second box; a code below 10 or above 39 checks none.
    const int table = x.mrdCode[slot()] / 10;
    for (int n = 1; n <= kMaxMrdBoxes; ++n)
        d.setChecked(kMrdTable1Box + n - 1, n == table);
    showPenaltyState(d);
    d.setFocus(kAmount);
}

void AccountDialog::command(Controls& d, int id, Notification notification) {
    Account& a = record();
    switch (id) {
    case kType:
        // Only a real selection change with an entry picked sets the type, and leaving a penalty
        // kind clears penaltyApplies.
        if (notification == Notification::SelectionChanged && d.selection(kType) >= 0) {
            a.type = static_cast<std::uint16_t>(d.selection(kType));
            if (!isPenaltyType(a.type))
                a.penaltyApplies = 0;
            showPenaltyState(d);
        }
        break;
    case kPenaltyBox:
        // Toggles the flag for penalty kinds only; for any other type it becomes 0.
        a.penaltyApplies = isPenaltyType(a.type) && a.penaltyApplies == 0 ? 1 : 0;
        showPenaltyState(d);
        break;
    case kGroup: {
        const int entry = d.selection(kGroup);
        // The entry is mapped back through groupOfEntry_ because entries are sorted by name and
        // skip short names.
        if (notification == Notification::SelectionChanged && entry >= 0 &&
            entry < static_cast<int>(groupOfEntry_.size()))
            a.groupIndex =
                static_cast<std::int16_t>(groupOfEntry_[static_cast<std::size_t>(entry)]);
        break;
    }
    case kMrdTable1Box:
    case kMrdTable2Box:
    case kMrdTable3Box:
        // Checking one MRD box clears the other two; unchecking one leaves none checked, which OK
        // stores as code 0.
        if (d.checked(id)) {
            for (int box = kMrdTable1Box; box <= kMrdTable3Box; ++box) {
                if (box != id)
                    d.setChecked(box, false);
            }
        }
        break;
    case kCalculateRate:
        // Its "Use This Effective Yearly Rate" fills the rate field.
        openEffectiveRateCalculator(session_, {&d, kRate});
        break;
    case kIdOk:
        ok(d);
        break;
    case kIdCancel:
        // A negative count is reset to 0 on Cancel as well as before opening.
        if (session_.scenario.accounts.accountCount < 0)
            session_.scenario.accounts.accountCount = 0;
        d.end(kIdCancel);
        break;
    case kIdHelp:
        session_.ui.showHelp(kHelpContext);
        break;
    default:
        break;
    }
}

bool AccountDialog::ok(Controls& d) {
    Scenario& s = session_.scenario;
    AccountTable& table = s.accounts;
    Ui& ui = session_.ui;

    repairSlots(table);
    Account& a = record();
    // maxChars 30 keeps 29 characters, and setBufferText cuts again if a.name is smaller.
    setBufferText(a.name, dialogFieldText(d, kName, 30));

    float value = 0;
    // Each check returns at its first failure with the dialog open. Fields accepted before it are
    // already written, and a later OK writes them again.
    if (!checkNumberText(ui, dialogFieldText(d, kAmount, 12), value, -100000000.0, 100000000.0, 0,
                         "AMOUNT ERROR"))
        return false;
    a.amount = value;
    // The amount and its working copy both take the typed value, as do the rate and its working
    // copy below.
    a.workingAmount = value;
    if (!checkNumberText(ui, dialogFieldText(d, kRate, 12), value, -200, 200, 0, "RATE ERROR"))
        return false;
    a.rate = value;
    a.workingRate = value;
    // The random bounds go straight into the record; a failed check leaves the old value, since
    // checkNumberText with age 0 stores only on success.
    if (!checkNumberText(ui, dialogFieldText(d, kRandomMin, 12), a.randomMinRate, -200, 200, 0,
                         "RATE ERROR"))
        return false;
    if (!checkNumberText(ui, dialogFieldText(d, kRandomMax, 12), a.randomMaxRate, -200, 200, 0,
                         "RATE ERROR"))
        return false;
    // Access order keeps at most 3 characters.
    setBufferText(a.accessOrder, dialogFieldText(d, kAccessOrder, 4));
    if (!checkNumberText(ui, dialogFieldText(d, kPenaltyRate, 12), s.extras.penaltyRate[slot()],
                         -200, 200, 0, "RATE ERROR"))
        return false;
    // The penalty age is read as a float in 0..120 and stored with its fraction cut, so 59.5
    // becomes 59.
    if (!checkNumberText(ui, dialogFieldText(d, kPenaltyAge, 12), value, 0, 120, 0,
                         "PENALTY AGE ERROR"))
        return false;
    s.extras.penaltyAge[slot()] = std::trunc(value);

    // In Add mode the id is assigned on the first OK that passes every field check.
    if (mode_ != AccountDialogMode::Change) {
        assignAccountId(table);
        // Counted now: a later failing step keeps the dialog open, and OK must not count twice.
        mode_ = AccountDialogMode::Change;
    }

    // The allocation box is refused for an account that a live event uses as its own withdrawal
    // account; the box is then unchecked and the dialog stays open.
    if (d.checked(kAssetAllocationBox)) {
        // eventCountLive is clamped to 0..kMaxEvents before s.events is indexed, here and in
        // deleteAccount.
        const int events = std::clamp(session_.eventCountLive, 0, kMaxEvents);
        for (int i = 0; i < events; ++i) {
            const FinancialEvent& e = s.events[static_cast<std::size_t>(i)];
            if (e.years == kOwnWithdrawalAccount && e.accountId >= 0 && e.accountId == a.id) {
                showError(ui,
                          "You cannot assign this account for Asset Allocation Withdrawal\n"
                          "while it is selected as a Withdrawal Event Account",
                          "Asset Allocation Problem");
                d.setChecked(kAssetAllocationBox, false);
                return false;
            }
        }
        s.extras.aaSelected[slot()] = 1;
    } else {
        s.extras.aaSelected[slot()] = 0;
    }

    // If several boxes were checked the highest would win: boxes 1 and 3 give 30.
    std::int16_t mrdCode = 0;
    for (int n = 1; n <= kMaxMrdBoxes; ++n) {
        if (d.checked(kMrdTable1Box + n - 1))
            mrdCode = static_cast<std::int16_t>(n * 10);
    }
    s.extras.mrdCode[slot()] = mrdCode;

    d.end(kIdOk);
    session_.resultsStale = true;
    session_.scenarioModified = true;
    session_.currentFolder = 1;
    return true;
}

} // namespace

DialogTemplate accountInfoTemplate() {
    DialogTemplate t;
    t.name = "accountinfo";
    t.title = "Account Information";
    t.width = 280;
    t.height = 222;
    t.controls = {
        staticText("Account Name", 10, 10, 78, 8),
        editField(kName, 90, 8, 180, 12),
        staticText("Initial Amount", 10, 26, 78, 8),
        editField(kAmount, 90, 24, 80, 12),
        staticText("Effective Yearly Rate", 10, 42, 78, 8),
        editField(kRate, 90, 40, 50, 12),
        pushButton(kCalculateRate, "Calculate Effective Yearly Rate", 150, 39, 120, 14),
        staticText("Random Minimum Rate", 10, 58, 78, 8),
        editField(kRandomMin, 90, 56, 50, 12),
        staticText("Random Maximum Rate", 10, 74, 78, 8),
        editField(kRandomMax, 90, 72, 50, 12),
        staticText("Access Order", 10, 90, 78, 8),
        editField(kAccessOrder, 90, 88, 30, 12),
        staticText("Account Type", 10, 106, 78, 8),
        comboBox(kType, 90, 104, 100, 80),
        staticText("Group", 10, 122, 78, 8),
        comboBox(kGroup, 90, 120, 100, 80),
        checkBox(kPenaltyBox, "Early withdrawals subject to penalty", 10, 140, 160, 10),
        staticText("Penalty Rate", 20, 154, 68, 8),
        editField(kPenaltyRate, 90, 152, 50, 12),
        staticText("Penalty Age", 150, 154, 48, 8),
        editField(kPenaltyAge, 200, 152, 40, 12),
        checkBox(kAssetAllocationBox, "Assign asset allocation withdrawal", 10, 170, 160, 10),
        checkBox(kMrdTable1Box, "Assign MRD Table 1", 10, 184, 82, 10),
        checkBox(kMrdTable2Box, "Assign MRD Table 2", 95, 184, 82, 10),
        checkBox(kMrdTable3Box, "Assign MRD Table 3", 180, 184, 82, 10),
        defaultButton(kIdOk, "OK", 60, 202, 50, 14),
        pushButton(kIdCancel, "Cancel", 115, 202, 50, 14),
        pushButton(kIdHelp, "Help", 170, 202, 50, 14),
    };
    return t;
}

// Change needs a position inside the used rows. Add is refused at kMaxAccounts and otherwise edits
// the row at index accountCount, just past the used ones.
int openAccountDialog(Session& session, AccountDialogMode mode, int position) {
    AccountTable& table = session.scenario.accounts;
    if (table.accountCount < 0)
        table.accountCount = 0;
    if (mode == AccountDialogMode::Change) {
        if (position < 0 || position >= static_cast<int>(usedAccounts(table).size()))
            return kIdCancel;
    } else {
        if (table.accountCount >= kMaxAccounts) {
            showMaximumAccounts(session.ui);
            return kIdCancel;
        }
        position = table.accountCount;
    }
    const DialogTemplate dialog = accountInfoTemplate();
    AccountDialog proc(session, mode, position);
    // The flag is held during the modal run so that editAccountByDoubleClick refuses to start a
    // second edit meanwhile.
    session.accountDialogOpen = true;
    const int result = session.ui.runDialog(dialog, proc);
    session.accountDialogOpen = false;
    return result;
}

bool addAccount(Session& session) {
    // The same limit as in openAccountDialog, tested first; either way the warning shows once and
    // the result is false.
    if (session.scenario.accounts.accountCount >= kMaxAccounts) {
        showMaximumAccounts(session.ui);
        return false;
    }
    const bool stored = openAccountDialog(session, AccountDialogMode::Add) == kIdOk;
    if (stored)
        refreshAccountsList(session);
    return stored;
}

bool editAccount(Session& session, int position) {
    const bool stored = openAccountDialog(session, AccountDialogMode::Change, position) == kIdOk;
    if (stored)
        refreshAccountsList(session);
    return stored;
}

// Refused while the Initial Values event dialog or an account dialog is open, or printing is busy,
// so a double click cannot start a nested edit.
bool editAccountByDoubleClick(Session& session, int position) {
    if (isEventDialogOpen(session, EventDialog::InitialValues) || session.accountDialogOpen ||
        session.printBusy)
        return false;
    return editAccount(session, position);
}

bool deleteAccount(Session& session, int position) {
    Scenario& s = session.scenario;
    AccountTable& table = s.accounts;
    // The span covers the used rows; its size is the count that the deletion lowers by one.
    const std::span<Account> accounts = usedAccounts(table);
    if (position < 0 || position >= static_cast<int>(accounts.size()))
        return false;
    const std::uint16_t id = accounts[static_cast<std::size_t>(position)].id;

    bool blocked = false;
    const int events = std::clamp(session.eventCountLive, 0, kMaxEvents);
    for (int i = 0; i < events; ++i) {
        const FinancialEvent& e = s.events[static_cast<std::size_t>(i)];
        // An event needs the account when its accountId names it and it is a deposit, loan or
        // fundamentals event. Otherwise it needs it when auxA names it in a transfer. Both ids are
        // compared as 16-bit unsigned values.
        const bool needs = static_cast<std::uint16_t>(e.accountId) == id
                               ? e.kind == kDeposit || e.kind == kLoan || e.kind == kFundamentals
                               : static_cast<std::uint16_t>(e.auxA) == id && e.kind == kTransfer;
        if (needs) {
            // Each blocking event gets its own warning before the closing one, because the loop
            // does not stop at the first.
            blocked = true;
            showWarning(session.ui,
                        strprintf("This account is required by the %s event.",
                                  std::string(bufferText(e.description)).c_str()),
                        "Account Deletion Problem!");
        }
    }
    if (blocked) {
        showWarning(session.ui, "Make the necessary changes to your Financial Scenario.",
                    "Cannot delete this account!");
        refreshAccountsList(session);
        return false;
    }

    // The slot's extras are cleared while this row still names the deleted account, before the
    // rows shift.
    const auto slot =
        static_cast<std::size_t>(slotOf(accounts[static_cast<std::size_t>(position)]));
    s.extras.mrdCode[slot] = 0;
    s.extras.aaSelected[slot] = 0;
    s.extras.penaltyAge[slot] = 0;
    s.extras.penaltyRate[slot] = 0;
    // Rows after the position move down by one; the last used row keeps a copy of its old contents
    // but falls outside the new count.
    for (std::size_t i = static_cast<std::size_t>(position); i + 1 < accounts.size(); ++i)
        accounts[i] = accounts[i + 1];
    table.accountCount = static_cast<std::int16_t>(accounts.size() - 1);
    session.resultsStale = true;
    // Without this mark, closing the program would drop the deletion without asking to save.
    session.scenarioModified = true;
    refreshAccountsList(session);
    return true;
}

} // namespace velmora

#pragma once
// What the event dialogs share: the single-instance launch, the reads and range checks of
// their fields with the program's messages, the check boxes that write at once, and the
// OK and Cancel endings.

#include <cassert>
#include <cstdint>
#include <string>

#include "editing/event_dialogs.h"
#include "model/records.h"
#include "model/scenario.h"
#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// Field lengths, the terminator included.
inline constexpr int kAgeChars = 10; // ages and rates
inline constexpr int kAmountChars = 12;
inline constexpr int kDescriptionChars = 50;
inline constexpr int kBirthChars = 3;
inline constexpr int kExtraPrincipalChars = 15;

// Help contexts of the dialogs' Help buttons.
inline constexpr int kWithdrawalHelp = 516;
inline constexpr int kInitialValuesHelp = 517;
inline constexpr int kDepositHelp = 257;
inline constexpr int kMortgageHelp = 259;
inline constexpr int kLoanHelp = 260;
inline constexpr int kTransferHelp = 261;
inline constexpr int kFundamentalsHelp = 262;

// Runs `proc` as dialog `which` unless that dialog is open already: then the open one comes
// to the front and 0 is returned. The open flag lasts as long as the dialog.
int runSingleDialog(Session& session, EventDialog which, const DialogTemplate& dialog,
                    DialogProc& proc);
// Brings dialog `which` to the front when it is open; true when it was.
bool bringEventDialogToFront(Session& session, EventDialog which);

// `value` printed with a printf format into a field.
void showNumber(Controls& dialog, int field, const char* format, double value);

// The part every event dialog shares; a dialog adds its fields, checks and controls.
class EventDialogProc : public DialogProc {
public:
    void init(Controls& dialog) final;
    void command(Controls& dialog, int id, Notification notification) final;

protected:
    EventDialogProc(Session& session, EventKind kind, int helpContext);

    // Fills the controls from the record (reset first in add mode).
    virtual void fill(Controls& dialog) = 0;
    // The checks of OK in their order; every value that passes is stored at once, so a
    // failure leaves the earlier ones stored. False keeps the dialog open.
    virtual bool store(Controls& dialog) = 0;
    // False keeps the dialog open on Cancel.
    virtual bool mayCancel(Controls&) { return true; }
    // Any other control.
    virtual void control(Controls&, int, Notification) {}

    bool addMode() const { return !session_.editInPlace; }

    // A check box that writes at once: flips the flag and the check mark.
    template <class Flag> void toggle(Controls& dialog, int box, Flag& flag) {
        flag = flag != 0 ? 0 : 1;
        dialog.setChecked(box, flag != 0);
    }

    void showDescription(Controls& dialog);
    void readDescription(Controls& dialog);
    bool checkAge(Controls& dialog, int field, float& target, const std::string& caption);
    // minimum to 100000000, string-table message 2.
    bool checkAmount(Controls& dialog, int field, float& target, double minimum,
                     const std::string& caption);
    bool checkApplyRate(Controls& dialog);
    // A field read without a range check.
    float readNumber(Controls& dialog, int field, int maxChars) const;

    Session& session_;
    FinancialEvent& event_;

private:
    EventKind kind_;
    int helpContext_;
};

// Opens an event dialog of type Proc on the record at the edit position; refused with the
// event-limit message when adding to a full table.
template <class Proc>
int openEventDialog(Session& session, EventDialog which, const DialogTemplate& dialog) {
    if (bringEventDialogToFront(session, which))
        return 0;
    assert(session.eventCountLive >= 0);
    if (session.eventCountLive >= kMaxEvents) {
        showEventLimit(session.ui);
        return 0;
    }
    Proc proc(session);
    return runSingleDialog(session, which, dialog, proc);
}

} // namespace velmora

/*
 * Keeps one instance of each event dialog by recording the running dialog's Controls in the
 * session's openEventDialogs slot. It also holds the OK, Cancel and Help handling that every event
 * dialog inherits. runSingleDialog wraps the dialog's procedure in OpenFlagKeeper, which fills the
 * slot when the dialog initialises and forwards every call; the slot is cleared once runDialog
 * returns. EventDialogProc binds to the record at eventCountLive and resets it in add mode before
 * the subclass fills the controls. On OK it lets the subclass store the fields, then stamps the
 * kind and advances the count.
 */
#include "editing/event_dialog.h"

#include <cmath>

#include "calculators/calculator_dialogs.h"
#include "common/number_checks.h"
#include "common/text_format.h"

namespace velmora {

namespace {

// Returns a reference to the slot so that callers can test it, set it and clear it through the
// same expression.
Controls*& openDialog(Session& session, EventDialog which) {
    return session.openEventDialogs[static_cast<std::size_t>(which)];
}

// Passes everything on to the dialog's own procedure and keeps the open flag meanwhile.
class OpenFlagKeeper final : public DialogProc {
public:
    OpenFlagKeeper(Controls*& flag, DialogProc& proc) : flag_(flag), proc_(proc) {}
    void init(Controls& dialog) override {
        // The slot is filled before the wrapped init runs, so the dialog already counts as open
        // while it fills its controls.
        flag_ = &dialog;
        proc_.init(dialog);
    }
    void command(Controls& dialog, int id, Notification notification) override {
        proc_.command(dialog, id, notification);
    }
    void close(Controls& dialog) override { proc_.close(dialog); }

private:
    Controls*& flag_;
    DialogProc& proc_;
};

} // namespace

bool isEventDialogOpen(const Session& session, EventDialog which) {
    return session.openEventDialogs[static_cast<std::size_t>(which)] != nullptr;
}

bool anyEventDialogOpen(const Session& session) {
    for (const Controls* open : session.openEventDialogs) {
        if (open != nullptr)
            return true;
    }
    return false;
}

bool bringEventDialogToFront(Session& session, EventDialog which) {
    Controls* open = openDialog(session, which);
    if (open == nullptr)
        return false;
    open->bringToFront();
    return true;
}

int runSingleDialog(Session& session, EventDialog which, const DialogTemplate& dialog,
                    DialogProc& proc) {
    // A second request for an open dialog only raises the existing window and returns 0 without
    // running anything.
    if (bringEventDialogToFront(session, which))
        return 0;
    Controls*& flag = openDialog(session, which);
    OpenFlagKeeper keeper(flag, proc);
    const int result = session.ui.runDialog(dialog, keeper);
    // Cleared after runDialog returns, so the slot never keeps a pointer to a dialog that has
    // ended.
    flag = nullptr;
    return result;
}

void showNumber(Controls& dialog, int field, const char* format, double value) {
    dialog.setText(field, strprintf(format, value));
}

// event_ refers to the record at eventCountLive, which is the next free record in add mode;
// openEventDialog checks the count against kMaxEvents before it constructs a dialog.
EventDialogProc::EventDialogProc(Session& session, EventKind kind, int helpContext)
    : session_(session),
      event_(session.scenario.events[static_cast<std::size_t>(session.eventCountLive)]),
      kind_(kind), helpContext_(helpContext) {}

void EventDialogProc::init(Controls& dialog) {
    if (addMode())
        clearEvent(event_);
    fill(dialog);
}

void EventDialogProc::command(Controls& dialog, int id, Notification notification) {
    switch (id) {
    case kIdOk:
        // A failed check keeps the dialog open, and fields stored before the failure stay in the
        // record.
        if (!store(dialog))
            return;
        event_.kind = kind_;
        // The kind is written before the count advances, so the record is complete once it is
        // counted into the scenario.
        ++session_.eventCountLive;
        session_.eventCopyInProgress = false;
        session_.resultsStale = true;
        session_.scenarioModified = true;
        dialog.end(kIdOk);
        return;
    case kIdCancel:
        if (!mayCancel(dialog))
            return;
        // Nothing stored by an earlier failed OK is undone here; only the cancelled flag is raised
        // for the caller.
        session_.eventDialogCancelled = true;
        dialog.end(kIdCancel);
        return;
    case kIdHelp:
        session_.ui.showHelp(helpContext_);
        return;
    default:
        control(dialog, id, notification);
    }
}

void EventDialogProc::showDescription(Controls& dialog) {
    dialog.setText(kDescriptionField, bufferText(event_.description));
}

void EventDialogProc::readDescription(Controls& dialog) {
    std::string text = dialog.text(kDescriptionField);
    // Keeps at most kDescriptionChars - 1 characters, leaving room for the terminator: 60 typed
    // characters become 49.
    if (text.size() > kDescriptionChars - 1)
        text.resize(kDescriptionChars - 1);
    setBufferText(event_.description, text);
}

bool EventDialogProc::checkAge(Controls& dialog, int field, float& target,
                               const std::string& caption) {
    return checkDialogNumber(dialog, session_.ui, field, target, kAgeChars, 1, 120, 7, caption);
}

bool EventDialogProc::checkAmount(Controls& dialog, int field, float& target, double minimum,
                                  const std::string& caption) {
    return checkDialogNumber(dialog, session_.ui, field, target, kAmountChars, minimum, 100000000,
                             2, caption);
}

bool EventDialogProc::checkApplyRate(Controls& dialog) {
    // Accepts -20 to 20 with message 8 and writes the value into adjustRate, not into a rate
    // field.
    return checkDialogNumber(dialog, session_.ui, kApplyRateField, event_.adjustRate, kAgeChars,
                             -20, 20, 8, "APPLY RATE ERROR");
}

float EventDialogProc::readNumber(Controls& dialog, int field, int maxChars) const {
    return static_cast<float>(fieldDecimal(dialog, field, maxChars));
}

} // namespace velmora

/*
 * Builds and runs the three File-menu choice dialogs from one table of texts. textsOf supplies the
 * template name, title, help context and radio-button labels. accountChoiceTemplate lays the
 * labels out top to bottom with the buttons below them. ChoiceDialog keeps the radio buttons
 * exclusive and, when OK is pressed, records which one is checked. chooseAccountOperation runs the
 * template through the session's Ui and returns that index, or -1.
 */
#include "editing/account_choice_dialogs.h"

#include <vector>

#include "platform/dialog_controls.h"
#include "session/session.h"

namespace velmora {

namespace {

using account_choice_dialog::kFirstChoice;

struct ChoiceTexts {
    const char* name;
    const char* title;
    int helpContext;
    std::vector<const char*> choices;
};

// Export leaves the switch rather than returning inside it, so any value other than CreateNew or
// Update gets the export texts.
ChoiceTexts textsOf(AccountChoiceDialog which) {
    switch (which) {
    case AccountChoiceDialog::CreateNew:
        return {"newtab",
                "Create New Accounts",
                account_choice_dialog::kCreateNewHelp,
                {"Create New Accounts From a Tab-delimited File (*.VMI)",
                 "Create New Accounts From a Comma-delimited File (*.CSV)",
                 "Create New Accounts By Hand"}};
    case AccountChoiceDialog::Update:
        return {"updatetab",
                "Update Accounts From a File",
                account_choice_dialog::kUpdateHelp,
                {"Update Accounts From a Tab-delimited File (*.VMI)",
                 "Update Accounts From a Comma-delimited File (*.CSV)"}};
    case AccountChoiceDialog::Export:
        break;
    }
    return {"export",
            "Export Accounts to a File",
            account_choice_dialog::kExportHelp,
            {"Export Accounts To a Tab-delimited File (*.VME)",
             "Export Accounts To a Comma-delimited File (*.CSV)"}};
}

class ChoiceDialog final : public DialogProc {
public:
    ChoiceDialog(Session& session, AccountChoiceDialog which)
        : session_(session), which_(which), texts_(textsOf(which)) {}

    int chosen() const { return chosen_; }

    // The first choice starts checked, so OK finds a choice right away.
    void init(Controls& d) override {
        for (int i = 0; i < count(); ++i)
            d.setChecked(kFirstChoice + i, i == 0);
    }

    void command(Controls& d, int id, Notification) override {
        if (id >= kFirstChoice && id < kFirstChoice + count()) {
            // Exclusivity is kept by hand: the clicked button is checked and every other one
            // cleared.
            for (int i = 0; i < count(); ++i)
                d.setChecked(kFirstChoice + i, kFirstChoice + i == id);
        } else if (id == kIdOk) {
            for (int i = 0; i < count(); ++i) {
                // If more than one were checked, the last one checked would win.
                if (d.checked(kFirstChoice + i))
                    chosen_ = i;
            }
            // With nothing checked, OK does nothing and the dialog stays open.
            if (chosen_ < 0)
                return;
            // Export leaves the modified and stale marks alone; Create and Update set both before
            // the dialog ends.
            if (which_ != AccountChoiceDialog::Export) {
                session_.scenarioModified = true;
                session_.resultsStale = true;
            }
            d.end(kIdOk);
        } else if (id == kIdCancel) {
            d.end(kIdCancel);
        } else if (id == kIdHelp) {
            session_.ui.showHelp(texts_.helpContext);
        }
    }

private:
    int count() const { return static_cast<int>(texts_.choices.size()); }

    Session& session_;
    AccountChoiceDialog which_;
    ChoiceTexts texts_;
    int chosen_ = -1;
};

} // namespace

DialogTemplate accountChoiceTemplate(AccountChoiceDialog which) {
    const ChoiceTexts texts = textsOf(which);
    DialogTemplate t;
    t.name = texts.name;
    t.title = texts.title;
    t.width = 240;
    const int rows = static_cast<int>(texts.choices.size());
    for (int i = 0; i < rows; ++i)
        t.controls.push_back(radioButton(kFirstChoice + i,
                                         texts.choices[static_cast<std::size_t>(i)], 10,
                                         10 + i * 16, 220, 10));
    // Example: three choices sit at y 10, 26 and 42, so the buttons sit at 20 + 48 = 68 and the
    // dialog is 92 high.
    const int y = 20 + rows * 16;
    t.controls.push_back(defaultButton(kIdOk, "OK", 35, y, 50, 14));
    t.controls.push_back(pushButton(kIdCancel, "Cancel", 95, y, 50, 14));
    t.controls.push_back(pushButton(kIdHelp, "Help", 155, y, 50, 14));
    t.height = y + 24;
    return t;
}

int chooseAccountOperation(Session& session, AccountChoiceDialog which) {
    const DialogTemplate dialog = accountChoiceTemplate(which);
    ChoiceDialog proc(session, which);
    // Any result other than kIdOk gives -1, whatever button was checked.
    if (session.ui.runDialog(dialog, proc) != kIdOk)
        return -1;
    return proc.chosen();
}

} // namespace velmora

/*
 * Implements the Add Event palette as a modeless dialog whose buttons open the event dialogs.
 * While it is open, the session holds its controls in addEventPalette and the tool-window state
 * marks it open; init sets both, and close clears them only if they still belong to this palette.
 * After each event dialog the palette clears the session's cancel flag. When the dialog was
 * stored, it moves the main window to folder 2, or selects the Scenario folder when there is no
 * main window.
 */
#include "shell/add_event_palette.h"

#include <memory>

#include "editing/dialog_layout.h"
#include "editing/event_dialogs.h"
#include "shell/event_list_page.h"
#include "session/session.h"

namespace velmora {

namespace {

class AddEventPalette final : public DialogProc {
public:
    explicit AddEventPalette(Session& session) : session_(session) {}

    void init(Controls& palette) override {
        palette_ = &palette;
        session_.addEventPalette = &palette;
        setToolWindowOpen(session_, ToolWindow::AddEventPalette, true, &palette);
    }

    void command(Controls& palette, int id, Notification) override {
        switch (id) {
        case kPaletteWithdrawalButton:
            // Withdrawal and Deposit move to the scenario only when their dialog returns OK; the
            // other four dialogs always do.
            afterDialog(openWithdrawalDialog(session_) == kIdOk);
            break;
        case kPaletteDepositButton:
            afterDialog(openDepositDialog(session_) == kIdOk);
            break;
        case kPaletteLoanButton:
            openLoanDialog(session_);
            afterDialog(true);
            break;
        case kPaletteMortgageButton:
            openMortgageDialog(session_);
            afterDialog(true);
            break;
        case kPaletteTransferButton:
            openTransferDialog(session_);
            afterDialog(true);
            break;
        case kPaletteFundamentalsButton:
            openFundamentalsDialog(session_);
            afterDialog(true);
            break;
        case kPaletteOkButton:
            close(palette);
            break;
        default:
            break;
        }
    }

    void close(Controls& palette) override {
        // Opening a scenario may have let another palette take this one's place meanwhile.
        if (session_.addEventPalette == palette_) {
            session_.addEventPalette = nullptr;
            setToolWindowOpen(session_, ToolWindow::AddEventPalette, false);
        }
        // The dialog ends whether or not the registration was cleared.
        palette.end(kIdOk);
    }

private:
    void afterDialog(bool showScenario) {
        // The palette reads the dialog's ending at once; no later command may take it for its own.
        session_.eventDialogCancelled = false;
        if (!showScenario)
            return;
        // Without a main window, the Scenario folder is selected through the session instead.
        if (session_.mainWindow != nullptr)
            session_.mainWindow->goToFolder(2);
        else
            selectScenarioFolder(session_);
    }

    Session& session_;
    Controls* palette_ = nullptr;
};

DialogTemplate buildPaletteTemplate() {
    TemplateBuilder t("events", "Add Event", 80, 142);
    const std::pair<int, const char*> buttons[] = {{kPaletteWithdrawalButton, "Withdrawal"},
                                                   {kPaletteDepositButton, "Deposit"},
                                                   {kPaletteLoanButton, "Loan"},
                                                   {kPaletteMortgageButton, "Mortgage"},
                                                   {kPaletteTransferButton, "Transfer"},
                                                   {kPaletteFundamentalsButton, "Fundamentals"},
                                                   {kPaletteOkButton, "OK"}};
    // Seven buttons, each 60 wide, stacked 19 units apart from y=6: the OK button lands at
    // 6+6*19=120, inside the 142-high palette.
    int y = 6;
    for (const auto& [id, text] : buttons) {
        t.button(id, text, 10, y, 60);
        y += 19;
    }
    return t.build();
}

} // namespace

const DialogTemplate& addEventPaletteTemplate() {
    // Built once on first use and shared by every palette shown afterwards.
    static const DialogTemplate palette = buildPaletteTemplate();
    return palette;
}

void showAddEventPalette(Session& session) {
    // When bringToolWindowToFront reports an open tool window, no new palette is made; the
    // palette's own controls are raised only when it is the open tool window and still registered.
    if (bringToolWindowToFront(session)) {
        if (isToolWindowOpen(session, ToolWindow::AddEventPalette) &&
            session.addEventPalette != nullptr)
            session.addEventPalette->bringToFront();
        return;
    }
    session.ui.showModeless(addEventPaletteTemplate(), std::make_unique<AddEventPalette>(session));
    selectScenarioFolder(session);
}

} // namespace velmora

// The commands that open the event dialogs and the Add Event palette, and the refresh that
// follows an event edit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/asset_allocation_dialog.h"
#include "editing/event_dialogs.h"
#include "event_list_fixture.h"
#include "shell/add_event_palette.h"
#include "shell/event_commands.h"
#include "shell/event_list_page.h"

namespace velmora::testing {
namespace {

// One Salary event is loaded, so every test starts with eventCountLive at 1. A cancelled add must
// leave it at 1, and a confirmed add makes it 2.
const char* const kEvents = R"([
  {"kind": 2, "description": "Salary", "startAge": 55.0, "endAge": 61.0, "amount": 18000.0,
   "accountId": 1}
])";

// A withdrawal the user fills in and confirms.
void confirmWithdrawal(HeadlessDialog& d) {
    // These four values come back in the refreshed list as " 62.0 Travel - Withdraw $8,000.00/yr.
    // until age 70.00.". The start age 62 fills the age column, and 8000 is shown as $8,000.00 a
    // year.
    d.type(kDescriptionField, "Travel");
    d.type(kStartAgeField, "62");
    d.type(kEndAgeField, "70");
    d.type(kAmountField, "8000");
    d.click(kIdOk);
}

// Used as a DialogScript. The tests still expect session.eventDialogCancelled to be false once the
// command returns, so a cancelled dialog does not leave that flag set behind it.
void cancel(HeadlessDialog& d) {
    d.click(kIdCancel);
}

// SetUp opens the page host, so the session has a live event list page. A refresh after an event
// edit can then be seen through listShows.
class EventCommandsTest : public EventListTest {
protected:
    // Because ASSERT_TRUE is used inside SetUp, a failed load ends the test before any command
    // runs against an empty table.
    void SetUp() override {
        ASSERT_TRUE(load(kEvents));
        host.open();
    }
    // Tests queue one script before each command or palette button that is expected to open a
    // dialog.
    void script(ScriptedUi::DialogScript s) { t.ui.dialogScripts.push_back(std::move(s)); }
    // Matches substrings on every row, including row 0, so a partial head line such as " 62.0
    // Travel - Withdraw" is enough to pass.
    bool listShows(const std::string& text) const {
        for (int i = 0; i < host.itemCount(kEventDescriptionList); ++i) {
            if (host.itemText(kEventDescriptionList, i).find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    // The palette is the first modeless window. at(0) throws std::out_of_range if no window has
    // opened, so call this only after kAddEventPaletteCommand has run.
    HeadlessDialog& palette() { return *t.ui.modelessWindows.at(0).host; }

    Session& session = t.session;
    ScriptedUi& ui = t.ui;
    // page is declared before host, so it is built first; host is constructed with a reference to
    // it.
    EventListPage page{t.session};
    HeadlessDialog host{eventListPageTemplate(), page};
};

TEST_F(EventCommandsTest, EachAddCommandOpensItsDialog) {
    // Each command is paired with the dialog name it records in ui.dialogsRun. Every dialog is
    // cancelled, so the event count stays 1 across all seven.
    const std::pair<int, const char*> commands[] = {{kAddWithdrawalCommand, "withdrawal"},
                                                    {kAddDepositCommand, "income"},
                                                    {kAddLoanCommand, "loan"},
                                                    {kAddMortgageCommand, "mortgage"},
                                                    {kAddTransferCommand, "transfer"},
                                                    {kAddFundamentalsCommand, "fundamentals"},
                                                    {kInitialValuesCommand, "initial"}};
    for (const auto& [command, name] : commands) {
        script(cancel);
        EXPECT_TRUE(runEventCommand(session, command));
        EXPECT_EQ(ui.dialogsRun.back(), name);
        EXPECT_FALSE(session.eventDialogCancelled);
    }
    EXPECT_EQ(session.eventCountLive, 1);
    // Command 102 is not handled. runEventCommand returns false and opens no dialog, so dialogsRun
    // keeps its seven entries.
    EXPECT_FALSE(runEventCommand(session, 102));
    EXPECT_EQ(ui.dialogsRun.size(), 7u);
}

TEST_F(EventCommandsTest, AConfirmedAddShowsTheNewEventInTheList) {
    script(confirmWithdrawal);
    runEventCommand(session, kAddWithdrawalCommand);
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_TRUE(listShows(" 62.0 Travel - Withdraw $8,000.00/yr. until age 70.00."));
    // A confirmed add also moves the session to folder 2, the Scenario folder that the palette
    // tests select.
    EXPECT_EQ(session.currentFolder, 2);
}

TEST_F(EventCommandsTest, TheCountEditedInPlaceComesBackAfterOkAndCancel) {
    // The unary + turns each captureless lambda into a plain function pointer. Both list entries
    // then share one type, so the initializer_list can be deduced.
    for (auto* ending : {+[](HeadlessDialog& d) { d.click(kIdOk); }, +cancel}) {
        // This mimics an edit in place. savedEventCount keeps the real count while the live count
        // is zeroed. After OK or Cancel, the live count must come back as 1, not 1 plus an added
        // event.
        session.savedEventCount = session.eventCountLive;
        session.eventCountLive = 0;
        session.editInPlace = true;
        script(ending);
        runEventCommand(session, kAddDepositCommand);
        EXPECT_EQ(session.eventCountLive, 1);
        EXPECT_FALSE(session.eventDialogCancelled);
        session.editInPlace = false;
    }
    // The edited slot keeps its deposit kind after both passes.
    EXPECT_EQ(event(0).kind, kDeposit);
}

TEST_F(EventCommandsTest, StoredAssetAllocationOptionsShowInTheList) {
    // Starting from folder 1 shows whether the command switches folders. A confirmed dialog adds
    // one event (count 2) and selects folder 2, while a cancelled one leaves the folder at 1.
    session.currentFolder = 1;
    script([](HeadlessDialog& d) {
        d.click(asset_allocation_dialog::kProportionalBox);
        d.type(asset_allocation_dialog::kStartAge, "66");
        d.click(kIdOk);
    });
    EXPECT_TRUE(runEventCommand(session, kAssetAllocationCommand));
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"AA"});
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_EQ(session.currentFolder, 2);
    EXPECT_TRUE(listShows(" 66.0 Asset allocation withdrawal option in effect."));

    session.currentFolder = 1;
    script([](HeadlessDialog& d) { d.click(kIdCancel); });
    EXPECT_TRUE(runEventCommand(session, kAssetAllocationCommand));
    EXPECT_EQ(session.currentFolder, 1);
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_FALSE(session.eventDialogCancelled);
}

TEST_F(EventCommandsTest, GuardedWhileAToolWindowIsOpen) {
    // With a tool window open, each command still reports that it was handled (true). No modal
    // dialog or palette opens, though.
    setToolWindowOpen(session, ToolWindow::TradeOffAnalysis, true);
    for (int command : {kAddWithdrawalCommand, kInitialValuesCommand, kAddEventPaletteCommand,
                        kAssetAllocationCommand, kMinimumDistributionCommand})
        EXPECT_TRUE(runEventCommand(session, command));
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_TRUE(ui.modelessWindows.empty());
}

TEST_F(EventCommandsTest, AddingToAFullTableIsRefused) {
    // Copies of event 0 fill every slot up to kMaxEvents. Each of the six add commands then shows
    // an "EVENT LIMIT" box instead of its dialog, which gives six boxes, and the count is
    // unchanged.
    for (int i = session.eventCountLive; i < kMaxEvents; ++i)
        event(i) = event(0);
    session.eventCountLive = kMaxEvents;
    for (int command : {kAddWithdrawalCommand, kAddDepositCommand, kAddLoanCommand,
                        kAddMortgageCommand, kAddTransferCommand, kAddFundamentalsCommand})
        runEventCommand(session, command);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_EQ(ui.boxes.size(), 6u);
    EXPECT_EQ(ui.boxes.back().caption, "EVENT LIMIT");
    EXPECT_EQ(session.eventCountLive, kMaxEvents);
}

TEST_F(EventCommandsTest, ThePaletteOpensOnceAndSelectsTheScenarioFolder) {
    session.currentFolder = 1;
    runEventCommand(session, kAddEventPaletteCommand);
    ASSERT_EQ(ui.modelessWindows.size(), 1u);
    EXPECT_EQ(palette().dialogTemplate().title, "Add Event");
    EXPECT_EQ(session.currentFolder, 2);
    EXPECT_EQ(session.addEventPalette, &palette());
    // A second palette command while the palette is up reuses the open palette: no second modeless
    // window appears.
    runEventCommand(session, kAddEventPaletteCommand);
    EXPECT_EQ(ui.modelessWindows.size(), 1u);

    // OK ends the palette, clears its tool-window flag and the session pointer to it. A later
    // command can then open a fresh palette, the second window.
    palette().click(kPaletteOkButton);
    EXPECT_TRUE(palette().ended());
    EXPECT_FALSE(isToolWindowOpen(session, ToolWindow::AddEventPalette));
    EXPECT_EQ(session.addEventPalette, nullptr);
    runEventCommand(session, kAddEventPaletteCommand);
    EXPECT_EQ(ui.modelessWindows.size(), 2u);
}

TEST_F(EventCommandsTest, PaletteButtonsOpenTheEventDialogs) {
    // Same mapping as the add commands, minus the initial values: six buttons and six cancelled
    // dialogs, so the count stays 1.
    runEventCommand(session, kAddEventPaletteCommand);
    const std::pair<int, const char*> buttons[] = {{kPaletteWithdrawalButton, "withdrawal"},
                                                   {kPaletteDepositButton, "income"},
                                                   {kPaletteLoanButton, "loan"},
                                                   {kPaletteMortgageButton, "mortgage"},
                                                   {kPaletteTransferButton, "transfer"},
                                                   {kPaletteFundamentalsButton, "fundamentals"}};
    for (const auto& [button, name] : buttons) {
        script(cancel);
        palette().click(button);
        EXPECT_EQ(ui.dialogsRun.back(), name);
        EXPECT_FALSE(session.eventDialogCancelled);
    }
    EXPECT_EQ(ui.dialogsRun.size(), 6u);
    EXPECT_EQ(session.eventCountLive, 1);
}

TEST_F(EventCommandsTest, PaletteSelectsTheScenarioFolderAfterAConfirmedWithdrawalOrDeposit) {
    runEventCommand(session, kAddEventPaletteCommand);
    session.currentFolder = 1;
    // A cancelled withdrawal or deposit from the palette leaves folder 1 selected. Only a
    // confirmed one switches to folder 2.
    script(cancel);
    palette().click(kPaletteWithdrawalButton);
    EXPECT_EQ(session.currentFolder, 1);
    script(cancel);
    palette().click(kPaletteDepositButton);
    EXPECT_EQ(session.currentFolder, 1);

    script(cancel);
    palette().click(kPaletteLoanButton); // the other four select it in any case
    EXPECT_EQ(session.currentFolder, 2);

    session.currentFolder = 1;
    script(confirmWithdrawal);
    palette().click(kPaletteWithdrawalButton);
    EXPECT_EQ(session.currentFolder, 2);
    EXPECT_TRUE(listShows(" 62.0 Travel - Withdraw"));
    EXPECT_EQ(session.eventCountLive, 2);
}

TEST_F(EventCommandsTest, ThePalettesCloseBoxClosesIt) {
    runEventCommand(session, kAddEventPaletteCommand);
    // The close box ends the palette like OK does. Afterwards toolWindowBlocks is false, so
    // commands are no longer held back.
    palette().closeBox();
    EXPECT_TRUE(palette().ended());
    EXPECT_FALSE(toolWindowBlocks(session));
}

TEST_F(EventCommandsTest, APaletteLeftByOpeningAScenarioGivesWayToANewOne) {
    runEventCommand(session, kAddEventPaletteCommand);
    // Only the session flags are cleared; the first palette window stays alive. The next command
    // therefore opens a second palette, window index 1.
    closeToolWindowsFlags(session); // as opening a scenario does
    runEventCommand(session, kAddEventPaletteCommand);
    ASSERT_EQ(ui.modelessWindows.size(), 2u);
    // Ending the stale first palette must not clear the open flag or the session pointer, which
    // now belong to the second palette.
    ui.modelessWindows[0].host->click(kPaletteOkButton);
    EXPECT_TRUE(isToolWindowOpen(session, ToolWindow::AddEventPalette));
    EXPECT_EQ(session.addEventPalette, ui.modelessWindows[1].host.get());
}

TEST(EventCommandForKind, NamesTheDialogOfEachKind) {
    // Kinds 1 to 6 each give a dialog command, and kinds 7 and -1 give their own codes. Kinds
    // outside the table, here 0 and 99, give 0.
    const std::pair<int, int> kinds[] = {{1, 110}, {2, 106}, {3, 107},  {4, 108}, {5, 109},
                                         {6, 101}, {7, 888}, {-1, 889}, {0, 0},   {99, 0}};
    for (const auto& [kind, command] : kinds)
        EXPECT_EQ(eventCommandForKind(kind), command) << kind;
}

} // namespace
} // namespace velmora::testing

// The Scenario folder's event_list page: Edit, Copy, Delete and double click, used as a user
// uses them, with the event dialogs they open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/asset_allocation_dialog.h"
#include "editing/event_dialogs.h"
#include "event_list_fixture.h"
#include "model/scenario.h"
#include "shell/event_commands.h"
#include "shell/event_list_page.h"

namespace velmora::testing {
namespace {

// Rows: 0 Initial Rates, 1-2 Salary (with its yearly rise), 3-5 Car loan, 6 Retire,
// 7-8 Travel (with its account).
const char* const kEvents = R"([
  {"kind": 6, "description": "Travel", "startAge": 62.0, "endAge": 70.0, "amount": 8000.0,
   "accountId": 0, "years": 438},
  {"kind": 2, "description": "Salary", "startAge": 55.0, "endAge": 61.0, "amount": 18000.0,
   "adjustRate": 3.0, "accountId": 1},
  {"kind": 1, "description": "Retire", "startAge": 62.0, "endAge": 62.0, "amount": 12.0,
   "downPayment": 3.0, "accountId": -1},
  {"kind": 3, "description": "Car loan", "startAge": 56.0, "endAge": 61.0, "amount": 38000.0,
   "downPayment": 8000.0, "rate": 6.9, "years": 5, "accountId": 6}
])";

// SetUp loads the events but does not open the page. Each test calls show() first, and
// ClosingThePageForgetsIt can open a page of its own.
class EventListPageTest : public EventListTest {
protected:
    void SetUp() override { ASSERT_TRUE(load(kEvents)); }
    // Opening the page runs before both flags are cleared. Later expectations that resultsStale or
    // scenarioModified is true are then caused by the action under test, not by the opening.
    void show() {
        host.open();
        session.resultsStale = false;
        session.scenarioModified = false;
    }

    // Collects every row, including row 0 with the Initial Rates line, in display order.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int i = 0; i < host.itemCount(kEventDescriptionList); ++i)
            out.push_back(host.itemText(kEventDescriptionList, i));
        return out;
    }
    // The first row after the Initial Rates that contains `text`.
    int rowWith(const std::string& text) const {
        // Starts at 1 so the Initial Rates row is never matched. Returns -1 when nothing matches,
        // which the test of the AA row relies on to show that the old age line is gone.
        for (int i = 1; i < host.itemCount(kEventDescriptionList); ++i) {
            if (host.itemText(kEventDescriptionList, i).find(text) != std::string::npos)
                return i;
        }
        return -1;
    }
    // The row of the head line that shows `description`.
    int rowOf(const std::string& description) const { return rowWith(" " + description + " - "); }
    // Searches table slots, not display rows. Slot order follows the table that descriptions()
    // shows (Salary, Car loan, Retire, Travel after load), not the JSON order. Returns -1 when the
    // description is absent, so use it only for events known to exist.
    int slotOf(const std::string& description) {
        for (int i = 0; i < session.eventCountLive; ++i) {
            if (bufferText(event(i).description) == description)
                return i;
        }
        return -1;
    }
    void script(ScriptedUi::DialogScript s) { t.ui.dialogScripts.push_back(std::move(s)); }

    Session& session = t.session;
    ScriptedUi& ui = t.ui;
    EventListPage page{t.session};
    HeadlessDialog host{eventListPageTemplate(), page};
};

// Opening the page registers the host as session.eventListPage.
TEST_F(EventListPageTest, ShowsTheEventsAsTheFolderOpens) {
    show();
    EXPECT_EQ(session.eventListPage, &host);
    const std::vector<std::string> shown = rows();
    // Nine rows: Initial Rates, two for Salary, three for Car loan, one for Retire and two for
    // Travel, as the row comment above kEvents lists.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0], " 55.0 Initial Rates  Tax=22.00% Inflation=3.00%");
    EXPECT_EQ(rowOf("Salary"), 1);
    EXPECT_EQ(rowOf("Car loan"), 3);
    EXPECT_EQ(rowOf("Retire"), 6);
    EXPECT_EQ(rowOf("Travel"), 7);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Salary", "Car loan", "Retire", "Travel"}));
}

TEST_F(EventListPageTest, EditOnAContinuationLineEditsItsEventInPlace) {
    show();
    // Row rowOf("Car loan") + 2 is a continuation line (row 5). Edit resolves it to the event that
    // owns it, and the dialog opens pre-filled with "Car loan".
    host.select(kEventDescriptionList, rowOf("Car loan") + 2);
    script([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kDescriptionField), "Car loan");
        d.type(kAmountField, "40000");
        d.click(kIdOk);
    });
    host.click(kEventEditButton);
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"loan"});
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_FALSE(session.editInPlace);
    // The edit replaces the same slot in place: still four events, the slot keeps its loan kind,
    // and row 3, the head line, shows the new amount.
    EXPECT_EQ(event(slotOf("Car loan")).amount, 40000.0f);
    EXPECT_EQ(event(slotOf("Car loan")).kind, kLoan);
    EXPECT_NE(rows()[3].find("$40,000.00"), std::string::npos);
    EXPECT_EQ(session.currentFolder, 2);
    // A confirmed edit marks the results stale and the scenario modified; show() had cleared both.
    EXPECT_TRUE(session.resultsStale);
    EXPECT_TRUE(session.scenarioModified);
}

TEST_F(EventListPageTest, DoubleClickEditsTheEvent) {
    show();
    script([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(kDescriptionField), "Travel");
        d.click(kIdCancel);
    });
    // The double click lands on Travel's continuation line, row 8, and still opens that event's
    // withdrawal dialog. After a Cancel, editInPlace and eventDialogCancelled are both cleared.
    host.doubleClick(kEventDescriptionList, rowOf("Travel") + 1);
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"withdrawal"});
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_FALSE(session.editInPlace);
    EXPECT_FALSE(session.eventDialogCancelled);
}

TEST_F(EventListPageTest, EditWithoutASelectionDoesNothing) {
    show();
    // An index of -1 means no selection. editEventAtLine returns -1 without opening a dialog, and
    // the Edit button does the same.
    EXPECT_EQ(editEventAtLine(session, host, -1, LineEdit::EditThenShowList), -1);
    host.click(kEventEditButton);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_FALSE(session.editInPlace);
}

TEST_F(EventListPageTest, TheInitialRatesRowOpensTheInitialValuesAndCannotBeDeleted) {
    show();
    const std::vector<std::string> before = rows();
    // Row 0 is not an event, so Delete changes neither the rows nor the count, and it leaves
    // scenarioModified false.
    host.select(kEventDescriptionList, 0);
    host.click(kEventDeleteButton);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_FALSE(session.scenarioModified);

    host.select(kEventDescriptionList, 0);
    script([](HeadlessDialog& d) {
        d.type(kBirthMonthField, "4");
        d.type(kBirthDayField, "17");
        d.type(kTaxRateField, "30");
        d.click(kIdOk);
    });
    // Edit on row 0 opens the "initial" dialog without a message box. The new tax rate of 30
    // reaches the scenario header and the redrawn row 0, and the count stays 4.
    host.click(kEventEditButton);
    EXPECT_EQ(ui.dialogsRun, std::vector<std::string>{"initial"});
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(session.scenario.header.taxRate, 30.0f);
    EXPECT_EQ(rows()[0], " 55.0 Initial Rates  Tax=30.00% Inflation=3.00%");
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_FALSE(session.editInPlace);
}

TEST_F(EventListPageTest, CopyThenCancelLeavesTheListAsBefore) {
    show();
    const std::vector<std::string> before = rows();
    const std::vector<std::string> table = descriptions();
    // Cancel alone; and Cancel after a check box that wrote at once and took a line away.
    for (bool clickBox : {false, true}) {
        SCOPED_TRACE(clickBox);
        host.select(kEventDescriptionList, rowOf("Salary") + 1);
        script([clickBox](HeadlessDialog& d) {
            if (clickBox)
                d.click(kOneTimeBox);
            d.type(kDescriptionField, "Changed");
            d.click(kIdCancel);
        });
        host.click(kEventCopyButton);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(descriptions(), table);
        EXPECT_EQ(session.eventCountLive, 4);
        // The source event is untouched. Salary keeps oneTime 0 and its 3% adjustRate even after
        // the one-time box was ticked in the copy's dialog.
        EXPECT_EQ(event(slotOf("Salary")).oneTime, 0);
        EXPECT_EQ(event(slotOf("Salary")).adjustRate, 3.0f);
        // Slot 4 is the first free slot after the four events. It must end as a cleared event, not
        // as a leftover copy.
        EXPECT_EQ(event(4).kind, kClearedEvent);
        EXPECT_FALSE(session.eventCopyInProgress);
        EXPECT_FALSE(session.editInPlace);
        EXPECT_FALSE(session.eventDialogCancelled);
    }
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"income", "income"}));
}

TEST_F(EventListPageTest, CopyThenOkKeepsBothEvents) {
    show();
    host.select(kEventDescriptionList, rowOf("Salary"));
    script([](HeadlessDialog& d) {
        d.type(kDescriptionField, "Bonus");
        d.type(kAmountField, "5000");
        d.click(kIdOk);
    });
    // Copying from Salary's head line and confirming gives five events. The copy takes the new
    // description and amount but keeps Salary's accountId of 1.
    host.click(kEventCopyButton);
    EXPECT_EQ(session.eventCountLive, 5);
    EXPECT_EQ(descriptions(),
              (std::vector<std::string>{"Bonus", "Salary", "Car loan", "Retire", "Travel"}));
    EXPECT_EQ(event(slotOf("Salary")).amount, 18000.0f);
    EXPECT_EQ(event(slotOf("Bonus")).amount, 5000.0f);
    EXPECT_EQ(event(slotOf("Bonus")).accountId, 1);
    // Eleven rows: the nine from before plus the copy's head line and its yearly-rise line.
    EXPECT_EQ(rows().size(), 11u);
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_TRUE(session.resultsStale);
    EXPECT_FALSE(session.eventCopyInProgress);
}

TEST_F(EventListPageTest, CopyIsRefusedWhenTheTableIsFull) {
    Json events = Json::parse(kEvents);
    // Fillers are appended until the JSON holds kMaxEvents events, so the table is full once
    // loaded.
    while (events.size() < kMaxEvents)
        events.push_back({{"kind", 2},
                          {"description", "Filler"},
                          {"startAge", 90.0},
                          {"amount", 1.0},
                          {"oneTime", 1},
                          {"accountId", 1}});
    ASSERT_TRUE(load(events.dump()));
    show();
    host.select(kEventDescriptionList, rowOf("Salary"));
    host.click(kEventCopyButton);
    EXPECT_TRUE(ui.dialogsRun.empty());
    // The refusal must be exactly one box with this text, caption, Stop icon and OK button, and no
    // dialog may open. The count, editInPlace, eventCopyInProgress and scenarioModified all stay
    // as they were.
    const MessageBox limit{"The scenario already holds 150 events, as many as it can. Delete an "
                           "event before adding another one.",
                           "EVENT LIMIT", MessageIcon::Stop, MessageButtons::Ok, true};
    EXPECT_EQ(ui.boxes, std::vector<MessageBox>{limit});
    EXPECT_EQ(session.eventCountLive, kMaxEvents);
    EXPECT_FALSE(session.editInPlace);
    EXPECT_FALSE(session.eventCopyInProgress);
    EXPECT_FALSE(session.scenarioModified);
}

TEST_F(EventListPageTest, SystemMadeEventsAreNeitherCopiedNorDeleted) {
    // Setting mrdCode before reloading adds a system-made MRD marker. That makes five events: the
    // four from kEvents plus the marker.
    json["accountExtras"]["mrdCode"] = {0, 0, 0, 10};
    ASSERT_TRUE(load(kEvents));
    show();
    const int marker = rowWith(" Lifetime -- MRD withdrawal option in effect using Table 1.");
    const std::vector<std::string> before = rows();
    // On failure, the message prints the last row, where the marker would be expected.
    ASSERT_GT(marker, 0) << before.back();
    // Both Copy and Delete are tried on the marker row. Neither may change the rows, the count or
    // open a dialog.
    host.select(kEventDescriptionList, marker);
    host.click(kEventCopyButton);
    host.select(kEventDescriptionList, marker);
    host.click(kEventDeleteButton);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(session.eventCountLive, 5);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_FALSE(session.editInPlace);
}

TEST_F(EventListPageTest, DeleteRemovesTheOwningEvent) {
    show();
    // Selecting Car loan's first continuation line deletes the whole event. Three events remain,
    // and the now-unused slot 3 is cleared.
    host.select(kEventDescriptionList, rowOf("Car loan") + 1);
    host.click(kEventDeleteButton);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Salary", "Retire", "Travel"}));
    EXPECT_EQ(session.eventCountLive, 3);
    EXPECT_EQ(event(3).kind, kClearedEvent);
    // Six rows: the nine from before minus Car loan's three.
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_TRUE(session.scenarioModified);
    EXPECT_TRUE(session.resultsStale);
}

TEST_F(EventListPageTest, DeletingTheAssetAllocationEventSwitchesItOff) {
    // aaMode is set to 1 and a kind 7 event is added, so the asset allocation is switched on and
    // has its own row.
    json["accounts"]["aaMode"] = 1;
    Json events = Json::parse(kEvents);
    events.push_back({{"kind", 7},
                      {"description", "Asset Allocation"},
                      {"startAge", 60.0},
                      {"endAge", 120.0},
                      {"amount", 1000.0}});
    ASSERT_TRUE(load(events.dump()));
    show();
    const int allocation = rowWith(" 60.0 Asset Allocation");
    ASSERT_GT(allocation, 0);
    host.select(kEventDescriptionList, allocation);
    host.click(kEventDeleteButton);
    // Deleting that row also switches the mode back to 0, and the count drops from five to four.
    EXPECT_EQ(session.scenario.accounts.aaMode, 0);
    EXPECT_EQ(session.eventCountLive, 4);
}

TEST_F(EventListPageTest, TheAssetAllocationAndMrdRowsOpenTheirOptions) {
    json["accounts"]["aaMode"] = 1;
    json["accountExtras"]["mrdCode"] = {0, 0, 0, 10};
    Json events = Json::parse(kEvents);
    events.push_back({{"kind", 7},
                      {"description", "Asset allocation withdrawal option in effect."},
                      {"startAge", 60.0},
                      {"endAge", 120.0},
                      {"amount", 1000.0}});
    ASSERT_TRUE(load(events.dump()));
    show();
    // Changing the AA row's start age from 60 to 61 rewrites the existing row in place. No 60.0
    // row remains, and the count stays 6.
    script([](HeadlessDialog& d) {
        d.type(asset_allocation_dialog::kStartAge, "61");
        d.click(kIdOk);
    });
    host.doubleClick(kEventDescriptionList,
                     rowWith(" 60.0 Asset allocation withdrawal option in effect."));
    EXPECT_EQ(session.eventCountLive, 6); // changed in place: four events, AA, MRD marker
    EXPECT_FALSE(session.editInPlace);
    EXPECT_GT(rowWith(" 61.0 Asset allocation withdrawal option in effect."), 0);
    EXPECT_EQ(rowWith(" 60.0 Asset allocation"), -1);

    // The MRD row opens the "MRW" dialog. Dismissing it with the close box changes nothing and
    // leaves editInPlace false.
    script([](HeadlessDialog& d) { d.closeBox(); });
    host.doubleClick(kEventDescriptionList,
                     rowWith(" Lifetime -- MRD withdrawal option in effect using Table 1."));
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"AA", "MRW"}));
    EXPECT_EQ(session.eventCountLive, 6);
    EXPECT_FALSE(session.editInPlace);
}

TEST_F(EventListPageTest, AnEditThatCannotOpenLeavesTheTableWhole) {
    show();
    const std::vector<std::string> table = descriptions();
    // With the mortgage calculator open, the edit cannot start. The table keeps every event in its
    // original order, and editInPlace stays false.
    setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
    host.select(kEventDescriptionList, rowOf("Car loan"));
    host.click(kEventEditButton);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_EQ(descriptions(), table);
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_FALSE(session.editInPlace);
}

TEST_F(EventListPageTest, IgnoresCommandsWhileTheGraphWindowOrADialogIsOpen) {
    show();
    // While the graph window is open, Delete, double click and Help all do nothing: no dialog, no
    // help context, same count.
    setToolWindowOpen(session, ToolWindow::GraphWindow, true);
    host.select(kEventDescriptionList, rowOf("Salary"));
    host.click(kEventDeleteButton);
    host.doubleClick(kEventDescriptionList, rowOf("Salary"));
    host.click(kEventHelpButton);
    EXPECT_EQ(session.eventCountLive, 4);
    EXPECT_TRUE(ui.dialogsRun.empty());
    EXPECT_TRUE(ui.helpContexts.empty());
    setToolWindowOpen(session, ToolWindow::GraphWindow, false);

    // With the account information dialog up, a double click opens no event dialog.
    session.accountDialogOpen = true; // Account Information is up
    host.doubleClick(kEventDescriptionList, rowOf("Salary"));
    EXPECT_TRUE(ui.dialogsRun.empty());
    session.accountDialogOpen = false;

    // The Delete button of the page pressed while an event dialog is up.
    script([&](HeadlessDialog& d) {
        host.select(kEventDescriptionList, rowOf("Salary"));
        host.click(kEventDeleteButton);
        d.click(kIdCancel);
    });
    EXPECT_TRUE(runEventCommand(session, kAddTransferCommand));
    EXPECT_EQ(session.eventCountLive, 4);

    // With nothing open, Help works again and asks for help context 514.
    host.click(kEventHelpButton);
    EXPECT_EQ(ui.helpContexts, std::vector<int>{514});
}

TEST_F(EventListPageTest, AddOpensThePalette) {
    show();
    // Add opens the same palette as the palette command, the window named "events". It also sets
    // the tool-window flag, marks the results stale and selects folder 2.
    host.click(kEventAddButton);
    ASSERT_EQ(ui.modelessWindows.size(), 1u);
    EXPECT_EQ(ui.modelessWindows[0].host->dialogTemplate().name, "events");
    EXPECT_TRUE(isToolWindowOpen(session, ToolWindow::AddEventPalette));
    EXPECT_TRUE(session.resultsStale);
    EXPECT_EQ(session.currentFolder, 2);
}

TEST_F(EventListPageTest, ClosingThePageForgetsIt) {
    {
        // This page lives only inside the block. Opening it registers it, and destroying it at the
        // closing brace resets session.eventListPage to nullptr.
        EventListPage other(session);
        HeadlessDialog otherHost(eventListPageTemplate(), other);
        otherHost.open();
        EXPECT_EQ(session.eventListPage, &otherHost);
    }
    EXPECT_EQ(session.eventListPage, nullptr);
}

TEST_F(EventListPageTest, RowsAreDrawnAsHeadLinesAndContinuationLines) {
    show();
    // Rows alternate between band and white by index parity. Row 0 is white, and with Salary on
    // row 1 its head is banded and its rise line on row 2 is white. A selected row uses
    // kActiveCaptionColor with white ink.
    const Rgb band{200, 200, 200};
    const Rgb white{255, 255, 255};
    struct Case {
        int row;
        bool selected;
        bool head;
        const char* age;  // head lines: column 0
        const char* rest; // head lines: column 1; continuation lines: the whole line
        Rgb fill;
        Rgb ink;
    };
    const int salary = rowOf("Salary");
    const std::string salaryHead = host.itemText(kEventDescriptionList, salary);
    const std::string salaryRise = host.itemText(kEventDescriptionList, salary + 1);
    // An empty rest skips the exact text check for that case. Salary's head is instead checked by
    // its prefix, because the full line depends on formatting not fixed here.
    const Case cases[] = {
        {0, false, true, "55.0", "Initial Rates  Tax=22.00% Inflation=3.00%", white, {0, 0, 0}},
        {salary, false, true, "55.0", "", salary % 2 ? band : white, {0, 0, 0}},
        {salary + 1, false, false, "", "", (salary + 1) % 2 ? band : white, {0, 0, 0}},
        {salary + 1, true, false, "", "", kActiveCaptionColor, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string line = host.itemText(kEventDescriptionList, c.row);
        RowLook look;
        describeEventListRow(line, c.row, c.selected, band, look);
        EXPECT_EQ(look.fill, c.fill);
        EXPECT_EQ(look.textColor, c.ink);
        EXPECT_EQ(look.tableRow, c.head);
        // A head line splits into two cells, the age and everything from the description on. A
        // continuation line is one cell holding the whole line in column 1 with indent 1.
        if (c.head) {
            ASSERT_EQ(look.cellCount, 2);
            EXPECT_EQ(look.cells[0].text, c.age);
            // The rest starts two characters after the age: at the description.
            const std::string rest(look.cells[1].text);
            // Whatever the rest holds, it must be a suffix of the line, so no text is dropped or
            // added after the age.
            EXPECT_EQ(line.substr(line.size() - rest.size()), rest);
            if (*c.rest) {
                EXPECT_EQ(rest, c.rest);
            }
            if (c.row == salary) {
                EXPECT_EQ(rest.rfind("Salary - Deposit", 0), 0u) << rest;
            }
        } else {
            ASSERT_EQ(look.cellCount, 1);
            EXPECT_EQ(look.textColumn, 1);
            EXPECT_EQ(look.textIndent, 1);
            EXPECT_EQ(look.cells[0].text, line);
        }
    }
    EXPECT_NE(salaryHead, salaryRise);

    // Ages of three digits and lines that only look like numbers.
    struct Text {
        const char* line;
        bool head;
        const char* age;
        const char* rest;
    };
    // Each head case has its age right-aligned in the first five characters, followed by a space.
    // "   0.0 Zero" is one character wider there and is not a head line. A text line ending in
    // digits is not one either, and neither is an empty line.
    for (const Text& x : {Text{"100.0 Late - Withdraw", true, "100.0", "Late - Withdraw"},
                          Text{"  9.5 Early", true, "9.5", "Early"},
                          Text{"   0.0 Zero", false, "", ""},
                          Text{"        The funds 123", false, "", ""},
                          Text{"", false, "", ""}}) {
        SCOPED_TRACE(x.line);
        RowLook look;
        describeEventListRow(x.line, 2, false, band, look);
        EXPECT_EQ(look.tableRow, x.head);
        if (x.head) {
            EXPECT_EQ(look.cells[0].text, x.age);
            EXPECT_EQ(look.cells[1].text, x.rest);
        }
    }
}

} // namespace
} // namespace velmora::testing

/*
 * Builds the Scenario folder's event_list page and edits, copies and deletes the event that owns a
 * list row. Each event's listLine holds the row of its head line, and owningEvent turns a row back
 * into a slot in session.scenario.events. To edit in place, eventCountLive is lowered to the
 * event's slot with editInPlace set while the dialog runs, and savedEventCount is restored
 * afterwards. After a change, selectScenarioFolder relists the event table through showEventTable.
 * The page stores itself in session.eventListPage in init and removes itself in its destructor, so
 * edits made elsewhere refresh this list.
 */
#include "shell/event_list_page.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "common/line_sink.h"
#include "editing/dialog_layout.h"
#include "editing/event_dialogs.h"
#include "model/event_table.h"
#include "model/event_text.h"
#include "model/records.h"
#include "model/scenario.h"
#include "session/session.h"
#include "shell/event_commands.h"

namespace velmora {

namespace {

// The description lines go straight into the page's list.
class ListControlSink final : public LineSink {
public:
    // Holds a reference to the page's controls, which must outlive the sink; each line passed in
    // becomes one item of the description list.
    explicit ListControlSink(Controls& page) : page_(page) {}
    void line(std::string_view text) override { page_.addItem(kEventDescriptionList, text); }

private:
    Controls& page_;
};

// The list is cleared first so the new lines replace the old ones instead of being appended.
// editEventAtLine and deleteEventAtRow call this before they map a row to a slot.
void rebuildDescriptions(Session& session, Controls& page) {
    page.clearItems(kEventDescriptionList);
    ListControlSink sink(page);
    describeEvents(session, sink, true);
}

void showEventTable(Session& session, Controls& page) {
    page.clearItems(kEventDescriptionList);
    ListControlSink sink(page);
    openScenarioEventList(session, sink);
}

// A slot at or past kMaxEvents gives kEventNotListed, so owningEvent can look at slot i + 1 for
// the last event without reading past the array.
std::uint16_t listLineOf(const Session& session, int slot) {
    if (slot >= kMaxEvents)
        return kEventNotListed;
    return session.scenario.events[static_cast<std::size_t>(slot)].listLine;
}

// The event whose lines include `row`: the first whose head line is the row, or whose
// successor's head line comes after it.
int owningEvent(const Session& session, int row) {
    // Example: head lines at rows 1, 4 and 7. For row 5, slot 0 fails (1 is not 5 and 4 is not
    // above 5) and slot 1 matches because 7 > 5. Row 4 matches slot 1 directly. The result is -1
    // when the clamped count is 0 or no slot matches.
    const int count = std::clamp(session.eventCountLive, 0, kMaxEvents);
    for (int i = 0; i < count; ++i) {
        if (listLineOf(session, i) == row || listLineOf(session, i + 1) > row)
            return i;
    }
    return -1;
}

// Example: count 4 and slot 1. Slots 2 and 3 move down to 1 and 2, the count becomes 3, and slot
// 3, now unused, is cleared.
void removeEvent(Session& session, int slot) {
    auto& events = session.scenario.events;
    const int count = std::clamp(session.eventCountLive, 0, kMaxEvents);
    assert(slot >= 0 && slot < count);
    std::copy(events.begin() + slot + 1, events.begin() + count, events.begin() + slot);
    --session.eventCountLive;
    clearEvent(events[static_cast<std::size_t>(session.eventCountLive)]);
}

bool graphWindowOpen(const Session& session) {
    return isToolWindowOpen(session, ToolWindow::GraphWindow);
}

// The five 42-wide buttons with gaps of 6 take 234 units, so the first starts at (400 - 234) / 2 =
// 83. They start at 83, 131, 179, 227 and 275, and the last ends at 317.
DialogTemplate buildEventListTemplate() {
    TemplateBuilder t("event_list", "", 400, 214);
    t.listBox(kEventDescriptionList, 6, 4, 388, 168)
        .label("Double click an event to edit.", 6, 174, 200);
    const std::pair<int, const char*> buttons[] = {{kEventAddButton, "Add"},
                                                   {kEventEditButton, "Edit"},
                                                   {kEventCopyButton, "Copy"},
                                                   {kEventDeleteButton, "Delete"},
                                                   {kEventHelpButton, "Help"}};
    constexpr int kButtonWidth = 42;
    constexpr int kGap = 6;
    int x = (400 - (5 * kButtonWidth + 4 * kGap)) / 2;
    for (const auto& [id, text] : buttons) {
        t.button(id, text, x, 192, kButtonWidth);
        x += kButtonWidth + kGap;
    }
    return t.build();
}

} // namespace

// Built on the first call and shared by every later call.
const DialogTemplate& eventListPageTemplate() {
    static const DialogTemplate page = buildEventListTemplate();
    return page;
}

// The session's pointer is cleared only while it still names this page, so a page registered later
// keeps its entry.
EventListPage::~EventListPage() {
    if (page_ != nullptr && session_.eventListPage == page_)
        session_.eventListPage = nullptr;
}

// The page is registered before the first listing, so selectScenarioFolder can reach it from then
// on.
void EventListPage::init(Controls& page) {
    page_ = &page;
    session_.eventListPage = &page;
    showEventTable(session_, page);
}

void EventListPage::command(Controls& page, int id, Notification notification) {
    // A double click edits only while the Initial Values dialog, the graph window and the account
    // dialog are all closed. Other notifications from the list are ignored.
    if (id == kEventDescriptionList) {
        if (notification == Notification::DoubleClicked &&
            !isEventDialogOpen(session_, EventDialog::InitialValues) &&
            !graphWindowOpen(session_) && !session_.accountDialogOpen)
            editEventAtLine(session_, page, page.selection(kEventDescriptionList), LineEdit::Edit);
        return;
    }
    // No button acts while the graph window or any event dialog is open.
    if (graphWindowOpen(session_) || anyEventDialogOpen(session_))
        return;
    switch (id) {
    case kEventAddButton:
        runEventCommand(session_, kAddEventPaletteCommand);
        session_.resultsStale = true;
        break;
    case kEventEditButton:
        // Edit and Copy do nothing while a file dialog is up, because chooseFile sets
        // fileDialogBusy for as long as it is shown.
        if (session_.fileDialogBusy)
            break;
        editEventAtLine(session_, page, -1, LineEdit::EditThenShowList);
        selectScenarioFolder(session_);
        session_.resultsStale = true;
        break;
    case kEventCopyButton:
        if (!session_.fileDialogBusy)
            copySelectedEvent(page);
        break;
    case kEventDeleteButton:
        // With nothing selected the row is -1, which deleteEventAtRow ignores, as it does row 0.
        deleteEventAtRow(session_, page, page.selection(kEventDescriptionList));
        break;
    case kEventHelpButton:
        session_.ui.showHelp(kEventListHelp);
        break;
    default:
        break;
    }
}

// The copy is made first and the original edited. A cancelled edit takes the original out
// again, found by its slot: check boxes clicked before Cancel may have changed its lines, so
// the row selected before could by now belong to the copy, which holds the values as they were.
void EventListPage::copySelectedEvent(Controls& page) {
    // While the flag is set, editEventAtLine and deleteEventAtRow skip relisting, so row numbers
    // keep the meaning they had before the copy was appended. The original is removed only if the
    // flag is still set after the edit.
    session_.eventCopyInProgress = true;
    const int row = editEventAtLine(session_, page, -1, LineEdit::Copy);
    // A row above 0 means a copy was appended. A return of 0 covers row 0, the program-made kinds
    // and a full table.
    if (row > 0) {
        const int original = owningEvent(session_, row);
        editEventAtLine(session_, page, row, LineEdit::Edit);
        if (session_.eventCopyInProgress && original >= 0)
            removeEvent(session_, original);
        selectScenarioFolder(session_);
        session_.scenarioModified = true;
        session_.resultsStale = true;
    }
    session_.eventCopyInProgress = false;
}

int editEventAtLine(Session& session, Controls& page, int line, LineEdit mode) {
    // Every path that changes eventCountLive restores it from this saved value.
    session.savedEventCount = session.eventCountLive;
    const int row = line == -1 ? page.selection(kEventDescriptionList) : line;
    if (row < 0)
        return -1;
    // Row 0 has no event slot: it opens Initial Values in place, then restores the count and
    // relists.
    if (row == 0) {
        if (mode == LineEdit::Copy)
            return 0;
        session.editInPlace = true;
        runEventCommand(session, kInitialValuesCommand);
        session.editInPlace = false;
        session.eventCountLive = session.savedEventCount;
        rebuildDescriptions(session, page);
        return 0;
    }
    if (!session.eventCopyInProgress)
        rebuildDescriptions(session, page);
    const int slot = owningEvent(session, row);
    // A row no event owns gives 0: nothing was edited.
    if (slot < 0)
        return 0;
    const FinancialEvent& event = session.scenario.events[static_cast<std::size_t>(slot)];

    if (mode == LineEdit::Copy) {
        // The Asset Allocation event and the MRD markers are made by the program, once.
        if (event.kind == kAssetAllocation || event.kind == kMrdMarker)
            return 0;
        if (session.eventCountLive >= kMaxEvents) {
            showEventLimit(session.ui);
            return 0;
        }
        // The copy goes into the first unused slot, eventCountLive, which is below kMaxEvents
        // after the check above.
        session.scenario.events[static_cast<std::size_t>(session.eventCountLive)] = event;
        ++session.eventCountLive;
        return row;
    }

    // Example: count 5 and slot 2. The count is 2 while the dialog runs and 5 again afterwards.
    // The 0 that eventCommandForKind returns for an unknown kind makes runEventCommand return
    // false and open nothing.
    session.eventCountLive = slot;
    session.editInPlace = true;
    runEventCommand(session, eventCommandForKind(event.kind));
    // The count comes back before the list is shown again: the folder's upkeep clears the
    // slot at the count, which would otherwise be the edited event's.
    session.editInPlace = false;
    session.eventCountLive = session.savedEventCount;
    // Only the Edit button's mode empties the list and relists it; a double click leaves it to the
    // dialog's own refresh.
    if (mode == LineEdit::EditThenShowList) {
        page.clearItems(kEventDescriptionList);
        selectScenarioFolder(session);
    }
    return row;
}

void deleteEventAtRow(Session& session, Controls& page, int row) {
    // Row 0, the Initial Rates line, and -1 for no selection are both ignored.
    if (row <= 0)
        return;
    if (!session.eventCopyInProgress)
        rebuildDescriptions(session, page);
    const int slot = owningEvent(session, row);
    if (slot < 0)
        return;
    const int kind = session.scenario.events[static_cast<std::size_t>(slot)].kind;
    // MRD markers are never deleted here.
    if (kind == kMrdMarker)
        return;
    // Deleting the Asset Allocation event also switches its mode off. With aaMode 0, the Summary's
    // first visit removes any remaining Asset Allocation events.
    if (kind == kAssetAllocation)
        session.scenario.accounts.aaMode = 0;
    removeEvent(session, slot);
    session.editInPlace = false;
    selectScenarioFolder(session);
    session.resultsStale = true;
    session.scenarioModified = true;
}

// The look is reset first, so no field set for an earlier row carries over.
void describeEventListRow(std::string_view line, int row, bool selected, Rgb band, RowLook& look) {
    look = {};
    // Odd rows take the band colour and even rows stay white; selection overrides both.
    look.fill = selected ? kActiveCaptionColor : row % 2 == 1 ? band : Rgb{255, 255, 255};
    look.textColor = selected ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    const std::string_view lead = line.substr(0, 3);
    const bool headLine =
        std::any_of(lead.begin(), lead.end(), [](char c) { return c >= '1' && c <= '9'; });
    if (!headLine) {
        look.textColumn = 1;
        look.textIndent = 1;
        look.cellCount = 1;
        look.cells[0] = {line, CellAlign::Left};
        return;
    }
    // A head line contains a digit, so the age start is found. Example: "  65 Deposit" gives
    // ageStart 2, ageEnd 4 and restStart 5, so the cells are "65" and "Deposit". If no blank
    // follows the age, both ends clamp to the line's length and the second cell is empty.
    const std::size_t ageStart = std::min(line.find_first_not_of(" \t"), line.size());
    const std::size_t ageEnd = std::min(line.find_first_of(" \t", ageStart), line.size());
    const std::size_t restStart = std::min(ageEnd + 1, line.size());
    look.tableRow = true;
    look.cellCount = 2;
    look.cells[0] = {line.substr(ageStart, ageEnd - ageStart), CellAlign::Left};
    look.cells[1] = {line.substr(restStart), CellAlign::Left};
}

// The folder number is set even when the page is not shown; only the relisting depends on it.
void selectScenarioFolder(Session& session) {
    session.currentFolder = 2;
    if (session.eventListPage != nullptr)
        showEventTable(session, *session.eventListPage);
}

} // namespace velmora

#pragma once
// The Scenario folder's event_list page: the event descriptions with Add, Edit, Copy and
// Delete, and double click to edit.

#include <string_view>

#include "common/band_color.h"
#include "platform/dialog.h"

namespace velmora {

class Session;

enum EventListPageControl : int {
    kEventDescriptionList = 101,
    kEventAddButton = 102,
    kEventEditButton = 103,
    kEventDeleteButton = 104,
    kEventCopyButton = 105,
    kEventHelpButton = 106,
};

inline constexpr int kEventListHelp = 514;

const DialogTemplate& eventListPageTemplate();

// The page's procedure. While it is shown the session knows the page, so that edits made
// elsewhere refresh its list.
class EventListPage final : public DialogProc {
public:
    explicit EventListPage(Session& session) : session_(session) {}
    ~EventListPage() override;
    EventListPage(const EventListPage&) = delete;
    EventListPage& operator=(const EventListPage&) = delete;

    void init(Controls& page) override;
    void command(Controls& page, int id, Notification notification) override;
    void close(Controls&) override {} // a page has no close box

private:
    void copySelectedEvent(Controls& page);

    Session& session_;
    Controls* page_ = nullptr;
};

// What a list row is edited for: edit then show the list afresh (the Edit button), edit
// (a double click), or copy.
enum class LineEdit { EditThenShowList, Edit, Copy };

// Edits or copies the event that owns list row `line` (-1: the selected row). Row 0, the
// "Initial Rates" line, opens the Initial Values (nothing for a copy). Returns the row, 0
// when no event was edited or copied, -1 when no row was selected.
int editEventAtLine(Session& session, Controls& page, int line, LineEdit mode);

// Deletes the event that owns list row `row` (> 0); MRD markers stay.
void deleteEventAtRow(Session& session, Controls& page, int row);

// How row `row` of the event description list is painted. A head line (a digit 1-9 among its
// first three characters) shows its age in column 0 and the rest, from two characters after
// the age, in column 1; any other line runs whole from one pixel inside column 1, unclipped.
// Even rows are white, odd ones `band`; the selected row is white on the caption colour.
// The cells point into `line`.
void describeEventListRow(std::string_view line, int row, bool selected, Rgb band,
                          RowLook& look);

// Selects the Scenario folder: its page, when it is shown, lists the event table afresh as
// the folder does when it opens.
void selectScenarioFolder(Session& session);

} // namespace velmora

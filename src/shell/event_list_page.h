#pragma once
// The Scenario folder's event_list page: the event descriptions with Add, Edit, Copy and
// Delete, and double click to edit.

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

// Selects the Scenario folder: its page, when it is shown, lists the event table afresh as
// the folder does when it opens.
void selectScenarioFolder(Session& session);

} // namespace velmora

#pragma once
// The Results folder's `schedule` page: the schedule list over the run's lines, the buttons
// that run the scenario again with other options, and the controls that scroll the list to
// an age.

#include "platform/dialog.h"
#include "shell/main_window.h"

namespace velmora {

enum SchedulePageControl : int {
    kScheduleList = 101,
    kScheduleEditInitialValues = 102,
    kScheduleSave = 103,
    kSchedulePrint = 104,
    kScheduleHelp = 105,
    kScheduleClose = 106, // ids 106, 108, 109 and 113 have no control
    kScheduleTop = 107,
    kScheduleTotalsAndClose = 108,
    kSchedulePlot = 109,
    kScheduleRandomAccountRates = 110,
    kScheduleRunAgain = 111,
    kScheduleBottom = 112,
    kScheduleEditAccounts = 113,
    kScheduleShowDetailed = 114,
    kScheduleAgeField = 116,
    kScheduleAgeSpin = 117,
    kScheduleShowAccounts = 118,
    kScheduleGoTo = 119,
    kScheduleRandomGroupRates = 121,
};

inline constexpr int kScheduleHelpContext = 515;

// Where the list goes after a run and after the scroll buttons.
enum ScheduleScroll : int { kScrollToBottom = 0, kScrollToTop = 1, kScrollToAge = 2 };

const DialogTemplate& schedulePageTemplate();

// The page's procedure and the rows of its list (the session's schedule lines, never copied).
class SchedulePage final : public DialogProc, public RowSource {
public:
    explicit SchedulePage(MainWindow& window) : window_(window) {}

    void init(Controls& page) override;
    void command(Controls& page, int id, Notification notification) override;
    void close(Controls&) override {} // a page has no close box

    int rowCount() const override;
    void describeRow(int row, bool selected, RowLook& look) const override;

    // The list shows the run the session holds and goes to the current target.
    void showRun(Controls& page);
    // "Run Again": the scenario is run once more into the list.
    void runAgain(Controls& page);
    // Places the controls by layout R on a page `size` pixels large.
    void layout(Controls& page, Size size);
    // Scrolls to the target of the scroll mode: the last row first, then row 0 or the age's
    // row, which then stands at the top of the view.
    void scrollToTarget(Controls& page);

private:
    void goTo(Controls& page);
    void scrollToAge(Controls& page, int age);
    void showAge(Controls& page, int age);
    void doubleClick(Controls& page);
    void runWithOptions(Controls& page, bool accountRates, bool groupRates);
    void toggleOption(Controls& page, bool& option, int box);
    void save(Controls& page);
    void openEvent(int slot);

    MainWindow& window_;
    std::string clickedText_;
};

} // namespace velmora

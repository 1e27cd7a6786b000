#pragma once
// The Mortgage Schedule: the year-by-year amortisation of one Mortgage event, with its
// equity and property value.

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

struct MortgageScheduleRow {
    int age = 0; // at the end of the year
    float principal = 0;
    float interest = 0;
    float totalPrincipal = 0;
    float totalInterest = 0;
    float totalPayment = 0;
    float equity = 0;
    float inflatedEquity = 0;
    float propertyValue = 0;
    float propertyLiability = 0;
};

inline constexpr int kScheduleColumns = 10;
// The list's column titles, separated by '\t'.
extern const char* const kMortgageScheduleColumns;

// Builds the schedule of the event at `eventIndex` and leaves its months paid, total
// principal and total interest in the event's run-time fields. An index outside the event
// table, an event that is not a usable mortgage or a scenario start age outside 1..120
// gives no rows and changes nothing.
std::vector<MortgageScheduleRow> buildMortgageSchedule(Session& session, int eventIndex);

// One row as the list shows it, cells separated by '\t'.
std::string mortgageScheduleRowText(const MortgageScheduleRow& row);

enum MortgageScheduleControl { kMsList = 101 };

const DialogTemplate& mortgageScheduleTemplate();

class MortgageScheduleDialog final : public DialogProc {
public:
    explicit MortgageScheduleDialog(std::vector<MortgageScheduleRow> rows)
        : rows_(std::move(rows)) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    std::vector<MortgageScheduleRow> rows_;
};

// The Mortgage event dialog's "Schedule": builds the table for the event at `eventIndex`
// (the edit position) and shows it until OK.
void openMortgageSchedule(Session& session, int eventIndex);

} // namespace velmora

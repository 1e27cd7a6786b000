#pragma once
// The reports: the menu commands that open them, the numbers the printer knows them by, and
// their titles on screen and on paper.

#include <string>
#include <string_view>

namespace velmora {

enum ReportKind {
    kScheduleDocument = 0, // the results schedule, not a report
    kNetWorthReport = 1,
    kIncomingReport = 2,
    kOutgoingReport = 3,
    kAccountReport = 4,
    kGroupReport = 5,
    kIncomingEventsReport = 6,
    kOutgoingEventsReport = 7,
    kAccountsInOutReport = 8,
    kSelectedAgeIncoming = 9,
    kSelectedAgeOutgoing = 10,
};

// The kind a Reports menu command (891..899) opens, or 0 for any other command.
int reportKindForCommand(int command);
// The report dialog's title for kinds 1..8.
std::string_view reportDialogTitle(int kind);
// The title printed in place of "Financial Schedule"; kinds 9 and 10 name the age.
std::string reportPrintTitle(int kind, int selectedAge);
// The caption printed over the columns of the Account and Group reports, empty for others.
std::string_view reportColumnCaption(int kind);

} // namespace velmora

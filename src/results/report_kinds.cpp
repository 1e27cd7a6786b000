/*
 * Maps Reports menu commands to report kinds, and each kind to its titles on screen and on paper,
 * so the dialog, the printer and the page generators share one number per report. Command 896 and
 * any kind outside a function's cases give 0 or an empty title.
 */
#include "results/report_kinds.h"

#include "common/text_format.h"

namespace velmora {

int reportKindForCommand(int command) {
    switch (command) {
    case 891:
        return kNetWorthReport;
    case 892:
        return kIncomingReport;
    case 893:
        return kOutgoingReport;
    case 894:
        return kAccountReport;
    case 895:
        return kGroupReport;
    case 897:
        return kIncomingEventsReport;
    case 898:
        return kOutgoingEventsReport;
    case 899:
        return kAccountsInOutReport;
    default:
        return 0;
    }
}

std::string_view reportDialogTitle(int kind) {
    switch (kind) {
    case kNetWorthReport:
        return "Net Worth Report";
    case kIncomingReport:
        return "Incoming Report";
    case kOutgoingReport:
        return "Outgoing Report";
    case kAccountReport:
        return "Accounts Report";
    case kGroupReport:
        return "Group Report";
    case kIncomingEventsReport:
        return "Incoming Events Report";
    case kOutgoingEventsReport:
        return "Outgoing Events Report";
    case kAccountsInOutReport:
        return "Accounts/Incoming/Outgoing Report";
    default:
        return {};
    }
}

// Unlike reportDialogTitle, this also covers the schedule (0) and the selected-age details (9,
// 10); the age is inserted as an integer, so age 65 gives "Accounts Incoming Report -- Age 65".
std::string reportPrintTitle(int kind, int selectedAge) {
    switch (kind) {
    case kScheduleDocument:
        return "Financial Schedule";
    case kNetWorthReport:
        // The leading space in the first three printed titles is part of the returned text, and
        // the printed Account title differs from the dialog's "Accounts Report".
        return " Net Worth Report";
    case kIncomingReport:
        return " Incoming Report";
    case kOutgoingReport:
        return " Outgoing Report";
    case kAccountReport:
        return "Account Report";
    case kGroupReport:
        return "Group Report";
    case kIncomingEventsReport:
        return "Incoming Events Report";
    case kOutgoingEventsReport:
        return "Outgoing Events Report";
    case kAccountsInOutReport:
        return "Accounts/Incoming/Outgoing Report";
    case kSelectedAgeIncoming:
        return strprintf("Accounts Incoming Report -- Age %d", selectedAge);
    case kSelectedAgeOutgoing:
        return strprintf("Accounts Outgoing Report -- Age %d", selectedAge);
    default:
        return {};
    }
}

// Only the Account and Group reports carry a column caption; every other kind gets empty text.
std::string_view reportColumnCaption(int kind) {
    switch (kind) {
    case kAccountReport:
        return " Accounts";
    case kGroupReport:
        return " Groups";
    default:
        return {};
    }
}

} // namespace velmora

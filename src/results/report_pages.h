#pragma once
// The report generators: each writes one report of the last run as page files (see
// report_page_writer.h) and returns the number of pages written, 0 on failure.

#include <string_view>

#include "results/report_page_writer.h"

namespace velmora {

class Session;
struct RunResults;

// Net Worth, Incoming or Outgoing (kinds 1, 2, 3), one row per result row but the last.
int generateYearReportPages(Session& session, const RunResults& results, int kind,
                            PageTarget target);
// The balance of each account per row; printed in sets of ten accounts.
int generateAccountPages(Session& session, const RunResults& results, int accountCount,
                         PageTarget target);
// The balances summed per named Group.
int generateGroupPages(Session& session, const RunResults& results, PageTarget target);
// Per age the amount of each incoming or outgoing event, from "bigfile.tmp"; printed in sets
// of seven events.
int generateEventPages(Session& session, bool outgoing, PageTarget target);
// Per age and account what came in and went out, from "infile.tmp" and "outfile.tmp"; printed
// in sets of ten accounts, the last set with the age's total.
int generateAccountsInOutPages(Session& session, PageTarget target);

// The age and the detail kind (9 incoming, 10 outgoing) of a row of the Accounts/Incoming/
// Outgoing report, from its text ("65.0-I").
struct SelectedAge {
    int age = 0;
    int kind = 0;
};
SelectedAge selectedAgeOf(std::string_view rowText);
// The two print pages of one age's incoming or outgoing amounts: by account kind ("rpage1")
// and by Group ("rpage2").
int generateSelectedAgePages(Session& session, SelectedAge selected);

// The report of kind 1..8 as the menu and the report dialog make it.
int generateReportPages(Session& session, const RunResults& results, int kind, PageTarget target);

} // namespace velmora

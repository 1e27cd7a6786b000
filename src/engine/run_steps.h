#pragma once
// The steps of a run, shared by the engine's files: schedule text, withdrawals, the events,
// the yearly accounting and the run's files. The entry points are in engine/run.h.

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "model/records.h"

namespace velmora {

class Session;
struct RunState;

// ---- Schedule text and work files (schedule_output.cpp)

// Whether a line written now would be kept: not during a header-only or results-only run,
// nor in the years before the output start age. Callers skip the formatting otherwise.
bool scheduleTextWanted(const Session& session);
// The one path of schedule text: to the schedule list (mode 0) or the schedule file.
void EmitScheduleLine(Session& session, const char* text, int tag);

// Money as the schedule shows it: printed "%-11.2f" (or "%-13.2f") and passed through
// FormatDollars.
struct MoneyText {
    char text[64];
};
MoneyText money(double value);
MoneyText money13(double value);
// prefix, the rate printed "%-7.2f" and squeezed, then "%".
void RateText(char* out, std::size_t size, const char* prefix, double rate);

// "%5.1f\t%s\t%13.2f\n" to a work file, when it is open.
void writeWorkLine(std::FILE* file, float age, const char* name, double amount);

// A line put together piece by piece, each piece as its printf conversion would print it;
// the lines written most often are made this way, which costs far less than printf. What
// does not fit is cut.
class TextLine {
public:
    TextLine() { text_[0] = '\0'; }
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    TextLine& add(std::string_view text);
    // "%*.*f" of value, or "%-*.*f" with leftAlign.
    TextLine& fixed(double value, int width, int precision, bool leftAlign = false);
    TextLine& integer(int value);
    // "%*s" of text, or "%-*s" with leftAlign.
    TextLine& padded(std::string_view text, int width, bool leftAlign = false);
    const char* c_str() const { return text_; }
    void writeTo(std::FILE* file) const;

private:
    char text_[512];
    std::size_t size_ = 0;
};

// ---- Accounts

inline bool isLiquid(int type) {
    return type == kInvestmentSavings || type == kTaxFreeSavings || type == kRetirementSavings;
}
// The type total an account of this type counts in; a type the program does not know
// counts in a total of its own that no row shows.
float& typeTotal(RunState& run, int type);
// Position of the used account with this id, or -1.
int accountPosition(const Session& session, std::int16_t id);
// Position of the first Investment account in table order, or -1.
int firstInvestmentPosition(const Session& session);
// stored = stored + amount, computed wide and rounded once.
inline void addTo(float& stored, double amount) {
    stored = static_cast<float>(static_cast<double>(stored) + amount);
}

// ---- Withdrawals (withdraw.cpp, asset_allocation.cpp)

void Withdraw(Session& session, float principalPart, float age, int eventIndex, float amount,
              int purpose, float yearFraction, int tag);
// The account at `position` gives `x`: its balance and type total fall, the tax and penalty
// rules apply, and the payment is reported. `whole` tells that x is all that was due.
void payFromAccount(Session& session, int position, float x, float age, int purpose, bool whole,
                    int tag);
// The detailed line "      %s from %s" and the "outfile.tmp" line of money leaving an
// account.
void reportPayment(Session& session, int position, double x, float age, int tag);
// Spreads `amount` over the selected accounts; returns what is still due (0 when that is
// 1.00 or less).
float AssetAllocationWithdraw(Session& session, float age, float amount, int purpose, int tag);

// ---- Events (events.cpp, loans.cpp, mrd.cpp)

void ProcessEvent(Session& session, int eventIndex);
void startLoan(Session& session, int eventIndex);
void runLoanYear(Session& session, int eventIndex);
void MinimumDistribution(Session& session, int eventIndex);
// Proceeds of a sale go to the first Investment account, or only to its total.
void depositProceeds(Session& session, double proceeds, int tag);

// ---- The year's close (yearly_accounting.cpp)

void YearlyAccounting(Session& session);
void WritePlotFlows(Session& session);

// ---- Result rows and files (run_files.cpp, export_rows.cpp)

// Opens the saved results (mode 1, after the save dialog) or the print file (mode 2) and
// writes the event list into it; false, after the message, when it failed or was cancelled.
bool openScheduleFile(Session& session);
// Creates the plot file and writes its first four lines; false after the message.
bool openPlotFile(Session& session);
// The plot file's row count, account count and account names.
void writePlotAccounts(Session& session);
// The three work files, with the account list at the head of "infile.tmp"; a file that
// cannot be made is reported and left out.
void openWorkFiles(Session& session);
// Ends and closes every file of the run. A run that did not complete leaves a chosen
// results file as it was.
void closeRunFiles(Session& session, bool complete);

// Records the balances at the start of the row's year: export row, plot lines, year record
// and account balances.
void writeStartOfYearRecords(Session& session, float plotAge);
void writeExportRow(Session& session);

} // namespace velmora

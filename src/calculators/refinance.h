#pragma once
// The refinance analysis: keeping an existing mortgage against replacing it by a new one,
// month by month from the age at refinancing, with the year table and the plot file
// "ref.tmp" for the refinance plotting program.

#include <array>
#include <string>
#include <vector>

#include "common/line_sink.h"
#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// The checked fields of the analysis.
struct RefinanceInputs {
    int startAge = 0;
    float amount = 0;
    float rate = 0;
    int years = 0;
    int refinanceAge = 0;
    float cashOut = 0;
    float newRate = 0;
    int newYears = 0;
    double refinancedAmount = 0; // 0 or less: computed from the existing mortgage
    double closingCosts = 0;
    double points = 0;
    bool cashOutAsSavings = false;
    bool includeClosingCosts = false;
    bool includePoints = false;
    float taxRate = 0;
    float savingsRate = 0;
};

// One row of the year table; each year has one for each side.
struct RefinanceRow {
    int age = 0;
    bool refinanced = false; // "R" row, else "O"
    double netWorth = 0;
    double savings = 0;
    double equity = 0;
    double paymentDifference = 0;
    double principal = 0;
    double interest = 0;
    double taxSavings = 0;
    double savingsInterest = 0;
    double taxOnInterest = 0;
};

struct RefinanceResult {
    float existingPayment = 0;
    double refinancedAmount = 0; // before costs and points, as the Amount field shows it
    bool refinancedAmountComputed = false;
    double mortgageAmount = 0; // with the costs and points that go into the mortgage
    double totalCosts = 0;
    float newPayment = 0;
    int breakEvenMonths = 0;
    std::vector<RefinanceRow> rows; // when asked for
};

// The amount refinanced at refinanceAge: the existing balance then (the principal of each
// month before it taken from the amortisation one month at a time) plus the cash out.
double refinancedAmountAt(int startAge, float amount, float rate, int years, int refinanceAge,
                          float cashOut);

// The analysis; with `withTable` the year rows, with `plot` the lines of "ref.tmp".
RefinanceResult analyzeRefinance(const RefinanceInputs& in, bool withTable, LineSink* plot);

// A row as the year table shows it, cells separated by '\t'.
std::string refinanceRowText(const RefinanceRow& row);

extern const char* const kRefinanceTableColumns;
// Relative widths of the columns after "Age".
inline constexpr std::array<int, 9> kRefinanceColumnWidths{8, 14, 14, 14, 14, 14, 14, 18, 18};

inline constexpr int kRefinanceHelp = 1537;
inline constexpr const char* kRefinancePlotFile = "ref.tmp";
inline constexpr const char* kRefinancePlotCommand = "vmref ref.tmp";

// Control ids of the "refinance" template.
enum RefinanceControl {
    kRfStartAge = 101,
    kRfAmount,
    kRfRate,
    kRfYears,
    kRfPayment,
    kRfRefinanceAge,
    kRfRefinancedAmount,
    kRfCashOut,
    kRfNewRate,
    kRfNewYears,
    kRfNewPayment,
    kRfClosingCosts,
    kRfPoints,
    kRfCashOutAsSavings,
    kRfIncludeClosingCosts,
    kRfIncludePoints,
    kRfTaxRate,
    kRfSavingsRate,
    kRfResultAmount,
    kRfResultCosts,
    kRfBreakEven,
    kRfDoAnalysis,
    kRfShowDetails,
    kRfGraph,
    kRfHelp,
};

// Control ids of the "raschedule" year table.
enum RefinanceTableControl { kRaList = 101, kRaGraph };

const DialogTemplate& refinanceTemplate();
const DialogTemplate& refinanceTableTemplate();

// Reads and checks the fields in the order of the analysis; shows the first failure.
bool readRefinanceForm(Controls& dialog, Ui& ui, RefinanceInputs& in);

class RefinanceDialog final : public DialogProc {
public:
    // `mortgage`: the Mortgage event being changed, whose values fill the existing side.
    RefinanceDialog(Session& session, const FinancialEvent* mortgage)
        : session_(session), mortgage_(mortgage) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    void updateRefinancedAmount(Controls& dialog);
    void storeFields(Controls& dialog);
    Session& session_;
    const FinancialEvent* mortgage_;
};

// The year table of checked inputs; its Graph writes the plot as the analysis's Graph does
// and fills the analysis's results into `analysis`.
class RefinanceTableDialog final : public DialogProc {
public:
    RefinanceTableDialog(Session& session, Controls& analysis, const RefinanceInputs& in)
        : session_(session), analysis_(analysis), inputs_(in) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    Session& session_;
    Controls& analysis_;
    RefinanceInputs inputs_;
};

// Runs the analysis of checked inputs into the result fields of `dialog`, writes "ref.tmp"
// and starts the plotting program. False when the file could not be written (with its box).
bool graphRefinance(Session& session, Controls& dialog, const RefinanceInputs& in);

// Opens the analysis as a tool window; `mortgage` as for RefinanceDialog (may be null).
int openRefinanceAnalysis(Session& session, const FinancialEvent* mortgage = nullptr);

} // namespace velmora

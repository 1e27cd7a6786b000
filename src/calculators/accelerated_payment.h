#pragma once
// The Accelerated Mortgage Payment Analysis: a mortgage paid as agreed against the same
// mortgage with an additional monthly payment from some year on, and the additional amount
// invested instead.

#include <string>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

struct AcceleratedInputs {
    float loanAmount = 0;
    int years = 0;
    int yearsLeft = 0; // the additional payments start when this many years are left
    float rate = 0;    // yearly percent
    float additional = 0;
    float investmentRate = 0;
    float taxRate = 0;
    float inflationRate = 0;
};

struct AcceleratedResult {
    float payment = 0; // the existing mortgage
    float totalPayments = 0;
    float totalInterest = 0;
    int payoffMonth = 0; // the accelerated mortgage
    float paymentYears = 0;
    float acceleratedPayment = 0;
    float acceleratedTotalPayments = 0;
    float acceleratedTotalInterest = 0;
    float savings = 0;
    int investmentYears = 0; // the additional amount invested instead
    float worth = 0;
};

AcceleratedResult analyzeAcceleratedPayment(const AcceleratedInputs& in);

// The Investment Comparison sentence as the dialog shows it, its pieces joined.
std::string investmentComparisonSentence(const AcceleratedInputs& in,
                                         const AcceleratedResult& result);

// Control ids of the "accel" template.
enum AcceleratedControl {
    kAcLoanAmount = 101,
    kAcYears,
    kAcYearsLeft,
    kAcRate,
    kAcAdditional,
    kAcPayment,
    kAcTotalPayments,
    kAcTotalInterest,
    kAcPaymentYears,
    kAcAcceleratedPayment,
    kAcAcceleratedTotalPayments,
    kAcAcceleratedTotalInterest,
    kAcSavings,
    kAcSentenceAmount,
    kAcInvestmentRate,
    kAcTaxRate,
    kAcInflationRate,
    kAcWorth,
    kAcInvestmentYears,
    kAcCalculate,
    kAcHelp,
};

inline constexpr int kAcceleratedHelp = 1555;

const DialogTemplate& acceleratedTemplate();

class AcceleratedDialog final : public DialogProc {
public:
    explicit AcceleratedDialog(Session& session) : session_(session) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    bool readForm(Controls& dialog, AcceleratedInputs& in);
    Session& session_;
};

int openAcceleratedAnalysis(Session& session);

// The Mortgage event dialog's "Do Accelerated Payment Analysis": the dialog's Amount, Down
// Payment, No of Years, Rate and Start Age as typed, and its checked Accelerated Payment
// Monthly Amount (0 keeps the analysis's previous additional payment). Opens the analysis.
int openAcceleratedAnalysisForMortgage(Session& session, float amount, float downPayment, int years,
                                       float rate, float startAge, float additional);

} // namespace velmora

#pragma once
// Taxes, Inflation and Your Investment: what an investment is worth after taxes, and in
// today's purchasing power.

#include <string>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

struct TaxInflationResult {
    float afterTaxRate = 0;  // percent
    float worth = 0;         // after the years, taxed
    float todaysWorth = 0;   // the same in today's purchasing power
    float effectiveRate = 0; // percent a year, in today's purchasing power
};

TaxInflationResult taxInflationInvestment(float amount, int years, float ratePercent,
                                          float taxPercent, float inflationPercent);

// The analysis sentence as the dialog shows it, its pieces joined by blanks.
std::string taxInflationSentence(int years, float taxPercent, float inflationPercent,
                                 const TaxInflationResult& result);

// Control ids of the "taxinf" template.
enum TaxInflationControl {
    kTiAmount = 101,
    kTiYears,
    kTiRate,
    kTiTaxRate,
    kTiInflationRate,
    kTiCalculate,
    kTiEffectiveRate,
    kTiHelp,
    // the analysis sentence
    kTiSentenceYears,
    kTiSentenceTax,
    kTiSentenceWorth,
    kTiSentenceInflation,
    kTiSentenceTodaysWorth,
    kTiSentenceEffectiveRate,
};

inline constexpr int kTaxInflationHelp = 1556;

const DialogTemplate& taxInflationTemplate();

class TaxInflationDialog final : public DialogProc {
public:
    explicit TaxInflationDialog(Session& session) : session_(session) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    void calculate(Controls& dialog);
    Session& session_;
};

int openTaxInflationInvestment(Session& session);

} // namespace velmora

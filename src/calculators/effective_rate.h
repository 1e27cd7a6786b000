#pragma once
// The effective yearly rate of a nominal rate compounded several times a year.

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// ((1 + nominal% / periods)^periods - 1) x 100 in single precision; the nominal rate itself
// for periods below 1.
float effectiveYearlyRate(float nominalPercent, int periods);

// Compounding periods per year of a choice; `other` is the number typed for Other.
int compoundingPeriods(Compounding choice, int other);

// Control ids of the "effective" template.
enum EffectiveRateControl {
    kErNominal = 101,
    kErDaily,
    kErMonthly,
    kErQuarterly,
    kErSemiannually,
    kErOther,
    kErOtherPeriods,
    kErResult,
    kErCalculate,
    kErUseRate,
    kErHelp,
};

inline constexpr int kEffectiveRateHelp = 1558;

const DialogTemplate& effectiveRateTemplate();

// The dialog field that "Use This Effective Yearly Rate" fills: the opener's rate field.
struct RateField {
    Controls* dialog = nullptr;
    int field = 0;
};

class EffectiveRateDialog final : public DialogProc {
public:
    EffectiveRateDialog(Session& session, RateField caller) : session_(session), caller_(caller) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    bool calculate(Controls& dialog);
    void choose(Controls& dialog, Compounding choice);
    Session& session_;
    RateField caller_;
};

// Opens the calculator. The Account Rate, Account Information and Taxes/Inflation/Investment
// dialogs pass their rate field: only then is "Use This Effective Yearly Rate" enabled.
int openEffectiveRateCalculator(Session& session, RateField caller = {});

} // namespace velmora

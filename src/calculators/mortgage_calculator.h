#pragma once
// The Mortgage Calculator: the level monthly payment of a mortgage, and the hand-over of
// its fields to a new Mortgage event ("Use this mortgage in plan").

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// Control ids of the "mortgagec" template.
enum MortgageCalculatorControl {
    kMcAmount = 101,
    kMcDownPayment,
    kMcRate,
    kMcYears,
    kMcPayment,
    kMcCalculate,
    kMcUseInPlan,
    kMcHelp,
};

inline constexpr int kMortgageCalculatorHelp = 1536;

// The monthly payment of amount - downPayment at the yearly percent rate over years.
float mortgageCalculatorPayment(float amount, float downPayment, float rate, int years);

const DialogTemplate& mortgageCalculatorTemplate();

class MortgageCalculatorDialog final : public DialogProc {
public:
    explicit MortgageCalculatorDialog(Session& session) : session_(session) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    bool calculate(Controls& dialog);
    Session& session_;
};

// Opens the calculator as a tool window. Returns the id of the button that closed it
// (kIdOk, kIdCancel, or kMcUseInPlan: the mortgage is handed over in
// Session::mortgageHandOver and the caller opens the Mortgage event dialog in add mode),
// or 0 when the calculator was already open.
int openMortgageCalculator(Session& session);

} // namespace velmora

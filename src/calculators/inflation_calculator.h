#pragma once
// The Inflation Calculator: an amount grown by a yearly inflation rate between two ages.

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

// The amount grown once for each whole year from the whole start age up to the whole end age.
float inflatedAmount(float amount, float ratePercent, float startAge, float endAge);

// Control ids of the "inflate" template.
enum InflationControl {
    kInStartAge = 101,
    kInEndAge,
    kInAmount,
    kInRate,
    kInInflated,
    kInCalculate,
};

const DialogTemplate& inflationTemplate();

class InflationDialog final : public DialogProc {
public:
    explicit InflationDialog(Session& session) : session_(session) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    void calculate(Controls& dialog);
    Session& session_;
};

int openInflationCalculator(Session& session);

} // namespace velmora

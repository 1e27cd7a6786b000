#pragma once
// The Trade-Off Analysis: up to three options, each with outgoing and incoming amounts,
// compared over a number of periods; its options live in "tradeinf.dat" and its plot in
// "trade.tmp" for the trade-off plotting program.

#include <array>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "session/session.h"

namespace velmora {

inline constexpr const char* kTradeOffFile = "tradeinf.dat";
inline constexpr const char* kTradePlotFile = "trade.tmp";
inline constexpr const char* kTradePlotCommand = "vmtplot trade.tmp";
inline constexpr int kTradeOffHelp = 1540;
inline constexpr int kMaxTradePeriods = 100;

// The number of periods as a whole number; never negative.
int tradeOffPeriods(const TradeOffState& state);
// The share of incoming money kept: 1 - taxRate% with the use-tax flag, else 1.
float tradeOffFactor(const TradeOffState& state, float taxRate);
// Option `option`'s amount after `periods` periods.
float tradeOffEndAmount(const TradeOffState& state, int option, float factor, int periods);

struct TradeOffResult {
    std::array<float, kTradeOptions> endAmounts{};
    std::array<float, 3> differences{}; // |1 - 2|, |2 - 3|, |1 - 3|
};
TradeOffResult computeTradeOff(const TradeOffState& state, float taxRate);

// The lines of "tradeinf.dat" and of "trade.tmp".
std::vector<std::string> tradeOffFileLines(const TradeOffState& state);
std::vector<std::string> tradeOffPlotLines(const TradeOffState& state, float taxRate);

// Program start: the options from "tradeinf.dat" in the working folder; without the file
// (or for the lines it lacks) the names "Option 1".."Option 3" and amounts of 0.
void loadTradeOffState(Session& session);
// OK: writes "tradeinf.dat"; false (with its box) when it cannot be written.
bool saveTradeOffState(Session& session);

// Control ids of the "trade" template; the per-option ids are first + option.
enum TradeOffControl {
    kToName = 101,
    kToFixedCost = 111,
    kToCostPerPeriod = 121,
    kToFixedAmount = 131,
    kToIncomePerPeriod = 141,
    kToEndAmount = 151,
    kToDifference = 161, // 1 vs 2, 2 vs 3, 1 vs 3
    kToPeriods = 171,
    kToPeriodsUpDown,
    kToUseTax,
    kToGraph,
    kToCalculate,
    kToHelp,
};

const DialogTemplate& tradeOffTemplate();

class TradeOffDialog final : public DialogProc {
public:
    explicit TradeOffDialog(Session& session) : session_(session) {}
    void init(Controls& dialog) override;
    void command(Controls& dialog, int id, Notification notification) override;

private:
    void readForm(const Controls& dialog);
    void calculate(Controls& dialog);
    void graph(Controls& dialog);
    Session& session_;
};

int openTradeOffAnalysis(Session& session);

} // namespace velmora

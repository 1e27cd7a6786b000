// The simulation driver: the start of a run, the year-by-year loop, the end-age row, the
// rate statistics and the red flags.

#include "engine/run.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/string_table.h"
#include "common/text_format.h"
#include "engine/run_steps.h"
#include "model/event_table.h"
#include "session/session.h"

namespace velmora {

namespace {

// checkRetirementAge fires only when the current age equals this value exactly. The red-flag line
// prints the same age as fixed text.
constexpr float kRetirementFlagAge = 72.0f;

// Lines of dashes that frame the schedule rows.
struct Dashes {
    // Holds up to 185 dashes plus the terminator, so a count must stay at or below 185.
    char text[186];
    explicit Dashes(int count) {
        std::fill(text, text + count, '-');
        text[count] = '\0';
    }
};
const Dashes kDashesBefore(184);
const Dashes kDashesAfter(185);
const Dashes kDashesLast(175);

bool isActingKind(std::int16_t kind) {
    // computeAges looks at only these kinds when it lets an event pull the first simulated age
    // earlier.
    return kind == kMrdMarker || (kind >= kFundamentals && kind <= kAssetAllocation);
}

// Compares access orders character by character, ignoring case. The end of a string reads as 0, so
// a prefix sorts first: "b" comes before "B2".
int compareAccessOrder(const Account& a, const Account& b) {
    const std::string_view x = bufferText(a.accessOrder);
    const std::string_view y = bufferText(b.accessOrder);
    for (std::size_t i = 0;; ++i) {
        const int cx = i < x.size() ? std::tolower(static_cast<unsigned char>(x[i])) : 0;
        const int cy = i < y.size() ? std::tolower(static_cast<unsigned char>(y[i])) : 0;
        if (cx != cy || cx == 0)
            return cx - cy;
    }
}

// Adjacent swaps of strictly greater neighbours until none is left: a stable order.
template <class T, class Greater> void bubbleSort(std::span<T> items, Greater greater) {
    // Repeats full passes until one makes no swap. Sorted input costs a single pass.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            if (greater(items[i], items[i + 1])) {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
        }
    }
}

// The order in which the events act every year: by kind as a signed number (MRD markers
// first), then by start age.
void sortEventsByKindAndAge(Session& session) {
    // Only the first eventCount events are sorted; entries past that are left where they are.
    const std::span<FinancialEvent> events(session.scenario.events.data(),
                                           static_cast<std::size_t>(session.run.eventCount));
    bubbleSort(events, [](const FinancialEvent& a, const FinancialEvent& b) {
        return a.kind > b.kind || (a.kind == b.kind && a.startAge > b.startAge);
    });
}

// Returns false so that callers can return its result directly. The message box appears only when
// messages is set.
bool refuse(Session& session, bool messages, const std::string& text, const char* caption) {
    if (messages)
        showError(session.ui, text, caption);
    return false;
}

// The result series hold 100 rows: a scenario whose run would need more is refused, as is
// one whose start or end age is not an age.
bool agesFit(Session& session, bool messages) {
    const ScenarioHeader& h = session.scenario.header;
    // The negated range tests also reject NaN ages.
    if (!(h.startAge >= 1 && h.startAge <= 120))
        return refuse(session, messages, stringTableMessage(7), "START AGE ERROR");
    if (!(h.endAge >= 1 && h.endAge <= 120))
        return refuse(session, messages, stringTableMessage(7), "END AGE ERROR");
    const int start = truncatedAge(h.startAge);
    // The row count is the whole start age up to the rounded-up end age, inclusive: start 65.5 and
    // end 90.2 give 91 - 65 + 1 = 27 rows.
    const int rows = std::max(0, static_cast<int>(std::ceil(h.endAge)) - start) + 1;
    if (rows > kMaxResultRows)
        return refuse(session, messages,
                      strprintf("A run can show at most %d ages, from the start age %d to the "
                                "age %d. Please lower the End Age.",
                                kMaxResultRows, start, start + kMaxResultRows - 1),
                      "AGE RANGE ERROR");
    return true;
}

void resetRun(Session& session, int mode, bool resultsOnly) {
    RunState& run = session.run;
    run.mode = mode;
    run.resultsOnly = resultsOnly;
    run.headerOnly = !resultsOnly && session.headerOnly;
    run.showDetailedResults = session.showDetailedResults;
    run.showAccounts = session.showAccounts;
    run.groupRandomRates = session.groupRandomRates;
    // Group random rates take precedence, so at most one of the two random-rate modes is on for a
    // run.
    run.accountRandomRates = session.accountRandomRates && !session.groupRandomRates;
    run.inYears = false;
    run.scheduleListEmptied = false;
    run.currentAge = 0;
    run.yearFraction = 1;
    run.yearIndex = -1;
    run.flags = {};
    run.lowRandomYear = false;
    run.rateShortfall = 0;
    run.lowRandomYears = 0;
    run.equityTakenThisYear = 0;
    run.unknownTypeTotal = 0;
    // The event count is clamped to 0..kMaxEvents so that every loop over events stays inside the
    // table.
    run.eventCount = std::clamp(session.eventCountLive, 0, kMaxEvents);
    run.files = {};
    // The export command's file: this run writes its rows and closes it.
    if (!resultsOnly && session.exportFile != nullptr &&
        (session.exportTabActive || session.exportCsvActive)) {
        // The run takes over the export file, and the session's pointer is cleared so that no
        // later run writes to it. writeExportRow then reads the file and its delimiter from the
        // run.
        run.files.exportFile = session.exportFile;
        run.files.exportComma = session.exportCsvActive;
        session.exportFile = nullptr;
    }
}

// Terminated copies of the texts the lines print, in the run's order.
void copyTexts(Session& session) {
    // Must run after both sorts: run.accountName and run.eventText are indexed by the sorted
    // positions that later lines use.
    RunState& run = session.run;
    RunResults& results = session.results;
    const Scenario& s = session.scenario;
    const auto accounts = usedAccounts(s.accounts);
    results.accountCount = static_cast<int>(accounts.size());
    for (std::size_t p = 0; p < accounts.size(); ++p) {
        setBufferText(run.accountName[p], bufferText(accounts[p].name));
        results.resultAccountNames[p] = accounts[p].name;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(run.eventCount); ++i)
        setBufferText(run.eventText[i], bufferText(s.events[i].description));
    for (std::size_t t = 0; t < kMrdTableCount; ++t)
        setBufferText(run.mrdTableName[t], bufferText(s.extras.mrdTableNames[t]));
    for (std::size_t g = 0; g < kGroupCount; ++g)
        setBufferText(run.groupName[g], bufferText(s.groups.groupNames[g]));
}

// Accounts that a Withdrawal draws from first are left alone by other withdrawals until the
// end age of that Withdrawal.
void findOwnSourceAccounts(Session& session) {
    RunState& run = session.run;
    // Starts every account at minus infinity, so the first matching Withdrawal's end age always
    // replaces it. With several, the latest end age is kept.
    run.ownSourceUntil.fill(-std::numeric_limits<float>::infinity());
    for (int i = 0; i < run.eventCount; ++i) {
        const FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        if (e.kind != kWithdrawal || e.years != kOwnWithdrawalAccount)
            continue;
        const int position = accountPosition(session, e.accountId);
        if (position >= 0 && e.endAge > run.ownSourceUntil[static_cast<std::size_t>(position)])
            run.ownSourceUntil[static_cast<std::size_t>(position)] = e.endAge;
    }
}

// The first simulated age is the whole start age, or the earliest whole start age of an acting
// event that begins before the end age, but never below 0. With a start of 60 and an event from
// 55.5, the years from 55 run before output starts.
void computeAges(Session& session) {
    RunState& run = session.run;
    const ScenarioHeader& h = session.scenario.header;
    run.endAge = h.endAge;
    const int start = truncatedAge(h.startAge);
    run.outputStartAge = static_cast<float>(start);
    int first = start;
    for (int i = 0; i < run.eventCount; ++i) {
        const FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        if (isActingKind(e.kind) && e.startAge < h.endAge)
            first = std::min(first, truncatedAge(e.startAge));
    }
    run.firstAge = static_cast<float>(std::max(first, 0));
}

void writeInitialRates(Session& session) {
    if (!scheduleTextWanted(session))
        return;
    const Scenario& s = session.scenario;
    char line[128];
    char prefix[64];
    EmitScheduleLine(session, "Initial Rates:", kTagHeading);
    for (const Account& a : usedAccounts(s.accounts)) {
        const std::string_view name = bufferText(a.name);
        std::snprintf(prefix, sizeof prefix, " %.*s = ", static_cast<int>(name.size()),
                      name.data());
        RateText(line, sizeof line, prefix, a.rate);
        EmitScheduleLine(session, line, kTagRateLine);
    }
    RateText(line, sizeof line, " Tax = ", s.header.taxRate);
    EmitScheduleLine(session, line, kTagInitialRate);
    RateText(line, sizeof line, " Inflation = ", s.header.inflationRate);
    EmitScheduleLine(session, line, kTagInitialRate);
    RateText(line, sizeof line, " Appreciation = ", s.header.equityAppreciationRate);
    EmitScheduleLine(session, line, kTagInitialRate);
}

// Resets the run state, opens the outputs and writes their heads, puts the events and
// accounts in the run's order. False when an output could not be opened.
bool OpenRunOutputs(Session& session) {
    // The per-event state is reset for a fresh run. transferAll survives only on transfers, where
    // it is not the loan month counter. principalPaid and interestPaid survive only on
    // Fundamentals events.
    RunState& run = session.run;
    const ScenarioHeader& h = session.scenario.header;
    run.totals = {};
    run.flows.depositTaxes = 0;
    run.runTaxRate = h.taxRate;
    run.runInflationRate = h.inflationRate;
    for (int i = 0; i < run.eventCount; ++i) {
        FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        e.currentValue = 0;
        e.equity = 0;
        e.status = 0;
        if (e.kind != kTransfer)
            e.transferAll = 0; // the month counter of loans and mortgages
        if (e.kind != kFundamentals) {
            e.principalPaid = 0;
            e.interestPaid = 0;
        }
    }
    // A run to the window opens no schedule file. A header-only run opens no plot file. If the
    // plot file fails, the schedule file opened just before is closed.
    if (!run.resultsOnly && run.mode != kRunToWindow && !openScheduleFile(session))
        return false;
    if (!run.resultsOnly && !run.headerOnly && !openPlotFile(session)) {
        closeRunFiles(session, false);
        return false;
    }
    if (run.showDetailedResults)
        writeInitialRates(session);
    // Events are sorted before computeAges and the paid-off reset. Accounts are sorted before
    // copyTexts and writePlotAccounts, so every index refers to the same order.
    sortEventsByKindAndAge(session);
    run.totals.liabilities = 0;
    computeAges(session);
    for (int i = 0; i < run.eventCount; ++i) {
        FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        if (e.kind == kLoan || e.kind == kMortgage)
            e.oneTime = 0; // paid off
    }
    run.flows = {};
    sortAccountsByAccessOrder(session.scenario.accounts);
    copyTexts(session);
    writePlotAccounts(session);
    if (!session.noMarker)
        EmitScheduleLine(session, "??", kTagHeading);
    return true;
}

// The output start age: the money of the accounts enters the run.
void startMoney(Session& session) {
    // Investment, tax-free and retirement totals are set outright. Equity and assets are added to,
    // so amounts booked by events in the years before output start are kept.
    RunState& run = session.run;
    const ScenarioHeader& h = session.scenario.header;
    TypeTotals& t = run.totals;
    t.investmentTotal = h.initialInvestmentSavings;
    t.taxFreeTotal = h.initialTaxFreeSavings;
    t.retirementTotal = h.initialRetirementSavings;
    t.equityTotal += h.initialEquity;
    t.assetTotal += h.initialAssets;
    for (Account& a : usedAccounts(session.scenario.accounts)) {
        a.workingAmount = a.amount;
        a.workingRate = a.rate;
    }
    session.scenario.extras.firstPenaltyAge.fill(0);
}

// Amounts below a dollar are shown, and kept, as 0.
void clean(float& value) {
    // For example, 0.75 and -0.4 become 0, while 1.0 and -1.0 stay as they are.
    if (value > -1.0f && value < 1.0f && value != 0)
        value = 0;
}

void writeScheduleRow(Session& session, const Dashes& before, const Dashes& after, float labelAge) {
    RunState& run = session.run;
    TypeTotals& t = run.totals;
    for (float* value : {&t.investmentTotal, &t.taxFreeTotal, &t.retirementTotal, &t.assetTotal,
                         &t.equityTotal, &t.liabilities})
        clean(*value);
    // Net worth is the sum of the five holdings less liabilities, after each has been cleaned. It
    // is then cleaned itself.
    t.netWorth =
        static_cast<float>(static_cast<double>(t.investmentTotal) + t.taxFreeTotal +
                           t.retirementTotal + t.equityTotal + t.assetTotal - t.liabilities);
    clean(t.netWorth);

    const int age = truncatedAge(run.currentAge);
    // The totals are stored by whole age even when no schedule text is wanted. Ages outside
    // 0..kAgeSlots-1 are not stored.
    if (age >= 0 && age < kAgeSlots) {
        RunResults& r = session.results;
        const auto a = static_cast<std::size_t>(age);
        r.investmentByAge[a] = t.investmentTotal;
        r.taxFreeByAge[a] = t.taxFreeTotal;
        r.retirementByAge[a] = t.retirementTotal;
        r.assetByAge[a] = t.assetTotal;
        r.equityByAge[a] = t.equityTotal;
        r.liabilitiesByAge[a] = t.liabilities;
    }
    if (!scheduleTextWanted(session))
        return;
    EmitScheduleLine(session, before.text, kTagOtherLine);
    // "%-5.1f\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s"
    TextLine line;
    line.fixed(labelAge, 5, 1, true);
    for (const float value : {t.investmentTotal, t.taxFreeTotal, t.retirementTotal, t.assetTotal,
                              t.equityTotal, t.liabilities, t.netWorth})
        line.add("\t").padded(money13(value).text, 15);
    EmitScheduleLine(session, line.c_str(), kTagOtherLine);
    EmitScheduleLine(session, after.text, kTagOtherLine);
}

// At 72, a Retirement account under the early-withdrawal rules that still holds money,
// has never been drawn on and is in no MRD table calls for a look at the withdrawals.
void checkRetirementAge(Session& session) {
    RunState& run = session.run;
    if (run.flags.retirementAgeReached || run.currentAge != kRetirementFlagAge ||
        run.currentAge < run.outputStartAge)
        return;
    const AccountExtras& extras = session.scenario.extras;
    for (const Account& a : usedAccounts(session.scenario.accounts)) {
        if (a.type == kRetirementSavings && a.penaltyApplies == 1 && a.workingAmount > 0 &&
            extras.firstPenaltyAge[static_cast<std::size_t>(slotOf(a))] == 0 &&
            mrdTableOf(extras, a) == 0)
            run.flags.retirementAgeReached = true;
    }
}

// Runs one year: prepares the fraction, the money and the flows; writes the start-of-year records
// and row; lets every event act in sorted order; then does the yearly accounting and the age-72
// check.
void simulateYear(Session& session) {
    RunState& run = session.run;
    const ScenarioHeader& h = session.scenario.header;
    const float age = run.currentAge;
    run.yearFraction = 1.0f;
    if (truncatedAge(age) == truncatedAge(h.startAge))
        run.yearFraction = 1.0f - (h.startAge - std::trunc(h.startAge));
    run.flows = {};
    if (age == run.outputStartAge)
        startMoney(session);
    // With useBirthday set to 1, the first output row is labelled with the exact start age rather
    // than the whole age.
    const bool exactFirstAge = h.useBirthday == 1 && age == run.outputStartAge;
    const float label = exactFirstAge ? h.startAge : age;
    if (age >= run.outputStartAge) {
        // yearIndex moves only in output years, so the years before the output start add no rows.
        ++run.yearIndex;
        writeStartOfYearRecords(session, label);
    }
    writeScheduleRow(session, kDashesBefore, kDashesAfter, label);
    EmitScheduleLine(session, "Financial Events:", kTagOtherLine);
    for (int i = 0; i < run.eventCount; ++i) {
        ProcessEvent(session, i);
        FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        // Events other than loans and mortgages that are still at status 1 past their end age are
        // marked as status 2.
        if (e.status == 1 && e.endAge < age && e.kind != kMortgage && e.kind != kLoan)
            e.status = 2;
    }
    YearlyAccounting(session);
    checkRetirementAge(session);
    // Liabilities under one dollar are zeroed at the end of the year.
    if (run.totals.liabilities < 1.0f)
        run.totals.liabilities = 0;
}

void writeRateStatistics(Session& session) {
    const RunState& run = session.run;
    char line[256];
    EmitScheduleLine(session, "Rate Statistics:", kTagOtherLine);
    // Accounts never drawn have a runCounter of 0 and are skipped, which also avoids dividing by
    // zero. The average is runValue72 / runCounter.
    if (run.accountRandomRates) {
        const auto accounts = usedAccounts(session.scenario.accounts);
        for (std::size_t p = 0; p < accounts.size(); ++p) {
            const Account& a = accounts[p];
            if (a.runCounter == 0)
                continue;
            std::snprintf(line, sizeof line,
                          "Average %s Rate = %-6.2f Number = %-3d Min = %-6.2f Max = %-6.2f",
                          run.accountName[p].data(),
                          static_cast<double>(a.runValue72 / a.runCounter), a.runCounter,
                          static_cast<double>(a.runValue64), static_cast<double>(a.runValue68));
            EmitScheduleLine(session, line, kTagRateLine);
        }
    }
    if (run.groupRandomRates) {
        const GroupRates& g = run.groups;
        for (std::size_t k = 0; k < kGroupCount; ++k) {
            // Groups with no draws are skipped. Their min and max still hold the 100 / -100
            // starting values from startStatistics.
            if (!(g.groupStatCount[k] > 0))
                continue;
            std::snprintf(line, sizeof line,
                          "Average %s Rate    = %-6.2f Number = %-3d Min = %-6.2f Max = %-6.2f",
                          run.groupName[k].data(),
                          static_cast<double>(g.groupStatSum[k] / g.groupStatCount[k]),
                          static_cast<int>(g.groupStatCount[k]),
                          static_cast<double>(g.groupStatMin[k]),
                          static_cast<double>(g.groupStatMax[k]));
            EmitScheduleLine(session, line, kTagRateLine);
        }
    }
}

void flagLine(Session& session, const char* format, int age) {
    char line[160];
    // The whole age is printed as a double through %-5.1f, so 67 prints as "67.0 ".
    std::snprintf(line, sizeof line, format, static_cast<double>(age));
    EmitScheduleLine(session, line, kTagOtherLine);
}

void writeRedFlags(Session& session) {
    const RedFlags& f = session.run.flags;
    // The heading appears only when liquid accounts or a withdrawal account were depleted, a
    // penalty was paid, or transfers were left undone.
    if (f.liquidDepleted || f.transfersNotDone > 0 || f.penaltyPaid || f.withdrawalAccountDepleted)
        EmitScheduleLine(session, "Red flags at age(s):", kTagOtherLine);
    if (f.redFlagPenaltyAge > 0)
        flagLine(session, " %-5.1f  A penalty was paid starting at this age.", f.redFlagPenaltyAge);
    if (f.retirementAgeReached)
        EmitScheduleLine(session,
                         " 72.0  Minimum age for withdrawal from Retirement Accounts reached. "
                         "Please check your withdrawal requirements.",
                         kTagOtherLine);
    if (f.liquidDepleted)
        flagLine(session, " %-5.1f  Liquid accounts were depleted.", f.liquidDepletedAge);
    if (f.withdrawalAccountDepleted)
        flagLine(session, " %-5.1f  A withdrawal account was depleted.",
                 f.withdrawalAccountDepletedAge);
    if (f.mrdDepleted)
        flagLine(session, " %-5.1f  MRD accounts were depleted.", f.mrdDepletedAge);
    if (f.transfersNotDone > 0) {
        char line[160];
        std::snprintf(line, sizeof line,
                      " %-5.1f  There were %d transfer(s) not completed due to insufficient "
                      "funds starting at this age.",
                      static_cast<double>(f.transfersNotDoneAge), f.transfersNotDone);
        EmitScheduleLine(session, line, kTagOtherLine);
    }
}

void startStatistics(Session& session) {
    for (Account& a : usedAccounts(session.scenario.accounts)) {
        a.runCounter = 0;
        // The minimum starts at the account's random maximum and the maximum at its random
        // minimum, so the first draw replaces both.
        a.runValue64 = a.randomMaxRate;
        a.runValue68 = a.randomMinRate;
        a.runValue72 = 0;
    }
    GroupRates& g = session.run.groups;
    g.groupStatCount.fill(0);
    g.groupStatSum.fill(0);
    g.groupStatMin.fill(100.0f);
    g.groupStatMax.fill(-100.0f);
}

// Ages the run does not reach stay at 0 instead of keeping an earlier run's values.
void clearAgeSeries(RunResults& r) {
    for (auto* series : {&r.investmentByAge, &r.taxFreeByAge, &r.retirementByAge, &r.assetByAge,
                         &r.equityByAge, &r.liabilitiesByAge})
        series->fill(0);
}

// Returns 1 after a complete run. It returns 0 when the ages are refused, when an output fails to
// open, or after a header-only run has written its head.
int runScenario(Session& session, int mode, bool resultsOnly) {
    RunState& run = session.run;
    resetRun(session, mode, resultsOnly);
    // A header-only run skips the age check, and a results-only run shows no messages.
    if (!run.headerOnly && !agesFit(session, !resultsOnly)) {
        closeRunFiles(session, false);
        return 0;
    }
    if (!resultsOnly && mode == kRunToWindow)
        session.results.scheduleLines.reserve(1 << 18, 1 << 12);
    if (!OpenRunOutputs(session))
        return 0;
    if (run.headerOnly) {
        closeRunFiles(session, true);
        return 0;
    }

    // The birthday is applied only now, so the output start age is recomputed from the adjusted
    // start age.
    applyBirthdayToStartAge(session.scenario.header, session.clock.today());
    run.outputStartAge = static_cast<float>(truncatedAge(session.scenario.header.startAge));
    startStatistics(session);
    clearAgeSeries(session.results);
    findOwnSourceAccounts(session);
    if (!resultsOnly)
        openWorkFiles(session);

    run.inYears = true;
    // The loop steps by whole years while the age is below the end age. For firstAge 60 and endAge
    // 62.5, it simulates 60, 61 and 62, and the closing row is at 63.
    for (run.currentAge = run.firstAge; run.currentAge < run.endAge; run.currentAge += 1.0f)
        simulateYear(session);

    if (run.currentAge >= run.outputStartAge) {
        ++run.yearIndex;
        writeStartOfYearRecords(session, run.currentAge);
        WritePlotFlows(session);
    }
    writeScheduleRow(session, kDashesLast, kDashesLast, run.currentAge);
    run.flows = {};
    // The year count is capped at the number of result rows.
    session.results.yearCount = std::min(run.yearIndex + 1, kMaxResultRows);

    if (run.showDetailedResults && (run.accountRandomRates || run.groupRandomRates))
        writeRateStatistics(session);
    writeRedFlags(session);
    closeRunFiles(session, true);
    // Only a full run marks the session's results as current.
    if (!resultsOnly)
        session.resultsStale = false;
    return 1;
}

} // namespace

int RunScenario(Session& session, int mode) {
    return runScenario(session, mode, false);
}

// Runs to the window with no messages, no output files and no change to the session's stale mark.
int RunScenarioResultsOnly(Session& session) {
    return runScenario(session, kRunToWindow, true);
}

bool runAgesFit(Session& session) {
    return agesFit(session, true);
}

// Keeps the seed on the session as well as seeding its generator.
void setRandomSeed(Session& session, std::uint32_t seed) {
    session.randomSeed = seed;
    session.random.seed(seed);
}

void sortAccountsByAccessOrder(AccountTable& table) {
    // A bubble sort is stable, so accounts with equal access orders keep their table order.
    // writeExportHeader calls this to get the same column order as the rows.
    bubbleSort(usedAccounts(table),
               [](const Account& a, const Account& b) { return compareAccessOrder(a, b) > 0; });
}

} // namespace velmora

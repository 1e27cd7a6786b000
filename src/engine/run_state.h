#pragma once
// The state of a run while it goes: totals by account type, the flows of the year, the ages,
// the red flags, the random-rate comparison and the run's open files. Reset at the start of
// every run; nothing in it is allocated while the years are simulated.

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "common/payment.h"
#include "model/records.h"

namespace velmora {

// Where the schedule of a run goes.
enum RunMode : int {
    kRunToWindow = 0,   // the on-screen schedule list
    kRunToResults = 1,  // saved results, a file the user chooses
    kRunToPrintFile = 2 // the temporary print file
};

// What Withdraw is paying besides an ordinary withdrawal (whose purpose is the run's mode).
inline constexpr int kPayingWithdrawalTaxes = 67;
inline constexpr int kPayingPenalties = 98;

// Totals by account type: the columns of every schedule row.
struct TypeTotals {
    float investmentTotal = 0;
    float taxFreeTotal = 0;
    float retirementTotal = 0;
    float equityTotal = 0;
    float assetTotal = 0;
    float liabilities = 0; // outstanding principal of loans and mortgages
    float netWorth = 0;
};

// The flows of one year, reset when the year starts.
struct YearFlows {
    float totalIncoming = 0;
    float deposits = 0;
    float taxableIncome = 0;
    float nonTaxableIncome = 0;
    float loans = 0;
    float propertySales = 0;
    float appreciation = 0;
    float withdrawals = 0;
    float interestPaid = 0;
    float taxes = 0;           // every tax of the year
    float withdrawalTaxes = 0; // taxes on withdrawals (and transfers and MRDs)
    float savingsTax = 0;      // tax on the year's Investment interest
    float propertyTaxes = 0;
    float closingCosts = 0;
    float penalties = 0;
    float depreciation = 0; // kept negative
    float depositTaxes = 0;
};

struct RedFlags {
    bool liquidDepleted = false;
    int liquidDepletedAge = 0;
    bool withdrawalAccountDepleted = false;
    int withdrawalAccountDepletedAge = 0;
    bool mrdDepleted = false;
    int mrdDepletedAge = 0;
    int transfersNotDone = 0;
    int transfersNotDoneAge = 0;
    bool penaltyPaid = false;
    int redFlagPenaltyAge = 0;
    bool retirementAgeReached = false;
};

struct GroupRates {
    std::array<float, kGroupCount> groupRate{};
    std::array<bool, kGroupCount> groupRateUsed{};
    std::array<float, kGroupCount> groupStatCount{};
    std::array<float, kGroupCount> groupStatSum{};
    std::array<float, kGroupCount> groupStatMin{};
    std::array<float, kGroupCount> groupStatMax{};
};

// The files a run writes; each is null when not open.
struct RunFiles {
    std::FILE* schedule = nullptr; // saved results or the print file
    std::FILE* plot = nullptr;
    std::FILE* big = nullptr;
    std::FILE* out = nullptr;
    std::FILE* in = nullptr;
    std::FILE* exportFile = nullptr;
    bool exportComma = false;
    bool exportFailed = false; // a write to the export file failed; its rows are incomplete
    // Saved results are written beside the chosen file and renamed over it at the end.
    std::string scheduleTemp;
    std::string schedulePath;
};

inline constexpr std::size_t kRunFileBufferSize = 1 << 16;
inline constexpr int kRunFileCount = 5; // schedule, plot and the three work files

struct RunState {
    // How this run writes: its mode, whether it only fills the result series, and the
    // schedule options it was started with.
    int mode = kRunToWindow;
    bool resultsOnly = false;
    bool headerOnly = false;
    bool showDetailedResults = false;
    bool showAccounts = false;
    bool accountRandomRates = false;
    bool groupRandomRates = false;
    // Set once the years begin: their lines are shown only from the output start age on.
    bool inYears = false;
    bool scheduleListEmptied = false;

    float runTaxRate = 0;
    float runInflationRate = 0;

    float firstAge = 0;
    float outputStartAge = 0;
    float endAge = 0;
    float currentAge = 0;
    float yearFraction = 1;
    int yearIndex = -1;

    TypeTotals totals;
    float unknownTypeTotal = 0; // accounts of a type the program does not know
    YearFlows flows;
    float equityTakenThisYear = 0; // mortgage principal paid by the events of this year
    RedFlags flags;

    // Random rates: the comparison the Withdrawal's smart value reads, and the group draws.
    bool lowRandomYear = false;
    float rateShortfall = 0;
    int lowRandomYears = 0;
    int randomCount = 0;
    float randomRateSum = 0;
    float fixedRateSum = 0;
    GroupRates groups;

    // Work array of the MRD and Asset Allocation shares, by account position.
    std::array<float, kMaxAccounts> share{};
    // By account position: the last age up to which a Withdrawal draws first from this
    // account, which other withdrawals then leave alone.
    std::array<float, kMaxAccounts> ownSourceUntil{};
    // Terminated copies of the names and descriptions, by position, for the lines.
    std::array<std::array<char, 31>, kMaxAccounts> accountName{};
    std::array<std::array<char, 65>, kMaxEvents> eventText{};
    std::array<std::array<char, 33>, kMrdTableCount> mrdTableName{};
    std::array<std::array<char, 22>, kGroupCount> groupName{};
    int eventCount = 0;
    // Loans and mortgages, by event position: the amortisation so far.
    std::array<Amortization, kMaxEvents> amortization{};

    RunFiles files;
    // Buffers of the open files, made at the first run and kept.
    std::unique_ptr<char[]> fileBuffers;
};

} // namespace velmora

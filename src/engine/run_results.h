#pragma once
// What a run leaves in memory for the results views, reports and graphs; valid from the end
// of one run to the start of the next.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace velmora {

inline constexpr int kMaxResultRows = 100;
inline constexpr int kAgeSlots = 121; // ages 0..120
inline constexpr int kMaxScheduleTags = 6000;
inline constexpr int kYearRecordFields = 20;

// Fields of a year record: balances at the start of the row's year (0-6), then the flows of
// that year (7-19).
enum YearField {
    kYearAge = 0,
    kYearInvestment,
    kYearTaxFree,
    kYearRetirement,
    kYearAssets,
    kYearEquity,
    kYearNetWorth,
    kYearTotalIncoming,
    kYearDeposits,
    kYearTaxableIncome,
    kYearNonTaxableIncome,
    kYearTotalOutgoing,
    kYearWithdrawals,
    kYearTaxes,
    kYearInterestPaid,
    kYearPenalties,
    kYearLoans,
    kYearPropertySales,
    kYearAppreciation,
    kYearDepreciationAndClosing,
};

// Schedule line tags beside event indexes.
inline constexpr std::int32_t kTagOtherLine = -1;
inline constexpr std::int32_t kTagHeading = 0;
inline constexpr std::int32_t kTagInitialRate = 7000;
inline constexpr std::int32_t kTagRateLine = 8000;

// The lines of the on-screen schedule list, kept in one block of text so that a run adds
// lines without allocating once the storage has grown to the size of earlier runs.
class ScheduleLines {
public:
    void clear() {
        text_.clear();
        ends_.clear();
    }
    void reserve(std::size_t bytes, std::size_t lines) {
        text_.reserve(bytes);
        ends_.reserve(lines);
    }
    void append(std::string_view line) {
        text_.insert(text_.end(), line.begin(), line.end());
        ends_.push_back(text_.size());
    }
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return {text_.data() + begin, ends_[i] - begin};
    }

private:
    std::vector<char> text_;
    std::vector<std::size_t> ends_;
};

struct RunResults {
    int yearCount = 0;
    std::array<std::array<float, kYearRecordFields>, kMaxResultRows> yearRecords{};
    std::array<std::array<float, kMaxAccounts + 1>, kMaxResultRows> accountBalances{};

    // The cleaned values of each age's schedule row, by integer age.
    std::array<float, kAgeSlots> investmentByAge{};
    std::array<float, kAgeSlots> taxFreeByAge{};
    std::array<float, kAgeSlots> retirementByAge{};
    std::array<float, kAgeSlots> assetByAge{};
    std::array<float, kAgeSlots> equityByAge{};
    std::array<float, kAgeSlots> liabilitiesByAge{};
    std::array<float, kAgeSlots> netWorthByAge{};

    // The account names in the run's (sorted) table order.
    int accountCount = 0;
    std::array<Chars<30>, kMaxAccounts> resultAccountNames{};

    // The plot file's file, date and time lines, for the graph window.
    std::string plotFileLine;
    std::string plotDateLine;
    std::string plotTimeLine;

    // Schedule lines shown on screen: the event that wrote each one, and per age the last
    // line that begins with the age.
    ScheduleLines scheduleLines;
    int scheduleLineCount = 0;
    std::array<std::int32_t, kMaxScheduleTags> LineEventTable{};
    std::array<std::int32_t, kAgeSlots> AgeLineTable{};
};

} // namespace velmora

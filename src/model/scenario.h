#pragma once
// The one open scenario as records, and the operations every part of the program uses on
// them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/records.h"
#include "platform/clock.h"

namespace velmora {

class Ui;

struct Scenario {
    ScenarioHeader header;
    std::array<FinancialEvent, kMaxEvents> events{};
    AccountTable accounts;
    GroupTable groups;
    ReportTitles reportTitles;
    AccountExtras extras;
    std::array<LogFont, 3> fonts{};
    PreferencesRecord preferences;
};

// The account kinds' display names, each padded to 18 characters.
std::string_view accountKindName(int type);

// Sets every record to its New value, as at start-up and the New command. The event count,
// the birthday, the MRD settings, the fonts and the window placement keep their values.
void newScenario(Scenario& scenario);
// The scenario as the program holds it right after start-up: a New scenario, the first font
// named "Lucida", a 600 x 500 window at (100, 100) and margins of 1, 1, 1/2 and 1 inch.
void startUpScenario(Scenario& scenario);
// The scenario as New by hand leaves it, after start-up; a key missing from a JSON scenario
// takes its value from here.
Scenario newByHandScenario();
// The further reset of New by hand: no Asset Allocation selections, penalty ages or MRD
// assignments; MRD tables starting at 70, named "IRA 1", "IRA 2", "IRA 3".
void resetForNewByHand(Scenario& scenario);
void clearEvent(FinancialEvent& event);

// The used accounts: the first accountCount slots, never past the table. Inline with
// slotOf because the run calls them for every account in every year.
inline std::span<Account> usedAccounts(AccountTable& table) {
    const int n = std::clamp<int>(table.accountCount, 0, kMaxAccounts);
    return std::span<Account>(table.accounts.data(), static_cast<std::size_t>(n));
}
inline std::span<const Account> usedAccounts(const AccountTable& table) {
    const int n = std::clamp<int>(table.accountCount, 0, kMaxAccounts);
    return std::span<const Account>(table.accounts.data(), static_cast<std::size_t>(n));
}
// The account's index into the per-account arrays of AccountExtras, always inside them.
inline int slotOf(const Account& account) {
    return std::clamp<int>(account.slot, 0, kMaxAccounts - 1);
}

// Recomputes the derived Initial Values (initial sums and mean rates per kind) from the
// accounts and copies amount and rate into the working fields.
void syncInitialValues(Scenario& scenario);

// Position of the used account with this id, or -1; kNoAccount never matches.
int findAccountById(const AccountTable& table, std::uint16_t id);
inline int findAccountById(const AccountTable& table, std::int16_t id) {
    return findAccountById(table, static_cast<std::uint16_t>(id));
}
// That account's name, or empty text when there is none.
std::string_view accountNameById(const AccountTable& table, std::uint16_t id);
inline std::string_view accountNameById(const AccountTable& table, std::int16_t id) {
    return accountNameById(table, static_cast<std::uint16_t>(id));
}
// The MRD table (0..3) the account is assigned to.
int mrdTableOf(const AccountExtras& extras, const Account& account);

// Makes every account's slot unique and inside the per-account arrays: a duplicate or
// impossible slot moves to the highest free one.
void repairSlots(AccountTable& table);
// Makes a table read from a file safe to index: an account count outside 0..50 is reset to 0
// together with nextAccountId (the account list's rule), then repairSlots.
void repairLoadedAccounts(AccountTable& table);
// Gives a new account (at position accountCount) its id and counts it; returns the id.
// The caller has made sure the table has room.
std::uint16_t assignAccountId(AccountTable& table);

// Appends the MRD marker event for table 1..3 unless one exists. False when the table is
// already full (nothing is added).
bool addMrdMarker(Scenario& scenario, int& eventCount, int table);

// The part of a year elapsed since the last birthday, counted with fixed month lengths
// (no leap days). A birthday that is not a calendar day gives 0.
float yearFractionSinceBirthday(Date today, int birthMonth, int birthDay);
// The start age as a run or the Initial Values dialog uses it: whole years, plus the
// birthday fraction when useBirthday is 1.
void applyBirthdayToStartAge(ScenarioHeader& header, Date today);

// Adding an event to a full table is refused with this message.
void showEventLimit(Ui& ui);

} // namespace velmora

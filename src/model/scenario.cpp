/*
 * Builds and maintains the Scenario. startUpScenario resets the whole value and lets newScenario
 * fill in the header, account and event defaults; newByHandScenario then adds the MRD defaults of
 * resetForNewByHand. The account helpers keep ids unique among used accounts and slots distinct
 * over all 50 entries, so lookups by id and the per-slot settings in AccountExtras stay
 * unambiguous. syncInitialValues derives the header totals from the accounts, addMrdMarker appends
 * at most one marker event per MRD table, and the birthday helpers turn a birth date into a
 * fractional start age.
 */
#include "model/scenario.h"

#include <algorithm>
#include <cmath>

#include "common/text_format.h"
#include "platform/ui.h"

namespace velmora {

// All five names are 18 characters wide, the shorter ones padded with spaces; an unknown type
// gives an empty view.
std::string_view accountKindName(int type) {
    switch (type) {
    case kAsset:
        return "Asset             ";
    case kEquity:
        return "Equity            ";
    case kInvestmentSavings:
        return "Investment Savings";
    case kRetirementSavings:
        return "Retirement Savings";
    case kTaxFreeSavings:
        return "Tax Free Savings  ";
    default:
        return {};
    }
}

// Only the fields named here are set. Any other field, such as the header's birthday fields or the
// MRD settings, keeps what the scenario already held, which is why startUpScenario resets the
// whole value first.
void newScenario(Scenario& scenario) {
    ScenarioHeader& h = scenario.header;
    h.startAge = 30;
    h.endAge = 84;
    h.reserved2 = 0;
    h.initialInvestmentSavings = 0;
    h.initialTaxFreeSavings = 0;
    h.initialRetirementSavings = 0;
    h.initialEquity = 0;
    h.initialAssets = 0;
    h.inflationRate = 4;
    h.equityAppreciationRate = 0;
    h.assetDepreciationRate = 0;
    h.taxRate = 15;
    h.reserved52 = 3;
    h.investmentRate = 9;
    h.taxFreeRate = 6;
    h.retirementRate = 9;
    h.defaultPenaltyRate = 10;
    h.defaultPenaltyAge = 59;

    AccountTable& table = scenario.accounts;
    AccountExtras& extras = scenario.extras;
    for (int k = 0; k < kMaxAccounts; ++k) {
        Account& a = table.accounts[static_cast<std::size_t>(k)];
        setBufferText(a.accessOrder, " ");
        setBufferText(a.name, "");
        a.workingAmount = 0;
        a.workingRate = 0;
        a.amount = 0;
        a.rate = 0;
        a.type = 0;
        a.randomMinRate = 0;
        a.randomMaxRate = 0;
        a.id = 0;
        a.penaltyApplies = 0;
        a.runValue64 = 0;
        a.runValue68 = 0;
        a.runCounter = 0;
        a.groupIndex = 0;
        a.slot = static_cast<std::int16_t>(k);
        const auto s = static_cast<std::size_t>(k);
        extras.penaltyAge[s] = 59;
        extras.penaltyRate[s] = 10;
        extras.aaSelected[s] = 0;
        extras.firstPenaltyAge[s] = 0;
    }
    table.accountCount = 0;
    table.nextAccountId = 0;
    for (Chars<21>& name : scenario.groups.groupNames)
        setBufferText(name, "");

    for (FinancialEvent& event : scenario.events)
        clearEvent(event);

    scenario.preferences.useDefaultFonts = 1;
    scenario.preferences.fontFlag32 = 1;
    scenario.preferences.fontFlag36 = 0;
    ReportTitles& titles = scenario.reportTitles;
    titles.useTitle1 = 0;
    titles.useTitle2 = 0;
    titles.useTitle3 = 0;
    setBufferText(titles.title1, "");
    setBufferText(titles.title2, "");
    setBufferText(titles.title3, "");
}

// Assigning a fresh Scenario first resets everything newScenario leaves alone. The window and
// margin defaults are written afterwards because newScenario does not touch them.
void startUpScenario(Scenario& scenario) {
    scenario = Scenario{};
    newScenario(scenario);
    setBufferText(scenario.fonts[0].faceName, "Lucida");
    PreferencesRecord& p = scenario.preferences;
    p.windowLeft = 100;
    p.windowTop = 100;
    p.windowWidth = 600;
    p.windowHeight = 500;
    p.marginLeft = 1000;
    p.marginTop = 1000;
    p.marginRight = 500;
    p.marginBottom = 1000;
}

Scenario newByHandScenario() {
    Scenario scenario;
    startUpScenario(scenario);
    resetForNewByHand(scenario);
    return scenario;
}

// The start ages of 70 and the names IRA 1..3 are what addMrdMarker later copies into a marker's
// start age and description; penalty ages and rates are left as they are.
void resetForNewByHand(Scenario& scenario) {
    AccountExtras& extras = scenario.extras;
    extras.aaSelected.fill(0);
    extras.firstPenaltyAge.fill(0);
    extras.mrdCode.fill(0);
    for (auto& marks : extras.mrdAccountMarks)
        marks.fill(0);
    extras.mrdTable1StartAge = 70;
    extras.mrdTable2StartAge = 70;
    extras.mrdTable3StartAge = 70;
    setBufferText(extras.mrdTableNames[0], "IRA 1");
    setBufferText(extras.mrdTableNames[1], "IRA 2");
    setBufferText(extras.mrdTableNames[2], "IRA 3");
}

// Value-initialising first zeroes every field, including the description and reserved bytes; kind
// 99 then marks the entry as cleared rather than kEmptyEvent.
void clearEvent(FinancialEvent& event) {
    event = FinancialEvent{};
    event.kind = kClearedEvent;
}

// Each used account's working amount and rate restart from amount and rate, and the header then
// gets per-type sums of amounts and means of rates. Example: two Investment Savings accounts at 6
// and 8 give investmentRate 7, and a type with no accounts gives 0 instead of dividing by zero.
void syncInitialValues(Scenario& scenario) {
    ScenarioHeader& h = scenario.header;
    h.reserved2 = 0;
    std::array<float, 5> sums{};
    std::array<float, 5> rateTotals{};
    std::array<int, 5> counts{};
    for (Account& a : usedAccounts(scenario.accounts)) {
        a.workingAmount = a.amount;
        a.workingRate = a.rate;
        if (a.type > kTaxFreeSavings)
            continue;
        sums[a.type] += a.amount;
        rateTotals[a.type] += a.rate;
        ++counts[a.type];
    }
    auto mean = [&](int kind) {
        const auto k = static_cast<std::size_t>(kind);
        return counts[k] == 0 ? 0.0f : rateTotals[k] / static_cast<float>(counts[k]);
    };
    h.initialInvestmentSavings = sums[kInvestmentSavings];
    h.initialTaxFreeSavings = sums[kTaxFreeSavings];
    h.initialRetirementSavings = sums[kRetirementSavings];
    h.initialAssets = sums[kAsset];
    h.initialEquity = sums[kEquity];
    h.investmentRate = mean(kInvestmentSavings);
    h.taxFreeRate = mean(kTaxFreeSavings);
    h.retirementRate = mean(kRetirementSavings);
    h.assetDepreciationRate = mean(kAsset);
    h.equityAppreciationRate = mean(kEquity);
    h.reserved52 = 0;
}

// Returns the position within the used accounts, not the slot or the id, or -1 when the id is
// kNoAccount or belongs to no used account.
int findAccountById(const AccountTable& table, std::uint16_t id) {
    if (id == kNoAccount)
        return -1;
    const std::span<const Account> accounts = usedAccounts(table);
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

std::string_view accountNameById(const AccountTable& table, std::uint16_t id) {
    const int position = findAccountById(table, id);
    if (position < 0)
        return {};
    return bufferText(table.accounts[static_cast<std::size_t>(position)].name);
}

// Integer division of the per-slot code: 23 gives table 2, and any code from 0 to 9 gives 0.
int mrdTableOf(const AccountExtras& extras, const Account& account) {
    return extras.mrdCode[static_cast<std::size_t>(slotOf(account))] / 10;
}

void repairSlots(AccountTable& table) {
    std::array<bool, kMaxAccounts> taken{};
    // Walks all 50 entries in order, used or not, and the first holder of a slot keeps it.
    // Example: two entries with slot 7 leave the first at 7 and move the second to 49, unless an
    // earlier entry already holds 49.
    for (Account& account : table.accounts) {
        // A slot outside the arrays counts as taken, so it is moved like a duplicate.
        const bool inside = account.slot >= 0 && account.slot < kMaxAccounts;
        if (!inside || taken[static_cast<std::size_t>(account.slot)]) {
            // The highest free slot; slot 0 only when 1..49 are all taken, so that no two
            // accounts ever share their per-account settings. Fewer than 50 slots are taken
            // before the last account, so one is always free, and one pass is enough.
            int free = kMaxAccounts - 1;
            while (taken[static_cast<std::size_t>(free)])
                --free;
            account.slot = static_cast<std::int16_t>(free);
        }
        taken[static_cast<std::size_t>(account.slot)] = true;
    }
}

// A count outside 0..50 is replaced by an empty table, with the count and id counter set to 0;
// slots are repaired in either case.
void repairLoadedAccounts(AccountTable& table) {
    if (table.accountCount < 0 || table.accountCount > kMaxAccounts) {
        table.accountCount = 0;
        table.nextAccountId = 0;
    }
    repairSlots(table);
}

// The caller must place the new account at index accountCount, whose id this writes; the count
// grows even when that index is out of range. Example: used ids 6 then 5, and nextAccountId 5. The
// first scan bumps to 6, the second scan bumps to 7, and a third scan finds no match, so 7 is
// returned and nextAccountId becomes 8.
std::uint16_t assignAccountId(AccountTable& table) {
    if (table.nextAccountId == 30000)
        table.nextAccountId = 10;
    const std::span<const Account> accounts = usedAccounts(table);
    bool collision = true;
    while (collision) {
        collision = false;
        for (const Account& a : accounts) {
            if (a.id == table.nextAccountId) {
                ++table.nextAccountId;
                collision = true;
            }
        }
    }
    const auto id = static_cast<std::uint16_t>(table.nextAccountId);
    if (table.accountCount >= 0 && table.accountCount < kMaxAccounts)
        table.accounts[static_cast<std::size_t>(table.accountCount)].id = id;
    ++table.accountCount;
    ++table.nextAccountId;
    return id;
}

// Returns true without adding anything when a marker for this table is already among the first
// eventCount events. It returns false only when eventCount is negative or the list is full. A
// table outside 1..3 still gets a marker, with start age 70 and an empty name.
bool addMrdMarker(Scenario& scenario, int& eventCount, int table) {
    for (int i = 0; i < eventCount; ++i) {
        const FinancialEvent& e = scenario.events[static_cast<std::size_t>(i)];
        if (e.kind == kMrdMarker && e.auxA == table)
            return true;
    }
    if (eventCount < 0 || eventCount >= kMaxEvents)
        return false;
    const AccountExtras& extras = scenario.extras;
    float startAge = 70;
    std::string_view name;
    if (table >= 1 && table <= kMrdTableCount) {
        const std::int32_t starts[] = {extras.mrdTable1StartAge, extras.mrdTable2StartAge,
                                       extras.mrdTable3StartAge};
        startAge = static_cast<float>(starts[table - 1]);
        name = bufferText(extras.mrdTableNames[static_cast<std::size_t>(table - 1)]);
    }
    FinancialEvent& marker = scenario.events[static_cast<std::size_t>(eventCount)];
    clearEvent(marker);
    marker.kind = kMrdMarker;
    // The %.*s form bounds the name by its view size. For table 2 under the resetForNewByHand
    // defaults, this writes "IRA 2 -- MRD withdrawal option in effect using Table 2." with start
    // age 70.
    setBufferText(marker.description,
                  strprintf("%.*s -- MRD withdrawal option in effect using Table %d.",
                            static_cast<int>(name.size()), name.data(), table));
    marker.startAge = startAge;
    marker.endAge = 120.0f;
    marker.auxA = static_cast<std::int16_t>(table);
    ++eventCount;
    return true;
}

// Counts the days since the last birthday on a 365-day year with a 28-day February, then divides
// by 365. Example: birthday March 15, today May 10 gives 16 days left in March, 30 in April and 10
// in May, 56 days or about 0.153. The birthday itself counts 0, and the day before it 364.
float yearFractionSinceBirthday(Date today, int birthMonth, int birthDay) {
    static constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int m = today.month;
    const int d = today.day;
    const int bm = birthMonth;
    const int bd = birthDay;
    if (bm < 1 || bm > 12 || m < 1 || m > 12)
        return 0;
    auto length = [](int month) { return kMonthLength[month - 1]; };
    int count = 0;
    if (m == bm) {
        count = d > bd ? d - bd : d == bd ? 0 : 365 - (bd - d);
    } else if (m > bm) {
        count = length(bm) - bd;
        for (int month = bm + 1; month < m; ++month)
            count += length(month);
        count += d;
    } else {
        count = length(bm) - bd;
        for (int month = bm + 1; month <= 12; ++month)
            count += length(month);
        for (int month = 1; month < m; ++month)
            count += length(month);
        count += d;
    }
    // A day past its month's length, such as a February 29 birthday, can push the count outside
    // 0..364; the clamp keeps the fraction below one year.
    count = std::clamp(count, 0, 364);
    return static_cast<float>(count * (1.0 / 365.0));
}

// Truncating first makes the call repeatable: 30.7 becomes 30 and then, for example, 30.153, and a
// second call on the same day gives the same age rather than adding the fraction twice.
void applyBirthdayToStartAge(ScenarioHeader& header, Date today) {
    float age = std::trunc(header.startAge);
    if (header.useBirthday == 1)
        age += yearFractionSinceBirthday(today, header.birthMonth, header.birthDay);
    header.startAge = age;
}

void showEventLimit(Ui& ui) {
    showError(ui,
              strprintf("The scenario already holds %d events, as many as it can. Delete an "
                        "event before adding another one.",
                        kMaxEvents),
              "EVENT LIMIT");
}

} // namespace velmora

/*
 * Plain data holders whose in-memory layout is not the file layout: the codec writes each field at
 * its encoded width with no padding. A float after an int16 therefore sits at an odd file offset
 * even though the compiler pads it in memory, and sizeof plays no part in the format. The number
 * in a reserved or runValue field's name is its byte offset in the encoded record; for example,
 * reserved58 sits at byte 58 of FinancialEvent. kMaxAccounts, kGroupCount and the two MRD
 * constants fix array lengths, and with them the encoded sizes that record_codec.h asserts.
 */
#pragma once
// The scenario records. Their fields, widths and order are those of the scenario file, the
// accounts file and the preferences file; `fields` lists them in file order for the byte
// codec (record_codec.h) and the JSON form (scenario_json.h).

#include <array>
#include <cstdint>

#include "platform/log_font.h"

namespace velmora {

// Upper bound on the event list: addMrdMarker refuses to add past it, and showEventLimit quotes it
// in its message.
inline constexpr int kMaxEvents = 150;
// Length of the account array and of every per-slot array in AccountExtras; repairLoadedAccounts
// resets an accountCount outside 0..50, and repairSlots hands out slots 0..49.
inline constexpr int kMaxAccounts = 50;
inline constexpr int kGroupCount = 10;
// Three MRD tables: AccountExtras keeps three start ages, names, mark rows and value rows, and
// addMrdMarker reads them for table numbers 1..3.
inline constexpr int kMrdTableCount = 3;
inline constexpr int kMrdTableLength = 30;

// Text in a fixed buffer; the bytes after the terminator are kept as they are.
template <std::size_t N> using Chars = std::array<char, N>;
// Reserved bytes, kept as they are.
template <std::size_t N> using Bytes = std::array<std::uint8_t, N>;

// Stored in FinancialEvent::kind as a plain int16, so these values are the codes in the file, and
// changing one changes how saved events read back. clearEvent marks an entry with kClearedEvent
// (99), not kEmptyEvent.
enum EventKind : std::int16_t {
    kMrdMarker = -1,
    kEmptyEvent = 0,
    kFundamentals = 1,
    kDeposit = 2,
    kLoan = 3,
    kMortgage = 4,
    kTransfer = 5,
    kWithdrawal = 6,
    kAssetAllocation = 7,
    kClearedEvent = 99,
};

// Account::type is stored as uint16, and syncInitialValues uses it directly as an index into
// five-element totals, so these must stay 0..4 in this order; a type above kTaxFreeSavings is left
// out of the totals.
enum AccountKind : std::uint16_t {
    kAsset = 0,
    kEquity = 1,
    kInvestmentSavings = 2,
    kRetirementSavings = 3,
    kTaxFreeSavings = 4,
};

// A Withdrawal whose `years` holds this value draws first from its own account.
inline constexpr std::int16_t kOwnWithdrawalAccount = 438;
// An account id that names no account (-1 as stored in 16 bits).
inline constexpr std::uint16_t kNoAccount = 0xFFFF;

// Encodes to 80 bytes (2 + 8×4 + 2 + 10×4 + 2×2). syncInitialValues overwrites the five initial
// totals and five rates from the accounts, and applyBirthdayToStartAge rewrites startAge.
struct ScenarioHeader {
    std::int16_t eventCount = 0;
    float reserved2 = 0;
    float initialInvestmentSavings = 0;
    float initialTaxFreeSavings = 0;
    float initialRetirementSavings = 0;
    float initialEquity = 0;
    float initialAssets = 0;
    float startAge = 0;
    float endAge = 0;
    std::int16_t useBirthday = 0;
    float inflationRate = 0;
    float equityAppreciationRate = 0;
    float assetDepreciationRate = 0;
    float taxRate = 0;
    float reserved52 = 0;
    float investmentRate = 0;
    float taxFreeRate = 0;
    float retirementRate = 0;
    float defaultPenaltyAge = 0;
    float defaultPenaltyRate = 0;
    std::int16_t birthMonth = 0;
    std::int16_t birthDay = 0;

    // Self is deduced as const or mutable, so the same list drives encoding from a const record
    // and decoding into a mutable one. Moving a line moves that field in every file; a reorder
    // keeps the 80-byte size, so the size assert cannot catch it.
    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("eventCount", r.eventCount);
        v("reserved2", r.reserved2);
        v("initialInvestmentSavings", r.initialInvestmentSavings);
        v("initialTaxFreeSavings", r.initialTaxFreeSavings);
        v("initialRetirementSavings", r.initialRetirementSavings);
        v("initialEquity", r.initialEquity);
        v("initialAssets", r.initialAssets);
        v("startAge", r.startAge);
        v("endAge", r.endAge);
        v("useBirthday", r.useBirthday);
        v("inflationRate", r.inflationRate);
        v("equityAppreciationRate", r.equityAppreciationRate);
        v("assetDepreciationRate", r.assetDepreciationRate);
        v("taxRate", r.taxRate);
        v("reserved52", r.reserved52);
        v("investmentRate", r.investmentRate);
        v("taxFreeRate", r.taxFreeRate);
        v("retirementRate", r.retirementRate);
        v("defaultPenaltyAge", r.defaultPenaltyAge);
        v("defaultPenaltyRate", r.defaultPenaltyRate);
        v("birthMonth", r.birthMonth);
        v("birthDay", r.birthDay);
    }
};

// One Financial Event. Fields are shared between kinds; the names are those of the
// Withdrawal/Deposit/Loan/Mortgage meanings. A Withdrawal keeps its minimum smart withdrawal
// in `propertyTaxes`; a Loan or Mortgage keeps its paid-off mark in `oneTime` and its month
// counter in `transferAll` during a run.
struct FinancialEvent {
    std::uint16_t listLine = 0;
    float startAge = 0;
    float endAge = 0;
    float adjustRate = 0;
    std::uint16_t oneTime = 0;
    // An EventKind code. An MRD marker holds kMrdMarker here and its table number in auxA, which
    // addMrdMarker checks before adding a second marker for the same table.
    std::int16_t kind = 0;
    float amount = 0;
    std::int16_t auxA = 0;
    std::int16_t accountId = 0;
    std::uint16_t inflationAdjust = 0;
    float currentValue = 0;
    float downPayment = 0;
    float monthlyPayment = 0;
    float rate = 0;
    std::int16_t years = 0;
    float equity = 0;
    float principalPaid = 0;
    float interestPaid = 0;
    std::uint16_t reserved58 = 0;
    float appreciationRate = 0;
    std::uint16_t reserved64 = 0;
    std::uint16_t transferAll = 0;
    std::uint16_t status = 0;
    Chars<64> description{};
    float propertyTaxes = 0;
    float closingCosts = 0;
    float sellingExpensePercent = 0;
    float extraPrincipal = 0;
    Bytes<4> reserved150{};
    std::uint16_t sold = 0;
    std::uint16_t extraPrincipalMode = 0;
    std::uint16_t reserved158 = 0;

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("listLine", r.listLine);
        v("startAge", r.startAge);
        v("endAge", r.endAge);
        v("adjustRate", r.adjustRate);
        v("oneTime", r.oneTime);
        v("kind", r.kind);
        v("amount", r.amount);
        v("auxA", r.auxA);
        v("accountId", r.accountId);
        v("inflationAdjust", r.inflationAdjust);
        v("currentValue", r.currentValue);
        v("downPayment", r.downPayment);
        v("monthlyPayment", r.monthlyPayment);
        v("rate", r.rate);
        v("years", r.years);
        v("equity", r.equity);
        v("principalPaid", r.principalPaid);
        v("interestPaid", r.interestPaid);
        v("reserved58", r.reserved58);
        v("appreciationRate", r.appreciationRate);
        v("reserved64", r.reserved64);
        v("transferAll", r.transferAll);
        v("status", r.status);
        v("description", r.description);
        v("propertyTaxes", r.propertyTaxes);
        v("closingCosts", r.closingCosts);
        v("sellingExpensePercent", r.sellingExpensePercent);
        v("extraPrincipal", r.extraPrincipal);
        v("reserved150", r.reserved150);
        v("sold", r.sold);
        v("extraPrincipalMode", r.extraPrincipalMode);
        v("reserved158", r.reserved158);
    }
};

struct Account {
    Chars<30> name{};
    Chars<4> accessOrder{};
    float workingAmount = 0;
    float workingRate = 0;
    // The values syncInitialValues sums and averages per type into the header, after copying them
    // into workingAmount and workingRate.
    float amount = 0;
    float rate = 0;
    std::uint16_t type = 0;
    float randomMinRate = 0;
    float randomMaxRate = 0;
    // Unique among used accounts and handed out by assignAccountId; findAccountById treats
    // kNoAccount as matching nothing.
    std::uint16_t id = 0;
    std::uint16_t penaltyApplies = 0;
    float runValue64 = 0;
    float runValue68 = 0;
    float runValue72 = 0;
    std::uint16_t runCounter = 0;
    std::int16_t groupIndex = 0;
    // Index into every per-account array of AccountExtras. newScenario gives entry k slot k, and
    // repairSlots makes all 50 slots distinct after a load.
    std::int16_t slot = 0;

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("name", r.name);
        v("accessOrder", r.accessOrder);
        v("workingAmount", r.workingAmount);
        v("workingRate", r.workingRate);
        v("amount", r.amount);
        v("rate", r.rate);
        v("type", r.type);
        v("randomMinRate", r.randomMinRate);
        v("randomMaxRate", r.randomMaxRate);
        v("id", r.id);
        v("penaltyApplies", r.penaltyApplies);
        v("runValue64", r.runValue64);
        v("runValue68", r.runValue68);
        v("runValue72", r.runValue72);
        v("runCounter", r.runCounter);
        v("groupIndex", r.groupIndex);
        v("slot", r.slot);
    }
};

struct AccountTable {
    // Number of entries in use. repairLoadedAccounts resets a loaded value outside 0..50 to 0,
    // together with nextAccountId.
    std::int16_t accountCount = 0;
    std::array<Account, kMaxAccounts> accounts{};
    // Four bytes in the file although ids are 16 bits: assignAccountId starts from it, restarts it
    // at 10 when it reaches 30000, and casts the result to uint16.
    std::uint32_t nextAccountId = 0;
    float aaMinimumWithdrawal = 0;
    float aaStartAge = 0;
    Bytes<4> reserved4114{};
    std::int16_t mrdTransferMode = 0;
    Bytes<2> reserved4120{};
    std::int16_t aaMode = 0;

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("accountCount", r.accountCount);
        v("accounts", r.accounts);
        v("nextAccountId", r.nextAccountId);
        v("aaMinimumWithdrawal", r.aaMinimumWithdrawal);
        v("aaStartAge", r.aaStartAge);
        v("reserved4114", r.reserved4114);
        v("mrdTransferMode", r.mrdTransferMode);
        v("reserved4120", r.reserved4120);
        v("aaMode", r.aaMode);
    }
};

// Encodes to 740 bytes: ten 21-byte names, then ten minimum and ten maximum rates, then 450
// reserved bytes from offset 290.
struct GroupTable {
    std::array<Chars<21>, kGroupCount> groupNames{};
    std::array<float, kGroupCount> groupRandomMinRate{};
    std::array<float, kGroupCount> groupRandomMaxRate{};
    Bytes<450> reserved290{};

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("groupNames", r.groupNames);
        v("groupRandomMinRate", r.groupRandomMinRate);
        v("groupRandomMaxRate", r.groupRandomMaxRate);
        v("reserved290", r.reserved290);
    }
};

// Encodes to 246 bytes: three 60-byte titles, three 2-byte switches, then 60 reserved bytes from
// offset 186.
struct ReportTitles {
    Chars<60> title1{};
    Chars<60> title2{};
    Chars<60> title3{};
    std::uint16_t useTitle1 = 0;
    std::uint16_t useTitle2 = 0;
    std::uint16_t useTitle3 = 0;
    Bytes<60> reserved186{};

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("title1", r.title1);
        v("title2", r.title2);
        v("title3", r.title3);
        v("useTitle1", r.useTitle1);
        v("useTitle2", r.useTitle2);
        v("useTitle3", r.useTitle3);
        v("reserved186", r.reserved186);
    }
};

// Per-account settings indexed by the account's `slot`, and the Minimum Required
// Distribution settings.
struct AccountExtras {
    std::array<float, kMaxAccounts> penaltyAge{};
    std::array<float, kMaxAccounts> penaltyRate{};
    Bytes<200> reserved400{};
    std::array<std::uint16_t, kMaxAccounts> aaSelected{};
    std::array<std::uint16_t, kMaxAccounts> firstPenaltyAge{};
    // Per-slot code whose tens digit is the MRD table: mrdTableOf divides it by 10, so 23 gives
    // table 2 and 9 gives 0.
    std::array<std::int16_t, kMaxAccounts> mrdCode{};
    // The three table start ages are split across the record, at offsets 900, 1698 and 1702;
    // addMrdMarker gathers them into one array by table number.
    std::int32_t mrdTable1StartAge = 0;
    float reserved904 = 0;
    Bytes<4> reserved908{};
    float mrdPenaltyRate = 0;
    std::int16_t mrdTargetAccountId = 0;
    Bytes<120> reserved918{};
    // One row of 50 per-slot marks for each MRD table; resetForNewByHand zeroes all three rows.
    std::array<std::array<std::uint16_t, kMaxAccounts>, kMrdTableCount> mrdAccountMarks{};
    std::array<std::array<float, kMrdTableLength>, kMrdTableCount> mrdTableValues{};
    std::int32_t mrdTable2StartAge = 0;
    std::int32_t mrdTable3StartAge = 0;
    Bytes<32> reserved1706{};
    // Three 32-byte names that addMrdMarker puts into the marker text; resetForNewByHand sets
    // them.
    std::array<Chars<32>, kMrdTableCount> mrdTableNames{};
    Bytes<104> reserved1834{};

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("penaltyAge", r.penaltyAge);
        v("penaltyRate", r.penaltyRate);
        v("reserved400", r.reserved400);
        v("aaSelected", r.aaSelected);
        v("firstPenaltyAge", r.firstPenaltyAge);
        v("mrdCode", r.mrdCode);
        v("mrdTable1StartAge", r.mrdTable1StartAge);
        v("reserved904", r.reserved904);
        v("reserved908", r.reserved908);
        v("mrdPenaltyRate", r.mrdPenaltyRate);
        v("mrdTargetAccountId", r.mrdTargetAccountId);
        v("reserved918", r.reserved918);
        v("mrdAccountMarks", r.mrdAccountMarks);
        v("mrdTableValues", r.mrdTableValues);
        v("mrdTable2StartAge", r.mrdTable2StartAge);
        v("mrdTable3StartAge", r.mrdTable3StartAge);
        v("reserved1706", r.reserved1706);
        v("mrdTableNames", r.mrdTableNames);
        v("reserved1834", r.reserved1834);
    }
};

// Window placement, report switches and print margins; also the whole preferences file.
struct PreferencesRecord {
    // Encodes to 152 bytes. Every field is 4 bytes except the 80 reserved bytes at offset 44, and
    // the numbers in fontFlag32 and fontFlag36 are their offsets.
    std::int32_t windowLeft = 0;
    std::int32_t windowTop = 0;
    std::int32_t reportUseColumns = 0;
    std::int32_t colorBanding = 0;
    std::int32_t reportColorBanding = 0;
    std::int32_t hideStartFolder = 0;
    std::int32_t reportBoxing = 0;
    std::int32_t useDefaultFonts = 0;
    std::int32_t fontFlag32 = 0;
    std::int32_t fontFlag36 = 0;
    float fontScale = 0;
    Bytes<80> reserved44{};
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    std::int32_t marginLeft = 0;
    std::int32_t marginTop = 0;
    std::int32_t marginRight = 0;
    std::int32_t marginBottom = 0;
    std::int32_t marginsSet = 0;

    template <class Self, class Visit> static constexpr void fields(Self& r, Visit&& v) {
        v("windowLeft", r.windowLeft);
        v("windowTop", r.windowTop);
        v("reportUseColumns", r.reportUseColumns);
        v("colorBanding", r.colorBanding);
        v("reportColorBanding", r.reportColorBanding);
        v("hideStartFolder", r.hideStartFolder);
        v("reportBoxing", r.reportBoxing);
        v("useDefaultFonts", r.useDefaultFonts);
        v("fontFlag32", r.fontFlag32);
        v("fontFlag36", r.fontFlag36);
        v("fontScale", r.fontScale);
        v("reserved44", r.reserved44);
        v("windowWidth", r.windowWidth);
        v("windowHeight", r.windowHeight);
        v("marginLeft", r.marginLeft);
        v("marginTop", r.marginTop);
        v("marginRight", r.marginRight);
        v("marginBottom", r.marginBottom);
        v("marginsSet", r.marginsSet);
    }
};

} // namespace velmora

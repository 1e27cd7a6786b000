// Every field of every stored record sits at the byte offset the file formats give it.

#include <gtest/gtest.h>

#include <map>

#include "model/record_codec.h"
#include "model/records.h"

namespace velmora {
namespace {

// One row of an expected layout: a field name as fieldLayout reports it, including indexed names
// such as accounts[1].name, and that field's byte offset in the encoded record.
struct Expected {
    const char* name;
    std::size_t offset;
};

// Checks fieldLayout<T>() against the table by name, so the order of the table does not matter.
// With complete set, the field counts must also match, so a field added to T without a table row
// fails.
template <class T>
void expectLayout(std::initializer_list<Expected> expected, std::size_t size,
                  bool complete = true) {
    const std::vector<FieldLayout> layout = fieldLayout<T>();
    // Fields are keyed by name, so a repeated name keeps only its last entry while layout.size()
    // still counts both.
    std::map<std::string, FieldLayout> byName;
    for (const FieldLayout& f : layout)
        byName[f.name] = f;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        auto it = byName.find(e.name);
        ASSERT_NE(it, byName.end()) << "no field " << e.name;
        EXPECT_EQ(it->second.offset, e.offset);
    }
    if (complete) {
        EXPECT_EQ(layout.size(), expected.size()) << "fields that the table does not list";
    }
    // kEncodedSize<T> must equal the given size, and the last field must end exactly there, so no
    // gap trails the record. For Account, slot at 80 plus its 2 bytes gives 82.
    EXPECT_EQ(kEncodedSize<T>, size);
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.back().offset + layout.back().size, size);
}

TEST(RecordLayout, ScenarioHeader) {
    // Offsets step by 4 for the 4-byte fields and by 2 for the 2-byte ones, e.g. useBirthday at 34
    // is followed by inflationRate at 36.
    expectLayout<ScenarioHeader>({{"eventCount", 0},
                                  {"reserved2", 2},
                                  {"initialInvestmentSavings", 6},
                                  {"initialTaxFreeSavings", 10},
                                  {"initialRetirementSavings", 14},
                                  {"initialEquity", 18},
                                  {"initialAssets", 22},
                                  {"startAge", 26},
                                  {"endAge", 30},
                                  {"useBirthday", 34},
                                  {"inflationRate", 36},
                                  {"equityAppreciationRate", 40},
                                  {"assetDepreciationRate", 44},
                                  {"taxRate", 48},
                                  {"reserved52", 52},
                                  {"investmentRate", 56},
                                  {"taxFreeRate", 60},
                                  {"retirementRate", 64},
                                  {"defaultPenaltyAge", 68},
                                  {"defaultPenaltyRate", 72},
                                  {"birthMonth", 76},
                                  {"birthDay", 78}},
                                 80);
}

TEST(RecordLayout, FinancialEvent) {
    // description spans 64 bytes, from 70 to 134, the widest field in the record.
    expectLayout<FinancialEvent>({{"listLine", 0},
                                  {"startAge", 2},
                                  {"endAge", 6},
                                  {"adjustRate", 10},
                                  {"oneTime", 14},
                                  {"kind", 16},
                                  {"amount", 18},
                                  {"auxA", 22},
                                  {"accountId", 24},
                                  {"inflationAdjust", 26},
                                  {"currentValue", 28},
                                  {"downPayment", 32},
                                  {"monthlyPayment", 36},
                                  {"rate", 40},
                                  {"years", 44},
                                  {"equity", 46},
                                  {"principalPaid", 50},
                                  {"interestPaid", 54},
                                  {"reserved58", 58},
                                  {"appreciationRate", 60},
                                  {"reserved64", 64},
                                  {"transferAll", 66},
                                  {"status", 68},
                                  {"description", 70},
                                  {"propertyTaxes", 134},
                                  {"closingCosts", 138},
                                  {"sellingExpensePercent", 142},
                                  {"extraPrincipal", 146},
                                  {"reserved150", 150},
                                  {"sold", 154},
                                  {"extraPrincipalMode", 156},
                                  {"reserved158", 158}},
                                 160);
}

TEST(RecordLayout, Account) {
    // name takes 30 bytes and accessOrder 4, so the numeric fields begin at 34.
    expectLayout<Account>({{"name", 0},
                           {"accessOrder", 30},
                           {"workingAmount", 34},
                           {"workingRate", 38},
                           {"amount", 42},
                           {"rate", 46},
                           {"type", 50},
                           {"randomMinRate", 52},
                           {"randomMaxRate", 56},
                           {"id", 60},
                           {"penaltyApplies", 62},
                           {"runValue64", 64},
                           {"runValue68", 68},
                           {"runValue72", 72},
                           {"runCounter", 76},
                           {"groupIndex", 78},
                           {"slot", 80}},
                          82);
}

TEST(RecordLayout, AccountTable) {
    // Not complete, because 50 accounts of 82 bytes follow the 2-byte count and only a few of
    // their fields are listed. accounts[k] begins at 2 + 82k, so accounts[49].slot sits at 2 +
    // 4018 + 80 = 4100 and nextAccountId at 2 + 50 * 82 = 4102.
    expectLayout<AccountTable>({{"accountCount", 0},
                                {"accounts[0].name", 2},
                                {"accounts[1].name", 84},
                                {"accounts[49].slot", 2 + 49 * 82 + 80},
                                {"nextAccountId", 4102},
                                {"aaMinimumWithdrawal", 4106},
                                {"aaStartAge", 4110},
                                {"reserved4114", 4114},
                                {"mrdTransferMode", 4118},
                                {"reserved4120", 4120},
                                {"aaMode", 4122}},
                               4124, false);
}

TEST(RecordLayout, GroupTableAndReportTitles) {
    // Ten 21-byte group names fill bytes 0 to 210. They are followed by ten 4-byte minimum rates
    // and ten 4-byte maximum rates.
    expectLayout<GroupTable>({{"groupNames", 0},
                              {"groupRandomMinRate", 210},
                              {"groupRandomMaxRate", 250},
                              {"reserved290", 290}},
                             740);
    // Three 60-byte titles are followed by three 2-byte switches from 180 to 186.
    expectLayout<ReportTitles>({{"title1", 0},
                                {"title2", 60},
                                {"title3", 120},
                                {"useTitle1", 180},
                                {"useTitle2", 182},
                                {"useTitle3", 184},
                                {"reserved186", 186}},
                               246);
}

TEST(RecordLayout, AccountExtras) {
    // penaltyAge and penaltyRate take 200 bytes each, one 4-byte value for each of 50 accounts.
    // aaSelected takes 100, one 2-byte value per account.
    expectLayout<AccountExtras>({{"penaltyAge", 0},
                                 {"penaltyRate", 200},
                                 {"reserved400", 400},
                                 {"aaSelected", 600},
                                 {"firstPenaltyAge", 700},
                                 {"mrdCode", 800},
                                 {"mrdTable1StartAge", 900},
                                 {"reserved904", 904},
                                 {"reserved908", 908},
                                 {"mrdPenaltyRate", 912},
                                 {"mrdTargetAccountId", 916},
                                 {"reserved918", 918},
                                 {"mrdAccountMarks", 1038},
                                 {"mrdTableValues", 1338},
                                 {"mrdTable2StartAge", 1698},
                                 {"mrdTable3StartAge", 1702},
                                 {"reserved1706", 1706},
                                 {"mrdTableNames", 1738},
                                 {"reserved1834", 1834}},
                                1938);
}

TEST(RecordLayout, FontAndPreferences) {
    // Five 4-byte values, eight single bytes from 20 to 27 and a 32-byte faceName make 60 bytes.
    expectLayout<LogFont>({{"height", 0},
                           {"width", 4},
                           {"escapement", 8},
                           {"orientation", 12},
                           {"weight", 16},
                           {"italic", 20},
                           {"underline", 21},
                           {"strikeOut", 22},
                           {"charSet", 23},
                           {"outPrecision", 24},
                           {"clipPrecision", 25},
                           {"quality", 26},
                           {"pitchAndFamily", 27},
                           {"faceName", 28}},
                          60);
    // Eleven 4-byte settings from 0 to 40 are followed by reserved44, an 80-byte span up to 124.
    // After it come the window size, the four margins and marginsSet.
    expectLayout<PreferencesRecord>({{"windowLeft", 0},
                                     {"windowTop", 4},
                                     {"reportUseColumns", 8},
                                     {"colorBanding", 12},
                                     {"reportColorBanding", 16},
                                     {"hideStartFolder", 20},
                                     {"reportBoxing", 24},
                                     {"useDefaultFonts", 28},
                                     {"fontFlag32", 32},
                                     {"fontFlag36", 36},
                                     {"fontScale", 40},
                                     {"reserved44", 44},
                                     {"windowWidth", 124},
                                     {"windowHeight", 128},
                                     {"marginLeft", 132},
                                     {"marginTop", 136},
                                     {"marginRight", 140},
                                     {"marginBottom", 144},
                                     {"marginsSet", 148}},
                                    152);
}

// The bytes themselves: little-endian integers, IEEE singles, text with its tail.
TEST(RecordCodec, WritesLittleEndianValuesAtTheirOffsets) {
    // One field of each sort is set: a signed 16-bit value, a 4-byte single, an unsigned 16-bit
    // id, text and raw bytes. A wrong width, byte order or text handling then shows at a known
    // offset.
    FinancialEvent e;
    e.kind = -1;
    e.startAge = 30.0f;
    e.accountId = 0x0102;
    e.description = {'a', 'b', '\0', 'x'};
    e.reserved150 = {9, 8, 7, 6};
    const auto bytes = encodeRecord(e);
    // -1 as a 16-bit two's-complement value is 0xFFFF, so both its bytes are 0xFF.
    EXPECT_EQ(bytes[16], 0xFF);
    EXPECT_EQ(bytes[17], 0xFF);
    // 30.0f is 0x41F00000 in IEEE single precision. Written little-endian at offset 2, its bytes
    // run 00 00 F0 41, checked at 2, 4 and 5.
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[4], 0xF0);
    EXPECT_EQ(bytes[5], 0x41);
    // 0x0102 is stored low byte first.
    EXPECT_EQ(bytes[24], 0x02);
    EXPECT_EQ(bytes[25], 0x01);
    // The description buffer is written whole: the bytes after its first zero, here the x at 73,
    // are kept too.
    EXPECT_EQ(bytes[70], 'a');
    EXPECT_EQ(bytes[72], 0);
    EXPECT_EQ(bytes[73], 'x');
    // Reserved bytes are copied unchanged; the first and last of the four are checked.
    EXPECT_EQ(bytes[150], 9);
    EXPECT_EQ(bytes[153], 6);

    FinancialEvent back;
    // Decoding and encoding again must give the same bytes, so nothing is lost in a round trip.
    decodeRecord(back, bytes.data());
    EXPECT_EQ(encodeRecord(back), bytes);
}

TEST(RecordCodec, ShortReadKeepsTheRestOfTheRecord) {
    GroupTable groups;
    // groupRandomMaxRate[9] sits at 250 + 9 * 4 = 286, far outside the three decoded bytes, so it
    // must survive the short decode unchanged.
    groups.groupRandomMaxRate[9] = 7.5f;
    const std::uint8_t bytes[3] = {'A', 'b', 0};
    // Only the first three bytes are decoded, which are the start of groupNames[0].
    decodePrefix(groups, std::span<const std::uint8_t>(bytes, 3));
    EXPECT_EQ(groups.groupNames[0][0], 'A');
    EXPECT_EQ(groups.groupNames[0][1], 'b');
    EXPECT_EQ(groups.groupRandomMaxRate[9], 7.5f);
}

} // namespace
} // namespace velmora

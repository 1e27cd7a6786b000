// The JSON form of a scenario: every byte of a scenario file survives the trip through
// JSON, and JSON that does not describe a scenario is refused naming the key at fault.

#include <gtest/gtest.h>

#include <limits>

#include <random>

#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"

namespace velmora {
namespace {

template <class T> void fillRandom(T& record, std::mt19937& random) {
    // The array is sized by the record's encoded size, so decoding it sets every stored byte of
    // the record from the generator, including reserved areas and bytes after string terminators.
    std::array<std::uint8_t, kEncodedSize<T>> bytes{};
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    decodeRecord(record, bytes.data());
}

// A scenario whose every byte is random: reserved areas, bytes after string terminators,
// texts without terminator, floats that are not numbers, the unused account slots.
Scenario randomScenario(std::uint32_t seed, int accountCount) {
    // A fixed seed makes each scenario the same on every run, so a failing seed and account count
    // named in the trace can be rerun exactly.
    std::mt19937 random(seed);
    Scenario s;
    fillRandom(s.header, random);
    // Every event slot is filled, not only the three that the round-trip test later encodes.
    for (FinancialEvent& e : s.events)
        fillRandom(e, random);
    fillRandom(s.accounts, random);
    // The count is set after the random fill so that it is one of the tried values 0, 5 or 50
    // rather than whatever the random bytes gave.
    s.accounts.accountCount = static_cast<std::int16_t>(accountCount);
    fillRandom(s.groups, random);
    fillRandom(s.reportTitles, random);
    fillRandom(s.extras, random);
    for (LogFont& f : s.fonts)
        fillRandom(f, random);
    fillRandom(s.preferences, random);
    // Some texts with a terminator in the middle and bytes after it.
    setBufferText(s.accounts.accounts[0].name, "Caf\xe9");
    // An event text is set as well as an account name, so both the events and the accounts parts
    // of the JSON carry a text with bytes after its terminator.
    setBufferText(s.events[0].description, "Rent");
    return s;
}

TEST(ScenarioJson, EveryByteSurvivesTheRoundTrip) {
    // Three seeds times three account counts give nine scenarios, with 0 covering an empty account
    // list.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        for (int accounts : {0, 5, 50}) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", " << accounts << " accounts");
            const Scenario s = randomScenario(seed, accounts);
            // The encoded file with three events is the reference, so comparing encodings checks
            // reserved areas, unused slots and bytes after terminators as well as the named
            // fields.
            const std::vector<std::uint8_t> before = encodeScenarioFile(s, 3);

            // Dumping to text and parsing it again makes the check go through the JSON text
            // itself, so anything lost when numbers or strings are written out would show.
            const std::string text = scenarioToJson(s, 3).dump(2);
            const Json parsed = Json::parse(text);
            Scenario back;
            // The count starts at -1 so the test can see that the reader set it.
            int eventCount = -1;
            std::string error;
            ASSERT_TRUE(scenarioFromJson(parsed, back, eventCount, error)) << error;
            // Three events were written out, so the reader must report three.
            EXPECT_EQ(eventCount, 3);
            EXPECT_EQ(encodeScenarioFile(back, eventCount), before);
        }
    }
}

TEST(ScenarioJson, TextIsShownAsTextAndOnlyOddBytesGoRaw) {
    Scenario s = newByHandScenario();
    s.accounts.accountCount = 1;
    // The byte '\xe9' is expected back as the character U+00E9 and with no nameRaw key, so a text
    // of this kind needs no raw copy.
    setBufferText(s.accounts.accounts[0].name, "Caf\xe9");
    // Index 3 lies past the terminator of the accessOrder text: the shown text stays " " while
    // accessOrderRaw gives all four bytes in hex, ending with the 'x'.
    s.accounts.accounts[0].accessOrder[3] = 'x'; // a byte after the terminator
    const Json json = scenarioToJson(s, 0);
    const Json& account = json["accounts"]["accounts"][0];
    EXPECT_EQ(account["name"], "Caf\u00e9");
    EXPECT_FALSE(account.contains("nameRaw"));
    EXPECT_EQ(account["accessOrder"], " ");
    EXPECT_EQ(account["accessOrderRaw"], "20000078");
    // The event count is not written into the header; the reader derives it from the events array,
    // as the next test shows with 0 when no events are given.
    EXPECT_FALSE(json["header"].contains("eventCount"));
    EXPECT_FALSE(json["groups"].contains("reserved290Raw"));
}

// Only header.taxRate is given, so every other byte must match newByHandScenario and the event
// count must be 0, since there is no events array.
TEST(ScenarioJson, KeysLeftOutTakeTheirNewByHandValues) {
    Scenario s;
    int eventCount = -1;
    std::string error;
    ASSERT_TRUE(
        scenarioFromJson(Json::parse(R"({"header": {"taxRate": 25}})"), s, eventCount, error))
        << error;
    Scenario expected = newByHandScenario();
    expected.header.taxRate = 25;
    EXPECT_EQ(eventCount, 0);
    EXPECT_EQ(encodeScenarioFile(s, 0), encodeScenarioFile(expected, 0));
}

TEST(ScenarioJson, WhatIsNotAScenarioIsRefusedNamingTheKey) {
    struct Case {
        const char* json;
        // Keys are dotted paths, with [n] for an array element, so a fault deep in the document is
        // named exactly.
        const char* key; // the error must begin with it
    };
    // The cases cover a misspelt key at each level, a wrong type, integers outside a 16-bit field
    // (70000, -40000), a fraction where an integer is needed, a negative id, a text too long for
    // its field, a character the text field refuses, too many array elements, and a float beyond
    // single precision. In the events case the first element is valid and the error still names
    // index 1.
    const Case cases[] = {
        {R"({"header": {"startAgee": 1}})", "header.startAgee"},
        {R"({"headers": {}})", "headers"},
        {R"({"header": {"eventCount": 3, "taxRate": "high"}})", "header.taxRate"},
        {R"({"header": {"useBirthday": 70000}})", "header.useBirthday"},
        {R"({"header": {"birthMonth": 1.5}})", "header.birthMonth"},
        {R"({"accounts": {"accounts": [{"slot": -40000}]}})", "accounts.accounts[0].slot"},
        {R"({"accounts": {"accounts": [{"id": -1}]}})", "accounts.accounts[0].id"},
        {R"({"accounts": {"accounts": [{"name": "123456789012345678901234567890"}]}})",
         "accounts.accounts[0].name"},
        {R"({"accounts": {"accounts": [{"nam": "x"}]}})", "accounts.accounts[0].nam"},
        {R"({"accounts": {"unusedSlots": [{"position": 50}]}})",
         "accounts.unusedSlots[0].position"},
        {R"({"groups": {"groupRandomMinRate": [1,2,3,4,5,6,7,8,9,10,11]}})",
         "groups.groupRandomMinRate"},
        {R"({"groups": {"reserved290Raw": "00"}})", "groups.reserved290Raw"},
        {R"({"fonts": {"font4": {}}})", "fonts.font4"},
        {R"({"events": [{"kind": 6}, {"kindd": 2}]})", "events[1].kindd"},
        {R"({"events": [{"description": "\u20ac"}]})", "events[0].description"},
        {R"({"accountExtras": {"mrdTableNames": ["a", "b", "c", "d"]}})",
         "accountExtras.mrdTableNames"},
        {R"([1, 2])", "the scenario must be a JSON object"},
        // A float field holds single precision: beyond it the value would be an infinity.
        {R"({"header": {"startAge": 1e39}})", "header.startAge: 1e+39 does not fit the field"},
        {R"({"accounts": {"accounts": [{"amount": -3.5e38}]}})",
         "accounts.accounts[0].amount: -3.5e+38 does not fit the field"},
        {R"({"events": [{"amount": 1e300}]})", "events[0].amount: 1e+300 does not fit"},
        {R"({"groups": {"groupRandomMaxRate": [1, 1e40]}})",
         "groups.groupRandomMaxRate[1]: 1e+40 does not fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Scenario s;
        int eventCount = -1;
        std::string error;
        EXPECT_FALSE(scenarioFromJson(Json::parse(c.json), s, eventCount, error));
        // rfind with position 0 can only match at the start, so this checks that the error begins
        // with the key.
        EXPECT_EQ(error.rfind(c.key, 0), 0u) << error;
        // On refusal the event count must be left untouched.
        EXPECT_EQ(eventCount, -1);
    }
}

// The largest float magnitude, ±3.4028234e38, is taken exactly, and 1e-50 rounds to 0 instead of
// being refused. A string of hex bits sets the raw pattern, here infinity, which a number cannot
// reach because 1e39 is refused.
TEST(ScenarioJson, FloatsUpToSinglePrecisionAndRawBitsAreTaken) {
    Scenario s;
    int eventCount = 0;
    std::string error;
    ASSERT_TRUE(scenarioFromJson(Json::parse(R"({"header": {"startAge": 3.4028234e38,
        "endAge": -3.4028234e38, "taxRate": 1e-50, "inflationRate": "0x7f800000"}})"),
                                 s, eventCount, error))
        << error;
    EXPECT_EQ(s.header.startAge, std::numeric_limits<float>::max());
    EXPECT_EQ(s.header.endAge, -std::numeric_limits<float>::max());
    EXPECT_EQ(s.header.taxRate, 0.0f);
    EXPECT_EQ(s.header.inflationRate, std::numeric_limits<float>::infinity());
}

// 151 events is one more than the 150 allowed, and the error names the events key.
TEST(ScenarioJson, MoreThan150EventsAreRefused) {
    Json json = {{"events", Json::array()}};
    for (int i = 0; i < 151; ++i)
        json["events"].push_back({{"kind", 2}});
    Scenario s;
    int eventCount = -1;
    std::string error;
    EXPECT_FALSE(scenarioFromJson(json, s, eventCount, error));
    EXPECT_EQ(error.rfind("events", 0), 0u) << error;
}

} // namespace
} // namespace velmora

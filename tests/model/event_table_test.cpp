// The order of the event list and the upkeep of the event table: sorts, compaction, MRD
// markers, and the Scenario folder's sequence.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "event_list_fixture.h"
#include "model/scenario.h"
#include "model/event_table.h"
#include "model/event_text.h"

namespace velmora::testing {
namespace {

using EventTable = EventListTest;

// The box expected when an MRD marker is needed but the table already holds kMaxEvents events;
// kMaxEvents is 150, since its last entry is "Deposit 149".
const MessageBox kEventLimitBox{
    "The scenario already holds 150 events, as many as it can. Delete an event before adding "
    "another one.",
    "EVENT LIMIT", MessageIcon::Stop, MessageButtons::Ok, true};

// `count` one-time deposits with descriptions "Deposit 000", "Deposit 001", ...
Json deposits(int count) {
    // Ages cycle through 55..94 as 55 + i % 40, and each deposit starts and ends in the same year
    // into account 1; the three-digit numbering keeps every description distinct.
    Json events = Json::array();
    for (int i = 0; i < count; ++i) {
        char description[24];
        std::snprintf(description, sizeof description, "Deposit %03d", i);
        events.push_back({{"kind", 2},
                          {"description", description},
                          {"startAge", 55 + i % 40},
                          {"endAge", 55 + i % 40},
                          {"amount", 100},
                          {"oneTime", 1},
                          {"accountId", 1}});
    }
    return events;
}

// Counts only the live events, those below eventCountLive, whose kind is the MRD marker and whose
// auxA holds the given table number.
int markerCount(Session& session, int table) {
    int n = 0;
    for (int i = 0; i < session.eventCountLive; ++i) {
        const FinancialEvent& e = session.scenario.events[static_cast<std::size_t>(i)];
        n += e.kind == kMrdMarker && e.auxA == table;
    }
    return n;
}

TEST(TruncatedAge, CutsTowardZeroAndSurvivesAnyFloat) {
    EXPECT_EQ(truncatedAge(65.9f), 65);
    // -0.5 truncates to 0 rather than rounding to -1.
    EXPECT_EQ(truncatedAge(-0.5f), 0);
    EXPECT_EQ(truncatedAge(-3.7f), -3);
    // Values beyond int's range in either direction, and NaN, all give INT_MIN.
    EXPECT_EQ(truncatedAge(3e9f), INT_MIN);
    EXPECT_EQ(truncatedAge(-3e9f), INT_MIN);
    EXPECT_EQ(truncatedAge(std::nanf("")), INT_MIN);
}

TEST_F(EventTable, SortByAgeThenSignedKindKeepsEqualsInOrder) {
    ASSERT_TRUE(load(R"([
        {"kind": 6, "description": "w", "startAge": 65, "amount": 1},
        {"kind": -1, "description": "m", "startAge": 65, "amount": 2},
        {"kind": 1, "description": "f", "startAge": 65, "amount": 3},
        {"kind": 6, "description": "x", "startAge": 65, "amount": 4},
        {"kind": 2, "description": "a", "startAge": 60.5, "amount": 5},
        {"kind": 2, "description": "late", "startAge": 65.5, "amount": 6}])"));
    // Trace: 60.5 comes first. The four events at exactly 65 order by kind read as signed, so -1
    // (m) comes before 1 (f), which comes before 6 (w, x). w and x tie and keep their load order.
    // 65.5 follows them all because the full age is compared, not the year.
    sortEventsByAge(t.session);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"a", "m", "f", "w", "x", "late"}));
    // Whole records move: each amount stays with its description.
    const float amounts[] = {5, 2, 3, 1, 4, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(event(i).amount, amounts[i]) << i;
}

TEST_F(EventTable, SortByWholeYearAndTextComparesBytes) {
    ASSERT_TRUE(load(R"([
        {"kind": 2, "description": "same", "startAge": 70.5, "amount": 1},
        {"kind": 2, "description": "b", "startAge": 65.2, "amount": 2},
        {"kind": 6, "description": "a", "startAge": 65.7, "amount": 3},
        {"kind": 2, "description": "apple", "startAge": 10, "amount": 4},
        {"kind": 2, "description": "same", "startAge": 70, "amount": 5},
        {"kind": 2, "description": "z", "startAge": 9, "amount": 6},
        {"kind": 2, "description": "accent", "startAge": 10, "amount": 7},
        {"kind": 2, "description": "Zoo", "startAge": 10, "amount": 8}])"));
    // A byte above 127 sorts after every letter.
    setBufferText(event(6).description, "\xE9t\xE9");
    // The key is the whole year right-aligned in three places, then the description's bytes.
    // Fractions and kinds play no part, so the 65.7 withdrawal "a" precedes the 65.2 deposit "b".
    // "Zoo" precedes "apple" because 'Z' (0x5A) is below 'a' (0x61).
    sortEventsByAgeAndText(t.session);
    // Keys "  9z" < " 10Zoo" < " 10apple" < " 10\xE9t\xE9" < " 65a" < " 65b" < " 70same"; the
    // two " 70same" keep their order although 70.5 comes after 70.
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"z", "Zoo", "apple", "\xE9t\xE9", "a", "b",
                                                        "same", "same"}));
    const float amounts[] = {6, 8, 4, 7, 3, 2, 1, 5};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(event(i).amount, amounts[i]) << i;
}

TEST_F(EventTable, ScenarioFolderListsByAgeThenKindThenDescription) {
    struct Case {
        const char* what;
        const char* events;
        std::vector<std::string> order;
    };
    // Together the cases fix the folder order: the exact age first, then the deposit (kind 2)
    // before the withdrawal (kind 6), then the description.
    const Case cases[] = {
        {"two deposits at one age",
         R"([{"kind": 2, "description": "b", "startAge": 65, "oneTime": 1, "accountId": 1},
             {"kind": 2, "description": "a", "startAge": 65, "oneTime": 1, "accountId": 1}])",
         {"a", "b"}},
        {"a deposit before a withdrawal of the same age",
         R"([{"kind": 6, "description": "a", "startAge": 65, "oneTime": 1, "accountId": -1},
             {"kind": 2, "description": "b", "startAge": 65, "oneTime": 1, "accountId": 1}])",
         {"b", "a"}},
        {"an earlier age first",
         R"([{"kind": 2, "description": "a", "startAge": 66, "oneTime": 1, "accountId": 1},
             {"kind": 2, "description": "b", "startAge": 65, "oneTime": 1, "accountId": 1}])",
         {"b", "a"}},
        {"the exact age decides within a year",
         R"([{"kind": 2, "description": "a", "startAge": 65.7, "oneTime": 1, "accountId": 1},
             {"kind": 2, "description": "b", "startAge": 65.2, "oneTime": 1, "accountId": 1}])",
         {"b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(load(c.events));
        LineList list;
        // Opening the folder reorders the table itself, so descriptions() reads the new order. Row
        // 0 is Initial Rates, and each one-time event takes one row, which is stored in its
        // listLine.
        openScenarioEventList(t.session, list);
        EXPECT_EQ(descriptions(), c.order);
        ASSERT_EQ(list.lines.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(event(i).listLine, i + 1);
            // Each event's row carries its description between a blank and " - ".
            EXPECT_NE(list.lines[static_cast<std::size_t>(i + 1)].find(" " + c.order[i] + " - "),
                      std::string::npos);
        }
    }
}

TEST_F(EventTable, CompactRemovesEmptyEventsMarkersAndSwitchedOffAllocation) {
    const char* events = R"([
        {"kind": 2, "description": "keep 1", "startAge": 55},
        {"kind": 0, "description": "empty", "startAge": 56},
        {"kind": -1, "description": "marker", "startAge": 73, "auxA": 1},
        {"kind": 7, "description": "allocation", "startAge": 65},
        {"kind": 6, "description": "keep 2", "startAge": 60},
        {"kind": 99, "description": "cleared", "startAge": 61}])";
    struct Case {
        int aaMode;
        std::vector<std::string> kept;
    };
    // Only aaMode 0 drops the kind 7 allocation event; 1 and 2 keep it. Survivors keep their load
    // order (55, 65, 60, 61), so compaction does not sort. The kind 99 record is kept.
    const Case cases[] = {{0, {"keep 1", "keep 2", "cleared"}},
                          {1, {"keep 1", "allocation", "keep 2", "cleared"}},
                          {2, {"keep 1", "allocation", "keep 2", "cleared"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aaMode);
        json["accounts"]["aaMode"] = c.aaMode;
        ASSERT_TRUE(load(events));
        // Left over in the slot after the used ones.
        event(6).kind = kDeposit;
        event(6).amount = 5;
        compactEvents(t.session);
        EXPECT_EQ(descriptions(), c.kept);
        for (int i = t.session.eventCountLive; i <= 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(event(i).kind, kClearedEvent);
            EXPECT_EQ(bufferText(event(i).description), "");
            EXPECT_EQ(event(i).startAge, 0);
            EXPECT_EQ(event(i).amount, 0);
        }
    }
}

TEST_F(EventTable, CompactOnAFullTableStaysInside) {
    // A table filled to kMaxEvents with nothing to remove must keep every entry.
    json["events"] = deposits(kMaxEvents);
    ASSERT_TRUE(loadJsonScenario(t.session, json.dump()));
    compactEvents(t.session);
    EXPECT_EQ(t.session.eventCountLive, kMaxEvents);
    EXPECT_EQ(bufferText(event(kMaxEvents - 1).description), "Deposit 149");

    // Emptying index 10 shifts 11..149 down by one, so index 10 now holds "Deposit 011" and the
    // last slot is cleared, without touching anything past kMaxEvents - 1.
    event(10).kind = kEmptyEvent;
    compactEvents(t.session);
    EXPECT_EQ(t.session.eventCountLive, kMaxEvents - 1);
    EXPECT_EQ(bufferText(event(10).description), "Deposit 011");
    EXPECT_EQ(bufferText(event(kMaxEvents - 2).description), "Deposit 149");
    EXPECT_EQ(event(kMaxEvents - 1).kind, kClearedEvent);
}

TEST_F(EventTable, MarkersAreRegeneratedOncePerTableInUse) {
    // Brokerage and Savings use table 1, Vehicles table 3; mrdCode is indexed by slot, and
    // Vehicles sits at position 4 in slot 9.
    json["accounts"]["accounts"][4]["slot"] = 9;
    // By slot, slots 0 and 1 carry code 10 (table 1) and slot 9 carries 30 (table 3); no slot
    // carries 20, so table 2 is not in use.
    json["accountExtras"]["mrdCode"] = {10, 10, 0, 0, 0, 0, 0, 0, 0, 30};
    ASSERT_TRUE(load(R"([
        {"kind": -1, "description": "old table 2", "startAge": 70, "endAge": 120, "auxA": 2},
        {"kind": -1, "description": "old table 1", "startAge": 71, "endAge": 120, "auxA": 1},
        {"kind": 2, "description": "Salary", "startAge": 55, "endAge": 61, "amount": 18000,
         "accountId": 4},
        {"kind": -1, "description": "old table 1", "startAge": 71, "endAge": 120, "auxA": 1}])"));

    // Two rounds show that opening the folder can be repeated: the table 2 marker and the
    // duplicate table 1 marker are gone, and a second pass adds nothing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LineList list;
        openScenarioEventList(t.session, list);
        EXPECT_EQ(descriptions(),
                  (std::vector<std::string>{
                      "Salary", "Lifetime -- MRD withdrawal option in effect using Table 1.",
                      "Joint -- MRD withdrawal option in effect using Table 3."}));
        EXPECT_EQ(markerCount(t.session, 1), 1);
        EXPECT_EQ(markerCount(t.session, 2), 0);
        EXPECT_EQ(markerCount(t.session, 3), 1);
        // The markers get their own start ages, 73 and 75, with end age 120, not the 71 of the
        // markers they replace.
        EXPECT_EQ(event(1).startAge, 73);
        EXPECT_EQ(event(1).endAge, 120);
        EXPECT_EQ(event(2).startAge, 75);
        // Initial Rates, Salary, two markers of three lines each.
        EXPECT_EQ(list.lines.size(), 8u);
    }
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(EventTable, RegenerateAddsOnlyMissingMarkers) {
    // Only slot 1 carries a code, 20, which puts table 2 in use.
    json["accountExtras"]["mrdCode"] = {0, 20};
    ASSERT_TRUE(load(R"([
        {"kind": -1, "description": "kept", "startAge": 70, "endAge": 120, "auxA": 2}])"));
    // An existing table 2 marker counts as present, so nothing is added and its description stays
    // "kept".
    regenerateMrdMarkers(t.session);
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"kept"}));

    // Renumbered to table 1, it no longer covers table 2, so a new marker is appended after it.
    // The table 1 marker stays although table 1 is unused: regenerating alone removes nothing.
    event(0).auxA = 1;
    regenerateMrdMarkers(t.session);
    EXPECT_EQ(descriptions(),
              (std::vector<std::string>{
                  "kept", "IRA 2 -- MRD withdrawal option in effect using Table 2."}));
}

TEST_F(EventTable, MarkerThatDoesNotFitIsRefused) {
    json["accountExtras"]["mrdCode"] = {10};
    json["events"] = deposits(kMaxEvents);
    ASSERT_TRUE(loadJsonScenario(t.session, json.dump()));

    LineList list;
    // The needed table 1 marker does not fit. The count stays at kMaxEvents, the limit box appears
    // once, and the folder still lists every deposit.
    openScenarioEventList(t.session, list);
    EXPECT_EQ(t.session.eventCountLive, kMaxEvents);
    EXPECT_EQ(markerCount(t.session, 1), 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], kEventLimitBox);
    // The 150 one-line deposits are still listed.
    EXPECT_EQ(list.lines.size(), 1u + kMaxEvents);
}

TEST_F(EventTable, FullTableKeepsTheMarkerItAlreadyHas) {
    json["accountExtras"]["mrdCode"] = {10};
    Json events = deposits(kMaxEvents - 1);
    events.push_back({{"kind", -1},
                      {"description", "Lifetime -- MRD withdrawal option in effect using Table 1."},
                      {"startAge", 73},
                      {"endAge", 120},
                      {"auxA", 1}});
    // The matching marker is already the 150th event, so the full table raises no box and the
    // marker neither vanishes nor doubles.
    json["events"] = events;
    ASSERT_TRUE(loadJsonScenario(t.session, json.dump()));

    LineList list;
    openScenarioEventList(t.session, list);
    EXPECT_EQ(t.session.eventCountLive, kMaxEvents);
    EXPECT_EQ(markerCount(t.session, 1), 1);
    EXPECT_TRUE(t.ui.boxes.empty());
}

} // namespace
} // namespace velmora::testing

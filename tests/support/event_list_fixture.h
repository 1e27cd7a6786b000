#pragma once
// A scenario with six accounts (Brokerage 0, Savings 1, Roth IRA 2, Traditional IRA 4,
// Vehicles 6 of kind Asset, Cabin 5), start age 55, end age 95, tax 22 %, inflation 3 %,
// to which a test adds its events and settings before loading it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/line_sink.h"
#include "common/text_format.h"
#include "model/scenario_json.h"
#include "test_support.h"

namespace velmora::testing {

class EventListTest : public ::testing::Test {
protected:
    TestSession t;
    Json json = Json::parse(readText(testDataPath("event_list_accounts.json")));

    // Loads the fixture with these events (a JSON array).
    bool load(const std::string& events) {
        json["events"] = Json::parse(events);
        return loadJsonScenario(t.session, json.dump());
    }

    FinancialEvent& event(int slot) {
        return t.session.scenario.events.at(static_cast<std::size_t>(slot));
    }

    // The descriptions of the used events in slot order.
    std::vector<std::string> descriptions() {
        std::vector<std::string> out;
        for (int i = 0; i < t.session.eventCountLive; ++i)
            out.emplace_back(bufferText(event(i).description));
        return out;
    }
};

} // namespace velmora::testing

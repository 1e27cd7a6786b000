#pragma once
// What the engine tests share: a session in a fresh working folder (runs write their files
// there), a JSON scenario loaded the way opening its file would, and the lines of a run.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/money_text.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "test_support.h"

namespace velmora::testing {

class EngineTest : public ::testing::Test {
protected:
    TempDir dir;
    TestSession t;
    Session& session = t.session;

    void load(const std::string& json) { ASSERT_TRUE(loadJsonScenario(session, json)); }

    // Runs as the Results folder does (the Initial Values brought up to date first) and
    // returns the schedule list.
    std::vector<std::string> run() {
        syncInitialValues(session.scenario);
        EXPECT_EQ(RunScenario(session, 0), 1);
        return lines();
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        const ScheduleLines& list = session.results.scheduleLines;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.emplace_back(list[i]);
        return out;
    }

    // The lines after the row of `age` up to the next row (rows begin with a digit 1-9).
    static std::vector<std::string> yearLines(const std::vector<std::string>& lines,
                                              const std::string& rowStart) {
        std::vector<std::string> out;
        bool inside = false;
        for (const std::string& line : lines) {
            const bool row = !line.empty() && line[0] >= '1' && line[0] <= '9';
            if (row) {
                if (inside)
                    break;
                inside = line.rfind(rowStart, 0) == 0;
                continue;
            }
            if (inside)
                out.push_back(line);
        }
        return out;
    }

    // The row line of an age ("61.0 " and the like).
    static std::string rowLine(const std::vector<std::string>& lines, const std::string& rowStart) {
        for (const std::string& line : lines) {
            if (line.rfind(rowStart, 0) == 0)
                return line;
        }
        return {};
    }

    static bool contains(const std::vector<std::string>& lines, std::string_view line) {
        for (const std::string& l : lines) {
            if (l == line)
                return true;
        }
        return false;
    }

    Account& account(std::string_view name) {
        for (Account& a : usedAccounts(session.scenario.accounts)) {
            if (bufferText(a.name) == name)
                return a;
        }
        ADD_FAILURE() << "no account " << name;
        return session.scenario.accounts.accounts[kMaxAccounts - 1];
    }

    const std::array<float, kYearRecordFields>& record(int row) const {
        return session.results.yearRecords.at(static_cast<std::size_t>(row));
    }
};

// Money as the schedule shows it.
inline std::string dollars(double value) {
    return moneyText("%-11.2f", value);
}

} // namespace velmora::testing

// The Scenario folder's work on a full event table, and the event list a run writes at the
// head of its schedule file.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "common/line_sink.h"
#include "common/text_format.h"
#include "model/event_table.h"
#include "model/event_text.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace {

using namespace velmora;

// 150 events of every kind the user enters, in reverse age order (the sorts' worst case).
void fillTable(Session& session) {
    Scenario& s = session.scenario;
    // Two accounts. The second gets id 1, the id every event below points at through accountId.
    s.accounts.accountCount = 2;
    setBufferText(s.accounts.accounts[0].name, "Brokerage");
    s.accounts.accounts[1].id = 1;
    setBufferText(s.accounts.accounts[1].name, "Savings");
    const std::int16_t kinds[] = {kFundamentals, kDeposit,  kLoan,
                                  kMortgage,     kTransfer, kWithdrawal};
    for (int i = 0; i < kMaxEvents; ++i) {
        FinancialEvent& e = s.events[static_cast<std::size_t>(i)];
        // Cleared first, so no field from an earlier fill survives when fillTable runs again in
        // the loop.
        clearEvent(e);
        // Kinds cycle every six events, so each kind gets 25 of the 150.
        e.kind = kinds[i % 6];
        // Ages fall by one every three events. i = 0 to 2 give 95, i = 3 gives 94, and i = 149
        // gives 46.
        e.startAge = static_cast<float>(95 - i / 3);
        e.endAge = e.startAge + 5;
        e.amount = 1000.0f * static_cast<float>(i + 1);
        e.adjustRate = 2;
        e.inflationAdjust = 1;
        e.accountId = 1;
        e.years = 10;
        e.rate = 5;
        setBufferText(e.description, strprintf("Event number %d", i));
    }
    // The live count, not the account count, tells the session how many event slots are in use.
    session.eventCountLive = kMaxEvents;
}

void BM_OpenScenarioEventList(benchmark::State& state) {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    for (auto _ : state) {
        // The table is refilled with timing paused, so each timed call starts from the same
        // reverse-ordered table.
        state.PauseTiming();
        fillTable(session);
        state.ResumeTiming();
        LineList list;
        openScenarioEventList(session, list);
        benchmark::DoNotOptimize(list.lines.data());
    }
}
BENCHMARK(BM_OpenScenarioEventList);

void BM_DescribeEventsIntoFile(benchmark::State& state) {
    ScriptedUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{12, 0, 0}, 0};
    Session session{ui, clock};
    fillTable(session);
    std::FILE* file = std::tmpfile();
    FileLineSink sink(file);
    for (auto _ : state) {
        // Rewound each iteration so the file is overwritten from its start instead of growing.
        std::rewind(file);
        describeEvents(session, sink, false);
    }
    // Closing a std::tmpfile file also deletes it.
    std::fclose(file);
}
BENCHMARK(BM_DescribeEventsIntoFile);

} // namespace

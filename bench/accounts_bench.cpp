// The account list's sorts on a full table and the import of a long balance report.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/text_format.h"
#include "editing/account_import.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "session/session.h"

namespace {

using namespace velmora;

// Fills every account slot up to kMaxAccounts and sets the count to match. Each slot's text and
// numbers come from key = (i * 37) % kMaxAccounts. With 50 slots, i = 1 gives key 37 and i = 2
// gives 24. Because 37 shares no factor with 50, each key appears exactly once.
void fillAccounts(Scenario& s) {
    for (int i = 0; i < kMaxAccounts; ++i) {
        Account& a = s.accounts.accounts[static_cast<std::size_t>(i)];
        // Names and amounts in an order no sort leaves alone.
        const int key = (i * 37) % kMaxAccounts;
        setBufferText(a.name, strprintf("Account %02d", key));
        // Only one letter, key % 26, so keys 0 and 26 both get 'A'. The access-order sort
        // therefore meets equal keys.
        setBufferText(a.accessOrder, strprintf("%c", 'A' + key % 26));
        a.amount = static_cast<float>(key * 1000);
        a.rate = static_cast<float>(key % 7);
        // id and slot keep the fill position, not the key, so they end up out of step with any
        // sorted order.
        a.id = static_cast<std::uint16_t>(i);
        a.slot = static_cast<std::int16_t>(i);
    }
    s.accounts.accountCount = kMaxAccounts;
}

// Every header click re-sorts the whole table.
void BM_SortFullTable(benchmark::State& state) {
    ScriptedUi ui;
    FixedClock clock;
    Session session(ui, clock);
    fillAccounts(session.scenario);
    const int mode = static_cast<int>(state.range(0));
    // Flipped after every sort, so each timed call reverses the previous order instead of
    // re-sorting a table that is already sorted.
    bool ascending = true;
    for (auto _ : state) {
        sortAccounts(session.scenario, mode, ascending);
        ascending = !ascending;
        // Reading the first amount keeps the sort from being optimised away.
        benchmark::DoNotOptimize(session.scenario.accounts.accounts[0].amount);
    }
}
BENCHMARK(BM_SortFullTable)->Arg(kSortByName)->Arg(kSortByAmount)->Arg(kSortByAccessOrder);

// A report of 2,000 lines naming the 50 accounts, converted and read twice by the update.
void BM_UpdateFromLongReport(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "velmora-accounts-bench";
    // updateAccountsFromFile is given a relative name, so the report is written into a scratch
    // folder and the process changes into it.
    std::filesystem::create_directories(folder);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    {
        std::FILE* report = std::fopen("report.vmi", "wb");
        // Each line holds a name cycling through i % kMaxAccounts, a tab and a quoted amount,
        // ending in CRLF. With 50 slots, i = 1234 writes Account 34, then "123,234.34".
        for (int i = 0; i < 2000; ++i)
            std::fprintf(report, "Account %02d\t\"%d,%03d.%02d\"\r\n", i % kMaxAccounts, i / 10,
                         i % 1000, i % 100);
        std::fclose(report);
    }
    ScriptedUi ui;
    // Any question the import asks with no scripted answer is answered Yes.
    ui.unscriptedAnswer = MessageAnswer::Yes;
    FixedClock clock;
    Session session(ui, clock);
    fillAccounts(session.scenario);
    for (auto _ : state) {
        benchmark::DoNotOptimize(updateAccountsFromFile(session, "report.vmi", false));
        // Clears the recorded message boxes so they do not pile up across iterations.
        ui.boxes.clear();
    }
    // The previous folder is restored first, so the scratch folder is not the working folder when
    // it is removed.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UpdateFromLongReport)->Unit(benchmark::kMillisecond);

} // namespace

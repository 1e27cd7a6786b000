// A run allocates no memory while it simulates: a results-only run allocates nothing at all,
// and a full run with its schedule list and files allocates nothing once its storage has
// grown to the size of an earlier run. Counted by replacing the global operator new in this
// test program. The scenario is the largest a run takes: tests/data/maximal_scenario.json
// (50 accounts of the five kinds, 150 events of every kind, ages 20 to 119).

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine_fixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace velmora::testing {
namespace {

class AllocationTest : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadJsonFixture(session, "maximal_scenario.json"));
        syncInitialValues(session.scenario);
        session.showDetailedResults = true;
        session.showAccounts = true;
        session.accountRandomRates = true;
    }

    // The allocations made by one call.
    template <class Run> long allocationsOf(Run run) {
        allocations = 0;
        counting = true;
        run();
        counting = false;
        return allocations;
    }
};

// Kept where the optimiser cannot see it unused.
char* volatile kept = nullptr;

TEST_F(AllocationTest, TheCounterSeesAllocations) {
    EXPECT_EQ(allocationsOf([] { kept = new char[64]; }), 1);
    delete[] kept;
}

TEST_F(AllocationTest, ResultsOnlyRunAllocatesNothing) {
    int ran = 0;
    EXPECT_EQ(allocationsOf([&] { ran = RunScenarioResultsOnly(session); }), 0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(session.results.yearCount, 100);
}

TEST_F(AllocationTest, FullRunAllocatesNothingOnceItsStorageHasGrown) {
    ASSERT_EQ(RunScenario(session, 0), 1);
    const std::size_t lines = session.results.scheduleLines.size();
    ASSERT_GT(lines, 10000u);
    int ran = 0;
    EXPECT_EQ(allocationsOf([&] { ran = RunScenario(session, 0); }), 0);
    EXPECT_EQ(ran, 1);
    EXPECT_GT(session.results.scheduleLines.size(), 10000u);
}

} // namespace
} // namespace velmora::testing

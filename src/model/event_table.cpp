/*
 * Keeps the Financial Event table ordered and tidy. Every operation works only on the first
 * eventCountLive events, clamped to 0..kMaxEvents. Removal shifts the surviving events down,
 * clears the freed slots and stores the new count back into eventCountLive. openScenarioEventList
 * runs the sorts, compaction, MRD marker regeneration and describeEvents in that order.
 * describeEvents sets each event's listLine, which listedEventIndex and listedEventCount read
 * afterwards.
 */
#include "model/event_table.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/text_format.h"
#include "model/scenario.h"
#include "model/event_text.h"
#include "session/session.h"

namespace velmora {

namespace {

std::size_t usedEventCount(const Session& session) {
    // Clamping keeps a negative or oversized live count from indexing past the table; -3 becomes 0
    // and a too-large count becomes kMaxEvents.
    return static_cast<std::size_t>(std::clamp(session.eventCountLive, 0, kMaxEvents));
}

// count - 1 passes over every adjacent pair, as the classic list did. Neighbours swap only
// when the first is strictly greater, so equal keys keep their order.
template <class Greater, class Swap>
void bubbleSort(std::size_t count, Greater greater, Swap swap) {
    // A count of 0 or 1 runs no pass. Otherwise there are count - 1 full passes over the whole
    // range, with no early exit.
    for (std::size_t pass = 1; pass < count; ++pass) {
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (greater(i, i + 1))
                swap(i, i + 1);
        }
    }
}

bool isDeadEvent(const FinancialEvent& event, const AccountTable& accounts) {
    const auto kind = static_cast<std::uint16_t>(event.kind);
    // The kind is compared as an unsigned 16-bit value, so any kind whose 16 bits are all ones
    // counts as dead. An Asset Allocation event is dead only while aaMode is 0.
    return kind == 0 || kind == 0xFFFF || (event.kind == kAssetAllocation && accounts.aaMode == 0);
}

} // namespace

int truncatedAge(float age) {
    // The negated range test is also true for NaN, because every comparison with NaN is false.
    // Inside the range the cast truncates toward zero: 65.9 gives 65 and -0.5 gives 0.
    if (!(age > -2147483648.0f && age < 2147483648.0f))
        return INT_MIN;
    return static_cast<int>(age);
}

void sortEventsByAge(Session& session) {
    auto& events = session.scenario.events;
    bubbleSort(
        usedEventCount(session),
        [&](std::size_t a, std::size_t b) {
            const FinancialEvent& x = events[a];
            const FinancialEvent& y = events[b];
            // Events with the same startAge are ordered by kind. Keys that are equal in both never
            // swap.
            return x.startAge > y.startAge || (x.startAge == y.startAge && x.kind > y.kind);
        },
        [&](std::size_t a, std::size_t b) { std::swap(events[a], events[b]); });
}

void sortEventsByAgeAndText(Session& session) {
    auto& events = session.scenario.events;
    const std::size_t count = usedEventCount(session);
    // "%3d" of at most 11 characters and a description of at most 63.
    using Key = std::array<char, 80>;
    // One key per used event is built once up front. Keys are swapped together with their events,
    // so keys[i] always belongs to events[i].
    std::array<Key, kMaxEvents> keys;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view description = bufferText(events[i].description);
        // For age 65.7 and description "Buy car" the key is " 65Buy car". The padding space sorts
        // before digits, so " 65" comes before "100". snprintf cuts any key at 79 characters.
        std::snprintf(keys[i].data(), keys[i].size(), "%3d%.*s", truncatedAge(events[i].startAge),
                      static_cast<int>(description.size()), description.data());
    }
    bubbleSort(
        count,
        // strcmp compares the bytes as unsigned char, as the classic program's did.
        [&](std::size_t a, std::size_t b) {
            return std::strcmp(keys[a].data(), keys[b].data()) > 0;
        },
        [&](std::size_t a, std::size_t b) {
            std::swap(events[a], events[b]);
            std::swap(keys[a], keys[b]);
        });
}

namespace {

// Removes the used events `remove` picks; the others close up in order and the freed slots
// are cleared.
template <class Predicate> void removeEventsIf(Session& session, Predicate remove) {
    Scenario& s = session.scenario;
    std::size_t count = usedEventCount(session);
    // After a removal, i is not advanced, because the event that moved into slot i must be tested
    // too.
    for (std::size_t i = 0; i < count;) {
        if (!remove(s.events[i])) {
            ++i;
            continue;
        }
        const auto used = s.events.begin() + static_cast<std::ptrdiff_t>(count);
        // Every used event after i moves down one place. The last used slot then holds a stale
        // copy and is cleared.
        std::move(s.events.begin() + static_cast<std::ptrdiff_t>(i + 1), used,
                  s.events.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        clearEvent(s.events[count]);
    }
    // The stored count changes even when nothing is removed, since an out-of-range live count is
    // replaced by its clamped value.
    session.eventCountLive = static_cast<int>(count);
}

} // namespace

void compactEvents(Session& session) {
    Scenario& s = session.scenario;
    const std::size_t count = usedEventCount(session);
    // A full table has no slot after the used ones.
    if (count < s.events.size())
        clearEvent(s.events[count]);
    removeEventsIf(session,
                   [&](const FinancialEvent& event) { return isDeadEvent(event, s.accounts); });
}

void removeAssetAllocationEvents(Session& session) {
    removeEventsIf(session,
                   [](const FinancialEvent& event) { return event.kind == kAssetAllocation; });
}

void regenerateMrdMarkers(Session& session) {
    Scenario& s = session.scenario;
    // Tables are numbered from 1 to kMrdTableCount. A table gets a marker only if at least one
    // used account is assigned to it.
    for (int table = 1; table <= kMrdTableCount; ++table) {
        const std::span<const Account> accounts = usedAccounts(s.accounts);
        const bool inUse = std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) {
            return mrdTableOf(s.extras, a) == table;
        });
        // A refused marker shows the event-limit message for that table, and the loop still goes
        // on to the remaining tables.
        if (inUse && !addMrdMarker(s, session.eventCountLive, table))
            showEventLimit(session.ui);
    }
}

void openScenarioEventList(Session& session, LineSink& list) {
    // Each sort twice, age first: the table ends up by whole year and description.
    for (int round = 0; round < 2; ++round) {
        sortEventsByAge(session);
        sortEventsByAgeAndText(session);
    }
    // Compaction after the sorts keeps the sorted order, since removal only closes gaps. Markers
    // are added afterwards, and describeEvents re-sorts by age, stably, before listing.
    compactEvents(session);
    regenerateMrdMarkers(session);
    describeEvents(session, list, true);
}

int listedEventIndex(const Session& session, int number) {
    // Only events with a list line are counted, starting from 1. A number of 0 or below never
    // matches and gives -1.
    int seen = 0;
    const int used = std::clamp(session.eventCountLive, 0, kMaxEvents);
    for (int i = 0; i < used; ++i) {
        if (session.scenario.events[static_cast<std::size_t>(i)].listLine != kEventNotListed &&
            ++seen == number)
            return i;
    }
    return -1;
}

int listedEventCount(const Session& session) {
    const auto used = static_cast<std::size_t>(std::clamp(session.eventCountLive, 0, kMaxEvents));
    // This uses the same test as listedEventIndex, so every number from 1 to this count maps to a
    // table index.
    return static_cast<int>(std::count_if(
        session.scenario.events.begin(), session.scenario.events.begin() + used,
        [](const FinancialEvent& event) { return event.listLine != kEventNotListed; }));
}

} // namespace velmora

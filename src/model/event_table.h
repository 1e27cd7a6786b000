#pragma once
// The order and upkeep of the Financial Event table: the two sorts of the event list, the
// removal of dead events, the MRD markers, and what the Scenario folder does as it opens.

#include "common/line_sink.h"

namespace velmora {

class Session;

// The whole years of an age, truncated toward zero; an age no int can hold (or NaN) gives
// INT_MIN, the value the classic program's conversion produced.
int truncatedAge(float age);

// Orders the used events by startAge, then by kind as a signed number (MRD markers first).
// Stable; whole records move.
void sortEventsByAge(Session& session);
// Orders the used events by "%3d" of the truncated startAge followed by the description,
// compared byte by byte. Stable; whole records move.
void sortEventsByAgeAndText(Session& session);

// Clears the slot after the used ones and removes the MRD markers, events of kind 0 and,
// while the Asset Allocation Withdrawal is off, its event; the others close up in order.
void compactEvents(Session& session);
// Removes every Asset Allocation event; the others close up in order.
void removeAssetAllocationEvents(Session& session);
// Adds the marker of every MRD table an account is assigned to, unless it exists. A marker
// that does not fit in a full table is refused with the event-limit message.
void regenerateMrdMarkers(Session& session);

// What the Scenario folder does as it opens: orders the table by whole year and description,
// removes the dead events, regenerates the MRD markers and describes the events into `list`
// (setting their listLine).
void openScenarioEventList(Session& session, LineSink& list);

// The table index of the event that the list opened by openScenarioEventList shows as
// number `number`, counting its events from 1 in list order; -1 when there is no such event.
int listedEventIndex(const Session& session, int number);
// How many events that list shows.
int listedEventCount(const Session& session);

} // namespace velmora

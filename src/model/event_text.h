#pragma once
// The event text builder: the readable lines that describe the Financial Events, shown in
// the Scenario folder's list and written at the head of a saved or printed schedule.

#include "common/line_sink.h"

namespace velmora {

class Session;

// listLine of an event that has no line in the list.
inline constexpr int kEventNotListed = 1000;

// Sorts the used events by age, then writes the "Initial Rates" line and every event's head
// and continuation lines into `sink` (nothing at all when there are no events). Every
// listLine becomes kEventNotListed; with `toList` each described event's listLine then
// takes the row of its head line (row 0 is the "Initial Rates" line). A schedule file
// passes false and leaves them so. An MRD transfer mode other than 1, 2 or 3 becomes 3.
void describeEvents(Session& session, LineSink& sink, bool toList);

} // namespace velmora

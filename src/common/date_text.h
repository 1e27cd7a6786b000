#pragma once
// Today's date and the time of day as the plot file and the printed pages show them.

#include <cstddef>
#include <string>

#include "platform/clock.h"

namespace velmora {

// "December 12, 2026": the month's English name, the day, and the year as 2000 plus its
// last two digits. Written into `out` (a run writes it without allocating), or returned.
void formatHeadDate(Date date, char* out, std::size_t size);
std::string headDateText(Date date);
// "2:05:09 PM ": hour 1 to 12, minutes, seconds, AM or PM, and a trailing blank.
void formatHeadTime(TimeOfDay time, char* out, std::size_t size);
std::string headTimeText(TimeOfDay time);

} // namespace velmora

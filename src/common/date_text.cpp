/*
 * Builds the head date and time with snprintf into the caller's buffer; each string form fills a
 * 48-byte local array through the matching buffer form and returns it.
 */
#include "common/date_text.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

void formatHeadDate(Date date, char* out, std::size_t size) {
    static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
    // A month outside 1 to 12 shows as January or December instead of indexing past the name
    // table.
    const int month = std::clamp(date.month, 1, 12);
    // The year keeps its last two digits: 2026 gives 126 % 100 = 26, then 2026.
    std::snprintf(out, size, "%s %d, %d", kMonths[month - 1], date.day,
                  (date.year - 1900) % 100 + 2000);
}

std::string headDateText(Date date) {
    char text[48];
    formatHeadDate(date, text, sizeof text);
    return text;
}

void formatHeadTime(TimeOfDay time, char* out, std::size_t size) {
    // Hour 0 shows as 12 and hour 13 as 1; hours below 12 take AM.
    const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    std::snprintf(out, size, "%d:%02d:%02d %s ", hour, time.minute, time.second,
                  time.hour < 12 ? "AM" : "PM");
}

std::string headTimeText(TimeOfDay time) {
    char text[48];
    formatHeadTime(time, text, sizeof text);
    return text;
}

} // namespace velmora

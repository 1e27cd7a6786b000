/*
 * Reads the system clock in local time; today() and now() each fetch the moment anew, so calling
 * both may straddle midnight.
 */
#include "platform/clock.h"

#include <ctime>

namespace velmora {

namespace {

std::tm localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

} // namespace

Date SystemClock::today() const {
    const std::tm t = localNow();
    // tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

TimeOfDay SystemClock::now() const {
    const std::tm t = localNow();
    return {t.tm_hour, t.tm_min, t.tm_sec};
}

std::uint32_t SystemClock::seconds() const {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

} // namespace velmora

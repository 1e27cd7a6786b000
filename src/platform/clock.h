#pragma once
// Today's date and the time of day, as the program asks the system for them.

#include <cstdint>

namespace velmora {

struct Date {
    int year = 2000; // e.g. 2026
    int month = 1;   // 1..12
    int day = 1;     // 1..31
};

struct TimeOfDay {
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
    virtual TimeOfDay now() const = 0;
    // Seconds since 1970, the seed of the random rates at start-up.
    virtual std::uint32_t seconds() const = 0;
};

// The system clock, in local time.
class SystemClock final : public Clock {
public:
    Date today() const override;
    TimeOfDay now() const override;
    std::uint32_t seconds() const override;
};

// A clock stopped at one moment, for tests and reproducible command-line runs.
class FixedClock final : public Clock {
public:
    explicit FixedClock(Date date = {}, TimeOfDay time = {}, std::uint32_t seconds = 0)
        : date_(date), time_(time), seconds_(seconds) {}
    Date today() const override { return date_; }
    TimeOfDay now() const override { return time_; }
    std::uint32_t seconds() const override { return seconds_; }

    void set(Date date) { date_ = date; }
    void set(TimeOfDay time) { time_ = time; }

private:
    Date date_;
    TimeOfDay time_;
    std::uint32_t seconds_;
};

} // namespace velmora

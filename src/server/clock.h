#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zuv::server {

/// The service's only source of time, so that tests can end a competition and the game can lend its own clock.
class Clock {
public:
    virtual ~Clock() = default;
    /// Unix time in milliseconds.
    virtual std::int64_t now_ms() const = 0;
};

class System_Clock final : public Clock {
public:
    std::int64_t now_ms() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

/// Stands still until moved.
class Manual_Clock final : public Clock {
public:
    explicit Manual_Clock(std::int64_t start_ms) : now_(start_ms) {}
    std::int64_t now_ms() const override { return now_.load(); }
    void advance_ms(std::int64_t step) { now_ += step; }

private:
    std::atomic<std::int64_t> now_;
};

inline constexpr std::int64_t ms_per_second = 1000;
inline constexpr std::int64_t ms_per_hour = 3600 * ms_per_second;
inline constexpr std::int64_t ms_per_day = 24 * ms_per_hour;

} // namespace zuv::server

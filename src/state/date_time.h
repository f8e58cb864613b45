#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zuv {

/// The unit of stored times: 100 ns. It has nothing to do with the ticks of play.
using ClockTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using LocalTime = std::chrono::local_time<ClockTicks>;

/// A moment as the save files hold it: clock ticks since the year 1, of the local clock or, with the top bit set, of
/// UTC. The default lies so far back that every wait counted from it is over.
class StoredTime {
public:
    StoredTime() = default;

    static StoredTime now_utc();
    static StoredTime now_local();
    /// One second after the local midnight that began today.
    static StoredTime today();
    /// The default if the text is not a stored time.
    static StoredTime from_text(std::string_view decimal);

    std::string text() const;
    /// From then until now; negative if the clock was set back.
    ClockTicks elapsed() const;

    bool operator==(const StoredTime&) const = default;

private:
    explicit StoredTime(std::int64_t packed) : packed_(packed) {}

    std::int64_t packed_ = 0;
};

std::int64_t unix_milliseconds_now();

namespace SaveDataManager {

LocalTime current_date_now();

} // namespace SaveDataManager
} // namespace zuv

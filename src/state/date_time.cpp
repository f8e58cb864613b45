/*
 * Turns the platform's clock into 100 ns ticks since the year 1 and packs them, with a mark for
 * UTC, into one integer that is saved as decimal text. The mark decides which clock `elapsed`
 * reads, so a UTC time is never measured against local time.
 */
#include "state/date_time.h"

#include "engine/platform/platform.h"

#include <charconv>
#include <limits>

namespace zuv {

namespace {

using namespace std::chrono;

// This is the sign bit, so a UTC time is written as a negative number.
constexpr std::int64_t utc_bit = std::numeric_limits<std::int64_t>::min();
// The low 62 bits. The latest time accepted, just before the year 10000, is about 3.2e18 ticks and
// fits below 2^62, about 4.6e18.
constexpr std::int64_t tick_bits = (std::int64_t{1} << 62) - 1;

constexpr sys_days first_day = year(1) / January / 1;
constexpr ClockTicks unix_epoch = sys_days() - first_day;
constexpr ClockTicks end_of_time = sys_days(year(10000) / January / 1) - first_day;

ClockTicks utc_ticks() {
    return unix_epoch + platform().now().time_since_epoch();
}

ClockTicks local_ticks() {
    return unix_epoch + SaveDataManager::current_date_now().time_since_epoch();
}

} // namespace

StoredTime StoredTime::now_utc() {
    return StoredTime(utc_ticks().count() | utc_bit);
}

StoredTime StoredTime::now_local() {
    return StoredTime(local_ticks().count());
}

StoredTime StoredTime::today() {
    return StoredTime(ClockTicks(floor<days>(local_ticks()) + 1s).count());
}

StoredTime StoredTime::from_text(std::string_view decimal) {
    std::int64_t packed = 0;
    const char* end = decimal.data() + decimal.size();
    const auto [stop, error] = std::from_chars(decimal.data(), end, packed);
    // Trailing characters, an overflow or a date from the year 10000 on all give 0. The mask takes
    // the UTC mark off first, so negative numbers pass too.
    const bool valid = error == std::errc() && stop == end && ClockTicks(packed & tick_bits) < end_of_time;
    return StoredTime(valid ? packed : 0);
}

std::string StoredTime::text() const {
    return std::to_string(packed_);
}

ClockTicks StoredTime::elapsed() const {
    return ((packed_ & utc_bit) != 0 ? utc_ticks() : local_ticks()) - ClockTicks(packed_ & tick_bits);
}

std::int64_t unix_milliseconds_now() {
    return floor<milliseconds>(platform().now()).time_since_epoch().count();
}

LocalTime SaveDataManager::current_date_now() {
    const Platform::Date now = platform().now();
    return LocalTime(now.time_since_epoch() + platform().utc_offset(now));
}

} // namespace zuv

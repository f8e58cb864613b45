#pragma once

#include <soci/soci.h>

#include <cstdint>

namespace zuv::server {

/// The profile colour that only the title holder shows.
inline constexpr int title_holder_colour = 17;

/// The player whose title the competition's touches belong to, or 0.
std::int64_t title_holder(soci::session& sql);

/// The days of a title held from `since` to `until`: every day begun counts, and a title always holds one.
std::int64_t title_days(std::int64_t since_ms, std::int64_t until_ms);

/// The days that the player has held the title since their last purchase, while they still hold it; else 0.
std::int64_t days_of_current_title(soci::session& sql, std::int64_t player, std::int64_t now_ms);

/// The touches that the holder has left today: `GOD_OF_OLYMPUS_TOUCHES` a day, less those made today.
std::int64_t touches_left_today(soci::session& sql, std::int64_t now_ms);

} // namespace zuv::server

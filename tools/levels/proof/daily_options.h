#pragma once

#include "core/level/level.h"

#include <string_view>

namespace zuv {

/// The game takes the first two options by turns, a month each.
inline constexpr int shipped_daily_options = 2;

/// Reads a design's word such as "taps", "time*1.1" or "bits50". With no factor the target code is 0. Throws.
DailyOption read_daily_option(std::string_view word);
/// What a daily level gets when its design says nothing; neighbouring days differ.
DailyOption usual_daily_option(int level_number, int option);

/// Chooses the target code of an option that has none, for a solved level: the tightest that leaves a hand some room.
DailyOption settle_daily_option(const Level& level, DailyOption option);
/// Whether the codes are known and one of the level's stored solutions meets the challenge.
bool is_achievable(const Level& level, DailyOption option);

} // namespace zuv

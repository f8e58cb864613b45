#pragma once

#include <string>

/// What the daily challenge says: its condition before play, and its progress over the level.
namespace zuv::DAILY_challenges {

/// Decodes today's factors and describes the condition. It runs before the first frame of play: on the level's
/// card, in the pause pop-up and after a test level's challenge is read.
std::string get_level_description();
/// The progress towards the limit, from the attempt's taps, coins, the level's coins and the timer in seconds.
/// It also sets the bits to collect from the level's coins.
std::string get_level_target(int taps, int coins_collected, int coins_in_level, float timer);

} // namespace zuv::DAILY_challenges

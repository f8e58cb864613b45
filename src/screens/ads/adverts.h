#pragma once

#include "screens/ads/ad_placements.h"

/// When interstitials come, and what a watched rewarded ad pays.
namespace zuv::ADVERTS_NEW {

/// What a rewarded ad was asked for.
enum class Reward {
    bits = 1,
    taps_solution = 2,
    time_solution = 3,
    skip_level = 4,
    double_world_reward = 5,
};

/// Seconds of game time since the last interstitial or paid reward.
inline float timer = 0;

/// Runs the interstitial clock on game time; made at the first use and kept for the whole run.
void run_clock();
/// Shows an interstitial when the player has completed enough levels and enough play has passed since the last.
void check_if_time_for_ads();
void show_normal_ad();
/// Plays a rewarded placement for this reward, for the level open now.
void show_rewarded_ad(Reward type);
/// Only a finished ad pays, and only to the level that it was asked for.
void on_reward_ad_closed(ADVERTS_Manager::AdResult result);
void reset_ad_timer(float new_time);

} // namespace zuv::ADVERTS_NEW

#pragma once

/// Adverts and offers.
namespace zuv::SaveDataManager {

/// 1: interstitial adverts are shown.
inline constexpr int ads_showing = 1;
/// Adverts left that pay for skipping a level.
inline int ADS_remaining_this_sesion = 0;
/// 1 while the desktop edition may still be offered.
inline int show_steam_available = 1;

/// Reads what the preferences hold of this, at start-up.
void load_offers();
/// The desktop edition has been offered, which it is never again on this device.
void steam_offer_shown();

void reduce_number_ads_remaining();
void save_time_skip_ads_set();
/// In seconds.
int get_time_since_skip_ads_ran_out();

/// Starts the wait for the next skip-level ad, kept with the time it starts so that it runs on while the game is shut.
void set_delay_until_next_skip_ads(int delay_secs);
/// What is left of that wait, never below 0.
int skip_ad_seconds_left();
/// The wait is over: the allowance of skip-level ads is full again.
void reset_skip_ads_button();

} // namespace zuv::SaveDataManager

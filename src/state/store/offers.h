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

void reduce_number_ads_remaining();
inline constexpr auto& update_time_until_next_skip_ad = reduce_number_ads_remaining;
void save_time_skip_ads_set();
/// In seconds.
int get_time_since_skip_ads_ran_out();

} // namespace zuv::SaveDataManager

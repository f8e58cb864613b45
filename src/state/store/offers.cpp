/*
 * Keeps the allowance of skip-level ads, and the wait that refills it, in the preferences.
 * Starting a wait stores its length first and its starting time second; the seconds left are
 * worked out from those two on each call, so no timer has to run.
 */
#include "state/store/offers.h"

#include "core/level/global_settings.h"
#include "state/date_time.h"
#include "state/store/changes.h"

#include <algorithm>

namespace zuv::SaveDataManager {

namespace {

constexpr char ads_remaining_key[] = "ads_remaining";
constexpr char ads_ran_out_key[] = "time_skip_ads_reset";
constexpr char skip_ads_delay_key[] = "skip_ads_delay";

} // namespace

void load_offers() {
    ADS_remaining_this_sesion = preference_or_set(ads_remaining_key, GlobalSettings::MAX_NUMBER_SKIP_LEVEL_ADS);
    preference_or_set(ads_ran_out_key, StoredTime::now_utc().text());
    preference_or_set(skip_ads_delay_key, 0);
    show_steam_available = preference_or_set("show_steam_available", 1);
}

void steam_offer_shown() {
    preferences().set_int("show_steam_available", 0);
    show_steam_available = 0;
}

// Counts down from the stored number, not the one in memory, and widens it to 64 bits so that the
// subtraction cannot overflow.
void reduce_number_ads_remaining() {
    ADS_remaining_this_sesion = saturate(std::int64_t{preferences().get_int(ads_remaining_key)} - 1);
    preferences().set_int(ads_remaining_key, ADS_remaining_this_sesion);
}

void save_time_skip_ads_set() {
    preferences().set_text(ads_ran_out_key, StoredTime::now_utc().text());
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

int get_time_since_skip_ads_ran_out() {
    const StoredTime ran_out = StoredTime::from_text(preferences().get_text(ads_ran_out_key));
    return saturate(std::chrono::round<std::chrono::seconds>(ran_out.elapsed()).count());
}

void set_delay_until_next_skip_ads(int delay_secs) {
    preferences().set_int(skip_ads_delay_key, delay_secs);
    save_time_skip_ads_set();
}

// With a delay of 300 seconds and 120 gone by, 180 are left; after 400 the difference is -100,
// which reads as 0.
int skip_ad_seconds_left() {
    return std::max(0, preferences().get_int(skip_ads_delay_key) - get_time_since_skip_ads_ran_out());
}

void reset_skip_ads_button() {
    ADS_remaining_this_sesion = GlobalSettings::MAX_NUMBER_SKIP_LEVEL_ADS;
    preferences().set_int(ads_remaining_key, ADS_remaining_this_sesion);
    SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
}

} // namespace zuv::SaveDataManager

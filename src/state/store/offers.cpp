#include "state/store/offers.h"

#include "core/level/global_settings.h"
#include "state/date_time.h"
#include "state/store/changes.h"

namespace zuv::SaveDataManager {

namespace {

constexpr char ads_remaining_key[] = "ads_remaining";
constexpr char ads_ran_out_key[] = "time_skip_ads_reset";

} // namespace

void load_offers() {
    ADS_remaining_this_sesion = preference_or_set(ads_remaining_key, GlobalSettings::MAX_NUMBER_SKIP_LEVEL_ADS);
    preference_or_set(ads_ran_out_key, StoredTime::now_utc().text());
    show_steam_available = preference_or_set("show_steam_available", 1);
}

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

} // namespace zuv::SaveDataManager

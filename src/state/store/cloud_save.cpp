/*
 * Replaces the local progress or general record with a downloaded one, and remembers the number
 * and time of this device's last upload. A payload has to be accepted before anything is stored,
 * and events are raised last so that listeners see the new data. The upload stamps live both in
 * memory and in the preferences, from which they are loaded at start-up.
 */
#include "state/store/cloud_save.h"

#include "engine/scene/events.h"
#include "state/date_time.h"
#include "state/files/save_keeper.h"
#include "state/records/general_record.h"
#include "state/start_up.h"
#include "state/state_events.h"
#include "state/store/changes.h"
#include "state/store/progress.h"
#include "state/store/service_keys.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>

namespace zuv::SaveDataManager {

namespace {

constexpr char upload_time_key[] = "cloud_save_last_time_local_upload";
// Used through per_service_key, so the number is kept separately for each service, while the
// upload time has one key for them all.
constexpr char upload_number_key[] = "cloud_save_number_last_local_upload";

bool apply_progress(const std::string& payload) {
    if (!replace_progress(payload)) {
        return false;
    }
    SAVE_LOAD_BINARY::SAVE_OFFLINE_LEVEL_PROGRESS_BINARY();
    EventsManager::Raise(BalanceChangedEvent{Currency::bits});
    return true;
}

bool apply_general(const std::string& payload) {
    // The checks run from left to right, so pending changes are flushed only once the payload has
    // proved valid.
    SaveKeeper* keeper = SaveKeeper::find();
    // All four files are read again below, so whatever has not reached them would be lost.
    if (!keeper || !GENERAL_DATA_CLASS::is_valid(payload) || !keeper->flush()) {
        return false;
    }
    spdlog::info("saving binary data after download when opening game");
    if (!keeper->overwrite(SaveFile::general, payload)) {
        return false;
    }
    // The new record reaches memory by way of the file, so this must follow the overwrite.
    SET_START_DATA();
    preferences().save();
    EventsManager::Raise(CloudSaveAppliedEvent{});
    EventsManager::Raise(MyLevelsColourChangedEvent{});
    for (const Currency currency : {Currency::bits, Currency::likes, Currency::deltas}) {
        EventsManager::Raise(BalanceChangedEvent{currency});
    }
    return true;
}

} // namespace

void load_cloud_save_stamps() {
    // Kept as text because Unix milliseconds, such as 1700000000000, do not fit in an int.
    const std::string time = preference_or_set(upload_time_key, "0");
    // std::from_chars leaves its target unchanged when the text holds no number, so the zero set
    // here is what remains then.
    CLOUD_SAVE_last_time_local_upload = 0;
    std::from_chars(time.data(), time.data() + time.size(), CLOUD_SAVE_last_time_local_upload);
    CLOUD_SAVE_increment_of_last_upload_local = preference_or_set(per_service_key(upload_number_key), 0);
}

void set_increment_last_cloud_save_uploaded(int increment_num) {
    CLOUD_SAVE_increment_of_last_upload_local = increment_num;
    preferences().set_int(per_service_key(upload_number_key), increment_num);
    preferences().save();
}

void set_time_last_cloud_save_uploaded() {
    CLOUD_SAVE_last_time_local_upload = unix_milliseconds_now();
    preferences().set_text(upload_time_key, std::to_string(CLOUD_SAVE_last_time_local_upload));
}

bool is_last_upload_from_anthother_device_based_on_upload_increment(int last_cloud_upload_num) {
    // With 4 stored here and 5 in the cloud, the newer upload came from elsewhere; with equal
    // numbers the answer is false.
    return CLOUD_SAVE_increment_of_last_upload_local < last_cloud_upload_num;
}

bool CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload type, const std::string& saved_data) {
    const bool applied = (type == CloudPayload::progress && apply_progress(saved_data)) ||
                         (type == CloudPayload::general && apply_general(saved_data));
    if (!applied) {
        spdlog::error("The cloud save of type {} cannot be used; the local data stays", static_cast<int>(type));
    }
    return applied;
}

} // namespace zuv::SaveDataManager
